/*
 * Finds the characters > < & and translates between them and their entities through one table, for
 * views in zvofx and for C strings in the functions at the end. FindMarkup reads eight characters
 * at a time and looks at single ones only in a short text or where a word has shown a match.
 */
#include <zvofx/core/values/entities.h>

#include <zvofx/core/values/ascii.h>

#include <cstring>

namespace zvofx {
namespace {

constexpr Entity kEntities[] = {
    {"nbsp", "&nbsp;", ' '}, {"gt", "&gt;", '>'}, {"lt", "&lt;", '<'}, {"amp", "&amp;", '&'}};
constexpr std::uint16_t kMaxMarkupCount = 20;

template <class Predicate>
const Entity* FindEntity(Predicate matches) {
  for (const Entity& entity : kEntities) {
    if (matches(entity)) return &entity;
  }
  return nullptr;
}

/// Whether one of the eight characters at `text` is markup. < and > differ in one bit, so one test finds both.
bool WordHasMarkup(const char* text) {
  constexpr std::uint64_t kEachByte = 0x0101010101010101;
  // Taking 1 from a byte sets its top bit while the byte's own was clear only if the byte was
  // zero. A borrow can mark a wrong byte only above a real zero, so the answer is right although
  // the position is not.
  const auto hasZeroByte = [](std::uint64_t bytes) { return (bytes - kEachByte) & ~bytes & kEachByte * 0x80; };
  std::uint64_t word;
  // Copying allows a text at any address, which a direct read of eight bytes would not.
  std::memcpy(&word, text, sizeof word);
  return hasZeroByte((word | kEachByte * ('<' ^ '>')) ^ kEachByte * '>') | hasZeroByte(word ^ kEachByte * '&');
}

}  // namespace

std::size_t FindMarkup(std::string_view text) {
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  std::size_t at = 0;
  if (text.size() >= kWord) {
    const std::size_t lastWord = text.size() - kWord;
    while (at < lastWord && !WordHasMarkup(&text[at])) at += kWord;
    // The last word overlaps the one before it. With ten characters the loop checks 0 to 7, and
    // this checks 2 to 9. On a match the scan below resumes at 8, since everything before is known
    // to be free of markup.
    if (at >= lastWord && !WordHasMarkup(&text[lastWord])) return text.npos;
  }
  for (; at < text.size(); ++at) {
    if (IsMarkup(text[at])) return at;
  }
  return text.npos;
}

const Entity* EntityAt(std::string_view text) {
  return FindEntity([text](const Entity& entity) {
    return EqualsIgnoringCase(text.substr(0, entity.reference.size()), entity.reference);
  });
}

const Entity* EntityFor(char character) {
  // This keeps a blank from finding "nbsp", which is read as an entity but not written as one.
  if (!IsMarkup(character)) return nullptr;
  return FindEntity([character](const Entity& entity) { return entity.character == character; });
}

std::uint16_t CountMarkup(std::string_view text) {
  std::uint16_t count = 0;
  for (const char c : text) {
    if (IsMarkup(c) && ++count == kMaxMarkupCount) break;
  }
  return count;
}

std::size_t ExpandedLength(std::string_view text) {
  std::size_t length = 0;
  // The length comes from the writer itself, so the two cannot disagree.
  WriteExpanded(text, [&length](std::string_view piece) {
    length += piece.size();
    return true;
  });
  return length;
}

}  // namespace zvofx

std::uint16_t ZVCountMacros(const char* text) { return zvofx::CountMarkup(zvofx::ViewOf(text)); }

char ZVGetMacroChar(const char* name) {
  const zvofx::Entity* found = zvofx::FindEntity(
      [name](const zvofx::Entity& entity) { return zvofx::EqualsIgnoringCase(zvofx::ViewOf(name), entity.name); });
  return found ? found->character : '\0';
}

const char* ZVGetMacroString(char character) {
  const zvofx::Entity* entity = zvofx::EntityFor(character);
  return entity ? entity->name : nullptr;
}

const char* ZVContainsMacro(const char* text) {
  const std::size_t at = zvofx::FindMarkup(zvofx::ViewOf(text));
  return at == std::string_view::npos ? nullptr : text + at;
}
