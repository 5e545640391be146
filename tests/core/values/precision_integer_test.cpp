/*
 * Checks decimal amounts, which are held as up to 96 bits of digits, a sign and a number of
 * decimal places. Text and Held turn an amount into something a table can compare: Text gives the
 * written form, and Held gives the exact digits and places, or "overflow". The tests cover reading
 * and writing text, arithmetic, conversion to machine numbers and the binary record. Two rules run
 * through them: an overflow stays an overflow in later arithmetic until a new value is assigned,
 * and a zero can keep a minus sign.
 */
#include <zvofx/core/values/precision_integer.h>

#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/log.h>
#include <zvofx/core/runtime/fire_alarm.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

namespace {

using namespace zvofx::test;
using Amount = ZVPrecisionInteger;

// The cast picks the conversion to text, which returns a pointer into the amount's own buffer; the
// string copies it while the amount still exists.
std::string Text(const Amount& amount) { return static_cast<char*>(amount); }

/// The digits and the places as they are held: "-1250/2".
std::string Held(Amount amount) {
  // The places are read first, because SetDecimal(0) then removes the point from the copy so that
  // all its digits are written. It returns 0 for an overflow.
  const std::uint16_t places = amount.Decimal();
  return amount.SetDecimal(0) ? Text(amount) + "/" + std::to_string(places) : "overflow";
}

// Gives 2^96 - 1: 64 one bits moved up by 32, with 32 more filled in below.
Amount Largest() { return (Amount(UINT64_MAX) << 32) + UINT32_MAX; }

/// The record in a buffer of the reported length, whose bytes start as '#'.
std::string RecordOf(const Amount& amount) {
  std::string record(Amount::m_binaryLen, '#');
  std::uint16_t length = 0;
  amount.ExportBinary(record.data(), &length);
  EXPECT_EQ(length, record.size());
  return record;
}

TEST(Amounts, ReadOfxText) {
  const std::pair<const char*, const char*> cases[] = {
      {"12.50", "1250/2"},
      {"-12,5", "-125/1"},
      {"+.5", "5/1"},
      {"007", "7/0"},
      {"5.", "5/0"},
      {"-0", "-0/0"},
      {"9999999999999999999", "9999999999999999999/0"},
      {"99999999999999999999", "99999999999999999999/0"},
      {"-.9999999999999999999999999999", "-9999999999999999999999999999/28"},
  };
  // One amount takes all the texts in turn, starting from a negative value with three places, so
  // that an old sign or an old place would show. A comma counts as a decimal point, and the last
  // whole number no longer fits 64 bits.
  Amount amount(-1, 3);
  for (const auto& [text, held] : cases) {
    EXPECT_EQ(amount.ConvertStringToZVPrecisionInteger(text), 1) << text;
    EXPECT_EQ(Held(amount), held);
  }
  EXPECT_EQ(TakeLog(), Records{});
}

TEST(Amounts, RefuseOtherTextWithOneWarning) {
  // Twenty-eight digits are the most that the reader takes.
  const std::string digits(28, '1');
  // The readable digits are kept although the text is refused. Every character after the first
  // point counts as a place, so "1.2.3" holds 123 with three places. "/1:" uses the two characters
  // next to '0' and '9' in ASCII. The last text has 65536 characters after its point, which would
  // wrap a 16-bit count of places to zero.
  const std::tuple<std::string, ZVParseWarning, std::string> cases[] = {
      {"", ZVPW_BADFORMAT, "0/0"},
      {"+", ZVPW_BADFORMAT, "0/0"},
      {"-", ZVPW_BADFORMAT, "-0/0"},
      {".", ZVPW_BADFORMAT, "0/0"},
      {"-,", ZVPW_BADFORMAT, "-0/0"},
      {"1.2.3", ZVPW_BADFORMAT, "123/3"},
      {"12-", ZVPW_BADFORMAT, "-12/0"},
      {"-+1", ZVPW_BADFORMAT, "-1/0"},
      {" 1 000\xA3", ZVPW_BADFORMAT, "1000/0"},
      {"/1:", ZVPW_BADFORMAT, "1/0"},
      {digits + "x", ZVPW_BADFORMAT, digits + "/0"},
      {digits + "2x", ZVPW_TOOLONG, digits + "/0"},
      {"." + digits + "2", ZVPW_TOOLONG, digits + "/29"},
      {"x" + std::string(300, '9'), ZVPW_BADFORMAT, "overflow"},
      {"1." + std::string(65536, 'x'), ZVPW_BADFORMAT, "overflow"},
  };
  for (const auto& [text, warning, held] : cases) {
    Amount amount(5);
    EXPECT_EQ(amount.ConvertStringToZVPrecisionInteger(text.c_str()), 0) << text;
    EXPECT_EQ(Held(amount), held);
    // The very long text is left out of this comparison, which is why the text is compared with
    // itself there.
    EXPECT_EQ(text.size() < 1000 ? ReadLog().at(0).text : text, text);
    EXPECT_EQ(TakeWarnings(), Warnings{warning}) << text;
  }
  EXPECT_EQ(Amount().ConvertStringToZVPrecisionInteger(nullptr), 0);
}

TEST(Amounts, DerivedTypesApplyTheirOwnRules) {
  ZVPercent percent;
  ZVPosPrecisionInteger price;
  ZVWideInteger whole;
  // The cases go through pointers to the base type, so the rule of each derived class has to be
  // reached by a virtual call. "-0" is refused as a percentage and as a price.
  const std::tuple<Amount*, const char*, ZVFlag> cases[] = {
      {&percent, "0", 1}, {&percent, "100.00", 1}, {&percent, "100.01", 0}, {&percent, "-1", 0}, {&percent, "-0", 0},
      {&price, "0", 1},   {&price, "-0", 0},       {&price, "-.01", 0},     {&whole, "-15", 1},  {&whole, "1.0", 0},
  };
  for (const auto& [amount, text, valid] : cases) {
    EXPECT_EQ(amount->ConvertStringToZVPrecisionInteger(text), valid) << text;
    EXPECT_EQ(TakeWarnings(), valid ? Warnings{} : Warnings{ZVPW_BADFORMAT}) << text;
  }
  // Constructing a value does not warn, even one that is invalid; the empty log below proves it.
  EXPECT_TRUE(ZVPercent(1, 29).IsValid());
  EXPECT_FALSE(ZVPercent("150").IsValid());
  EXPECT_EQ(TakeLog(), Records{});

  ZVCommaSepPrecisionInteger grouped;
  EXPECT_EQ(Text(grouped = "1,234.50"), "1234.5");
  grouped = "1,0x";
  // The logged text is "10x" because the commas are removed before the amount is read.
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_BADFORMAT, "10x"}}));
}

