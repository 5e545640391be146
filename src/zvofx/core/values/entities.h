#pragma once

// Entities and CDATA sections: the two ways in which text that holds markup characters travels.

#include <cstddef>
#include <cstdint>
#include <string_view>

/// How many of > < & the text holds, counting no further than 20.
std::uint16_t ZVCountMacros(const char* text);
/// The character of the entity "nbsp" (a blank), "gt", "lt" or "amp", in any case; 0 for any other name.
char ZVGetMacroChar(const char* name);
/// The name of the entity for >, < or &; null for any other character.
const char* ZVGetMacroString(char character);
/// The first of > < & in the text; null when there is none.
const char* ZVContainsMacro(const char* text);

namespace zvofx {

inline constexpr std::string_view kCDataStart = "<![CDATA[";
inline constexpr std::string_view kCDataEnd = "]]>";

struct Entity {
  const char* name;
  std::string_view reference;
  char character;
};

/// The entity whose reference, in any case, begins the text; null when there is none.
const Entity* EntityAt(std::string_view text);
/// The entity as which a character is written; null unless IsMarkup.
const Entity* EntityFor(char character);

constexpr bool IsMarkup(char c) { return c == '>' || c == '<' || c == '&'; }

/// The position of the first of > < &, or npos.
std::size_t FindMarkup(std::string_view text);

/// ZVCountMacros of a view.
std::uint16_t CountMarkup(std::string_view text);

/// Whether the text can be the content of one CDATA section.
constexpr bool FitsInCData(std::string_view text) { return text.find(kCDataEnd) == text.npos; }

/// Whether the text is exactly one closed CDATA section.
constexpr bool IsCDataSection(std::string_view text) {
  return text.starts_with(kCDataStart) && text.find(kCDataEnd) == text.size() - kCDataEnd.size();
}

// Each Write function hands its result to `bool sink(std::string_view)` piece by piece, allocates nothing and takes
// linear time. It stops and answers false when the sink does.

/// The text with each of > < & as its entity.
template <class Sink>
bool WriteEscaped(std::string_view text, Sink&& sink) {
  for (std::size_t at; (at = FindMarkup(text)) != text.npos; text.remove_prefix(at + 1)) {
    if (!sink(text.substr(0, at)) || !sink(EntityFor(text[at])->reference)) return false;
  }
  return sink(text);
}

/// The text with each known entity as its character, in one pass: "&amp;lt;" gives "&lt;".
template <class Sink>
bool WriteExpanded(std::string_view text, Sink&& sink) {
  for (std::size_t at = 0; (at = text.find('&', at)) != text.npos;) {
    if (const Entity* entity = EntityAt(text.substr(at))) {
      if (!sink(text.substr(0, at)) || !sink(std::string_view(&entity->character, 1))) return false;
      text.remove_prefix(at + entity->reference.size());
      at = 0;
    } else {
      ++at;
    }
  }
  return sink(text);
}

/// The text as one CDATA section: as it stands when it is one already, and with entities when it would end one early.
template <class Sink>
bool WriteCData(std::string_view text, Sink&& sink) {
  if (IsCDataSection(text)) return sink(text);
  if (!FitsInCData(text)) return WriteEscaped(text, sink);
  return sink(kCDataStart) && sink(text) && sink(kCDataEnd);
}

/// The text with each CDATA section replaced by exactly its content. A text without any end marker stays as it is;
/// otherwise a last section that is not closed runs to the end.
template <class Sink>
bool WriteUnwrapped(std::string_view text, Sink&& sink) {
  if (FitsInCData(text)) return sink(text);
  for (std::size_t start; (start = text.find(kCDataStart)) != text.npos;) {
    if (!sink(text.substr(0, start))) return false;
    text.remove_prefix(start + kCDataStart.size());
    const std::size_t end = text.find(kCDataEnd);
    if (end == text.npos) break;
    if (!sink(text.substr(0, end))) return false;
    text.remove_prefix(end + kCDataEnd.size());
  }
  return sink(text);
}

/// The length of what WriteExpanded gives.
std::size_t ExpandedLength(std::string_view text);

}  // namespace zvofx
