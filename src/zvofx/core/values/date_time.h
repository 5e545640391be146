#pragma once

#include <zvofx/core/status.h>
#include <zvofx/core/types.h>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

class ZVPrecisionInteger;
class ZVString;

/// Reads the first five characters of `text`, or as many as it has, as a decimal number. With `digits` above 0 there
/// must be exactly that many; with fewer than `scale`, zeros are appended ("5" with scale 3 is 500). Answers
/// ZVPS_NOTHANDLED, leaving `value` alone, for any other text and for a number above 65,535. Logs nothing.
ZVParseStatus ZVAscToUInt(const char* text, std::uint16_t* value, std::int16_t digits = 0, std::int16_t scale = 0);

/// A calendar date and a time of day in a time zone: what ZVDateTime and ZVTime have in common.
///
/// A zone is whole hours east of UTC and hundredths of an hour of the same sign: -3 and -50 is 3:30 west. A reader
/// answers 0 with warnings in the parse log, and may then have changed the value.
class ZVDateTimeBase {
 public:
  /// The most that Format writes.
  static constexpr std::size_t kMaxTextLength = 32;
  /// Stands for "no zone name" in the binary record.
  static constexpr char m_timeZoneNotInitialized[] = "***";

  /// All zero: midnight, and not a valid date.
  ZVDateTimeBase() = default;
  ZVDateTimeBase(const ZVDateTimeBase& other) { *this = other; }
  virtual ~ZVDateTimeBase();

  ZVFlag operator=(const ZVDateTimeBase& other);
  /// Reads nothing and answers 0; only the derived types have a text form of their own.
  ZVFlag operator=(const char*) { return 0; }

  std::uint16_t GetYear() const { return m_fields.year; }
  std::uint16_t GetMonth() const { return m_fields.month; }
  std::uint16_t GetDay() const { return m_fields.day; }
  std::uint16_t GetHour() const { return m_fields.hour; }
  std::uint16_t GetMinute() const { return m_fields.minute; }
  std::uint16_t GetSecond() const { return m_fields.second; }
  std::uint16_t GetMillisecond() const { return m_fields.millisecond; }
  std::int16_t GetGMTOffset() const { return m_fields.zoneHours; }
  std::int16_t GetGMTOffsetFraction() const { return m_fields.zoneFraction; }
  ZVString GetTimeZone() const;

  /// Relabels the value without moving its clock, and checks no range. A name that does not belong to a North
  /// American offset (-4 to -8) is kept with a warning. Answers 0 only when a long name cannot be stored.
  ZVFlag SetTimeZone(const char* name, std::int16_t hours, std::int16_t fraction = 0);
  /// Zeroes everything but the millisecond and the zone.
  void Invalidate();

  // The calendar.

  /// Years 1 to 9999, and a valid time.
  virtual ZVFlag IsValidDate() const;
  /// No leap second, and a zone within 12.99 hours of UTC.
  virtual ZVFlag IsValidTime() const;
  static ZVFlag IsLeapYear(std::uint16_t year);
  ZVFlag IsLeapYear() const { return IsLeapYear(GetYear()); }
  /// 0 for a month outside 1 to 12.
  static std::uint16_t DaysInMonth(std::uint16_t month, std::uint16_t year);
  std::uint16_t DaysInMonth() const { return DaysInMonth(GetMonth(), GetYear()); }
  /// 1 January is 1.
  std::uint16_t DayOfYear() const;
  /// Sets month and day to that day of `year`; the value's own year stays.
  ZVFlag SetDay(std::uint16_t dayOfYear, std::uint16_t year);

  // OFX text. The writers answer 0 and leave `out` alone for a value that is not valid, and for a zone name that would
  // break the text: one with a character that is not printable ASCII or is <, >, & or ]. A name of any length is
  // written whole, and the reader takes back its first three characters, with a warning when there are more. Hours
  // and a fraction of different signs are written as the offset that they make together.

  /// YYYYMMDD[HHMMSS[.XXX[zone]]], as short as the value allows.
  virtual ZVFlag GetDateString(ZVString& out) const;
  /// HHMMSS[.XXX][zone].
  virtual ZVFlag GetTimeString(ZVString& out) const;
  /// The text of GetDateString; empty when there is none.
  virtual operator ZVString() const;
  /// Reads [HH[MM[SS[.XXX]]]][zone]; the date becomes zero.
  ZVFlag ConvertStringToZVTime(const char* text);

