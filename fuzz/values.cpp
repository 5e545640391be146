// The readers of amounts, dates and times, given the input both as a text and as a binary record.

#include <zvofx/core/parser/parse_log.h>
#include <zvofx/core/values/ascii.h>
#include <zvofx/core/values/date_time.h>
#include <zvofx/core/values/precision_integer.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "require.h"

namespace {

// RecordOf uses this size for amounts too, so it must hold the longest record of either kind.
constexpr std::size_t kDateRecordSize = 32;

// ExportBinary is not told how much room there is. The zero fill gives bytes that it leaves alone
// a fixed value, so that whole records can be compared.
template <class Value>
std::string RecordOf(const Value& value) {
  std::string record(kDateRecordSize, '\0');
  std::uint16_t length = 0;
  value.ExportBinary(record.data(), &length);
  return record;
}

// ImportBinary gets no length, so a short input is padded with zeros and a long one is cut to
// `size`. Spare capacity is given back to make a read past the record easier to notice.
template <class Value>
Value Imported(std::string record, std::size_t size) {
  record.resize(size);
  record.shrink_to_fit();
  Value value;
  value.ImportBinary(record.data());
  return value;
}

// Copies the characters into a string, so that comparisons look at the text and not at pointers.
std::string TextOf(const ZVPrecisionInteger& amount) { return static_cast<const char*>(amount); }

// Takes invalid amounts as well: their record has to read back as the same text, and still as
// invalid.
void CheckAmount(const ZVPrecisionInteger& amount) {
  const auto stored = Imported<ZVPrecisionInteger>(RecordOf(amount), amount.m_binaryLen);
  Require(TextOf(stored) == TextOf(amount) && stored.IsValid() == amount.IsValid(), "an amount's record reads back");
  // What the builder writes.
  const std::string text = TextOf(amount);
  // The sign and the point do not count against the limit: "-12.50" has 4 digits. A longer amount
  // is not required to read back from its text.
  if (amount.IsValid() &&
      static_cast<std::size_t>(std::ranges::count_if(text, zvofx::IsDigit)) <= ZVPrecisionInteger::kMaxDigitsRead) {
    ZVPrecisionInteger again;
    Require(again.ConvertStringToZVPrecisionInteger(text.c_str()) && again == amount, "an amount's text reads back",
            text);
  }
  // The results are dropped. These calls are made so that a fault inside them shows up for any
  // amount, valid or not.
  amount.GetDouble();
  amount.FitInADouble();
  ZVDateTime(amount).GetGMT();
  // The sum is always computed but compared only for valid amounts other than zero: 12.75 has to
  // equal 12 plus 0.75.
  if (const ZVPrecisionInteger sum = amount.Integer() + amount.Fraction(); amount.IsValid() && !amount.IsZero()) {
    Require(sum == amount, "an amount is the sum of its parts", TextOf(amount));
  }
}

// A text that the reader refuses is no failure. One that it accepts must give an equal amount and
// an identical text when read a second time by the same class.
template <class Amount>
void CheckAmountText(const char* text) {
  Amount amount, again;
  if (!amount.ConvertStringToZVPrecisionInteger(text)) return;
  CheckAmount(amount);
  Require(again.ConvertStringToZVPrecisionInteger(TextOf(amount).c_str()), "an amount's text reads", TextOf(amount));
  Require(again == amount && TextOf(again) == TextOf(amount), "an amount's text reads back", TextOf(amount));
}

/// The value as its text reads back: the zone reader takes the first three characters of a longer name.
ZVDateTime AsReadBack(const ZVDateTimeBase& value) {
  constexpr std::size_t kNameRead = 3;
  ZVDateTime copy;
  copy = value;
  const std::string name(value.GetTimeZone().View().substr(0, kNameRead));
  copy.SetTimeZone(name.c_str(), value.GetGMTOffset(), value.GetGMTOffsetFraction());
  return copy;
}

void CheckDate(const ZVDateTime& date) {
  // Exported before the validity check, so that the export also runs on invalid dates.
  const std::string record = RecordOf(date);
  if (!date.IsValidDate()) return;
  const auto stored = Imported<ZVDateTime>(record, kDateRecordSize);
  // Comparing the records as well catches differences that the equality of dates might pass over.
  Require(stored == date && RecordOf(stored) == record, "a date's record reads back");
  // Moving to UTC may push a date out of the valid range, and then there is nothing to compare.
  const ZVDateTime utc(date.GetGMT());
  Require(!utc.IsValidDate() || utc == date, "a date is the same instant in UTC");

  ZVString text, textAgain, expected;
  if (!date.GetDateString(text)) return;
  // The array has exactly the longest length that Format may write. A longer text must make it
  // answer null instead.
  char formatted[ZVDateTime::kMaxTextLength];
  const char* const end = ZVDateTime(date).Format(formatted);
  Require(
      text.GetStrLength() <= ZVDateTime::kMaxTextLength ? end && text.View() == std::string_view(formatted, end) : !end,
      "Format writes what GetDateString writes", text.View());
  // The new text is compared with that of AsReadBack, because a long zone name comes back
  // shortened.
  ZVDateTime again;
  Require(again.ConvertStringToZVDateTime(text) && again == date && again.GetDateString(textAgain) &&
              AsReadBack(date).GetDateString(expected) && textAgain == expected,
          "a date's text reads back", text.View());
}

void CheckTime(const ZVDateTimeBase& time) {
  ZVString text, textAgain, expected;
  if (!time.GetTimeString(text)) return;
  ZVTime again;
  Require(again.ConvertStringToZVTime(text) && again.GetTimeString(textAgain) &&
              AsReadBack(time).GetTimeString(expected) && textAgain == expected,
          "a time's text reads back", text.View());
  // Only the clock has to survive, as the day may change on the way: 23:30 at -5 is 04:30 in UTC,
  // and has to return as 23:30.
  again.ConvertToGMT();
  again.ConvertToLocalTime(time.GetGMTOffset(), time.GetGMTOffsetFraction());
  Require(again.GetHour() == time.GetHour() && again.GetMinute() == time.GetMinute() &&
              again.GetSecond() == time.GetSecond() && again.GetMillisecond() == time.GetMillisecond(),
          "a time keeps its clock through UTC", text.View());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One process runs many inputs and the log is shared, so records of earlier inputs would
  // otherwise pile up.
  ZVParseLogger::TheZVParseLogger()->DeleteAll();
  const std::string input(data, data + size);
  // As a text, the input ends at its first zero byte; as a binary record it is used with its
  // zeros.
  const char* text = input.c_str();

  CheckAmountText<ZVPrecisionInteger>(text);
  CheckAmountText<ZVPosPrecisionInteger>(text);
  CheckAmountText<ZVPercent>(text);
  CheckAmountText<ZVWideInteger>(text);
  CheckAmountText<ZVCommaSepPrecisionInteger>(text);
  CheckAmount(Imported<ZVPrecisionInteger>(input, ZVPrecisionInteger::m_binaryLen));

  if (ZVDateTime date; date.ConvertStringToZVDateTime(text)) CheckDate(date);
  if (ZVRecurringDate date; date.ConvertStringToZVRecurringDate(text)) CheckDate(date);
  if (ZVTime time; time.ConvertStringToZVTime(text)) CheckTime(time);
  // The same record is tried as a date and as a time. CheckDate gives up on an invalid date, but
  // CheckTime still runs.
  const auto record = Imported<ZVDateTime>(input, kDateRecordSize);
  CheckDate(record);
  CheckTime(record);
  return 0;
}
