/*
 * Checks date and time values from four sides: the text they write and read, the binary record,
 * the conversion to seconds since 1970, and the calendar arithmetic. Most tests walk a table of
 * cases and pass each value through DateText or TimeText, which turn a refused write into the word
 * "refused", so that good and refused cases share one table. Reading is checked by its result and
 * by the warnings it leaves in the log; TakeWarnings is called after each case so that the next
 * one starts from an empty list. Text and records are also read back, because a value may be
 * written only in a form that gives the same value again.
 */
#include <zvofx/core/values/date_time.h>

#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/values/precision_integer.h>
#include <zvofx/core/values/string.h>

#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/log.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

namespace {

using namespace std::string_literals;
using namespace zvofx::test;

// The string starts as "refused" and the returned flag is compared with whether that word is gone.
// This checks two things at once: a successful write replaces the text, and a failed one leaves
// the caller's string as it was.
std::string DateText(const ZVDateTimeBase& value) {
  ZVString text("refused");
  const ZVFlag written = value.GetDateString(text);
  EXPECT_EQ(written, text != "refused");
  return std::string(text.View());
}

std::string TimeText(const ZVDateTimeBase& value) {
  ZVString text("refused");
  const ZVFlag written = value.GetTimeString(text);
  EXPECT_EQ(written, text != "refused");
  return std::string(text.View());
}

// Takes the value by copy and passes both parts of its offset back in, so that the name is the one
// thing that changes.
ZVDateTime Named(ZVDateTime value, const char* name) {
  value.SetTimeZone(name, value.GetGMTOffset(), value.GetGMTOffsetFraction());
  return value;
}

// A zone brings the milliseconds into the date form even when they are zero, while the time form
// leaves them out: 17:00 at -5 gives "20061102170000.000[-5:EST]" but "170000[-5:EST]". A name
// with a zero offset is not written, as the GMT case shows. An impossible date refuses just the
// date form, since the clock is still good; 1000 milliseconds or a fraction of 100 refuses both.
TEST(DateTimeText, WritesTheShortestForm) {
  const struct {
    ZVDateTime value;
    const char* date;
    const char* time;
  } cases[] = {
      {{1, 1, 2}, "00010102", "000000"},
      {Named({2006, 11, 2}, "GMT"), "20061102", "000000"},
      {{2006, 11, 2, 12, 30, 5}, "20061102123005", "123005"},
      {{2006, 11, 2, 0, 0, 0, 7}, "20061102000000.007", "000000.007"},
      {Named({2006, 11, 2, 17, 0, 0, 0, -5}, "EST"), "20061102170000.000[-5:EST]", "170000[-5:EST]"},
      {{2006, 11, 2, 0, 0, 0, 0, 5, 5}, "20061102000000.000[5.05]", "000000[5.05]"},
      {{2006, 11, 2, 8, 0, 0, 0, 0, -30}, "20061102080000.000[-0.30]", "080000[-0.30]"},
      {Named({9999, 12, 31, 23, 59, 59, 999, -12, -99}, "ABC"), "99991231235959.999[-12.99:ABC]",
       "235959.999[-12.99:ABC]"},
      // Hours and a fraction of different signs make one offset, which is what reads back.
      {Named({2006, 11, 2, 0, 0, 0, 0, -5, 30}, "EST"), "20061102000000.000[-4.70:EST]", "000000[-4.70:EST]"},
      {{2006, 11, 2, 0, 0, 0, 0, 4, -1}, "20061102000000.000[3.99]", "000000[3.99]"},
      {{2006, 11, 2, 0, 0, 0, 0, -1, 50}, "20061102000000.000[-0.50]", "000000[-0.50]"},
      {{2006, 11, 2, 0, 0, 0, 0, 12, -99}, "20061102000000.000[11.01]", "000000[11.01]"},
      {{2006, 2, 30}, "refused", "000000"},
      {{10000, 1, 1}, "refused", "000000"},
      {{2006, 11, 2, 0, 0, 0, 1000}, "refused", "refused"},
      {{2006, 11, 2, 0, 0, 0, 0, 1, 100}, "refused", "refused"},
  };
  for (const auto& [value, date, time] : cases) {
    EXPECT_EQ(DateText(value), date);
    EXPECT_EQ(TimeText(value), time);
    // The buffer gets no terminating zero that the test could rely on, so the text is built from
    // the start and the end pointer that Format returns. A null pointer means that the value was
    // refused.
    char text[ZVDateTime::kMaxTextLength];
    char* const end = value.Format(text);
    EXPECT_EQ(end ? std::string(text, end) : "refused", date);
    // The text has to give an equal value and then the same text again. Equality alone would miss
    // a changed zone, because values in different zones are equal when they name the same instant.
    EXPECT_TRUE(!end || (ZVDateTime(date) == value && DateText(ZVDateTime(date)) == date)) << date;
  }
}

TEST(DateTimeText, WritesAZoneNameOfAnyLengthUnlessItBreaksTheText) {
  const std::string longName(40, 'Z');
  const struct {
    std::string name;
    std::string readBack;
    std::size_t warnings;
  } cases[] = {
      {"", "", 0},        {"A", "A", 1},           {"AB", "AB", 1},          {"AES", "AES", 0},
      {"AEST", "AES", 1}, {"VWXYZ", "VWX", 1},     {"Europe", "Eur", 1},     {"a:b", "a:b", 0},
      {" [~", " [~", 0},  {"Australia", "Aus", 1}, {"Antarctica", "Ant", 1}, {longName, "ZZZ", 1},
  };
  for (const auto& [name, readBack, warnings] : cases) {
    SCOPED_TRACE(name);
    // Without a name the colon goes too: "[10]", not "[10:]".
    const std::string zone = name.empty() ? "[10]" : "[10:" + name + "]";
    const ZVDateTime value = Named({2006, 11, 2, 17, 0, 0, 0, 10}, name.c_str());
    EXPECT_EQ(DateText(value), "20061102170000.000" + zone);
    EXPECT_EQ(TimeText(value), "170000" + zone);
    char text[ZVDateTime::kMaxTextLength];
    char* const end = value.Format(text);
    const std::string written = DateText(value);
    // Format writes into a buffer of fixed size and returns null when the text is longer than
    // that, while GetDateString has a string that grows. The name of 40 letters is therefore
    // written whole by one, and the length of the text decides what the other must do.
    EXPECT_EQ(end ? std::string(text, end) : "too long",
              written.size() <= ZVDateTime::kMaxTextLength ? written : "too long");

    // The reader takes the first three characters, and warns of any other length.
    const ZVDateTime again(DateText(value).c_str());
    EXPECT_TRUE(again.IsValidDate() && again == value);
    EXPECT_EQ(again.GetTimeZone().View(), readBack);
    EXPECT_EQ(TakeWarnings(), Warnings(warnings, ZVPW_BADFORMAT));
  }

  // These names hold markup characters, the closing bracket, control characters or bytes outside
  // ASCII. One such character is enough for a refusal, also at the end of a long name, and all
  // three writers have to agree on it.
  for (const char* name : {"<", "A>", "&", "A]B", "\r", "\n", "\t", "\x7F", "\xFF", "AB\xC3\xA9", "long name<OFX"}) {
    const ZVDateTime value = Named({2006, 11, 2, 0, 0, 0, 0, 1}, name);
    EXPECT_EQ(DateText(value), "refused") << name;
    EXPECT_EQ(TimeText(value), "refused") << name;
    char text[ZVDateTime::kMaxTextLength];
    EXPECT_EQ(value.Format(text), nullptr) << name;
  }
}

// The third record reads, low byte first: record version 4, year 4, month, day and hour 11 (octal
// 13), minute, second and millisecond 0, offset 4 and fraction -1. That makes 4 - 0.01 = 3.99.
// "AB" stands in a literal of its own because the escape \xFF would otherwise take both letters as
// further hexadecimal digits.
TEST(DateTimeText, ARecordIsWrittenOnlyAsTextThatReadsBack) {
  const struct {
    std::string record;
    const char* text;
  } cases[] = {
      // Found by fuzzing: zone 4 and -0.01, named by five bytes that are not text.
      {"\4\0\4\0\13\13\13\0\0\0\0\4\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\4\0\13\13\12\0"s, "refused"},
      {"\4\0\x1C\0\13\13\13\0\0\4\0\4\0\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\0\0\xE5\xD3\x3A\x53\x54"s, "refused"},
      {"\4\0\4\0\13\13\13\0\0\0\0\4\0\xFF\xFF"
       "AB\0\0\0\0"s,
       "00041111110000.000[3.99:AB]"},
  };
  for (const auto& [record, text] : cases) {
    ZVDateTime value;
    value.ImportBinary(record.data());
    // The date itself is good in each record, so a refusal below can come from the zone name
    // alone.
    ASSERT_TRUE(value.IsValidDate());
    EXPECT_EQ(DateText(value), text);
    EXPECT_TRUE(text == "refused"s || ZVDateTime(text) == value);
  }
}

// Digits after the third decimal are cut, not rounded: ".999999999" stays at 999 milliseconds,
// which keeps the second from moving on. A minus sign before the fraction makes the whole offset
// negative, so "0005-.30" reads as -5.30. A flawed zone still gives a value, with one warning for
// each flaw: "[-5:ES" lacks its bracket and has a short name, which makes two.
TEST(DateTimeText, ReadsWhatPeersSend) {
  const struct {
    const char* text;
    const char* written;
    std::size_t warnings = 0;
  } cases[] = {
      {"20000229", "20000229"},
      {"2006110212", "20061102120000"},
      {"200611021234", "20061102123400"},
      {"20061102123456.", "20061102123456"},
      {"20061102123456.5", "20061102123456.500"},
      {"20061102123456.0123", "20061102123456.012"},
      {"20061102123456.999999999", "20061102123456.999"},
      {"20061102[-8:PST]", "20061102000000.000[-8:PST]"},
      {"20061102[-4:EDT]rest", "20061102000000.000[-4:EDT]"},
      {"20061102[-9:XYZ]", "20061102000000.000[-9:XYZ]"},
      {"20061102[+5.5]", "20061102000000.000[5.50]"},
      {"20061102[0005-.30:NST]", "20061102000000.000[-5.30:NST]"},
      {"20061102[-0.30]", "20061102000000.000[-0.30]"},
      {"20061102[-5:est]", "20061102000000.000[-5:est]", 1},
      {"20061102[-5:ES", "20061102000000.000[-5:ES]", 2},
      {"20061102[-5:ESTX]", "20061102000000.000[-5:EST]", 1},
      {"20061102[-5", "20061102000000.000[-5]", 1},
      {"20061102[]", "20061102", 1},
  };
  // One value takes all the texts in turn, so a zone or a millisecond left over from the case
  // before would show up in the next one.
  ZVDateTime value;
  for (const auto& [text, written, warnings] : cases) {
    EXPECT_EQ(value = text, 1) << text;
    EXPECT_EQ(DateText(value), written);
    EXPECT_EQ(TakeWarnings(), Warnings(warnings, ZVPW_BADFORMAT)) << text;
  }
}

// A text without a usable date gives a single warning. A fault in the time or the zone gives two,
// one from the inner reader and then one from the reader of the whole text. The large offsets
// check for wrapping: 65531 would become -5 in 16 bits, and -4294967301, which is -(2^32 + 5),
// would become -5 in 32 bits.
TEST(DateTimeText, RefusesMalformedAndImpossibleText) {
  const struct {
    Warnings warnings;
    std::vector<const char*> texts;
  } cases[] = {
      {{ZVPW_BADFORMAT}, {"", "2006110", "2006-1-2"}},
      {{ZVPW_OUTOFRANGE}, {"20061131", "19000229", "00000101", "20061301", "20060001", "20060100"}},
      {{ZVPW_OUTOFRANGE, ZVPW_BADFORMAT},
       {"2006110224", "200611020060", "20061102000060", "20061102[+13]", "20061102[65531]", "20061102[-4294967301]"}},
      {{ZVPW_BADFORMAT, ZVPW_BADFORMAT},
       {"20061102120", "200611021200001", "20061102T120000", "200611021200.5", "20061102120000.123x",
        "20061102120000.123456-5", "20061102[:EST]", "20061102[+-5]", "20061102[5.-3]", "20061102[5.123]"}},
  };
  for (const auto& [warnings, texts] : cases) {
    for (const char* text : texts) {
      EXPECT_EQ(ZVDateTime().ConvertStringToZVDateTime(text), 0) << text;
      EXPECT_EQ(TakeWarnings(), warnings) << text;
    }
  }
}

// The order of the records shows the order of the work: the zone is read before the time, and the
// reader of the whole text reports last. Each record holds the text from the point where its
// reader started, so hour 25 appears as "25[-5:PS]". The constructor leaves the first four records
// and the call with null leaves the fifth.
TEST(DateTimeText, WarningsNameTheirReaderAndItsText) {
  ZVDateTime value("2006110225[-5:PS]");
  EXPECT_EQ(value.ConvertStringToZVDateTime(nullptr), 0);
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_BADFORMAT, "[-5:PS]", "ExtractTimeZone"},
                                {ZVPW_BADFORMAT, "PS", "SetTimeZone (time zone mismatch"},
                                {ZVPW_OUTOFRANGE, "25[-5:PS]", "ConvertStringToZVTime"},
                                {ZVPW_BADFORMAT, "2006110225[-5:PS]", "ConvertStringToZVDateTime"},
                                {ZVPW_NULLPOINTER, "", "ConvertStringToZVDateTime"}}));
}

