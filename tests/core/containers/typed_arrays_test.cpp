/*
 * Checks the typed arrays: lookup by tag, the XML each one writes, and the ownership of elements.
 * The Written helpers run an array through a real builder by way of an Aggregate whose content is
 * a function, and return the text plus any failing status. The later tests cover arrays of strings
 * and other value classes, which must refuse an element that is already held and must survive a
 * failed allocation unchanged.
 */
#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <zvofx/core/builder/builder.h>
#include <zvofx/core/containers/buffer.h>
#include <zvofx/core/containers/typed_arrays.h>
#include <zvofx/core/parser/parse_log.h>
#include <zvofx/framework/data_object.h>
#include <zvofx/framework/factory.h>
#include <zvofx/framework/mime_header.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace {

using namespace zvofx::test;

// An aggregate whose content is whatever a function writes.
class Aggregate : public ZVDataObj {
 public:
  using Content = std::function<ZVBuildStatus(ZVBuilder*)>;

  // The 2 passed to the base is the message set version that a copy of the object must carry
  // along.
  explicit Aggregate(ZVTagID tag, Content content = {}) : ZVDataObj(2), m_content(std::move(content)) { SetType(tag); }
  ZVBuildStatus Build(ZVBuilder* builder) const override { return m_content ? m_content(builder) : ZVBS_OK; }

 private:
  Content m_content;
};

// The XML that an array writes, without line ends, and then its status unless that is ZVBS_OK.
template <ZVTagID Tag, class Array>
std::string Written(const Array& array) {
  // The function refers to the array without copying it, so root may be used only while this call
  // lasts.
  Aggregate root(ZVTAG_OFX, [&](ZVBuilder* builder) { return array.Build(builder, Tag); });
  ZVBuffer buffer;
  const ZVBuildStatus status = ZVBuilder(ZVCRLF_LF, 1, 1).Build(&buffer, &root, ZVBSO_STRICT, 0);
  std::string text(buffer.View());
  std::erase(text, '\n');
  return status == ZVBS_OK ? text : text + std::to_string(status);
}

// The same for two values with an empty slot between them.
template <class Array, class Value>
std::string Written(const Value& first, const Value& last) {
  Array array;
  array.SetVal(0, first);
  array.SetVal(2, last);
  return Written<ZVTAG_FI>(array);
}

TEST(DataObjectArray, FindsAndWritesItsElementsByTag) {
  ZVDynamicArrayDataObj array;
  array.Append(new Aggregate(ZVTAG_FI));
  array.Set(2, new Aggregate(ZVTAG_BAL));
  array.Append(new Aggregate(ZVTAG_FI));

  // ZVTAG_NONE counts all four slots, including the empty one at index 1.
  EXPECT_EQ(array.GetNumWithTag(ZVTAG_NONE), 4);
  EXPECT_EQ(array.GetNumWithTag(ZVTAG_FI), 2);
  EXPECT_EQ(array.GetWithTag(ZVTAG_NONE, 0), array.Get(0));
  // With a real tag the matches are numbered from 1, so 0 finds nothing and 2 gives the second
  // ZVTAG_FI, in slot 3. With ZVTAG_NONE the number is the plain index from 0.
  EXPECT_EQ(array.GetWithTag(ZVTAG_FI, 0), nullptr);
  EXPECT_EQ(array.GetWithTag(ZVTAG_FI, 2), array.Get(3));
  EXPECT_EQ(array.GetWithTag(ZVTAG_FI, 3), nullptr);
  EXPECT_TRUE(array.OkToAlloc(3) && !array.OkToAlloc(4));
  EXPECT_EQ(Written<ZVTAG_BAL>(array), "<BAL></BAL>");
  EXPECT_EQ(Written<ZVTAG_NONE>(array), "<FI></FI><BAL></BAL><FI></FI>");

  array.Set(1, new Aggregate(ZVTAG_BAL, [](ZVBuilder*) { return ZVBS_TOOLONG; }));
  // Writing stops at the first failure: the failing element stays open, the later ones are
  // missing, and 5 is the status.
  EXPECT_EQ(Written<ZVTAG_NONE>(array), "<FI></FI><BAL>5");
}

TEST(DataObjectArray, CopiesOnlyTheBaseOfAValue) {
  ZVDynamicArrayDataObj array;
  ASSERT_TRUE(array.SetVal(0, Aggregate(ZVTAG_FI)));
  // SetVal copies the value as a plain ZVDataObj, so the derived part is lost while type and
  // version survive.
  EXPECT_EQ(dynamic_cast<Aggregate*>(array.Get(0)), nullptr);
  EXPECT_EQ(array[0].GetType(), ZVTAG_FI);
  EXPECT_EQ(array[0].GetMsgSetVersion(), 2);
}

