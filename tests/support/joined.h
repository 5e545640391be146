#pragma once

#include <zvofx/core/values/string.h>

#include <string>

namespace zvofx::test {

/// Texts, amounts and dates as they are written, with "|" between them.
template <class Value, class... More>
std::string Joined(const Value& value, const More&... more) {
  if constexpr (sizeof...(more) > 0) {
    return Joined(value) + '|' + Joined(more...);
  } else if constexpr (std::is_base_of_v<ZVString, Value>) {
    return std::string(value.View());
  } else {
    char text[Value::kMaxTextLength];
    char* end = value.Format(text);
    return end ? std::string(text, end) : "no value";
  }
}

}  // namespace zvofx::test
