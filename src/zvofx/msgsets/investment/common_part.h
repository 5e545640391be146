#pragma once

#include <zvofx/framework/fields.h>

/// The base of the parts that all kinds of a transaction, position, open order or security description have in common:
/// INVTRAN, INVBUY, INVSELL, INVPOS, OO and SECINFO.
///
/// A common part knows its owner, the aggregate that it was parsed or copied into, so that a host can go from the part
/// to the whole and learn its kind. The owner of an INVTRAN inside INVBUY or INVSELL is that of the latter, if it has
/// one. A child setter gives no owner, and a copy never takes the owner of its source.
class ZVCommonPartBase : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVCommonPartBase, ZVDataObj, NONE);

  /// The owner, whatever the names say, or null. It is only referred to, and has to outlive the reference.
  ZVDataObj* GetChildObj() const { return m_owner; }
  ZVFlag SetChildObj(ZVDataObj* owner);
  /// The tag of the owner. Without an owner: the tag that was last set, or that came with a parse or a copy.
  ZVTagID GetChildType() const { return m_owner ? m_owner->GetType() : m_ownerTag; }
  void SetChildType(ZVTagID tag) { m_ownerTag = tag; }

  void JoinParent(ZVDataObj& parent) override;

 protected:
  ZVFlag CopyFrom(const ZVDataObj& source) override;

 private:
  ZVDataObj* m_owner = nullptr;
  ZVTagID m_ownerTag = ZVTAG_NONE;
};

/// The ZV_AGGREGATE of a class derived from ZVCommonPartBase. It also declares a DeepCopyTo like that of
/// ZV_DEEP_COPY_TO, which gives the copy an owner unless that is null.
#define ZV_COMMON_PART(Self, TAG, ...)                                        \
  ZV_AGGREGATE(Self, ZVCommonPartBase, TAG __VA_OPT__(, ) __VA_ARGS__);       \
  static ZVFlag DeepCopyTo(Self* source, Self** target, ZVDataObj* owner) {   \
    return zvofx::DeepCopyTo<Self>(source, target, source ? owner : nullptr); \
  }                                                                           \
  static_assert(true)

namespace zvofx {

/// Clears `parts`, then lends it the first child of each item of `list`, at the item's index in GetChild. Answers 0
/// when `parts` could not take one of them.
ZVFlag LendCommonParts(const ZVDataObj& list, ZVDynamicArrayDataObj& parts);

}  // namespace zvofx
