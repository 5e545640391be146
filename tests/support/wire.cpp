/*
 * Takes objects to OFX text and back for tests, and looks into the trees that result. Reading and
 * writing go through the library's own parser and builder, so a test sees what a host would get.
 * To run code inside a parse, a Stage object serves as the root and passes the parser on to the
 * object under test.
 */
#include <support/wire.h>

#include <support/text_buffer.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/parser/parser.h>

#include <optional>
#include <stdexcept>

namespace zvofx::test {
namespace {

// Counts matches down in `remaining`, which the whole recursion shares, so the n-th match is found
// across branches. Once `found` is set the callback answers false, which ends the walk.
ZVDataObj* Search(ZVDataObj& object, ZVTagID tag, int& remaining) {
  if (object.GetType() == tag && --remaining == 0) return &object;
  ZVDataObj* found = nullptr;
  object.ForEachChild([&](ZVDataObj* child) { return !(found = Search(*child, tag, remaining)); });
  return found;
}

/// A root that hands the parse to another object at the first start tag, and then runs the steps.
class Stage : public ZVDataObj {
 public:
  Stage(ZVDataObj& actor, const std::function<void()>& steps) : m_actor(actor), m_steps(steps) {}

  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry*) override {
    const ZVParseStatus status = PushAndSetObject(&m_actor, ZVTAG_NONE);
    if (status != ZVPS_OK) throw std::logic_error("the object cannot be pushed");
    m_steps();
    // Set after the steps have returned, so empty records tell WhileParsing that they did not run.
    records = TakeLog();
    return ZVPS_NOTSUPPORTED;  // Nothing more is read.
  }

  std::optional<Records> records;

 private:
  ZVDataObj& m_actor;
  const std::function<void()>& m_steps;
};

}  // namespace

ZVParseStatus ParseInto(ZVDataObj& object, std::string_view content) {
  return ZVSimpleParser().Parse(BufferOf(content).get(), &object, 0);
}

Records WhileParsing(ZVDataObj& object, const std::function<void()>& steps) {
  Stage stage(object, steps);
  ZVSimpleParser().Parse(BufferOf("<OFX><OFX>").get(), &stage, 0);  // The engine knows a start tag by what follows.
  if (!stage.records) throw std::logic_error("the steps did not run");
  return *stage.records;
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
  // Bounds the walk, so that an object that names its tags in a circle gives a wrong list instead
  // of a hang.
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
    // An empty slot still gets an entry, which keeps positions equal to child indexes.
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
