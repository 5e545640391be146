/*
 * Lets a test stand in for a real aggregate: what the object answers to the builder, to a walk
 * over children and to a check for required tags comes straight from public members.
 */
#pragma once

#include <zvofx/framework/data_object.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace zvofx::test {

/// A hand-written data object whose children, missing tags and content a test sets directly.
struct TreeNode : ZVDataObj {
  explicit TreeNode(ZVTagID tag = ZVTAG_STATUS) { ZVDataObj::SetType(tag); }

  ZVBuildStatus Build(ZVBuilder* builder) const override { return write ? write(*builder) : ZVBS_OK; }
  ZVDataObj* GetChild(std::uint16_t index) const override {
    return index < children.size() ? children[index] : nullptr;
  }
  std::uint16_t GetNumberOfChildren() const override { return static_cast<std::uint16_t>(children.size()); }
  ZVFlag AllRequiredPresent() override { return missing.empty(); }

  // With `missing` {A, B} the calls give A, then B, then ZVTAG_NONE. An unlisted `after` ends the
  // walk, and a repeated tag would keep it from ending.
  ZVTagID GetFirstMissingRequiredTag(ZVTagID after) override {
    auto next = missing.begin();
    if (after != ZVTAG_NONE) next = std::find(next, missing.end(), after);
    if (after != ZVTAG_NONE && next != missing.end()) ++next;
    return next == missing.end() ? ZVTAG_NONE : *next;
  }

  std::function<ZVBuildStatus(ZVBuilder&)> write;
  std::vector<ZVDataObj*> children;  ///< Not owned.
  std::vector<ZVTagID> missing;
};

}  // namespace zvofx::test