TEST(ElementArrays, WriteEachValueAsAClosedElementUntilOneFails) {
  using Cell = std::uint16_t;
  EXPECT_EQ((Written<ZVDynamicArrayUShort, Cell>(7, 65535)), "<FI>7</FI><FI>65535</FI>");
  EXPECT_EQ((Written<ZVDynamicArrayDayOfWeek, Cell>(0, 6)), "<FI>MONDAY</FI><FI>SUNDAY</FI>");
  // The two account type arrays number their words differently: CHECKING is 1 here and 0 in the
  // next one.
  EXPECT_EQ((Written<ZVDynamicArrayBankAccountType, Cell>(1, 2)), "<FI>CHECKING</FI><FI>SAVINGS</FI>");
  EXPECT_EQ((Written<ZVDynamicArrayBankAccountType2, Cell>(0, 99)), "<FI>CHECKING</FI>2");
  EXPECT_EQ((Written<ZVDynamicArrayService2, Cell>(0, 99)), "<FI>BANKSVC</FI>2");
  EXPECT_EQ((Written<ZVDynamicArrayVelkService, Cell>(4, 5)), "<FI>ACCTINFOSVC</FI>2");
  EXPECT_EQ((Written<ZVDynamicArrayVelkService2, Cell>(4, 5)), "<FI>PRESSVC</FI>2");
  // Strings stop after the first value with status 4, while the number and language arrays pass
  // over the empty slot.
  EXPECT_EQ((Written<ZVDynamicArrayString, ZVString>("a&b", "c")), "<FI>a&amp;b</FI>4");

  ZVLanguage english;
  english = "ENG";
  EXPECT_EQ(Written<ZVDynamicArrayLanguage>(english, english), "<FI>ENG</FI><FI>ENG</FI>");
}

TEST(StringArray, GivesItsLimitToEveryStringAndKeepsLongTextWhole) {
  // The constructor's sizes do not matter here: the capacity checked below is 3, the number of
  // strings.
  ZVDynamicArrayString3 array(5, 5);
  const ZVString text = "four";
  array.Append(new ZVString(text));
  array.SetVal(1, text);
  // The source is the very element being replaced, so its text must not be lost before it is
  // copied.
  array.SetVal(1, array[1]);
  array.SetCopyVal(ZVDataObj::GetFactory(), 2, text);
  // Refused calls must not grow the array towards index 7.
  EXPECT_FALSE(array.Set(7, nullptr));
  EXPECT_FALSE(array.SetCopyVal(nullptr, 7, text));
  EXPECT_FALSE(array.SetCopy(ZVDataObj::GetFactory(), 7, nullptr));

  ASSERT_EQ(array.Entries(), 3);
  EXPECT_EQ(array.GetCapacity(), 3);
  for (std::uint16_t i = 0; i < 3; ++i) {
    EXPECT_EQ(array[i].View(), "four");
    EXPECT_EQ(array[i].SpecLength(), 3);
  }
}

template <class Array>
class ValueArray : public testing::Test {};
using ValueArrays = testing::Types<ZVDynamicArrayString32, ZVDynamicArrayLanguage, ZVDynamicArrayMIMEHeader,
                                   ZVDynamicArrayParseException>;
TYPED_TEST_SUITE(ValueArray, ValueArrays);

TYPED_TEST(ValueArray, HoldsAnElementAtOnePlaceUntilItGivesItUp) {
  using Element = std::remove_pointer_t<decltype(std::declval<TypeParam>().Get(0))>;
  TypeParam first, second;
  Element* given = new Element;
  ASSERT_TRUE(first.Append(given));
  // Makes the second element inside the array, so the loop covers both an element handed over and
  // one made by the array.
  first[1];
  for (Element* held : {given, first.Get(1)}) {
    EXPECT_FALSE(second.Append(held));
    EXPECT_FALSE(first.Append(held));
    // Tries the slot that the element does not occupy; its own slot is accepted further down.
    EXPECT_FALSE(first.Set(held == given ? 1 : 0, held));
  }
  EXPECT_TRUE(first.Set(0, given));
  EXPECT_EQ(first.Entries() + second.Entries(), 2);

  first.UnSet(0);
  // UnSet gave the element up without deleting it, so another array may now take it.
  EXPECT_TRUE(second.Append(given));
  Element* other = first.Get(0);
  first.Clear();
  EXPECT_TRUE(second.Append(other));
  EXPECT_EQ(second.Entries(), 2);
}

TEST(StringArray, StaysAsItWasWhicheverAllocationFails) {
  ZVDataObjFactory* factory = ZVDataObj::GetFactory();
  const ZVString text = "new";
  for (const bool givenFactory : {false, true}) {
    // Index 0 replaces the old text, while index 4 makes the array grow as well.
    for (const std::uint16_t index : {std::uint16_t{0}, std::uint16_t{4}}) {
      ZVDynamicArrayString32 array;
      array.SetVal(0, "old");
      const auto live = LiveAllocations();
      // Each round lets the n-th allocation fail. The loop ends once n exceeds the number of
      // allocations the call makes, because then nothing fails and the value is stored.
      for (std::size_t n = 1;; ++n) {
        ZVSetFireAlarm(ZVFA_NONE);
        const FailingAllocator failing(n);
        const bool stored = givenFactory ? array.SetCopyVal(factory, index, text) : array.SetVal(index, text);
        // The call must fail exactly when an allocation did; a success that hides a failure is an
        // error too.
        ASSERT_NE(stored, failing.HasFailed());
        if (stored) break;
        EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NOMEMORY);
        EXPECT_EQ(array.Entries(), 1);
        EXPECT_EQ(array[0].View(), "old");
        EXPECT_EQ(LiveAllocations(), live);
      }
      EXPECT_EQ(array[index].View(), "new");
    }
  }
}

}  // namespace
