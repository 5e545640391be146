/*
 * Carries a request or response body inside a wrapper whose own tag decides which bodies it
 * accepts. Parsing creates the body from its tag and then enters it; building writes the wrapper's
 * fields first and then the body. The completeness checks count the marks of body tags, not the
 * objects held, so a response body that was disconnected still counts.
 */
#include <zvofx/framework/transaction.h>

#include <zvofx/framework/define.h>

using namespace zvofx;

ZV_DEFINE_BASE(TransWrapperBase);
ZV_DEFINE(TransRq);
ZV_DEFINE(TransRs);

Shape ZVTransWrapperBase::GetShape() const { return ShapeOf(Layer::kTransaction, GetSide(), GetType()); }

ZVFlag ZVTransWrapperBase::GetArrayOfValidTags(ZVArrayOfTags& tags) const { return GetShape().GetValidTags(tags); }

int ZVTransWrapperBase::CountBodiesMet() const {
  int count = 0;
  for (const ZVTagID tag : GetShape().members) count += IsPresent(tag);
  return count;
}

ZVBuildStatus ZVTransWrapperBase::Build(ZVBuilder* builder) const {
  if (const ZVBuildStatus status = ZVDataObj::Build(builder)) return status;
  if (!m_ActualTrans) return ZVBS_OK;
  const ZVTagID tag = m_ActualTrans->GetType();
  // A body that the wrapper took under its tag is of the class that the tag names; only the wrapper's tag and version
  // may have changed since.
  const bool written = Fit::As(*m_ActualTrans, tag) ? Lists(GetShape(), tag, VersionRead(*this))
                                                    : Takes(*this, PlaceOf(m_ActualTrans), *m_ActualTrans);
  // A body that the wrapper no longer accepts is left out, and the build still succeeds.
  return written ? m_ActualTrans->BuildObject(builder) : ZVBS_OK;
}

const Schema* ZVTransWrapperBase::ClassTakenBy(const void* place, ZVTagID tag) const {
  if (place != PlaceOf(m_ActualTrans)) return ZVTransBase::ClassTakenBy(place, tag);
  return Lists(GetShape(), tag, VersionRead(*this)) ? ClassOfBody(GetSide(), tag) : nullptr;
}

// The held body is replaced even if no class exists for the tag; the slot is then empty. ZVPS_OK
// therefore guarantees a body, which HandleTagStart dereferences without another check.
ZVParseStatus ZVTransWrapperBase::NewBody(ZVTagID tag) {
  const Creator create = CreatorOfBody(GetSide(), tag);
  ReplaceParsedChild(*this, tag, m_ActualTrans, create ? create() : nullptr);
  if (!create) return ZVPS_NOTHANDLED;
  return m_ActualTrans ? ZVPS_OK : ZVPS_NOOBJECT;
}

ZVParseStatus ZVTransWrapperBase::HandleTagStart(const ZVTagDictionaryEntry* entry) {
  if (!IsBeingParsed()) return ZVPS_NOOBJECT;
  if (const ZVParseStatus status = entry ? NewBody(entry->id) : ZVPS_NOTHANDLED) return status;
  return EnterChild(*this, entry->id, *m_ActualTrans);
}

ZVTagID ZVTransRq::MsgIDToTranWrapper(ZVTagID body) { return RequestWrapperFor(Layer::kTransaction, body); }

ZVFlag ZVTransRq::AllRequiredPresent() {
  return m_ActualTrans && IsPresent(ZVTAG_TRNUID) && ((GetShape().traits & kAnyRequestBody) || CountBodiesMet() == 1);
}

const ZVStatus* ZVTransRs::StatusWith(ZVTagID element) const {
  const ZVStatus* status = GetStatus();
  return status && ValidateTag(ZVTAG_STATUS) && status->ValidateTag(element) ? status : nullptr;
}

ZVFlag ZVTransRs::IsErrorStatus() const {
  const ZVStatus* status = StatusWith(ZVTAG_SEVERITY);
  return status && status->GetSeverity() == ZVSTATUSSEVERITY_ERROR;
}

ZVFlag ZVTransRs::IsUpToDate() const {
  const ZVStatus* status = StatusWith(ZVTAG_CODE);
  return status && status->GetCode() == 1;
}

// The excuses return before the count, so an error status passes even with two bodies marked,
// unless kNoExcuse is set. Without an excuse, two marked bodies pass only under kSeveralAnswers.
ZVFlag ZVTransRs::AllRequiredPresent() {
  if (!m_Status || !IsPresent(ZVTAG_TRNUID)) return 0;
  const unsigned traits = GetShape().traits;
  if (traits & kOptionalAnswer) return 1;
  if (!(traits & kNoExcuse) && IsErrorStatus()) return 1;
  if ((traits & kMayBeUpToDate) && IsUpToDate()) return 1;
  const int bodies = CountBodiesMet();
  return traits & kSeveralAnswers ? bodies >= 1 : bodies == 1;
}

ZVDataObj* ZVTransRs::GetChild(std::uint16_t index) const {
  // Only with both children held do the first two trade places: 0 ^ 1 is 1, and 1 ^ 1 is 0. Later
  // indexes pass unchanged.
  const bool swapped = m_ActualTrans && m_Status && index < 2;
  return ZVDataObj::GetChild(swapped ? index ^ 1 : index);
}

ZVParseStatus ZVTransRs::HandleTagStart(const ZVTagDictionaryEntry* entry) {
  // STATUS must not reach NewBody, which would replace the body already held.
  const bool isStatus = entry && entry->id == ZVTAG_STATUS;
  return isStatus ? ZVDataObj::HandleTagStart(entry) : ZVTransWrapperBase::HandleTagStart(entry);
}