TEST(DateTimeText, EachTypeReadsItsOwnForm) {
  const ZVTime time = "120000.123[-5:EST]";
  EXPECT_EQ(TimeText(time), "120000.123[-5:EST]");
  // The conversion to a string writes the date form, which a bare time cannot give, so the string
  // stays empty.
  EXPECT_EQ(ZVString(time).View(), "");

  // The recurring date takes the year 2000, a leap year, so that 29 February is a possible day.
  ZVRecurringDate recurring(2, 29);
  EXPECT_EQ(ZVString(recurring).View(), "20000229");
  // Assigning through the base type must still reach the derived reader, which expects no year:
  // "1231120000" is 31 December, 12:00:00. The base's own reader would look for a year in the
  // first four digits.
  ZVDateTime& base = recurring;
  EXPECT_EQ(base = "1231120000", 1);
  EXPECT_EQ(DateText(recurring), "20001231120000");
}

// Format has to return null for a class that overrides GetTimeString; text made by the built-in
// writer would differ from the "1200" that the override gives.
TEST(DateTimeText, FormatDoesNotBypassAHostsWriter) {
  struct HostTime : ZVTime {
    ZVFlag GetTimeString(ZVString& out) const override { return out.Assign("1200"); }
  };
  char text[ZVTime::kMaxTextLength];
  EXPECT_EQ(HostTime().Format(text), nullptr);
  // The call to Format is an argument, so it has filled the buffer before the string constructor
  // reads from it.
  EXPECT_EQ(std::string(text, ZVTime("1200[1]").Format(text)), "120000[1]");
}

