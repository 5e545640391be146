#include <zvofx/core/values/date_time.h>

#include <zvofx/core/containers/packing.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/values/string.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// What each version of the binary record changed. Version 1 has two bytes for every field but the zone fraction.
constexpr std::uint16_t kOldestVersion = 1;
constexpr std::uint16_t kByteMillisecondVersion = 2;  // One byte each from month to millisecond.
constexpr std::uint16_t kWholeZoneVersion = 3;        // Two bytes for the millisecond again.
constexpr std::uint16_t kZoneFractionVersion = 4;
constexpr std::size_t kRecordNameLength = 5;

}  // namespace

struct ZVDateTimeBase::Extra {
  char binary[32] = {};
  ZVString longName;
};

ZVDateTimeBase::ZVDateTimeBase(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour,
                               std::int16_t minute, std::int16_t second, std::int16_t millisecond,
                               std::int16_t zoneHours, std::int16_t zoneFraction) {
  const auto field = [](std::int16_t value) { return static_cast<std::uint16_t>(value); };
  m_fields = {field(year),   field(month),       field(day), field(hour), field(minute),
              field(second), field(millisecond), zoneHours,  zoneFraction};
}

ZVDateTimeBase::~ZVDateTimeBase() { delete m_extra; }

ZVFlag ZVDateTimeBase::operator=(const ZVDateTimeBase& other) {
  if (this == &other) return 1;
  m_fields = other.m_fields;
  return SetName(other.Name());
}

void ZVDateTimeBase::Invalidate() {
  m_fields = {
      .millisecond = m_fields.millisecond, .zoneHours = m_fields.zoneHours, .zoneFraction = m_fields.zoneFraction};
}

std::string_view ZVDateTimeBase::Name() const {
  return HasLongName() ? m_extra->longName.View() : std::string_view(m_name, m_nameLength);
}

bool ZVDateTimeBase::SetName(std::string_view name) {
  if (name.size() <= sizeof m_name) {
    m_nameLength = 0;
    for (const char c : name) m_name[m_nameLength++] = c;
    return true;
  }
  if (!m_extra) m_extra = zvofx::New<Extra>();
  const bool stored = m_extra && m_extra->longName.Assign(name);
  m_nameLength = stored ? UINT8_MAX : 0;
  return stored;
}

ZVString ZVDateTimeBase::GetTimeZone() const { return ZVString(Name()); }

ZVFlag ZVDateTimeBase::IsLeapYear(std::uint16_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::uint16_t ZVDateTimeBase::DaysInMonth(std::uint16_t month, std::uint16_t year) {
  static constexpr std::uint8_t kDays[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month];
}

bool ZVDateTimeBase::HasDate() const {
  return GetYear() >= 1 && GetYear() <= 9999 && GetDay() >= 1 && GetDay() <= DaysInMonth();
}

ZVFlag ZVDateTimeBase::IsValidDate() const { return HasDate() && IsValidTime(); }

ZVFlag ZVDateTimeBase::IsValidTime() const {
  return GetHour() <= 23 && GetMinute() <= 59 && GetSecond() <= 59 && GetMillisecond() <= 999 &&
         std::abs(GetGMTOffset()) <= 12 && std::abs(GetGMTOffsetFraction()) <= 99;
}

std::uint16_t ZVDateTimeBase::DayOfYear() const {
  int day = GetDay();
  for (std::uint16_t month = 1; month < GetMonth(); ++month) day += DaysInMonth(month, GetYear());
  return static_cast<std::uint16_t>(day);
}

ZVFlag ZVDateTimeBase::SetDay(std::uint16_t dayOfYear, std::uint16_t year) {
  if (dayOfYear == 0 || dayOfYear > 365 + IsLeapYear(year)) return 0;
  m_fields.month = 1;
  m_fields.day = dayOfYear;
  while (m_fields.day > DaysInMonth(m_fields.month, year)) m_fields.day -= DaysInMonth(m_fields.month++, year);
  return 1;
}

std::uint16_t ZVDateTimeBase::LeapYearDaysBetween(const ZVDateTimeBase& other) const {
  const auto leapDaysBefore = [](const ZVDateTimeBase& date) {
    const int year = date.GetMonth() > 2 ? date.GetYear() : date.GetYear() - 1;
    return year / 4 - year / 100 + year / 400;
  };
  return static_cast<std::uint16_t>(std::abs(leapDaysBefore(*this) - leapDaysBefore(other)));
}

char* ZVDateTimeBase::LockBuffer() {
  if (!m_extra) m_extra = zvofx::New<Extra>();
  return m_extra ? m_extra->binary : nullptr;
}

void ZVDateTimeBase::UnLockBuffer() {
  if (!HasLongName()) delete std::exchange(m_extra, nullptr);
}

void ZVDateTimeBase::ExportBinary(void* buffer, std::uint16_t* length) const {
  char* const start = static_cast<char*>(buffer);
  char* out = start;
  const auto putShort = [&out](int value) {
    ZVPackShort(out, static_cast<std::uint16_t>(value));
    out += 2;
  };
  if (out) {
    const Fields& f = m_fields;
    putShort(f.zoneFraction != 0 ? kZoneFractionVersion : kWholeZoneVersion);
    putShort(f.year);
    for (const auto field : {f.month, f.day, f.hour, f.minute, f.second}) ZVPackByte(out++, static_cast<char>(field));
    putShort(f.millisecond);
    putShort(f.zoneHours);
    if (f.zoneFraction != 0) putShort(f.zoneFraction);
    std::fill_n(out, kRecordNameLength, '\0');
    (Name().empty() ? m_timeZoneNotInitialized : Name()).copy(out, kRecordNameLength);
    out += kRecordNameLength;
  }
  // The length counts one byte after the record, which is not written: a host may size its buffer for the record alone.
  if (length) *length = static_cast<std::uint16_t>(start ? out - start + 1 : 0);
}

void ZVDateTimeBase::ImportBinary(const void* buffer) {
  if (!buffer) return;
  const char* in = static_cast<const char*>(buffer);
  const auto takeShort = [&in] { return ZVUnPackShort(std::exchange(in, in + 2)); };
  const std::uint16_t version = takeShort();
  if (version < kOldestVersion || version > kZoneFractionVersion) return;

  Fields& f = m_fields;
  f.year = takeShort();
  for (std::uint16_t* field : {&f.month, &f.day, &f.hour, &f.minute, &f.second}) {
    *field = version == kOldestVersion ? takeShort()
                                       : static_cast<std::uint16_t>(static_cast<std::int8_t>(ZVUnPackByte(in++)));
  }
  f.millisecond = version == kByteMillisecondVersion ? static_cast<std::uint8_t>(ZVUnPackByte(in++)) : takeShort();
  f.zoneHours = static_cast<std::int16_t>(takeShort());
  f.zoneFraction = static_cast<std::int16_t>(version == kZoneFractionVersion ? takeShort() : 0);
  const std::string_view name(in, std::find(in, in + kRecordNameLength, '\0'));
  SetName(name == m_timeZoneNotInitialized ? "" : name);
}
