/*
 * Checks how a tag dictionary maps ids to names and names to entries, for the built-in table and
 * for tables that a host supplies. One helper demands that an entry is found by id and by name,
 * the other that near misses are not. The tests run both over dictionaries built while allocations
 * fail, then look at the id handed back, the ordering function and the shared instance.
 */
#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/log.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/runtime/fire_alarm.h>

#include <span>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zvofx::test;

constexpr ZVTagID Id(int id) { return static_cast<ZVTagID>(id); }

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::span<const ZVTagDictionaryEntry> BuiltInTable() { return {GetZVTagDictionary(), NumberOfZVDictionaryEntry()}; }

/// For a table whose names each hold a capital letter.
void ExpectFindsEveryTag(const TagDictionary& dictionary, std::span<const ZVTagDictionaryEntry> table) {
  // The loop must bind by reference: the addresses compared are those of the table itself, so a
  // dictionary that copied its entries would fail.
  for (const ZVTagDictionaryEntry& entry : table) {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(dictionary.GetTagString(entry.id), entry.name);
    EXPECT_EQ(dictionary.FindDictionaryEntry(entry.id), &entry);
    EXPECT_EQ(dictionary.Find(entry.name), &entry);
    EXPECT_EQ(dictionary.Find(Lower(entry.name)), nullptr);
    EXPECT_EQ(dictionary.Find(Lower(entry.name), ZVCASE_IGNORE), &entry);
  }
}

void ExpectFindsNothingElse(const TagDictionary& dictionary) {
  // 1448 is one past the last built-in id, and 65536 + 70 cut to 16 bits would be 70, the id of
  // OFX.
  for (const int id : {0, -1, 1448, 65536 + 70, INT32_MIN}) {
    EXPECT_EQ(dictionary.GetTagString(Id(id)), nullptr) << id;
    EXPECT_EQ(dictionary.FindDictionaryEntry(Id(id)), nullptr) << id;
  }
  // The last two would be found if case were folded by masking a bit, or if lengths wrapped at 16 bits.
  for (const std::string& name :
       std::vector<std::string>{"", "OF", "OFXX", "ADDR\x11", "OFX" + std::string(65536, 'X')}) {
    // 0x11 with bit 0x20 set is 0x31, so a masked fold would read ADDR1; 65539 characters cut to
    // 16 bits leave 3, which is OFX.
    EXPECT_EQ(dictionary.Find(name), nullptr);
    EXPECT_EQ(dictionary.Find(name, ZVCASE_IGNORE), nullptr);
  }
}

TEST(TagLookup, IdsKeepTheirPublishedNumbers) {
  EXPECT_EQ(NumberOfZVDictionaryEntry(), 1447);
  EXPECT_EQ(zvofx::TagName(Id(1)), "MIME");
  EXPECT_EQ(zvofx::TagName(Id(70)), "OFX");
  EXPECT_EQ(zvofx::TagName(Id(141)), "VELK.BROKERID");
  EXPECT_EQ(zvofx::TagName(Id(1108)), "TAXW2_V100");
  EXPECT_EQ(zvofx::TagName(Id(1447)), "VELK.DFLTDAYSWITH");
}

TEST(TagLookup, BuiltInDictionaryFindsEveryTagWithoutAllocating) {
  FailingAllocator allocator;
  ExpectFindsEveryTag(*ZVTagDictionary::TheZVTagDictionary(), BuiltInTable());
  ExpectFindsNothingElse(ZVTagDictionary());
  EXPECT_FALSE(allocator.HasFailed());
}

TEST(TagLookup, HostsTableIsSearchedWithOrWithoutItsIndexes) {
  std::vector<ZVTagDictionaryEntry> table(BuiltInTable().rbegin(), BuiltInTable().rend());
  // The gaps and the reversed order keep an entry's position from standing in for its id. Id 3
  // goes here, so it must miss below.
  std::erase_if(table, [](const ZVTagDictionaryEntry& entry) { return entry.id % 3 == 0; });
  table.push_back({Id(100000), "Mixed_Case"});

  for (const std::size_t failing : {1U, 2U, 3U}) {
    SCOPED_TRACE(failing);
    ClearLog();
    FailingAllocator allocator(failing);
    const TagDictionary dictionary(table.data(), static_cast<std::uint16_t>(table.size()));
    // The alarm is expected for the first value alone, yet the lookups have to give the same
    // answers in each round.
    EXPECT_EQ(ZVGetFireAlarm(), failing == 1 ? ZVFA_NOMEMORY : ZVFA_NONE);
    ExpectFindsEveryTag(dictionary, table);
    ExpectFindsNothingElse(dictionary);
    EXPECT_EQ(dictionary.GetTagString(Id(3)), nullptr);
  }
  ExpectFindsNothingElse(TagDictionary(nullptr, 0));
}

TEST(TagLookup, TableTooLongForSignedPositionsIsStillSearchedWhole) {
  std::vector<ZVTagDictionaryEntry> table(40000, {Id(1), "A"});
  table.back() = {Id(2), "LAST"};
  // Position 39999 does not fit a signed 16-bit number. The other entries are duplicates, for
  // which a lookup could return the address of just one, so the last alone is checked.
  ExpectFindsEveryTag(TagDictionary(table.data(), 40000), std::span(table).last(1));
}

TEST(TagLookup, GetTagIDReadsOnlyTheGivenLengthAndClearsTheIdOnAMiss) {
  const ZVTagDictionary dictionary;
  ZVTagID id = ZVTAG_NONE;
  EXPECT_NE(dictionary.GetTagID("USERPASSWORD", 8, &id, ZVCASE_EXACT), nullptr);
  EXPECT_EQ(id, ZVTAG_USERPASS);
  // The id still holds ZVTAG_USERPASS here, so the miss has to overwrite it.
  EXPECT_EQ(dictionary.GetTagID("ofx", 3, &id, ZVCASE_EXACT), nullptr);
  EXPECT_EQ(id, ZVTAG_NONE);
}

TEST(TagLookup, NamesSortByLengthThenByTheCallingThreadsCaseRule) {
  const ZVCompareInfo shorter{"ZZZ", 2};
  const ZVCompareInfo upper{"OFX1", 3};
  const ZVCompareInfo lower{"ofx2", 3};
  ZVTagID id = ZVTAG_NONE;
  // This lookup must come first: it leaves the thread ignoring case, which makes the two names
  // equal below. A new thread compares exactly, and 'O' sorts before 'o'.
  ZVTagDictionary().GetTagID("ofx", 3, &id, ZVCASE_IGNORE);
  EXPECT_EQ(id, ZVTAG_OFX);
  EXPECT_LT(TagDictionary::sCompare(&shorter, &upper), 0);
  EXPECT_EQ(TagDictionary::sCompare(&upper, &lower), 0);
  std::thread([&] { EXPECT_LT(TagDictionary::sCompare(&upper, &lower), 0); }).join();
}

TEST(TagLookup, ProcessWideDictionarySurvivesDestroy) {
  ZVTagDictionary* const shared = ZVTagDictionary::TheZVTagDictionary();
  // Counted after the shared instance exists, so that making it does not show. Freeing it would
  // lower the count.
  const std::ptrdiff_t before = LiveAllocations();
  (new ZVTagDictionary)->Destroy();
  shared->Destroy();
  EXPECT_EQ(LiveAllocations(), before);
  ASSERT_EQ(ZVTagDictionary::TheZVTagDictionary(), shared);
  EXPECT_STREQ(shared->GetTagString(ZVTAG_OFX), "OFX");
}

}  // namespace