// Covers reading, copying and writing, with a zone name of three letters. The counter is compared
// before the test makes any string of its own.
TEST(DateTimeText, OrdinaryValuesNeverAllocate) {
  const std::size_t before = AllocationCount();
  const ZVDateTime value("20061102170000.000[-5:EST]");
  char text[ZVDateTime::kMaxTextLength];
  EXPECT_NE(ZVDateTime(value).Format(text), nullptr);
  EXPECT_EQ(AllocationCount(), before);
}

// Round n makes the nth allocation fail, and the loop ends with the first round in which nothing
// failed. Each allocation on the path is thus made to fail once, without the test knowing how many
// there are.
TEST(DateTimeText, ALongZoneNameIsKeptWholeOrTheFailureIsReported) {
  const std::string name(100, 'Z');
  for (std::size_t n = 1;; ++n) {
    ClearLog();
    ZVDateTime value(2006, 11, 2), copy;
    {
      const FailingAllocator allocator(n);
      // The chain stops at the first step that reports a failure, so done is true exactly when the
      // name was stored, copied and locked.
      const bool done = value.SetTimeZone(name.c_str(), 1) && (copy = value) && copy.LockBuffer();
      copy.UnLockBuffer();
      EXPECT_EQ(done, !allocator.HasFailed());
      EXPECT_EQ(ZVGetFireAlarm(), done ? ZVFA_NONE : ZVFA_NOMEMORY);
      // The inner scope ends the allocator's effect before the checks below, which allocate
      // strings themselves.
      if (allocator.HasFailed()) continue;
    }
    EXPECT_EQ(copy.GetTimeZone().View(), name);
    EXPECT_EQ(DateText(copy), "20061102000000.000[1:" + name + "]");
    break;
  }
}

