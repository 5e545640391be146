#include <zvofx/core/values/variant.h>

#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/log.h>
#include <zvofx/core/containers/typed_arrays.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/values/fixed_string.h>
#include <zvofx/framework/data_object.h>
#include <zvofx/msgsets/banking/statement.h>

#include <functional>
#include <string>

namespace {

using namespace zvofx::test;

struct Variant : ZVVariant {
  using ZVVariant::ZVVariant, ZVVariant::operator=, ZVVariant::m_kind, ZVVariant::m_valid;
};

/// The value read as each kind from boolean to string, every time from a fresh variant; "!" where that is invalid.
std::string Readings(const std::function<void(Variant&)>& assign) {
  const std::function<std::string(Variant&)> readers[] = {
      [](Variant& v) { return std::to_string(v.Bool()); },
      [](Variant& v) { return std::to_string(static_cast<signed char>(static_cast<char>(v))); },
      [](Variant& v) { return std::to_string(static_cast<std::int16_t>(v)); },
      [](Variant& v) { return std::to_string(static_cast<std::uint16_t>(v)); },
      [](Variant& v) { return std::to_string(static_cast<std::int32_t>(v)); },
      [](Variant& v) { return std::to_string(static_cast<std::uint32_t>(v)); },
      [](Variant& v) { return std::string(v.Amount()); },
      [](Variant& v) { return std::to_string(v.DateTime().GetTimeT()); },
      [](Variant& v) { return std::string(v.String().View()); },
  };
  std::string readings;
  int kind = ZVVARIANT_BOOL;
  for (const auto& read : readers) {
    Variant variant;
    assign(variant);
    const std::string reading = read(variant);
    readings += (variant.m_valid ? reading : "!") + (kind == ZVVARIANT_STRING ? "" : " ");
    EXPECT_TRUE(!variant.m_valid || variant.m_kind == kind);
    ++kind;
  }
  return readings;
}

template <class T>
std::string ReadingsOf(const T& value) {
  return Readings([&](Variant& variant) { variant = value; });
}

TEST(Variant, ConvertsBetweenEveryPairOfKinds) {
  EXPECT_EQ(Readings([](Variant&) {}), "! ! ! ! ! ! ! ! !");
  EXPECT_EQ(Readings([](Variant& v) { (v = 1).ToBool(); }), "1 89 1 1 1 1 ! ! Y");
  EXPECT_EQ(Readings([](Variant& v) { (v = -2).ToBool(); }), "65534 78 -2 65534 65534 65534 ! ! Y");
  EXPECT_EQ(ReadingsOf('\xFE'), "65534 -2 -2 65534 -2 4294967294 ! ! \xFE");
  EXPECT_EQ(ReadingsOf('\0'), "0 0 0 0 0 0 ! ! ");
  EXPECT_EQ(ReadingsOf(std::int16_t{-300}), "65236 -44 -300 65236 -300 4294966996 -300 ! -300");
  EXPECT_EQ(ReadingsOf(std::uint16_t{65236}), "65236 -44 -300 65236 65236 65236 65236 ! 65236");
  EXPECT_EQ(ReadingsOf(70000), "4464 112 4464 4464 70000 70000 70000 70000 70000");
  EXPECT_EQ(ReadingsOf(UINT32_MAX), "65535 -1 -1 65535 -1 4294967295 4294967295 -1 4294967295");
  EXPECT_EQ(ReadingsOf(ZVPrecisionInteger("-3.00")), "1 44 -300 300 -300 300 -3 -3 -3");
  EXPECT_EQ(ReadingsOf(ZVDateTime(1970, 1, 2)), "! ! ! ! 86400 86400 86400 86400 19700102");
  EXPECT_EQ(ReadingsOf("12.50"), "0 49 1250 1250 1250 1250 12.5 ! 12.50");
  EXPECT_EQ(ReadingsOf(ZVString("19700102")), "0 49 -26234 39302 19700102 19700102 19700102 86400 19700102");
  EXPECT_EQ(ReadingsOf("Yes"), "1 89 ! ! ! ! ! ! Yes");
  EXPECT_EQ(ReadingsOf(""), "0 0 ! ! ! ! ! ! ");
  for (const auto& readings :
       {ReadingsOf(ZVPrecisionInteger(1, 30)), ReadingsOf(ZVDateTime()), ReadingsOf(ZVString1("12"))}) {
    EXPECT_EQ(readings, "! ! ! ! ! ! ! ! !");
  }
}

TEST(Variant, TakesAndGivesLongAsThirtyTwoBits) {
  EXPECT_EQ(ReadingsOf(-70000L), ReadingsOf(-70000));
  EXPECT_EQ(ReadingsOf(4294967295UL), ReadingsOf(UINT32_MAX));
  EXPECT_EQ(static_cast<long>(ZVVariant(4294967295UL)), -1);
  EXPECT_EQ(static_cast<unsigned long>(ZVVariant(-1L)), 4294967295UL);
}

TEST(Variant, IsSafeToReadAfterAFailedConversion) {
  Variant variant(ZVDateTime(2001, 2, 3));
  EXPECT_EQ(variant.Char(), 0);
  EXPECT_EQ(variant.SLong(), 0);
  EXPECT_STREQ(variant.CharPtr(), "");
  EXPECT_EQ(static_cast<ZVPrecisionInteger*>(variant), nullptr);
  EXPECT_EQ(variant.m_kind, ZVVARIANT_DATETIME);

  variant = "abc";
  EXPECT_EQ(variant.SLong(), 0);
  EXPECT_EQ(variant.m_kind, ZVVARIANT_AMOUNT);
}

TEST(Variant, OwnsItsDataObjectAndAcceptsItsOwnContent) {
  const std::ptrdiff_t live = LiveAllocations();
  {
    auto* object = new ZVDataObj;
    Variant variant(object);
    EXPECT_EQ(variant.ULong(), 0u);
    EXPECT_EQ(static_cast<ZVDataObj*>(variant), nullptr);
    variant = object;
    EXPECT_EQ(static_cast<ZVDataObj*>(variant), object);

    variant = "x12";
    variant = variant.CharPtr() + 1;
    variant = *static_cast<ZVPrecisionInteger*>(variant);
    EXPECT_EQ(variant.SLong(), 12);

    variant = static_cast<ZVDataObj*>(nullptr);
    EXPECT_TRUE(variant.m_kind == ZVVARIANT_DATAOBJ && !variant.m_valid);
    variant = new ZVDataObj;
  }
  EXPECT_EQ(LiveAllocations(), live);
}

TEST(Variant, TakesNoObjectOrTextThatAnotherOwnerHolds) {
  ZVBankStatementTx transaction(1), other(1);
  auto* held = new ZVCurrency(1);
  ASSERT_EQ(transaction.SetCurrency(held), 1);
  Variant variant(static_cast<ZVDataObj*>(held));
  EXPECT_TRUE(variant.m_kind == ZVVARIANT_EMPTY && !variant.m_valid);
  variant = "kept";
  variant = static_cast<ZVDataObj*>(held);
  EXPECT_TRUE(variant.m_kind == ZVVARIANT_STRING && variant.m_valid);
  EXPECT_STREQ(variant.CharPtr(), "kept");

  auto* own = new ZVCurrency(1);
  variant = own;
  EXPECT_EQ(other.SetCurrency(own), 0);
  variant = "text";
  ZVDynamicArrayString texts;
  EXPECT_FALSE(texts.Append(static_cast<ZVString*>(variant)));

  variant = own = new ZVCurrency(1);
  variant.Init();
  EXPECT_EQ(other.SetCurrency(own), 1);
}

TEST(Variant, LosesNoValueToAConversionWithoutMemory) {
  for (std::size_t n : {1u, 2u}) {
    ClearLog();
    Variant variant(ZVPrecisionInteger(125, 1));
    {
      const FailingAllocator allocator(n);
      EXPECT_STREQ(variant.CharPtr(), "");
    }
    EXPECT_FALSE(variant.m_valid);
    EXPECT_TRUE(variant.Amount() == "12.5");
    EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NOMEMORY);

    const FailingAllocator allocator(n);
    variant = "text";
    EXPECT_EQ(variant.m_kind, ZVVARIANT_EMPTY);
  }
}

}  // namespace
