/*
 * Adapts the single-body response wrapper to a list of transfers, keeping the first child position
 * for the status.
 */
#include <zvofx/msgsets/banking/multiple_transfer.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(MultiTransRq);
ZV_DEFINE(MultiTransRs);

ZVDataObj* ZVMultiTransRs::GetChild(std::uint16_t index) const {
  if (m_Status) return ZVTransRs::GetChild(index);
  return index == 0 ? nullptr : ZVTransRs::GetChild(index - 1);
}

std::uint16_t ZVMultiTransRs::GetNumberOfChildren() const {
  const std::uint16_t held = ZVTransRs::GetNumberOfChildren();
  // Without a status, two transfers count as 3 children: index 0 is null and index 1 is the first
  // transfer. UINT16_MAX is kept, since adding 1 would wrap to 0.
  return m_Status || held == UINT16_MAX ? held : held + 1;
}

ZVParseStatus ZVMultiTransRs::HandleTagStart(const ZVTagDictionaryEntry* entry) {
  const bool isTransfer = entry && entry->id == ZVTAG_INTERRS;
  return isTransfer ? ZVDataObj::HandleTagStart(entry) : ZVTransRs::HandleTagStart(entry);
}