// A digit count of zero accepts any number of digits, and a count of 4 refuses "206". The scale
// reads the digits as a decimal fraction: "05" at scale 3 is .05, or 50 thousandths. Reading stops
// after five digits, which is why "65535x" passes and "12a" does not.
TEST(AscToUInt, ReadsUpToFiveDigitsAndNeverWraps) {
  // Marks the output as not written. A case that expects this value also expects ZVPS_NOTHANDLED,
  // so no case may use 77 as a real result.
  constexpr std::uint16_t kUntouched = 77;
  const struct {
    const char* text;
    std::int16_t digits, scale;
    std::uint16_t value;
  } cases[] = {
      {"2006", 4, 0, 2006},       {"05", 0, 3, 50},          {"65535x", 0, 0, 65535},     {"", 0, 0, 0},
      {"206", 4, 0, kUntouched},  {"12a", 0, 0, kUntouched}, {"65536", 0, 0, kUntouched}, {"1", 0, 40, kUntouched},
      {nullptr, 0, 0, kUntouched}};
  for (const auto& [text, digits, scale, expected] : cases) {
    std::uint16_t value = kUntouched;
    EXPECT_EQ(ZVAscToUInt(text, &value, digits, scale), expected == kUntouched ? ZVPS_NOTHANDLED : ZVPS_OK);
    EXPECT_EQ(value, expected);
  }
}

