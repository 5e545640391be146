/*
 * Reads and writes dates and times as text: eight date digits, up to six clock digits,
 * milliseconds after a point and a zone in brackets, as in 20240131120000.000[-5:EST]. Reading
 * runs from back to front: ConvertStringToZVDateTime passes what follows the date to
 * ConvertStringToZVTime, which has ExtractTimeZone read the zone before it takes the clock. A
 * refused text gives a warning and 0, and fields that were already read may stay set. Writing
 * starts in WriteHead, and FormatAs and WriteString add the zone's name to what it wrote.
 */
#include <zvofx/core/values/date_time.h>

#include <zvofx/core/runtime/warning.h>
#include <zvofx/core/values/ascii.h>
#include <zvofx/core/values/string.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <typeinfo>

namespace {

using zvofx::IsDigit;

constexpr std::string_view kDateReader = "ConvertStringToZVDateTime";
constexpr std::string_view kTimeReader = "ConvertStringToZVTime";
constexpr std::string_view kZoneReader = "ExtractTimeZone";

constexpr std::size_t kDateLength = 8;
constexpr std::size_t kClockLength = 6;
constexpr std::size_t kZoneNameLength = 3;
// Five digits are enough for the largest std::uint16_t, 65535, and cannot overflow the 32 bits of
// ReadNumber.
constexpr std::size_t kMaxDigits = 5;

ZVFlag Refuse(ZVParseWarning warning, std::string_view text, std::string_view reader) {
  zvofx::Warn(warning, text, reader);
  return 0;
}

/// `digits` must be short enough not to overflow.
std::optional<std::uint32_t> ReadNumber(std::string_view digits) {
  // An empty text gives 0 and is not an error. ReadMilliseconds and ZVAscToUInt both let it
  // through.
  std::uint32_t number = 0;
  for (const char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    number = number * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return number;
}

/// Takes a field of exactly `width` digits off the front of `text`.
bool Take(std::string_view& text, std::size_t width, std::uint16_t& field) {
  // On failure neither the text nor the field has changed.
  if (text.size() < width) return false;
  const auto number = ReadNumber({text.data(), width});
  if (!number) return false;
  field = static_cast<std::uint16_t>(*number);
  text.remove_prefix(width);
  return true;
}

/// Reads the digits after the point: three count, two more are checked, and the rest is not looked at.
bool ReadMilliseconds(std::string_view digits, std::uint16_t& millisecond) {
  // The factor brings any count of digits to five, and the division by 100 then drops the last
  // two: "5" gives 5 * 10,000 / 100 = 500, and "1239" gives 1239 * 10 / 100 = 123.
  constexpr std::uint32_t kScale[kMaxDigits + 1] = {100'000, 10'000, 1'000, 100, 10, 1};
  digits = digits.substr(0, kMaxDigits);
  const auto number = ReadNumber(digits);
  if (number) millisecond = static_cast<std::uint16_t>(*number * kScale[digits.size()] / 100);
  return number.has_value();
}

// An offset from UTC, whose two parts carry the same sign when ReadOffset made it.
struct Offset {
  int hours = 0;
  int hundredths = 0;
};

/// Reads a zone's offset, and leaves `text` at the ":", "]" or zero byte that ends it.
std::optional<Offset> ReadOffset(const char*& text) {
  Offset offset;
  int sign = 0;
  // One sign is taken, wherever it stands among the digits. A second one ends the loop and is then
  // refused, because it is not a valid end.
  for (;; ++text) {
    if (IsDigit(*text)) {
      // The cap keeps a long row of digits from overflowing and lets the caller narrow the hours
      // to 16 bits.
      offset.hours = std::min(offset.hours * 10 + (*text - '0'), INT16_MAX);
    } else if (sign == 0 && (*text == '+' || *text == '-')) {
      sign = *text == '-' ? -1 : 1;
    } else {
      break;
    }
  }
  if (*text == '.') {
    ++text;
    // A single digit counts tenths: ".5" gives 50 and ".75" gives 75. A third digit is not taken,
    // so the check of the end refuses it.
    if (IsDigit(*text)) offset.hundredths = (*text++ - '0') * 10;
    if (IsDigit(*text)) offset.hundredths += *text++ - '0';
  }
  if (*text != ':' && *text != ']' && *text != '\0') return std::nullopt;
  // Both parts are negated, so "-0.5" keeps its sign in the hundredths although its hours are
  // zero.
  return sign < 0 ? Offset{-offset.hours, -offset.hundredths} : offset;
}

// Checks a name against the offset for whole hours from -4 to -8 and lets everything else pass. A
// row holds the standard name for its offset and the daylight name of the zone one hour further
// west: -5 finds row 1, EST and CDT.
bool NameFitsOffset(std::string_view name, int hours, int fraction) {
  constexpr int kFirstHours = -4;
  constexpr int kLastHours = -8;
  static constexpr std::string_view kNames[][2] = {
      {"AST", "EDT"}, {"EST", "CDT"}, {"CST", "MDT"}, {"MST", "PDT"}, {"PST", "YDT"}};
  if (name.empty() || fraction != 0 || hours > kFirstHours || hours < kLastHours) return true;
  const auto& [standard, daylight] = kNames[kFirstHours - hours];
  return name == standard || name == daylight;
}

/// Whether a zone name leaves the text and the markup around it whole: printable ASCII but <, >, & and ]. Its length
/// does not matter; the reader gives back the first three characters.
bool IsWritableName(std::string_view name) {
  // Characters above 127 fail whether char is signed or not: they are either negative or greater
  // than '~'.
  const auto writable = [](char c) { return c >= ' ' && c <= '~' && c != '<' && c != '>' && c != '&' && c != ']'; };
  return std::ranges::all_of(name, writable);
}

/// Writes the last `width` digits of `number`.
char* Put(char* out, unsigned number, int width) {
  // The digits of 00 to 99 side by side, so that a division by 100 yields two characters. The
  // number 37 has its pair at 74: 74 / 20 is 3, and 75 / 2 % 10 is 7.
  static constexpr auto kPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t at = 0; at < pairs.size(); ++at)
      pairs[at] = static_cast<char>('0' + (at % 2 ? at / 2 % 10 : at / 20));
    return pairs;
  }();
  int left = width;
  // Pairs are filled in from the right, and an odd width leaves the first place to the next line.
  // 45 in three places is written as "45" and then "0" before it.
  for (; left >= 2; left -= 2, number /= 100) std::copy_n(&kPairs[number % 100 * 2], 2, out + left - 2);
  if (left == 1) *out = static_cast<char>('0' + number % 10);
  return out + width;
}

// Writes a zone up to its name: "[-5:", or "[-5" when it has none. Hours and a fraction of different signs are written
// as the one offset that they make together, which is what the reader can give back: hours 4 and fraction -1 are
// [3.99].
char* PutOffset(char* out, int hours, int fraction, bool named) {
  // Everything is written from one count of hundredths: -3 hours and -50 hundredths make -350,
  // which gives "[-3.50". The sign is written by itself, so -50 gives "[-0.50".
  const int offset = hours * 100 + fraction;
  const auto size = static_cast<unsigned>(std::abs(offset));
  *out++ = '[';
  if (offset < 0) *out++ = '-';
  out = Put(out, size / 100, size < 1000 ? 1 : 2);
  if (size % 100 != 0) {
    *out++ = '.';
    out = Put(out, size % 100, 2);
  }
  if (named) *out++ = ':';
  return out;
}

/// Ends a zone that PutOffset began.
char* PutName(char* out, std::string_view name) {
  out = std::ranges::copy(name, out).out;
  *out++ = ']';
  return out;
}

}  // namespace

