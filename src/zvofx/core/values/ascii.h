#pragma once

// Character tests and comparisons that never follow the locale.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zvofx {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsWhiteSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

constexpr char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToLower(a[i]) != ToLower(b[i])) return false;
  }
  return true;
}

/// A C text as a view; null counts as empty.
constexpr std::string_view ViewOf(const char* text) { return text ? text : ""; }

}  // namespace zvofx

/// Compares at most `count` bytes of two texts, neither null, as lower case: negative, 0 or positive as `a` sorts
/// before `b`, with it or after it.
constexpr std::int32_t stringNCmpI(const char* a, const char* b, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    const int difference =
        static_cast<unsigned char>(zvofx::ToLower(a[i])) - static_cast<unsigned char>(zvofx::ToLower(b[i]));
    if (difference != 0 || a[i] == '\0') return difference;
  }
  return 0;
}

/// As stringNCmpI, over the whole texts.
constexpr std::int32_t stringCmpI(const char* a, const char* b) { return stringNCmpI(a, b, INT32_MAX); }