/// The bytes written, which are one fewer than the length reported: the byte after them is left as it is.
std::string Exported(const ZVDateTime& value) {
  // The filler shows how far the export wrote: a version 4 record has 20 bytes and reports 21, so
  // the last changed index is 19, which is length - 2. This relies on no record ending in '?'.
  std::string record(32, '?');
  std::uint16_t length = 0;
  value.ExportBinary(record.data(), &length);
  EXPECT_EQ(record.find_last_not_of('?'), length - 2);
  // A buffer of the record's own size is enough; the sanitizer sees any write past it.
  const std::unique_ptr<char[]> exact(new char[length - 1]);
  value.ExportBinary(exact.get(), &length);
  EXPECT_EQ(std::string(exact.get(), length - 1), record.substr(0, length - 1));
  return record.substr(0, length - 1);
}

/// The text of the value that the record gives, and its zone name, which may be too long to be written.
std::string Imported(const std::string& record) {
  // Starts with a date, an offset, a fraction and a name that differ from those in the records, so
  // that any field an import fails to replace stays visible.
  ZVDateTime value("19990101[1.30:OLD]");
  value.ImportBinary(record.data());
  // The name is copied out first because the next call clears it in the value.
  const std::string name(value.GetTimeZone().View());
  value.SetTimeZone(nullptr, value.GetGMTOffset(), value.GetGMTOffsetFraction());
  return DateText(value) + " " + name;
}

