#include <zvofx/core/runtime/utility.h>

#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/framework/data_object.h>

namespace {

/// The first object of the tree, parents before children, that fails its own check; null when none does.
ZVDataObj* FirstIncomplete(ZVDataObj* root) {
  if (!root->AllRequiredPresent()) return root;
  ZVDataObj* found = nullptr;
  root->ForEachChild([&](ZVDataObj* child) {
    found = FirstIncomplete(child);
    return !found;
  });
  return found;
}

struct Missing {
  ZVDataObj* object = nullptr;
  ZVTagID tag = ZVTAG_NONE;
};

Missing NextMissing(ZVDataObj* root, ZVTagID after) {
  if (!root->AllRequiredPresent()) {
    if (const ZVTagID tag = root->GetFirstMissingRequiredTag(after)) return {root, tag};
  }
  Missing missing;
  root->ForEachChild([&](ZVDataObj* child) {
    if (ZVDataObj* incomplete = FirstIncomplete(child)) missing = NextMissing(incomplete, after);
    return !missing.object;
  });
  return missing;
}

}  // namespace

ZVFlag ZVUtility::AllRequiredPresent(ZVDataObj** object, ZVTagID* missingTag) {
  ZVDataObj* incomplete = object && *object ? FirstIncomplete(*object) : nullptr;
  if (missingTag) *missingTag = incomplete ? incomplete->GetFirstMissingRequiredTag(ZVTAG_NONE) : ZVTAG_NONE;
  if (incomplete) *object = incomplete;
  return !incomplete;
}

ZVTagID ZVUtility::GetNextMissingRequiredTag(ZVDataObj* root, ZVDataObj** found, ZVTagID after) {
  const Missing missing = root ? NextMissing(root, after) : Missing();
  if (found) *found = missing.object;
  return missing.tag;
}

std::uint16_t ZVUtility::Find(const ZVDynamicArrayDataObj* array, ZVTagID tag, std::uint16_t start) {
  if (!array) return 0;
  for (std::uint16_t index = start ? start - 1 : 0; index < array->Entries(); ++index) {
    const ZVDataObj* object = array->Get(index);
    if (object && object->GetType() == tag) return index + 1;
  }
  return 0;
}

ZVString ZVUtility::ObjectToString(const ZVDataObj* object) {
  return object ? zvofx::TagName(object->GetType()).data() : "OBJECT NULL";
}

ZVString ZVUtility::TagToString(ZVTagID tag) { return tag == ZVTAG_NONE ? "TAG UNKNOWN" : zvofx::TagName(tag).data(); }
