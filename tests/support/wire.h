#pragma once

#include <support/log.h>
#include <zvofx/core/builder/builder.h>
#include <zvofx/framework/data_object.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zvofx::test {

using Tags = std::vector<ZVTagID>;

enum class Form { kSgml, kXml };

/// Parses the content of an aggregate, without its own tags, into `object`. The warnings stay in the thread's log.
ZVParseStatus ParseInto(ZVDataObj& object, std::string_view content);

/// Runs `steps` inside a parse, while `object` is the current object of the parser, as if a handler of the host ran
/// them, and answers what they logged. Throws, which fails the test, when they could not run.
Records WhileParsing(ZVDataObj& object, const std::function<void()>& steps);

/// The content that `object` builds, without line ends. A failure gives "failed: " and the number of the status.
std::string Written(ZVDataObj& object, Form form = Form::kSgml);

/// All that GetFirstMissingRequiredTag names, in order.
Tags MissingTags(ZVDataObj& object);

/// The tags of the children in the order of GetChild; 0 for an empty slot.
Tags ChildTags(const ZVDataObj& object);

/// The n-th object with this tag in a tree, counting from 1, parents before their children. Throws, which fails the
/// test, when there is none.
ZVDataObj* FindObject(ZVDataObj& root, ZVTagID tag, int n = 1);

/// A new object of class T, with this version and tag.
template <class T>
T* Typed(ZVTagID tag, std::uint16_t version = 1) {
  auto* object = new T(version);
  object->SetType(tag);
  return object;
}

/// FindObject for an object that has to be of class T.
template <class T>
T& Find(ZVDataObj& root, ZVTagID tag, int n = 1) {
  return dynamic_cast<T&>(*FindObject(root, tag, n));
}

}  // namespace zvofx::test
