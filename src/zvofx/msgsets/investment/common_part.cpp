/*
 * Links common parts to their owners, and lends the parts of a list to an array.
 */
#include <zvofx/msgsets/investment/common_part.h>

#include <zvofx/framework/define.h>

ZV_DEFINE_BASE(CommonPartBase);

ZVFlag ZVCommonPartBase::SetChildObj(ZVDataObj* owner) {
  // Null detaches the owner; GetChildType then answers m_ownerTag, which is left as it was.
  m_owner = owner;
  return 1;
}

void ZVCommonPartBase::JoinParent(ZVDataObj& parent) {
  const ZVCommonPartBase* outer = zvofx::Link<ZVCommonPartBase>::Down(&parent);
  // The outer part has to have its owner by now, or this part stays with the outer one.
  m_owner = outer && outer->m_owner ? outer->m_owner : &parent;
  m_ownerTag = m_owner->GetType();
}

ZVFlag ZVCommonPartBase::CopyFrom(const ZVDataObj& source) {
  if (!m_owner) m_ownerTag = static_cast<const ZVCommonPartBase&>(source).GetChildType();
  return ZVDataObj::CopyFrom(source);
}

ZVFlag zvofx::LendCommonParts(const ZVDataObj& list, ZVDynamicArrayDataObj& parts) {
  parts.Clear();
  bool complete = true;
  for (std::uint16_t index = 0, count = list.GetNumberOfChildren(); index < count; ++index) {
    const ZVDataObj* item = list.GetChild(index);
    ZVDataObj* part = item ? item->GetChild(0) : nullptr;
    // Gaps keep their index: parts of items 0 and 2 go to 0 and 2. A failed Set does not end the
    // loop.
    if (part && !parts.Set(index, part)) complete = false;
  }
  return complete;
}
