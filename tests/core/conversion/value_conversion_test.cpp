/*
 * Checks the conversions between text and numbers, flags, amounts, dates and identifiers. The
 * integer tests share helpers that take the conversion as a function pointer and start the result
 * at 7, so a value wrongly touched or left alone is noticed. Warnings are read from a log that the
 * fixture clears before each test. Most of the cases sit on a limit or on a form that is nearly
 * valid.
 */
#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/log.h>
#include <zvofx/core/conversion/data_conversion.h>
#include <zvofx/core/values/date_time.h>
#include <zvofx/core/values/precision_integer.h>

#include <limits>
#include <string>
#include <utility>

namespace {

using namespace zvofx::test;
using Convert = ZVDataConversion;

class ValueConversion : public testing::Test {
  void SetUp() override { ClearLog(); }
};

template <class Integer>
using Reader = ZVFlag (*)(const ZVString&, Integer&);

template <class Integer>
void ExpectReads(Reader<Integer> read, const ZVString& text, std::int64_t expected) {
  SCOPED_TRACE(text.View());
  Integer value = 7;
  // Counting starts after the text and the trace exist, so only allocations of the conversion
  // itself would show.
  const std::size_t allocations = AllocationCount();
  EXPECT_EQ(read(text, value), 1);
  EXPECT_EQ(AllocationCount(), allocations);
  EXPECT_EQ(value, expected);
  EXPECT_EQ(TakeLog(), Records{});
}

template <class Integer>
void ExpectRefuses(Reader<Integer> read, const std::string& text, ZVParseWarning warning) {
  SCOPED_TRACE(text);
  Integer value = 7;
  EXPECT_EQ(read(text.c_str(), value), 0);
  // A refusal must leave the caller's value alone and log one warning with the original text.
  EXPECT_EQ(value, Integer{7});
  EXPECT_EQ(TakeLog(), (Records{{warning, text}}));
}

template <class Integer>
void ExpectWholeRange(Reader<Integer> read) {
  const std::int64_t lowest = std::numeric_limits<Integer>::min();
  const std::int64_t highest = std::numeric_limits<Integer>::max();
  for (const std::int64_t value : {lowest, highest}) ExpectReads(read, std::to_string(value).c_str(), value);
  // The neighbours are computed in 64 bits, where they cannot overflow; for a 16-bit signed type
  // they are -32769 and 32768.
  for (const std::int64_t value : {lowest - 1, highest + 1})
    ExpectRefuses(read, std::to_string(value), ZVPW_OUTOFRANGE);
  // This is 2 to the power of 64 plus 1, which would wrap to an acceptable 1 in 64-bit arithmetic.
  ExpectRefuses(read, "18446744073709551617", ZVPW_OUTOFRANGE);
}

TEST_F(ValueConversion, WholeNumbersTakeExactlyTheRangeOfTheirType) {
  ExpectWholeRange(Convert::StringToSShort);
  ExpectWholeRange(Convert::StringToUShort);
  ExpectWholeRange(Convert::StringToSLong);
  ExpectWholeRange(Convert::StringToULong);
}

TEST_F(ValueConversion, WholeNumbersAreAmountsWithoutAFraction) {
  const std::pair<const char*, int> whole[] = {
      {"+12", 12}, {"12.00", 12}, {"12,0", 12}, {"12.", 12}, {"-0", 0}, {"-.0", 0}, {"0000000000000000000000012", 12}};
  for (const auto& [text, value] : whole) ExpectReads(Convert::StringToUShort, text, value);
  // The comma is a decimal sign here, so "1,001" has a fraction and is refused while "12,0" is
  // read as 12. "99999.5" is also too large for 16 bits, but its format is what gets reported.
  for (const char* text : {"", "-", "+", ".", "+-1", " 1", "1x", "12.50", "-0.1", "1,001", "99999.5"}) {
    ExpectRefuses(Convert::StringToUShort, text, ZVPW_BADFORMAT);
  }
  ExpectRefuses(Convert::StringToUShort, std::string(29, '0'), ZVPW_TOOLONG);
}

TEST_F(ValueConversion, YesAndNoAreOneCapitalLetter) {
  ExpectReads(Convert::StringToBoolean, "Y", 1);
  ExpectReads(Convert::StringToBoolean, "N", 0);
  for (const char* text : {"y", "n", "YES", ""}) ExpectRefuses(Convert::StringToBoolean, text, ZVPW_BADFORMAT);

  ZVString text;
  EXPECT_EQ(Convert::BooleanToString(1, text), 1);
  EXPECT_EQ(text.View(), "Y");
  EXPECT_EQ(Convert::BooleanToString(0, text), 1);
  // Only 0 and 1 have a letter; the text keeps the "N" from the call before.
  EXPECT_EQ(Convert::BooleanToString(2, text), 0);
  EXPECT_EQ(text.View(), "N");
}

TEST_F(ValueConversion, AmountsAndDatesGoThroughTheirOwnClass) {
  ZVCommaSepPrecisionInteger amount;
  // In this class the comma separates thousands, unlike in the whole numbers above.
  EXPECT_EQ(Convert::StringToAmount("1,234.5", amount), 1);
  EXPECT_TRUE(amount == ZVPrecisionInteger("1234.5"));
  ZVPercent rate;
  EXPECT_EQ(Convert::StringToRate("100", rate), 1);
  EXPECT_EQ(Convert::StringToRate("100.5", rate), 0);

  ZVString text;
  ZVDateTime date;
  EXPECT_EQ(Convert::StringToDateTime("20240229123456", date), 1);
  EXPECT_EQ(Convert::DateTimeToString(date, text), 1);
  // Only the beginning is compared, since the written form may carry more than the digits that
  // were read.
  EXPECT_TRUE(text.View().starts_with("20240229123456"));
  ZVTime time;
  EXPECT_EQ(Convert::StringToTime("235958", time), 1);
  EXPECT_EQ(Convert::TimeToString(time, text), 1);
  EXPECT_TRUE(text.View().starts_with("235958"));
}

TEST_F(ValueConversion, IdentifiersAndLanguagesKeepTextOverTheirLimit) {
  ZVString12 id;
  EXPECT_EQ(Convert::StringToPayeeID("123456789012", id), 1);
  // An empty identifier has a result of its own, yet the old one is still replaced by the empty
  // text.
  EXPECT_EQ(Convert::StringToPayeeID("", id), zvofx::kEmptyText);
  EXPECT_EQ(id.View(), "");
  // Thirteen characters exceed the limit of 12, but the call succeeds, keeps them all and logs a
  // warning.
  EXPECT_EQ(Convert::StringToPayeeID("1234567890123", id), 1);
  ZVString text;
  EXPECT_EQ(Convert::PayeeIDToString(id, text), 1);
  EXPECT_EQ(text.View(), "1234567890123");

  ZVLanguage language;
  EXPECT_EQ(Convert::StringToLanguage("ENG", language), 1);
  // Too long a language is reported as a failure, although the text is kept as well.
  EXPECT_EQ(Convert::StringToLanguage("ENGLISH", language), 0);
  EXPECT_EQ(Convert::LanguageToString(language, text), 1);
  EXPECT_EQ(text.View(), "ENGLISH");
  // The identifier is the only entry: neither the empty text nor the long language is logged.
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_TOOLONG, "1234567890123"}}));
}

TEST_F(ValueConversion, TextThatCouldNotBeStoredIsAFailure) {
  const ZVString source("ENG");
  ZVString36 id;
  ZVLanguage language;
  ZVString text;
  // The source text is made before this line because from here on every allocation fails.
  FailingAllocator allocator(1, FailingAllocator::kFromThenOn);
  EXPECT_EQ(Convert::StringToServerID(source, id), 0);
  EXPECT_EQ(Convert::StringToLanguage(source, language), 0);
  EXPECT_EQ(Convert::BankTxToString(ZVBANKTXTYPE_FEE, text), 0);
}

}  // namespace
