#pragma once

#include <zvofx/core/types.h>
#include <zvofx/core/values/string.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zvofx {

/// How the conversions of an enumeration differ from the plain ones.
enum class WordRule {
  kPlain,
  kWarnsWhenWriting,  ///< Converting a value without a word logs ZVPW_BADFORMAT and empties the text.
  kAcceptsXml,        ///< The text "XML", in upper case only, is accepted and leaves the value as it is.
};

/// The OFX words of one enumeration, indexed by value. The views do not end with a zero byte.
struct Words {
  const std::string_view* words = nullptr;
  std::int32_t count = 0;
  bool warnsWhenWriting = false;
  bool acceptsXml = false;

  constexpr Words() = default;

  template <std::size_t N>
  constexpr Words(const std::string_view (&list)[N], WordRule rule)
      : words(list),
        count(N),
        warnsWhenWriting(rule == WordRule::kWarnsWhenWriting),
        acceptsXml(rule == WordRule::kAcceptsXml) {}

  /// Empty when the value has no word.
  [[nodiscard]] constexpr std::string_view WordOf(std::int32_t value) const {
    return value >= 0 && value < count ? words[value] : std::string_view();
  }

  /// Matches the whole text without regard to case, and logs nothing.
  [[nodiscard]] std::optional<std::int32_t> ValueOf(std::string_view text) const;

  /// The enumeration's StringTo conversion: text that is refused logs ZVPW_BADFORMAT and leaves `value` as it is.
  bool Read(std::string_view text, std::int32_t& value) const;

  /// The enumeration's ToString conversion.
  bool Write(std::int32_t value, ZVString& text) const;
};

/// What a conversion to a word does with a value that has none, if it warns: logs ZVPW_BADFORMAT with the value,
/// empties the text and answers false.
bool RefuseWordless(std::int64_t value, ZVString& text);

/// The words of the enumeration E; there are none for any other type.
template <class E>
inline constexpr Words kWords{};

template <class E>
concept WordEnumeration = (kWords<E>.count > 0);

/// Words::Read for a typed value, which may be uninitialised.
template <WordEnumeration E>
ZVFlag ReadWord(std::string_view text, E& value) {
  std::int32_t number = -1;
  if (!kWords<E>.Read(text, number)) return 0;
  if (number >= 0) value = static_cast<E>(number);
  return 1;
}

namespace detail {

template <std::size_t N>
struct WordList {
  std::string_view words[N];
};

template <class... Texts>
constexpr WordList<sizeof...(Texts)> ListWords(const Texts&... texts) {
  return {{texts...}};
}

constexpr std::size_t CountNames(const char* names) {
  std::size_t count = 1;
  for (; *names; ++names) count += *names == ',';
  return count;
}

/// "A_X, A_Y" gives the words X and Y.
template <std::size_t N>
constexpr WordList<N> WordsOfNames(const char* names) {
  WordList<N> list;
  for (std::string_view& word : list.words) {
    while (*names++ != '_') continue;
    std::size_t length = 0;
    while (names[length] && names[length] != ',') ++length;
    word = {names, length};
    names += length;
  }
  return list;
}

template <class E>
inline constexpr auto kWordList = nullptr;

}  // namespace detail
}  // namespace zvofx

/// Defines an enumeration and its words, at global scope. Values count from 0, and the word of each is what follows the
/// first "_" of its name. `rule` is a WordRule.
#define ZV_ENUMERATION(Type, rule, ...)     \
  enum Type : std::int32_t { __VA_ARGS__ }; \
  ZV_DETAIL_WORDS(Type, rule, zvofx::detail::WordsOfNames<zvofx::detail::CountNames(#__VA_ARGS__)>(#__VA_ARGS__))

/// Gives the words, in value order, of an enumeration whose names cannot spell them.
#define ZV_SPELLED_WORDS(Type, rule, ...) ZV_DETAIL_WORDS(Type, rule, zvofx::detail::ListWords(__VA_ARGS__))

#define ZV_DETAIL_WORDS(Type, rule, list)                      \
  template <>                                                  \
  inline constexpr auto zvofx::detail::kWordList<Type> = list; \
  template <>                                                  \
  inline constexpr zvofx::Words zvofx::kWords<Type> = {zvofx::detail::kWordList<Type>.words, zvofx::WordRule::rule}

/// Inside a conversion class, declares `StringTo<Name>` and `<Name>ToString`. Both answer 1 for success and 0
/// otherwise.
#define ZV_WORD_CONVERSIONS(Name, Type)                                                                           \
  static ZVFlag StringTo##Name(const ZVString& text, Type& value) { return zvofx::ReadWord(text.View(), value); } \
  static ZVFlag Name##ToString(Type value, ZVString& text) { return zvofx::kWords<Type>.Write(value, text); }
