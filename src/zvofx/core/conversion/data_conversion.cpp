#include <zvofx/core/conversion/data_conversion.h>
#include <zvofx/core/runtime/warning.h>
#include <zvofx/core/values/ascii.h>
#include <zvofx/core/values/date_time.h>
#include <zvofx/core/values/precision_integer.h>

#include <charconv>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

ZVFlag Refuse(ZVParseWarning warning, const ZVString& text) {
  zvofx::Warn(warning, text.View());
  return 0;
}

template <class Integer>
ZVFlag ReadWholeNumber(const ZVString& text, Integer& value) {
  // An amount's reader decides what is a number, and logs why a text is none. What it passes is a sign, digits, and
  // a point with more digits, any of which may be absent.
  if (!ZVPrecisionInteger().ConvertStringToZVPrecisionInteger(text)) return 0;

  const std::string_view number = text.View();
  const std::size_t point = number.find_first_of(".,");
  if (point != number.npos && number.find_first_not_of('0', point + 1) != number.npos) {
    return Refuse(ZVPW_BADFORMAT, text);
  }

  std::string_view digits = number.substr(0, point);
  if (digits.starts_with('+')) digits.remove_prefix(1);
  std::int64_t whole = 0;  // Stays 0 when no digit precedes the point.
  const std::errc error = std::from_chars(digits.data(), digits.data() + digits.size(), whole).ec;
  if (error == std::errc::result_out_of_range || !std::in_range<Integer>(whole)) return Refuse(ZVPW_OUTOFRANGE, text);
  value = static_cast<Integer>(whole);
  return 1;
}

/// Assigns as the target's class does, and answers whether the text arrived.
ZVFlag Copy(const ZVString& source, ZVString& target) {
  target = source;
  return target.View() == source.View();
}

ZVFlag ReadIdentifier(const ZVString& text, ZVString& target) {
  if (!Copy(text, target)) return 0;
  if (text.View().empty()) return zvofx::kEmptyText;
  if (target.ExceedsSpecLength()) zvofx::Warn(ZVPW_TOOLONG, text.View());
  return 1;
}

}  // namespace

ZVFlag ZVDataConversion::StringToEnum(const ZVString& text, std::uint16_t& value, std::uint16_t first,
                                      std::uint16_t last, const char* const table[]) {
  for (std::uint32_t index = first; index <= last; ++index) {
    if (zvofx::EqualsIgnoringCase(text.View(), table[index])) {
      value = static_cast<std::uint16_t>(index);
      return 1;
    }
  }
  return Refuse(ZVPW_BADFORMAT, text);
}

ZVFlag ZVDataConversion::EnumToString(std::uint16_t value, ZVString& text, std::uint16_t first, std::uint16_t last,
                                      const char* const table[]) {
  if (value >= first && value <= last) return text.Assign(table[value]);
  return zvofx::RefuseWordless(value, text);
}

ZVFlag ZVDataConversion::StringToBoolean(const ZVString& text, ZVFlag& value) {
  if (text.View() != "Y" && text.View() != "N") return Refuse(ZVPW_BADFORMAT, text);
  value = text.View() == "Y";
  return 1;
}

ZVFlag ZVDataConversion::BooleanToString(ZVFlag value, ZVString& text) {
  return value <= 1 && text.Assign(value ? "Y" : "N");
}

ZVFlag ZVDataConversion::StringToSShort(const ZVString& text, std::int16_t& value) {
  return ReadWholeNumber(text, value);
}

ZVFlag ZVDataConversion::StringToUShort(const ZVString& text, std::uint16_t& value) {
  return ReadWholeNumber(text, value);
}

ZVFlag ZVDataConversion::StringToSLong(const ZVString& text, std::int32_t& value) {
  return ReadWholeNumber(text, value);
}

ZVFlag ZVDataConversion::StringToULong(const ZVString& text, std::uint32_t& value) {
  return ReadWholeNumber(text, value);
}

ZVFlag ZVDataConversion::StringToAmount(const ZVString& text, ZVPrecisionInteger& amount) {
  return amount.ConvertStringToZVPrecisionInteger(text);
}

ZVFlag ZVDataConversion::StringToRate(const ZVString& text, ZVPercent& rate) { return StringToAmount(text, rate); }

ZVFlag ZVDataConversion::StringToDateTime(const ZVString& text, ZVDateTime& value) {
  return value.ConvertStringToZVDateTime(text);
}

ZVFlag ZVDataConversion::DateTimeToString(const ZVDateTime& value, ZVString& text) { return value.GetDateString(text); }

ZVFlag ZVDataConversion::StringToTime(const ZVString& text, ZVTime& value) { return value.ConvertStringToZVTime(text); }

ZVFlag ZVDataConversion::TimeToString(const ZVTime& value, ZVString& text) { return value.GetTimeString(text); }

ZVFlag ZVDataConversion::StringToPayeeID(const ZVString& text, ZVString12& target) {
  return ReadIdentifier(text, target);
}

ZVFlag ZVDataConversion::StringToServerID(const ZVString& text, ZVString36& target) {
  return ReadIdentifier(text, target);
}

ZVFlag ZVDataConversion::PayeeIDToString(const ZVString12& value, ZVString& text) { return Copy(value, text); }

ZVFlag ZVDataConversion::ServerIDToString(const ZVString36& value, ZVString& text) { return Copy(value, text); }

ZVFlag ZVDataConversion::StringToLanguage(const ZVString& text, ZVLanguage& language) {
  language = text;
  return language.GetString().View() == text.View() && language.IsValid();
}

ZVFlag ZVDataConversion::LanguageToString(const ZVLanguage& language, ZVString& text) {
  return Copy(language.GetString(), text);
}
