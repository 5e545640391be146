#include <zvofx/core/values/entities.h>

#include <zvofx/core/values/ascii.h>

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

}  // namespace

const Entity* EntityAt(std::string_view text) {
  return FindEntity([text](const Entity& entity) {
    return EqualsIgnoringCase(text.substr(0, entity.reference.size()), entity.reference);
  });
}

const Entity* EntityFor(char character) {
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