// Trailing zeros after the point and a zero before it are left out: 1250 with two places is
// "12.5", and -50 with three is "-.05". The case with 30 places is written as "0".
TEST(Amounts, WriteTheShortestText) {
  Amount longest = Largest() * -1;
  longest.SetDecimal(29);
  const std::pair<Amount, const char*> cases[] = {
      {{1250, 2}, "12.5"}, {{1200, 2}, "12"}, {{-50, 3}, "-.05"}, {{0, 4}, "0"},
      {"-0.00", "-0"},     {100, "100"},      {{-7, 30}, "0"},    {longest, "-.79228162514264337593543950335"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(Text(amount), text);
}

TEST(Amounts, ZeroKeepsTheSignThatMadeItExceptInASum) {
  // A record written by hand: version 1, twelve zero bytes of digits, the sign -1 and two places.
  std::string record("\1\0\0\0\0\0\0\0\0\0\0\0\0\0\xFF\xFF\2\0##", 20);
  Amount imported(5);
  imported.ImportBinary(record.data());
  const struct {
    Amount zero;
    bool negative;
  } cases[] = {
      {"-0", true},
      {"-0.00", true},
      {Amount(0) * -3, true},
      {Amount(-1) / 3, true},
      {Amount("-.8").Integer(), true},
      {Amount("-.008").Div10(), true},
      {Amount() = -1e-9, true},
      {imported, true},
      {"0", false},
      {Amount(-5) + 5, false},
      {Amount("-.5") - Amount("-.50"), false},
      {Amount("-0") + Amount("-0"), false},
      {Amount("-0").abs(), false},
      {Amount("-0") / -1, true},
  };
  for (const auto& [zero, negative] : cases) {
    // The trace uses Held because the cases are hard to tell apart by value.
    SCOPED_TRACE(Held(zero));
    EXPECT_TRUE(zero.IsZero());
    EXPECT_EQ(zero.IsNegative(), negative);
    EXPECT_EQ(zero.IsPositive(), !negative);
    EXPECT_EQ(zero.Sign(), negative ? -1 : 1);
    EXPECT_EQ(Text(zero), negative ? "-0" : "0");
    // A negative zero is less than zero, and neither a price nor a rate.
    EXPECT_EQ(zero == 0, !negative);
    EXPECT_EQ(zero < 0, negative);
    EXPECT_TRUE(zero > -1 && zero == Amount(negative ? "-0.0" : "0.0"));
    EXPECT_EQ(ZVPosPrecisionInteger(zero).IsValid(), !negative);
    EXPECT_EQ(ZVPercent(zero).IsValid(), !negative);
    // Starts at 7 so that an import that did nothing would not pass as a zero.
    Amount copy(7);
    copy.ImportBinary(RecordOf(zero).data());
    EXPECT_EQ(copy.IsNegative(), negative);
  }
  // Negating takes the sign off a negative zero but does not put one on a plain zero, so the
  // second call changes nothing.
  Amount zero("-0");
  zero.Negate();
  EXPECT_FALSE(zero.IsNegative());
  zero.Negate();
  EXPECT_FALSE(zero.IsNegative());
  EXPECT_EQ(TakeLog(), Records{});
}

TEST(Amounts, TakeIntegersAndTextWithoutAmbiguity) {
  // A derived type is used so that each assignment has to be found through it as well, without a
  // choice between overloads that the compiler cannot make.
  ZVPercent percent(5, 1);
  EXPECT_EQ(Held(percent = 0), "0/0");
  EXPECT_EQ(Held(percent = std::int16_t{INT16_MIN}), "-32768/0");
  EXPECT_EQ(Held(percent = INT32_MIN), "-2147483648/0");
  EXPECT_EQ(Held(percent = UINT32_MAX), "4294967295/0");
  EXPECT_EQ(Held(percent = INT64_MIN), "-9223372036854775808/0");
  EXPECT_EQ(Held(percent = Amount("2.5")), "25/1");
  // The text lies in the amount's own buffer, so the assignment reads from the object that it
  // changes.
  EXPECT_EQ(Held(percent = static_cast<char*>(percent)), "25/1");
  EXPECT_EQ(Held(1 + percent + 1 - "0.25"), "425/2");
  EXPECT_TRUE(percent == "2.50" && percent != 0 && percent > 0 && 3 >= percent && percent == Amount(250, 2));
  static_assert(!std::is_convertible_v<double, Amount>, "`amount * 1.5` must not drop the fraction");
}

// Values are rounded at the sixth decimal and trailing zeros are dropped: 2.0000006 becomes
// 2.000001, and 1.0000004 becomes 1. With six places 1e20 needs 10^26, which fits 96 bits; 1e25
// would need 10^31 and overflows.
TEST(Amounts, RoundDoublesToSixPlacesOrOverflow) {
  const std::pair<double, const char*> cases[] = {
      {-1.25, "-125/2"},          {0.1, "1/1"},
      {1.0000004, "1/0"},         {0, "0/0"},
      {2.0000006, "2000001/6"},   {1e20, "100000000000000000000/0"},
      {1e25, "overflow"},         {-HUGE_VAL, "overflow"},
      {std::nan(""), "overflow"},
  };
  for (const auto& [value, held] : cases) {
    Amount amount;
    const ZVFlag result = amount.ConvertDoubleToZVPrecisionInteger(value);
    EXPECT_EQ(Held(amount), held);
    EXPECT_EQ(result, amount.IsValid());
    EXPECT_EQ(Held(Amount() = value), held);
  }
  EXPECT_EQ(Held(Amount() = 0.1f), "1/1");
}

// Sums take the larger number of places. Quotients are cut toward zero, so -7 / 2 is -3, and their
// places are those of the aligned dividend less those of the divisor: 10 / 0.1 is 100 / 1 with
// none left. Division by zero returns the dividend unchanged.
TEST(Amounts, KeepPlacesAndSignsThroughArithmetic) {
  const std::pair<Amount, const char*> cases[] = {
      {Amount("1.23") + Amount("4.5"), "573/2"},
      {Amount(-5) - Amount(-5), "0/0"},
      {Amount(0) * -3, "-0/0"},
      {Amount("10.00") / 3, "333/2"},
      {Amount(10) / "0.1", "100/0"},
      {Amount(-7) / 2, "-3/0"},
      {Amount("5.0") / 0, "50/1"},
      {Amount("0.0") / -3, "0/1"},
      {Amount("-1.25").Mul10(), "-1250/2"},
      {Amount("-1.25").Div10(), "-12/2"},
      {Amount("-1.25").abs(), "125/2"},
      {Amount("-7.8").Integer(), "-7/0"},
      {Amount("-.8").Integer(), "-0/0"},
      {Amount("-7.8").Fraction(), "-8/1"},
      {Amount("-.3") << 64, "-55340232221128654848/1"},
      {Largest() >> 94, "3/0"},
      {Largest() >> 200, "0/0"},
      // The aligned operands pass 96 bits, and even 128; the results do not.
      {Amount("8000000000000000000000000000") - Amount("100000000000000000000000000.5"),
       "78999999999999999999999999995/1"},
      {Largest() / "10000000000000.00000000000000", "7922816251426433/0"},
  };
  for (const auto& [amount, held] : cases) EXPECT_EQ(Held(amount), held);

  // Going down to two places cuts -1.239 to -1.23, and going up again to four gives -1.2300, so
  // the lost digit does not come back. Adding the amount to itself then gives -2.4600.
  Amount amount("-1.239");
  amount.Decimal(2);
  amount.Decimal(4);
  EXPECT_EQ(Held(amount += amount), "-24600/4");
  EXPECT_EQ(Held(amount -= amount), "0/4");
  amount.Negate();
  EXPECT_EQ(amount.Sign(), 1);
  EXPECT_EQ(amount.SetDecimal(30), 0);
  // Three hundred places cannot be aligned by multiplying within the digits, so the comparison has
  // to settle these cases without an overflow.
  EXPECT_TRUE(Largest() > Amount(INT64_MAX, 29) && Amount(1, 300) < 1 && Amount(0, 300) == 0);
}

TEST(Amounts, NeverTurnAnOverflowIntoANumber) {
  Amount rescaled = Largest();
  // One more place needs a tenfold number of digits, which the largest amount has no room for.
  rescaled.Decimal(1);
  // Each entry overflows in its own way. Two amounts with 40000 places would have 80000 in their
  // product, which wraps to 14464 in 16 bits. The loop variable is a copy because it is assigned
  // to at the end.
  for (Amount lost : {Largest() + 1, Largest() * 2, Largest().Mul10(), Largest() / ".1", Largest() / Amount(1, 300),
                      Amount(1) << 96, Amount(1) + Amount(1, 300), Amount(1, 40000) * Amount(1, 40000), rescaled}) {
    // Even operations with an obvious answer, such as lost - lost or lost * 0, must not give a
    // number again.
    for (const Amount& result : {lost, lost - lost, Amount(1) + lost, lost * 0, lost / 2, Amount(0) / lost,
                                 Amount(lost) >> 96, lost.Integer(), lost.Fraction(), lost.abs()}) {
      EXPECT_EQ(Held(result), "overflow");
    }
    // Comparisons with an overflow are false in both directions, much as with a floating-point
    // NaN. Code that tests for "not less than zero" therefore needs IsValid as well.
    EXPECT_FALSE(lost == 0 || lost < 0 || lost >= 0 || lost.IsZero() || lost.FitInAULong() || lost.FitInADouble());
    EXPECT_FALSE(lost.IsValid() || ZVPercent(lost).IsValid() || ZVWideInteger(lost).IsValid());
    EXPECT_TRUE(std::isnan(lost.GetDouble()));
    // A new assignment is what makes the amount usable again.
    EXPECT_TRUE((lost = 1).IsValid());
  }
}

// These getters ignore the decimal point, so -12.34 gives -1234, while GetDouble respects it. The
// 16-bit getters keep the low bits: 70000 - 65536 is 4464.
TEST(Amounts, GiveTheirDigitsAsMachineNumbers) {
  EXPECT_EQ(Amount("-12.34").GetZVSLong(), -1234);
  EXPECT_EQ(Amount("-12.34").GetZVULong(), 1234u);
  EXPECT_EQ(Amount(INT32_MIN).GetZVSLong(), INT32_MIN);
  EXPECT_EQ(Amount(-70000).GetZVSShort(), -4464);
  EXPECT_EQ(Amount(-70000).GetZVUShort(), 4464);
  EXPECT_EQ(Amount("-12.34").GetDouble(), -12.34);
  EXPECT_EQ(Largest().GetFloat(), 0x1p96f);

  // The limits look at the magnitude alone, so -65535 fits the unsigned type while -32768 does not
  // fit the signed one.
  const std::pair<ZVFlag (Amount::*)() const, const char*> limits[] = {
      {&Amount::FitInASShort, "-32767"},     {&Amount::FitInAUShort, "-65535"},
      {&Amount::FitInASLong, "-2147483647"}, {&Amount::FitInAULong, "-4294967295"},
      {&Amount::FitInAFloat, "-100000"},     {&Amount::FitInADouble, "-100000000000000"},
  };
  for (const auto& [fits, limit] : limits) {
    EXPECT_TRUE((Amount(limit).*fits)() && (Amount().*fits)()) << limit;
    // In 1 << 64 the lower 64 bits are all zero, which catches a check that looks at them alone.
    EXPECT_FALSE(((Amount(limit) - 1).*fits)() || ((Amount(1) << 64).*fits)()) << limit;
  }
  EXPECT_TRUE(Amount(".00123456").FitInAFloat());
  EXPECT_FALSE(Amount("123.456").FitInAFloat());
}

TEST(Amounts, OfferDigitsAndBitsToDerivedClasses) {
  struct Probe : Amount {
    using Amount::Amount, Amount::Bit, Amount::MSD, Amount::RightAlign;
  };
  EXPECT_EQ(Probe("100.5").MSD(), 3);
  EXPECT_EQ(Probe("-100").MSD(), 0);
  EXPECT_EQ(Probe("9999999999999999999999999999").MSD(), 28);
  // Bit 35 lies in the second 32-bit word and is returned as a mask within it: 1 << (35 - 32) is
  // 8. Bit 3 has the same position in the first word and is clear.
  EXPECT_EQ(Probe(1ull << 35).Bit(35), 8u);
  EXPECT_EQ(Probe(1ull << 35).Bit(3), 0u);
  Amount a(1), b(1, 2);
  // Both amounts are changed: the one with fewer places is scaled up, so 1 becomes 100 with two
  // places.
  Probe::RightAlign(a, b);
  EXPECT_EQ(Held(a) + " " + Held(b), "100/2 1/2");
}

TEST(Amounts, ExportAndImportTheBinaryRecord) {
  // Puts the twelve digit bytes together from two parts. All of them differ, so a swapped byte
  // would show, and 0x84 sets the top bit of its word, so a wrong sign extension would show too.
  const Amount amount = Amount(-0x0C0B0A09'08070605, 2) * (1ll << 32) - Amount(0x84030201, 2);
  std::string record(20, '#');
  std::uint16_t length = 0;
  amount.ExportBinary(nullptr, &length);
  EXPECT_EQ(length, 0);
  amount.ExportBinary(record.data(), &length);
  EXPECT_EQ(length, 20);
  // The last two bytes are reserved: counted in the length, and left as they are.
  EXPECT_EQ(record, std::string("\1\0\1\2\3\x84\5\6\7\x08\x09\x0A\x0B\x0C\xFF\xFF\2\0##", 20));
  // A buffer of the record's own 18 bytes is enough; the sanitizer sees any write past it.
  const std::unique_ptr<char[]> exact(new char[18]);
  amount.ExportBinary(exact.get(), &length);
  EXPECT_EQ(std::string(exact.get(), 18), record.substr(0, 18));

  Amount copy;
  // Points to the text made while the copy was zero; the last check of the test expects it to be
  // unchanged by the imports.
  const char* text = copy;
  copy.ImportBinary(record.data());
  // The version is changed together with a digit, so an import that accepted the record would
  // alter the amount. The import from null must leave it alone as well.
  record[0] = record[2] = 2;
  copy.ImportBinary(record.data());
  copy.ImportBinary(nullptr);
  EXPECT_EQ(Held(copy), Held(amount));

  (Largest() + 1).ExportBinary(copy.LockBuffer(), &length);
  // The record is read from the amount's own buffer. The overflow has to survive both the export
  // and the import.
  copy.ImportBinary(copy.LockBuffer());
  copy.UnLockBuffer();
  EXPECT_EQ(Held(copy), "overflow");
  EXPECT_STREQ(text, "0");
}

TEST(Amounts, AllocateOnlyForTheirBuffers) {
  // Every allocation fails from the first one on, so whatever succeeds below needs no memory.
  const FailingAllocator allocator(1, FailingAllocator::kFromThenOn);
  Amount amount = Amount("12.5") * 3 / 2;
  // This check has to come before the request for the text, which is the first step that does
  // allocate.
  EXPECT_FALSE(allocator.HasFailed());
  EXPECT_EQ(static_cast<char*>(amount), nullptr);
  EXPECT_EQ(amount.LockBuffer(), nullptr);
  EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NOMEMORY);
  // Reading grouped text also reports failure here, instead of returning an amount.
  EXPECT_EQ(ZVCommaSepPrecisionInteger().ConvertStringToZVPrecisionInteger("1,000"), 0);
}

}  // namespace
