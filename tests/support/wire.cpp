#include <support/wire.h>

#include <support/text_buffer.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/parser/parser.h>

#include <stdexcept>

namespace zvofx::test {
namespace {

ZVDataObj* Search(ZVDataObj& object, ZVTagID tag, int& remaining) {
  if (object.GetType() == tag && --remaining == 0) return &object;
  ZVDataObj* found = nullptr;
  object.ForEachChild([&](ZVDataObj* child) { return !(found = Search(*child, tag, remaining)); });
  return found;
}

}  // namespace

ZVParseStatus ParseInto(ZVDataObj& object, std::string_view content) {
  return ZVSimpleParser().Parse(BufferOf(content).get(), &object, 0);
}

std::string Written(ZVDataObj& object, Form form) {
  ZVBuffer buffer;
  ZVBuilder builder(ZVCRLF_CRLF, form == Form::kXml, form == Form::kXml);
  if (const ZVBuildStatus status = builder.Build(&buffer, &object, ZVBSO_STRICT, 0)) {
    return "failed: " + std::to_string(status);
  }
  std::string text(buffer.View());
  std::erase(text, '\n');
  return text;
}

Tags MissingTags(ZVDataObj& object) {
  constexpr std::size_t kEndless = 100;
  Tags tags;
  for (ZVTagID tag = ZVTAG_NONE; tags.size() < kEndless && (tag = object.GetFirstMissingRequiredTag(tag));) {
    tags.push_back(tag);
  }
  return tags;
}

Tags ChildTags(const ZVDataObj& object) {
  Tags tags;
  for (std::uint16_t index = 0; index < object.GetNumberOfChildren(); ++index) {
    const ZVDataObj* child = object.GetChild(index);
    tags.push_back(child ? child->GetType() : ZVTAG_NONE);
  }
  return tags;
}

ZVDataObj* FindObject(ZVDataObj& root, ZVTagID tag, int n) {
  if (ZVDataObj* found = Search(root, tag, n)) return found;
  throw std::out_of_range("no such " + std::string(TagName(tag)));
}

}  // namespace zvofx::test