// Reads at most five characters as a number that fits 16 bits. A positive `digits` demands exactly
// that length. A `scale` beyond the length pads with zeros, as for a fraction: "5" with scale 3
// gives 500. The value is written only on success.
ZVParseStatus ZVAscToUInt(const char* text, std::uint16_t* value, std::int16_t digits, std::int16_t scale) {
  if (!text || !value) return ZVPS_NOTHANDLED;
  std::size_t length = 0;
  while (length < kMaxDigits && text[length] != '\0') ++length;
  auto number = ReadNumber({text, length});
  if (!number || (digits > 0 && length != static_cast<std::size_t>(digits))) return ZVPS_NOTHANDLED;
  // Stopping at the first number above 16 bits keeps a large scale from overflowing 32 bits, and
  // the next line refuses that number.
  for (auto place = static_cast<int>(length); place < scale && *number <= UINT16_MAX; ++place) *number *= 10;
  if (*number > UINT16_MAX) return ZVPS_NOTHANDLED;
  *value = static_cast<std::uint16_t>(*number);
  return ZVPS_OK;
}

ZVFlag ZVDateTimeBase::SetTimeZone(const char* name, std::int16_t hours, std::int16_t fraction) {
  const std::string_view text = zvofx::ViewOf(name);
  m_fields.zoneHours = hours;
  m_fields.zoneFraction = fraction;
  // A name that does not suit the offset gives a warning only. Both are stored as given.
  if (!NameFitsOffset(text, hours, fraction)) zvofx::Warn(ZVPW_BADFORMAT, text, "SetTimeZone (time zone mismatch");
  return SetName(text);
}