// Numbers are stored low byte first: \xD6\7 is 0x07D6 = 2006, and \xFB\xFF is -5. Version 3 has no
// fraction and pads an absent name with asterisks; version 4 adds the fraction, here \xCE\xFF =
// -50, and has room for five letters of the name. Version 1 spends two bytes on each of month,
// day, hour, minute and second. A record of version 5 changes nothing.
TEST(DateTimeBinary, RecordsKeepTheirLayoutAndReplaceEveryField) {
  const std::string version3 = "\3\0\xD6\7\13\2\21\4\5\xFA\0\xFB\xFF***\0\0"s;
  const std::string version4 = "\4\0\xD6\7\13\2\21\4\5\xFA\0\xFD\xFF\xCE\xFFVWXYZ"s;
  EXPECT_EQ(Exported("20061102170405.250[-5]"), version3);
  EXPECT_EQ(Exported(Named("20061102170405.250[-3.5]", "VWXYZ and more")), version4);

  EXPECT_EQ(Imported(version4), "20061102170405.250[-3.50] VWXYZ");
  EXPECT_EQ(Imported(version3), "20061102170405.250[-5] ");
  EXPECT_EQ(Imported("\2\0\xD6\7\13\2\21\4\5\xFA\1\0MEZ\0\0"s), "20061102170405.250[1] MEZ");
  EXPECT_EQ(Imported("\1\0\xD6\7\13\0\2\0\21\0\4\0\5\0\xE7\3\1\0MEZ\0\0"s), "20061102170405.999[1] MEZ");
  EXPECT_EQ(Imported("\5\0"s), "19990101000000.000[1.30] OLD");

  // Starts at 1 so that the zero can be seen to come from the call without a buffer.
  std::uint16_t length = 1;
  ZVDateTime().ExportBinary(nullptr, &length);
  EXPECT_EQ(length, 0);
}

// Equality of amounts ignores their decimal places, so the places are compared separately. Whole
// seconds from 1902 to 2037 come without places, and the cases on either side of that range carry
// three.
TEST(DateTimeInstant, ConvertsToSecondsAndBack) {
  const struct {
    const char* date;
    const char* seconds;
  } cases[] = {
      {"00010101", "-62135596800.000"},          {"18960229120000", "-2330078400.000"},
      {"19011231235959.999", "-2145916800.001"}, {"19020101", "-2145916800"},
      {"19691231235959.500", "-0.500"},          {"19700101", "0"},
      {"20371231235959", "2145916799"},          {"20380101", "2145916800.000"},
      {"20401231120000", "2240568000.000"},      {"99991231235959.999", "253402300799.999"},
  };
  for (const auto& [date, text] : cases) {
    const ZVPrecisionInteger seconds(text);
    const ZVPrecisionInteger counted = ZVDateTime(date).GetGMT();
    EXPECT_TRUE(counted == seconds) << date;
    EXPECT_EQ(counted.Decimal(), seconds.Decimal()) << date;
    EXPECT_EQ(DateText(ZVDateTime(seconds)), date);
  }
}

// The first two counts lie one millisecond before year 1 and at the first second of year 10000.
// The next two are 2^63 and 2^64 milliseconds, which would wrap in a 64-bit count. A refused count
// also invalidates the old date, so a caller who ignores the result does not go on with it.
TEST(DateTimeInstant, RefusesCountsOutsideTheCalendar) {
  for (const char* text : {"-62135596800.001", "253402300800", "9223372036854775.808", "18446744073709551.616",
                           "-9999999999999999999999999999"}) {
    ZVDateTime value(2006, 11, 2);
    EXPECT_EQ(value.FromPrecInt(ZVPrecisionInteger(text)), 0) << text;
    EXPECT_FALSE(value.IsValidDate());
  }
}