  // Instants, counted in seconds since 1970-01-01 00:00 UTC. These need a valid date, except that += and the
  // conversions between zones move a value without one, such as a ZVTime, on its clock alone, around midnight and
  // back: 23:00 in zone -5 is 04:00 in UTC.

  /// Has three decimal places when there are milliseconds or the year is outside 1902 to 2037, else none.
  ZVPrecisionInteger GetGMT() const;
  /// Whole seconds; INT32_MIN for a year outside 1902 to 2037.
  std::int32_t GetTimeT() const;
  /// Becomes that instant in UTC. Answers 0, and is not valid, for a count outside the years 1 to 9999.
  ZVFlag FromPrecInt(const ZVPrecisionInteger& seconds);
  ZVFlag operator=(const ZVPrecisionInteger& seconds) { return FromPrecInt(seconds); }
  /// As FromPrecInt for a count of any width, such as a time_t, except that the zone name stays.
  ZVFlag operator=(std::integral auto seconds) { return SetSeconds(static_cast<std::int64_t>(seconds)); }
  /// The value ends in UTC. Answers 0 for a count that is not valid, and, with a date, for one that leaves the years 1
  /// to 9999.
  ZVFlag operator+=(const ZVPrecisionInteger& seconds);
  ZVFlag operator+=(std::int64_t seconds);
  /// Positive when this value is the later one.
  ZVPrecisionInteger SecondsBetween(const ZVDateTimeBase& other) const;
  /// The same instant in another zone, which has no name.
  void ConvertToLocalTime(std::int16_t hours, std::int16_t fraction = 0);
  void ConvertToGMT() { ConvertToLocalTime(0, 0); }
  /// The seconds by which this machine's standard time is east of UTC.
  static std::int32_t LocalTimeZoneOffset();

  ZVFlag operator==(const ZVDateTimeBase& other) const { return compareDateTime(other) == 0; }
  ZVFlag operator!=(const ZVDateTimeBase& other) const { return compareDateTime(other) != 0; }
  ZVFlag operator<(const ZVDateTimeBase& other) const { return compareDateTime(other) < 0; }
  ZVFlag operator<=(const ZVDateTimeBase& other) const { return compareDateTime(other) <= 0; }
  ZVFlag operator>(const ZVDateTimeBase& other) const { return compareDateTime(other) > 0; }
  ZVFlag operator>=(const ZVDateTimeBase& other) const { return compareDateTime(other) >= 0; }

  // The binary record, for a host's own storage.

  /// 32 bytes for a record, owned by this value until UnLockBuffer; null when memory runs out.
  char* LockBuffer();
  void UnLockBuffer();
  /// Writes a record of 18 bytes, or 20 when the zone has a fraction, with at most five characters of the zone name,
  /// and reports one more: the byte after the record is counted but left as it is. A null buffer gives the length 0.
  void ExportBinary(void* buffer, std::uint16_t* length) const;
  /// Reads a record of version 1 to 4; anything else changes nothing.
  void ImportBinary(const void* buffer);

 protected:
  struct Fields {
    std::uint16_t year = 0, month = 0, day = 0;
    std::uint16_t hour = 0, minute = 0, second = 0, millisecond = 0;
    std::int16_t zoneHours = 0, zoneFraction = 0;
  };

  ZVDateTimeBase(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour, std::int16_t minute,
                 std::int16_t second, std::int16_t millisecond, std::int16_t zoneHours, std::int16_t zoneFraction);

  /// Zeroes every field and empties the zone name.
  void InitZVTime() {
    m_fields = {};
    m_nameLength = 0;
  }
  /// Reads "[offset:name]". A missing bracket or a name of the wrong length only warns.
  ZVFlag ExtractTimeZone(const char* text);
  std::int16_t compareDateTime(const ZVDateTimeBase& other) const;
  /// The number of times that 29 February ends between the two dates.
  std::uint16_t LeapYearDaysBetween(const ZVDateTimeBase& other) const;

  enum class Form { kDate, kTime };
  char* FormatAs(Form form, char* out) const;

  Fields m_fields;

 private:
  /// The binary buffer and a zone name too long for m_name, which few values ever need.
  struct Extra;

