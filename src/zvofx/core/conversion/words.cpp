#include <zvofx/core/conversion/words.h>
#include <zvofx/core/runtime/warning.h>
#include <zvofx/core/values/ascii.h>

namespace zvofx {

std::optional<std::int32_t> Words::ValueOf(std::string_view text) const {
  for (std::int32_t value = 0; value < count; ++value) {
    if (EqualsIgnoringCase(text, words[value])) return value;
  }
  return std::nullopt;
}

bool Words::Read(std::string_view text, std::int32_t& value) const {
  if (acceptsXml && text == "XML") return true;
  const std::optional<std::int32_t> found = ValueOf(text);
  if (!found) {
    Warn(ZVPW_BADFORMAT, text);
    return false;
  }
  value = *found;
  return true;
}

bool Words::Write(std::int32_t value, ZVString& text) const {
  const std::string_view word = WordOf(value);
  if (!word.empty()) return text.Assign(word);
  return warnsWhenWriting && RefuseWordless(value, text);
}

bool RefuseWordless(std::int64_t value, ZVString& text) {
  WarnAboutNumber(ZVPW_BADFORMAT, value);
  text.Assign({});
  return false;
}

}  // namespace zvofx
