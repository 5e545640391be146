#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

// What keeps the parse engine from searching the same stretch of a hostile text again and again.

namespace zvofx {

inline constexpr std::size_t kNotFound = std::string_view::npos;

/// Finds one string in one text and remembers the answer, so that searches from rising positions read the text once.
class Finder {
 public:
  explicit constexpr Finder(std::string_view wanted) : m_wanted(wanted) {}

  std::size_t In(std::string_view text, std::size_t from) {
    if (from < m_from || from > m_found) {
      m_from = from;
      m_found = text.find(m_wanted, from);
    }
    return m_found;
  }

  /// As In, but the position behind what is found.
  std::size_t Behind(std::string_view text, std::size_t from) {
    return In(text, from) == kNotFound ? kNotFound : m_found + m_wanted.size();
  }

 private:
  std::string_view m_wanted;
  std::size_t m_from = kNotFound;
  std::size_t m_found = 0;
};

/// The end tags of a text, sorted by name without regard to case: tells whether a start tag is ever closed.
class EndTagIndex {
 public:
  /// Starts over, with room for `count` tags of `text`. False, with the fire alarm raised, when memory runs out.
  bool Reserve(std::string_view text, std::size_t count);
  void Add(std::size_t start, std::size_t length);
  void Sort();

  bool IsBuilt() const { return m_names != nullptr; }
  bool HasAfter(std::string_view name, std::size_t position) const;

 private:
  struct Name {
    std::uint32_t start;
    std::uint32_t length;
  };

  std::string_view TextOf(Name name) const { return {m_text.data() + name.start, name.length}; }

  std::string_view m_text;
  std::unique_ptr<Name[]> m_names;
  std::size_t m_count = 0;
};

}  // namespace zvofx