  bool HasLongName() const { return m_nameLength > sizeof m_name; }
  /// Whether year, month and day make a date, whatever the time.
  bool HasDate() const;
  std::string_view Name() const;
  bool SetName(std::string_view name);
  char* WriteHead(Form form, char* out, bool& zoned) const;
  bool WriteString(Form form, ZVString& out) const;
  /// The time of day in UTC, counted from the start of the value's own day, so that it may be negative or pass a day.
  std::int64_t ClockMilliseconds() const;
  std::int64_t Milliseconds() const;
  /// Sets the time of day from a count that may be negative or longer than a day.
  void SetClock(std::int64_t milliseconds);
  bool SetMilliseconds(std::int64_t milliseconds);
  bool SetSeconds(std::int64_t seconds);

  char m_name[5] = {};
  std::uint8_t m_nameLength = 0;  // Above sizeof m_name when the name is in m_extra.
  Extra* m_extra = nullptr;
};

/// The value of a date-time element such as DTPOSTED.
class ZVDateTime : public ZVDateTimeBase {
 public:
  ZVDateTime() = default;
  ZVDateTime(const ZVDateTime&) = default;
  /// Checks nothing; see IsValidDate.
  ZVDateTime(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour = 0, std::int16_t minute = 0,
             std::int16_t second = 0, std::int16_t millisecond = 0, std::int16_t zoneHours = 0,
             std::int16_t zoneFraction = 0)
      : ZVDateTimeBase(year, month, day, hour, minute, second, millisecond, zoneHours, zoneFraction) {}
  ZVDateTime(const char* text) { ConvertStringToZVDateTime(text); }
  ZVDateTime(const ZVPrecisionInteger& seconds) { FromPrecInt(seconds); }

  using ZVDateTimeBase::operator=;
  ZVFlag operator=(const ZVDateTime& other) { return ZVDateTimeBase::operator=(other); }
  virtual ZVFlag operator=(const char* text) { return ConvertStringToZVDateTime(text); }

  /// Reads YYYYMMDD and then what ConvertStringToZVTime reads.
  ZVFlag ConvertStringToZVDateTime(const char* text);

  /// GetDateString in place, without a zero byte; answers the end. Null when there is no text, when the text is longer
  /// than kMaxTextLength (a zone name of more than five characters may make it so), and in a derived class, where only
  /// GetDateString can tell.
  char* Format(char* out) const { return FormatAs(Form::kDate, out); }

 protected:
  void InitZVDateTime() { InitZVTime(); }
};

/// A day that comes back every year. It is held, and written, as that day of the leap year 2000.
class ZVRecurringDate : public ZVDateTime {
 public:
  ZVRecurringDate() = default;
  ZVRecurringDate(const ZVRecurringDate&) = default;
  ZVRecurringDate(std::int16_t month, std::int16_t day) : ZVDateTime(2000, month, day) {}
  ZVRecurringDate(const char* text) { ConvertStringToZVRecurringDate(text); }

  using ZVDateTime::operator=;
  ZVFlag operator=(const ZVRecurringDate& other) { return ZVDateTime::operator=(other); }
  ZVFlag operator=(const char* text) override { return ConvertStringToZVRecurringDate(text); }

  /// Reads date-time text without its year.
  ZVFlag ConvertStringToZVRecurringDate(const char* text);
};

/// The value of a time-of-day element such as PROCENDTM.
class ZVTime : public ZVDateTimeBase {
 public:
  ZVTime() = default;
  ZVTime(const ZVTime&) = default;
  /// Checks nothing; see IsValidTime.
  ZVTime(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour, std::int16_t minute,
         std::int16_t second, std::int16_t millisecond = 0, std::int16_t zoneHours = 0, std::int16_t zoneFraction = 0)
      : ZVDateTimeBase(year, month, day, hour, minute, second, millisecond, zoneHours, zoneFraction) {}
  ZVTime(const char* text) { ConvertStringToZVTime(text); }

  using ZVDateTimeBase::operator=;
  ZVFlag operator=(const ZVTime& other) { return ZVDateTimeBase::operator=(other); }
  virtual ZVFlag operator=(const char* text) { return ConvertStringToZVTime(text); }

  /// GetTimeString in place, on the terms of ZVDateTime::Format.
  char* Format(char* out) const { return FormatAs(Form::kTime, out); }
};
