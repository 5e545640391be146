/*
 * Checks that ZVCollection stores its own copies, newest first, and keeps its links and its 16-bit
 * count right. A copy is made by calling Factory on the item and assigning to the result, so
 * Letter overrides both and counts live objects to expose leaks.
 */
#include <zvofx/core/containers/collection.h>

#include <gtest/gtest.h>
#include <zvofx/core/runtime/fire_alarm.h>

#include <string>

namespace {

struct Letter : ZVCollectionItem {
  explicit Letter(char initial = '?') : letter(initial) { ++alive; }
  ~Letter() override { --alive; }
  ZVCollectionItem& operator=(const ZVCollectionItem& other) override {
    letter = static_cast<const Letter&>(other).letter;
    return ZVCollectionItem::operator=(other);
  }
  // The '!' letter plays an item that cannot be copied.
  ZVCollectionItem* Factory() const override { return letter == '!' ? nullptr : new Letter; }

  static inline int alive = 0;
  char letter;
};

/// Also checks the links in both directions.
std::string Letters(const ZVCollection& collection) {
  std::string letters;
  ZVCollectionItem* previous = nullptr;
  for (std::uint16_t i = 0; i < collection.NumberofItems(); ++i) {
    EXPECT_EQ(collection[i].Previous(), previous);
    previous = &collection[i];
    letters += static_cast<Letter*>(previous)->letter;
  }
  EXPECT_TRUE(!previous || !previous->Next());
  return letters;
}

TEST(Collection, OwnsCopiesNewestFirstAndRemovesByIdentity) {
  {
    ZVCollection collection;
    for (char letter : {'A', 'B', 'C', 'D'}) collection += Letter(letter);
    // The list is DCBA here, so this puts a second B in front, copied from an item the collection
    // already owns.
    collection += collection[2];
    // Neither removal has an effect: an equal letter that is not a member does not match, and
    // index 5 lies past the five items.
    collection -= Letter('B');
    collection -= collection[5];
    EXPECT_EQ(Letters(collection), "BDCBA");
    EXPECT_EQ(Letters(collection -= collection[3]), "BDCA");
    EXPECT_EQ(Letters(collection -= collection[0]), "DCA");
    EXPECT_EQ(Letters(collection -= collection[2]), "DC");
    EXPECT_EQ(Letter::alive, 2);
  }
  EXPECT_EQ(Letter::alive, 0);
}

TEST(Collection, RefusesAnItemThatCannotBeCopiedOrCounted) {
  ZVCollection collection;
  collection += Letter('!');
  EXPECT_EQ(collection.NumberofItems(), 0);

  for (int i = 0; i < 65535; ++i) collection += ZVCollectionItem();
  ZVSetFireAlarm(ZVFA_NONE);
  // The count is at its 16-bit limit, so the item is refused, no copy survives and the alarm is
  // raised.
  collection += Letter('A');
  EXPECT_EQ(collection.NumberofItems(), 65535);
  EXPECT_EQ(Letter::alive, 0);
  EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NOMEMORY);
}

}  // namespace