// Fractions round downwards, so half a second before 1970 gives -1 and not 0. Dates outside 1902
// to 2037 give INT32_MIN, even where the count would fit: 1 January 2038 is 2145916800, still
// below INT32_MAX.
TEST(DateTimeInstant, ThirtyTwoBitCounts) {
  ZVDateTime value("20061102170000.999[-5:EST]");
  EXPECT_EQ(value.GetTimeT(), 1162504800);
  EXPECT_EQ(ZVDateTime("19691231235959.500").GetTimeT(), -1);
  EXPECT_EQ(ZVDateTime(2038, 1, 1).GetTimeT(), INT32_MIN);
  EXPECT_EQ(ZVDateTime(1901, 12, 31).GetTimeT(), INT32_MIN);

  // As an input INT32_MIN is an ordinary count. Assigning it resets the offset to zero but keeps
  // the zone's name, which the text leaves out at that offset.
  EXPECT_EQ(value = INT32_MIN, 1);
  EXPECT_EQ(DateText(value), "19011213204552");
  EXPECT_EQ(value.GetTimeZone().View(), "EST");
}

// 4102444800 passes INT32_MAX, and cut to 32 bits it would be -192522496, a date before 1970.
TEST(DateTimeInstant, WiderCountsNeverWrap) {
  ZVDateTime value;
  EXPECT_EQ(value = std::int64_t{4'102'444'800}, 1);
  EXPECT_EQ(DateText(value), "21000101");
  EXPECT_EQ(value = 0L, 1);
  EXPECT_EQ(value += std::int64_t{4'102'444'800}, 1);
  EXPECT_EQ(DateText(value), "21000101");
  EXPECT_EQ(value = INT64_MIN, 0);
  EXPECT_FALSE(value.IsValidDate());
}

// The fraction counts hundredths of an hour, so -3.50 is three and a half hours. 22:00 at -5 is
// 03:00 GMT on 29 February, which is 23:30 on the 28th in the new zone.
TEST(DateTimeInstant, ArithmeticAndComparisonCrossZones) {
  const ZVDateTime start("20040228220000[-5:EST]");
  ZVDateTime value = start;
  value.ConvertToLocalTime(-3, -50);
  EXPECT_EQ(DateText(value), "20040228233000.000[-3.50]");
  EXPECT_TRUE(value == start && value <= start && value >= start);
  EXPECT_FALSE(value != start || value < start || value > start);

  // Adding seconds leaves the value in GMT: 29 February 03:00 plus one day is 1 March 03:00, with
  // no zone in the text.
  EXPECT_EQ(value += 86400, 1);
  EXPECT_EQ(DateText(value), "20040301030000");
  EXPECT_EQ(value += ZVPrecisionInteger("-86399.999"), 1);
  EXPECT_TRUE(value > start && start < value && value != start);
  // The value is now one millisecond past the start, and the negative result shows that the
  // argument is subtracted from the object.
  EXPECT_TRUE(start.SecondsBetween(value) == ZVPrecisionInteger("-.001"));
  EXPECT_TRUE(ZVDateTime(9999, 1, 1) > ZVDateTime(1, 1, 1));
  EXPECT_EQ(ZVDateTime(9999, 12, 31) += 86400, 0);
}

// Without a date there is nothing to carry a day into, so the clock wraps at midnight: 23:00 at -5
// becomes 04:00 GMT. Adding -8640000000.001 takes off exactly 100,000 days and one millisecond,
// which moves 03:30 to 03:29:59.999. 2^96 is beyond what an amount can hold, so that sum is
// refused and the clock stays.
TEST(DateTimeInstant, AValueWithoutADateMovesOnItsClockWithinTheDay) {
  ZVTime time("230000[-5:EST]");
  time.ConvertToGMT();
  EXPECT_EQ(TimeText(time), "040000");
  time.ConvertToLocalTime(-3, -50);
  EXPECT_EQ(TimeText(time), "003000[-3.50]");
  EXPECT_EQ(time += -1800, 1);
  EXPECT_EQ(TimeText(time), "033000");
  time.ConvertToLocalTime(5, 30);
  EXPECT_EQ(time += ZVPrecisionInteger("-8640000000.001"), 1);
  EXPECT_EQ(TimeText(time), "032959.999");
  // 2^95 seconds are 458,496,310,846,437,138,851,527 days and 11:46:08.
  EXPECT_EQ(time += ZVPrecisionInteger(1) << 95, 1);
  EXPECT_EQ(TimeText(time), "151607.999");
  EXPECT_EQ(time += ZVPrecisionInteger(1) << 96, 0);
  EXPECT_EQ(TimeText(time), "151607.999");
  EXPECT_EQ(time.GetYear() + time.GetMonth() + time.GetDay(), 0);

  // An impossible date is handled the same way: the clock passes midnight while the day remains
  // 30.
  ZVDateTime impossible(2006, 2, 30, 23);
  impossible.ConvertToLocalTime(2);
  EXPECT_EQ(TimeText(impossible), "010000[2]");
  EXPECT_EQ(impossible.GetDay(), 30);
}

// The zone is set in the child process of the death test, so it cannot reach other tests. The exit
// code is 0 when neither comparison finds a difference. The expected -18000 is five hours without
// daylight saving, whatever the season of the run.
TEST(DateTimeInstant, OnlyTheLocalOffsetFollowsTheMachinesZone) {
  const auto check = [] {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    std::exit(ZVDateTime::LocalTimeZoneOffset() != -18000 || ZVDateTime(1970, 1, 1).GetTimeT() != 0);
  };
  EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
}

TEST(DateTimeCalendar, CountsDaysAroundTheLeapDay) {
  struct Date : ZVDateTime {
    using ZVDateTime::LeapYearDaysBetween;
    using ZVDateTime::ZVDateTime;
  };
  // The leap days from 1972 to 2040 make 18. The order of the two dates does not matter, 1900 has
  // no leap day, and a leap day counts when it is the earlier date but not when it is the later
  // one.
  EXPECT_EQ(Date(1970, 1, 1).LeapYearDaysBetween(Date(2041, 3, 1)), 18);
  EXPECT_EQ(Date(1904, 3, 1).LeapYearDaysBetween(Date(1896, 2, 29)), 2);
  EXPECT_EQ(Date(2004, 1, 1).LeapYearDaysBetween(Date(2004, 2, 29)), 0);

  ZVDateTime value(2004, 1, 1);
  for (std::uint16_t day = 1; day <= 366; ++day) {
    ASSERT_EQ(value.SetDay(day, 2004), 1);
    ASSERT_EQ(value.DayOfYear(), day);
    ASSERT_EQ(value.GetTimeT(), ZVDateTime(2003, 12, 31).GetTimeT() + day * 86400);
  }
  // The year argument decides the length of February and is not stored. In 2005 the first two
  // months have 59 days, so day 60 is 1 March, while the value keeps its year 2004. The two
  // refused calls leave that result alone.
  EXPECT_EQ(value.SetDay(60, 2005), 1);
  EXPECT_EQ(value.SetDay(366, 2005), 0);
  EXPECT_EQ(value.SetDay(0, 2005), 0);
  EXPECT_EQ(DateText(value), "20040301");
}

// A caller who reuses an invalidated value still has its old offset, name and milliseconds.
TEST(DateTimeCalendar, InvalidateKeepsMillisecondAndZone) {
  ZVDateTime value("20061102170405.250[-5:EST]");
  value.Invalidate();
  EXPECT_FALSE(value.IsValidDate());
  EXPECT_EQ(TimeText(value), "000000.250[-5:EST]");
}

}  // namespace
