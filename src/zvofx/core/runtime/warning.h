#pragma once

#include <zvofx/core/dictionary/tag_id.h>

#include <cstdint>
#include <string_view>

class ZVDataObj;

/// What a record of the parse log reports.
enum ZVParseWarning : std::int32_t {
  ZVPW_UNKNOWNEXCEPTION,  ///< The record was never given a warning.
  ZVPW_UNKNOWNTAG,        ///< A tag that the dictionary or the object does not know.
  ZVPW_INVALIDAGG,        ///< A start tag that is not valid where it stands.
  ZVPW_INVALIDELEM,       ///< An element that is not valid where it stands.
  ZVPW_BADFORMAT,         ///< A text that does not convert to its type.
  ZVPW_OUTOFRANGE,        ///< A number outside the range of its type.
  ZVPW_TOOLONG,           ///< A text longer than its element allows.
  ZVPW_SKIPFAILED,        ///< An invalid aggregate could not be skipped.
  ZVPW_NULLPOINTER,       ///< No value where one was expected.
  ZVPW_INVALIDENDAGG,     ///< An end tag that does not close the current object.
  ZVPW_MISSINGTAG,        ///< A required tag is missing.
  ZVPW_LOWERCASE,         ///< A tag that is not in upper case.
  ZVPW_EXTRAAGG,          ///< A second occurrence of a child that may occur once; it replaces the first.
  ZVPW_EMPTYELEM,         ///< An element with empty text.
};

namespace zvofx {

/// What a record holds in place of a secret, and in place of one that is too long.
inline constexpr std::string_view kHiddenSecret = "********";
inline constexpr std::string_view kSecretTooLong = "Password too long";

/// The text of an element, as a record may show it.
constexpr std::string_view LoggableText(ZVTagID tag, std::string_view text) {
  return IsSecret(tag) ? kHiddenSecret : text;
}

/// Appends a record to the calling thread's parse log, if it has one. During a parse, a record without an object
/// gets the one that is being filled.
void Warn(ZVParseWarning warning, std::string_view text = {}, std::string_view context = {}, ZVTagID tag = ZVTAG_NONE,
          const ZVDataObj* object = nullptr);
/// Warn, with the decimal text of a number as the record's text.
void WarnAboutNumber(ZVParseWarning warning, std::int64_t number, ZVTagID tag = ZVTAG_NONE,
                     const ZVDataObj* object = nullptr);
void WarnAboutNumber(ZVParseWarning warning, std::uint64_t number, ZVTagID tag = ZVTAG_NONE,
                     const ZVDataObj* object = nullptr);

}  // namespace zvofx