ZVFlag ZVDateTimeBase::ExtractTimeZone(const char* text) {
  // A text without a zone is no error, and the stored zone stays as it is.
  if (!text || *text == '\0') return 1;
  if (text[0] != '[' || text[1] == ':') return Refuse(ZVPW_BADFORMAT, text, kZoneReader);
  const char* next = text + 1;
  const auto offset = ReadOffset(next);
  if (!offset) return Refuse(ZVPW_BADFORMAT, text, kZoneReader);

  // From here on a flaw gives a warning but the zone is still used: "[]" counts as offset zero,
  // and a name that is too short or too long, or a missing "]", is accepted with what was read.
  bool wellFormed = text[1] != ']';
  char name[kZoneNameLength + 1] = {};
  if (*next == ':') {
    std::size_t length = 0;
    // The array has one element more than the name can fill, so the name stays terminated by zero.
    for (++next; length < kZoneNameLength && *next != ']' && *next != '\0';) name[length++] = *next++;
    wellFormed = length == kZoneNameLength;
  }
  if (!wellFormed || *next != ']') zvofx::Warn(ZVPW_BADFORMAT, text, kZoneReader);
  return SetTimeZone(name, static_cast<std::int16_t>(offset->hours), static_cast<std::int16_t>(offset->hundredths));
}

ZVFlag ZVDateTimeBase::ConvertStringToZVTime(const char* text) {
  InitZVTime();
  if (!text) return Refuse(ZVPW_NULLPOINTER, {}, kTimeReader);

  const char* zone = text;
  bool bareZone = false;
  // A "-" or ":" without any "[" means a zone that lacks its bracket. It has to be caught here,
  // because ReadMilliseconds ignores what follows five digits: "120000.12345-5:EST" would
  // otherwise pass as a time without a zone.
  for (; *zone != '[' && *zone != '\0'; ++zone) bareZone |= *zone == '-' || *zone == ':';
  if (bareZone && *zone != '[') return Refuse(ZVPW_BADFORMAT, text, kTimeReader);
  if (!ExtractTimeZone(zone)) return 0;

  std::string_view clock(text, zone);
  bool read = true;
  // A point counts only after all six clock digits. Anywhere else it stays in the clock, where
  // Take refuses it.
  if (clock.size() > kClockLength && clock[kClockLength] == '.') {
    read = ReadMilliseconds(clock.substr(kClockLength + 1), m_fields.millisecond);
    clock = clock.substr(0, kClockLength);
  }
  // The clock may end after the hour or the minute, and what is left out stays zero: "1230" is
  // 12:30:00. An odd digit, as in "123", fails because Take wants two.
  read = read && (clock.empty() || Take(clock, 2, m_fields.hour)) &&
         (clock.empty() || Take(clock, 2, m_fields.minute)) && (clock.empty() || Take(clock, 2, m_fields.second));
  if (!read || !clock.empty()) return Refuse(ZVPW_BADFORMAT, text, kTimeReader);
  return IsValidTime() ? 1 : Refuse(ZVPW_OUTOFRANGE, text, kTimeReader);
}

