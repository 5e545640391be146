#include <zvofx/framework/ofx.h>

#include <zvofx/framework/define.h>

#include <algorithm>

using namespace zvofx;

ZV_DEFINE_BASE(OFXBase);
ZV_DEFINE(Request);
ZV_DEFINE(Response);

ZVFlag ZVOFXBase::GetArrayOfValidTags(ZVArrayOfTags& tags) const {
  tags = ValidMessageSets(GetSide());
  return 1;
}

const Schema* ZVOFXBase::ClassTakenBy(const void* place, ZVTagID tag) const {
  if (place != PlaceOf(GetMessageSetList())) return ZVDataObj::ClassTakenBy(place, tag);
  // OFX lists every message set of its side.
  return ShapeOf(Layer::kMessageSet, GetSide(), tag) ? &ZVMessageSetBase::kSchema : nullptr;
}

ZVFlag ZVOFXBase::AllRequiredPresent() {
  return std::ranges::any_of(WrittenMessageSets(GetSide()), [&](ZVTagID tag) {
    const bool signsOn = ShapeOf(Layer::kMessageSet, GetSide(), tag).traits & kSignsOn;
    return signsOn && ValidateTag(tag) && GetMessageSetList().GetWithTag(tag, 1);
  });
}

ZVBuildStatus ZVOFXBase::Build(ZVBuilder* builder) const {
  const ChildList& sets = GetMessageSetList();
  for (const ZVTagID tag : WrittenMessageSets(GetSide())) {
    const std::uint16_t count = sets.GetNumWithTag(tag);
    if (count == 0) continue;
    if (count > 1) {
      if (builder) builder->Fail(this);
      return ZVBS_DUPLICATE;
    }
    if (const ZVBuildStatus status = BuildGroup(*this, sets, tag, builder)) return status;
  }
  return ZVBS_OK;
}

ZVParseStatus ZVOFXBase::HandleTagStart(const ZVTagDictionaryEntry* entry) {
  if (!IsBeingParsed()) return ZVPS_NOOBJECT;
  if (!entry || !ShapeOf(Layer::kMessageSet, GetSide(), entry->id)) return ZVPS_NOTHANDLED;
  if (!GetMessageSetList().GetWithTag(entry->id, 1)) return PushMsgObject(entry->id);
  Warn(ZVPW_EXTRAAGG, {}, {}, entry->id, this);
  return ZVPS_NOTHANDLED;
}

ZVParseStatus ZVRequest::PushMsgObject(ZVTagID tag) {
  return PushItem(*this, tag, m_MessageSet, &ZVRequest::SetMessageSet);
}

ZVParseStatus ZVResponse::PushMsgObject(ZVTagID tag) {
  return PushItem(*this, tag, m_MessageSet, &ZVResponse::SetMessageSet);
}
