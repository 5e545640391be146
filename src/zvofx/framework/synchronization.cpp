#include <zvofx/framework/synchronization.h>

#include <zvofx/framework/define.h>

#include <algorithm>

using namespace zvofx;

ZV_DEFINE_BASE(SyncBase);
ZV_DEFINE(SyncRq);
ZV_DEFINE(SyncRs);

Shape ZVSyncBase::GetShape() const { return ShapeOf(Layer::kSynchronization, GetSide(), GetType()); }

ZVFlag ZVSyncBase::GetArrayOfValidTags(ZVArrayOfTags& tags) const { return GetShape().GetValidTags(tags); }

ZVBuildStatus ZVSyncBase::Build(ZVBuilder* builder) const {
  if (const ZVBuildStatus status = ZVDataObj::Build(builder)) return status;
  for (const ZVTagID tag : GetShape().members) {
    if (!ShapeOf(Layer::kTransaction, GetSide(), tag)) continue;
    if (const ZVBuildStatus status = BuildGroup(*this, GetTransList(), tag, builder)) return status;
  }
  return ZVBS_OK;
}

ZVParseStatus ZVSyncBase::HandleTagStart(const ZVTagDictionaryEntry* entry) {
  if (!IsBeingParsed()) return ZVPS_NOOBJECT;
  const bool isTransaction = entry && ShapeOf(Layer::kTransaction, GetSide(), entry->id);
  return isTransaction ? PushTranObject(entry->id) : ZVDataObj::HandleTagStart(entry);
}

const Schema* ZVSyncBase::ClassTakenBy(const void* place, ZVTagID tag) const {
  if (place != PlaceOf(GetTransList())) return ZVDataObj::ClassTakenBy(place, tag);
  const bool taken = Lists(GetShape(), tag, VersionRead(*this)) && ShapeOf(Layer::kTransaction, GetSide(), tag);
  return taken ? &ZVTransWrapperBase::kSchema : nullptr;
}

void ZVSyncBase::JoinParent(ZVDataObj& parent) {
  m_MessageSetTag = parent.GetType();
  const ChildList& list = GetTransList();
  for (std::uint16_t index = 0; index < list.Entries(); ++index) {
    if (auto* wrapper = Link<ZVTransWrapperBase>::Down(list.Get(index))) wrapper->m_MessageSetTag = m_MessageSetTag;
  }
}

bool ZVSyncBase::HasWhatItsTagNeeds() const {
  if (IsValidTag(ZVTAG_USEHTML) && CountPresent({ZVTAG_INCIMAGES, ZVTAG_USEHTML}) != 2) return false;
  const auto accounts = {ZVTAG_BANKACCTFROM, ZVTAG_CCACCTFROM, ZVTAG_INVACCTFROM, ZVTAG_PRESACCTFROM};
  const bool takesAccount = std::ranges::any_of(accounts, [&](ZVTagID tag) { return IsValidTag(tag); });
  return !takesAccount || (GetShape().traits & kOptionalAccount) || CountPresent(accounts) == 1;
}

ZVTagID ZVSyncRq::MsgIDToSyncWrapper(ZVTagID body) {
  return RequestWrapperFor(Layer::kSynchronization, ZVTransRq::MsgIDToTranWrapper(body));
}

ZVFlag ZVSyncRq::AllRequiredPresent() {
  const int startingPoints = HasToken() + CountPresent({ZVTAG_TOKENONLY, ZVTAG_REFRESH});
  return IsPresent(ZVTAG_REJECTIFMISSING) && startingPoints == 1 && HasWhatItsTagNeeds();
}

ZVParseStatus ZVSyncRq::PushTranObject(ZVTagID tag) {
  return PushItem(*this, tag, m_Trans, &ZVSyncRq::SetTrans, CreatorOfWrapper(GetSide(), tag));
}

ZVFlag ZVSyncRs::AllRequiredPresent() { return HasToken() && HasWhatItsTagNeeds(); }

ZVParseStatus ZVSyncRs::PushTranObject(ZVTagID tag) {
  return PushItem(*this, tag, m_Trans, &ZVSyncRs::SetTrans, CreatorOfWrapper(GetSide(), tag));
}