ZVFlag ZVDateTime::ConvertStringToZVDateTime(const char* text) {
  InitZVDateTime();
  if (!text) return Refuse(ZVPW_NULLPOINTER, {}, kDateReader);
  std::string_view date = text;
  // The length check comes first so that the pointer past the date stays inside the text. The time
  // is read before the date because ConvertStringToZVTime begins with InitZVTime.
  const bool read = date.size() >= kDateLength && ConvertStringToZVTime(text + kDateLength) &&
                    Take(date, 4, m_fields.year) && Take(date, 2, m_fields.month) && Take(date, 2, m_fields.day);
  if (!read) return Refuse(ZVPW_BADFORMAT, text, kDateReader);
  return IsValidDate() ? 1 : Refuse(ZVPW_OUTOFRANGE, text, kDateReader);
}

ZVFlag ZVRecurringDate::ConvertStringToZVRecurringDate(const char* text) {
  ZVString withYear;
  // 2000 is a leap year, so "0229" is read as 20000229, a day that exists. A null text, or a
  // failure to join the two, is passed on as null and refused there.
  const bool joined = text && withYear.Assign("2000") && withYear.Append(text);
  return ConvertStringToZVDateTime(joined ? static_cast<const char*>(withYear) : nullptr);
}

// Writes the text up to the zone's name, at most 26 characters; `zoned` tells whether the name and "]" follow. Null
// when the value has no text.
char* ZVDateTimeBase::WriteHead(Form form, char* out, bool& zoned) const {
  const Fields f = m_fields;
  const bool withDate = form == Form::kDate;
  zoned = f.zoneHours != 0 || f.zoneFraction != 0;
  // Nothing has been written yet when this answers null. The name matters only with an offset
  // other than zero, since otherwise it is not written.
  if (!(withDate ? IsValidDate() : IsValidTime()) || (zoned && !IsWritableName(Name()))) return nullptr;
  if (withDate) {
    out = Put(Put(Put(out, f.year, 4), f.month, 2), f.day, 2);
    // Midnight without a zone is written as the eight date digits alone.
    if (!zoned && (f.hour | f.minute | f.second | f.millisecond) == 0) return out;
  }
  out = Put(Put(Put(out, f.hour, 2), f.minute, 2), f.second, 2);
  // A date with a zone has its milliseconds even when they are zero, and a time does not:
  // "20240131120000.000[-5:EST]", but "120000[-5:EST]".
  if (f.millisecond != 0 || (withDate && zoned)) {
    *out++ = '.';
    out = Put(out, f.millisecond, 3);
  }
  return zoned ? PutOffset(out, f.zoneHours, f.zoneFraction, !Name().empty()) : out;
}

char* ZVDateTimeBase::FormatAs(Form form, char* out) const {
  // Writes only for an object that is exactly a ZVDateTime or a ZVTime, as the form asks. An
  // object of a derived class, which could write its text in its own way, gets null.
  const bool mayOverrideWriter = typeid(*this) != (form == Form::kDate ? typeid(ZVDateTime) : typeid(ZVTime));
  bool zoned = false;
  char* const end = mayOverrideWriter ? nullptr : WriteHead(form, out, zoned);
  if (!end || !zoned) return end;
  const std::string_view name = Name();
  // "Less than" leaves room for the "]". No zero byte is written, and the caller gets the end of
  // the text.
  return static_cast<std::size_t>(end - out) + name.size() < kMaxTextLength ? PutName(end, name) : nullptr;
}

bool ZVDateTimeBase::WriteString(Form form, ZVString& out) const {
  char text[kMaxTextLength];
  bool zoned = false;
  char* const end = WriteHead(form, text, zoned);
  if (!end) return false;
  const std::string_view head(text, end), name = Name();
  if (!zoned) return out.Assign(head);
  if (head.size() + name.size() < kMaxTextLength) return out.Assign({text, PutName(end, name)});
  // A name too long for `text` is joined to the rest in a string of its own.
  ZVString whole;
  // The text is completed before `out` is touched, so `out` keeps its old text when one of the
  // joins fails.
  return whole.Assign(head) && whole.Append(name) && whole.Append("]") && out.Assign(whole.View());
}

ZVFlag ZVDateTimeBase::GetDateString(ZVString& out) const { return WriteString(Form::kDate, out); }

ZVFlag ZVDateTimeBase::GetTimeString(ZVString& out) const { return WriteString(Form::kTime, out); }

ZVDateTimeBase::operator ZVString() const {
  ZVString text;
  // A value that cannot be written leaves the string as its default constructor made it.
  GetDateString(text);
  return text;
}
