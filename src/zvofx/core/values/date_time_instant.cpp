/*
 * Converts between the calendar fields of a value and one count of milliseconds since 1970 in UTC,
 * and does all arithmetic and comparison on that count. Milliseconds reads the fields as local
 * time and takes the zone's offset away. SetMilliseconds writes date and clock back as plain UTC
 * and clears the offset, so a caller that wants a zone has to set it afterwards. A value without a
 * date has only its clock, which SetClock wraps at midnight.
 */
#include <zvofx/core/values/date_time.h>

#include <zvofx/core/values/precision_integer.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr std::int64_t kMillisecondsPerDay = 86'400 * kMillisecondsPerSecond;
constexpr std::uint16_t kMillisecondPlaces = 3;

constexpr std::int64_t StartOfDay(int year, unsigned month, unsigned day) {
  const chrono::sys_days date = chrono::year(year) / chrono::month(month) / chrono::day(day);
  return chrono::milliseconds(date.time_since_epoch()).count();
}

/// The years whose instants fit 32 bits of seconds in every zone.
bool FitsTimeT(int year) { return year >= 1902 && year <= 2037; }

// A hundredth of an hour is 36,000 milliseconds: 5 hours and 50 hundredths make 550 * 36,000 =
// 19,800,000, which is five and a half hours.
std::int64_t ZoneMilliseconds(int hours, int hundredths) { return (hours * 100 + hundredths) * std::int64_t{36'000}; }

/// What is left of a count of seconds after whole days, in milliseconds with the count's sign; none for a count that
/// is not valid.
std::optional<std::int64_t> WithinADay(const ZVPrecisionInteger& seconds) {
  constexpr std::uint64_t kSecondsPerDay = kMillisecondsPerDay / kMillisecondsPerSecond;
  // The qualified call applies the base rule even when the object is of a derived type with a
  // narrower one.
  if (!seconds.ZVPrecisionInteger::IsValid()) return std::nullopt;
  const ZVPrecisionInteger whole = seconds.Integer();
  ZVPrecisionInteger fraction = seconds.Fraction();
  fraction.Decimal(kMillisecondPlaces);
  std::uint64_t rest = 0;
  for (const std::uint32_t word : {whole.GetMSBytes(), whole.GetSSBytes(), whole.GetLSBytes()}) {
    // The 96 bits are reduced word by word from the top. The rest stays below 86,400, so shifting
    // it by 32 bits cannot overflow. A count of -90061.5 leaves 3661 seconds and 500 milliseconds,
    // and gives -3,661,500.
    rest = (rest << 32 | word) % kSecondsPerDay;
  }
  return seconds.Sign() * static_cast<std::int64_t>(rest * kMillisecondsPerSecond + fraction.GetLSBytes());
}

}  // namespace

// The clock in UTC, which may lie outside the day: 02:00 in a zone of +5 gives minus three hours.
// SetClock wraps such a count, and Milliseconds lets it move the date.
std::int64_t ZVDateTimeBase::ClockMilliseconds() const {
  const Fields& f = m_fields;
  const std::int64_t seconds = (f.hour * 60 + f.minute) * 60 + f.second;
  return seconds * kMillisecondsPerSecond + f.millisecond - ZoneMilliseconds(f.zoneHours, f.zoneFraction);
}

std::int64_t ZVDateTimeBase::Milliseconds() const {
  return StartOfDay(GetYear(), GetMonth(), GetDay()) + ClockMilliseconds();
}

void ZVDateTimeBase::SetClock(std::int64_t milliseconds) {
  // The remainder of a negative number is negative, hence the second step: -10,800,000 becomes
  // 75,600,000, which is 21:00.
  const std::int64_t sinceMidnight = (milliseconds % kMillisecondsPerDay + kMillisecondsPerDay) % kMillisecondsPerDay;
  const chrono::hh_mm_ss time{chrono::milliseconds(sinceMidnight)};
  m_fields.hour = static_cast<std::uint16_t>(time.hours().count());
  m_fields.minute = static_cast<std::uint16_t>(time.minutes().count());
  m_fields.second = static_cast<std::uint16_t>(time.seconds().count());
  m_fields.millisecond = static_cast<std::uint16_t>(time.subseconds().count());
}

// Sets every field but the zone name; all are zero when the instant has no date.
bool ZVDateTimeBase::SetMilliseconds(std::int64_t milliseconds) {
  m_fields = {};
  if (milliseconds < StartOfDay(1, 1, 1) || milliseconds >= StartOfDay(10'000, 1, 1)) return false;
  const chrono::sys_time<chrono::milliseconds> instant{chrono::milliseconds(milliseconds)};
  // Rounding down, not towards zero, keeps instants before 1970 on their own day and leaves
  // SetClock a count that is not negative.
  const chrono::sys_days midnight = chrono::floor<chrono::days>(instant);
  const chrono::year_month_day date(midnight);
  m_fields.year = static_cast<std::uint16_t>(int{date.year()});
  m_fields.month = static_cast<std::uint16_t>(unsigned{date.month()});
  m_fields.day = static_cast<std::uint16_t>(unsigned{date.day()});
  SetClock((instant - midnight).count());
  return true;
}

bool ZVDateTimeBase::SetSeconds(std::int64_t seconds) {
  // Clamping keeps the multiplication from overflowing. The limits lie far outside the years 1 to
  // 9999, so a clamped count is still refused.
  constexpr std::int64_t kLimit = INT64_MAX / kMillisecondsPerSecond;
  return SetMilliseconds(std::clamp(seconds, -kLimit, kLimit) * kMillisecondsPerSecond);
}

std::int32_t ZVDateTimeBase::GetTimeT() const {
  if (!FitsTimeT(GetYear())) return INT32_MIN;
  // Without its milliseconds the count divides exactly. Otherwise the division would round
  // instants before 1970 up: -1500 has to give -2, not -1.
  return static_cast<std::int32_t>((Milliseconds() - GetMillisecond()) / kMillisecondsPerSecond);
}

ZVPrecisionInteger ZVDateTimeBase::GetGMT() const {
  if (FitsTimeT(GetYear()) && GetMillisecond() == 0) return {GetTimeT(), 0};
  return {Milliseconds(), kMillisecondPlaces};
}

ZVFlag ZVDateTimeBase::FromPrecInt(const ZVPrecisionInteger& seconds) {
  InitZVTime();
  ZVPrecisionInteger count = seconds;
  count.Decimal(kMillisecondPlaces);
  // The check comes after the change to three places, because that multiplication can itself
  // overflow. What passes fits the 63 bits of a positive std::int64_t.
  if (!count.IsValid() || count.GetMSBytes() != 0 || count.GetSSBytes() > INT32_MAX) return 0;
  return SetMilliseconds(count.Sign() * (std::int64_t{count.GetSSBytes()} << 32 | count.GetLSBytes()));
}

ZVFlag ZVDateTimeBase::operator+=(const ZVPrecisionInteger& seconds) {
  if (HasDate()) return FromPrecInt(GetGMT() + seconds);
  const std::optional<std::int64_t> shift = WithinADay(seconds);
  if (!shift) return 0;
  // The clock has to be computed while the old offset is still stored. The result is in UTC, so
  // the zone is cleared only after it.
  SetClock(ClockMilliseconds() + *shift);
  SetTimeZone(nullptr, 0, 0);
  return 1;
}

ZVFlag ZVDateTimeBase::operator+=(std::int64_t seconds) { return *this += ZVPrecisionInteger(seconds, 0); }

ZVPrecisionInteger ZVDateTimeBase::SecondsBetween(const ZVDateTimeBase& other) const {
  return GetGMT() - other.GetGMT();
}

// Moves the fields by the offset and then records that offset, so the instant stays the same:
// 12:00 in UTC with -5 hours becomes 07:00 in zone -5. SetTimeZone comes last because
// SetMilliseconds clears the zone.
void ZVDateTimeBase::ConvertToLocalTime(std::int16_t hours, std::int16_t fraction) {
  const std::int64_t zone = ZoneMilliseconds(hours, fraction);
  if (HasDate()) {
    SetMilliseconds(Milliseconds() + zone);
  } else {
    SetClock(ClockMilliseconds() + zone);
  }
  SetTimeZone(nullptr, hours, fraction);
}

std::int32_t ZVDateTimeBase::LocalTimeZoneOffset() {
  // The second day of 1970, because the first begins before the epoch east of UTC.
  constexpr std::time_t kSecondsPerDay = 86'400;
  std::tm secondDay{};
  secondDay.tm_year = 70;
  secondDay.tm_mday = 2;
  // mktime takes the fields as local standard time. One hour east of UTC it answers 82,800, which
  // gives an offset of 3600 seconds.
  return static_cast<std::int32_t>(kSecondsPerDay - std::mktime(&secondDay));
}

std::int16_t ZVDateTimeBase::compareDateTime(const ZVDateTimeBase& other) const {
  const std::int64_t difference = Milliseconds() - other.Milliseconds();
  // Only the sign is narrowed, since the difference itself would not fit 16 bits.
  return static_cast<std::int16_t>((difference > 0) - (difference < 0));
}
