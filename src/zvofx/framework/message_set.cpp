/*
 * Sorts transaction and synchronization wrappers into a message set, checks that it holds enough,
 * and writes them out again, guided by the Shape found for its side and tag. The base class
 * decides and reaches the two lists through virtual getters; the request and response classes own
 * the lists. Parsing comes in through HandleTagStart and goes on to a Push method, while Build
 * walks the tags of the shape rather than the lists.
 */
#include <zvofx/framework/message_set.h>

#include <zvofx/framework/define.h>

#include <algorithm>

using namespace zvofx;

ZV_DEFINE_BASE(MessageSetBase);
ZV_DEFINE(MessageSetRq);
ZV_DEFINE(MessageSetRs);

namespace {

// The longest row, BANKMSGSET, fills all 13 places; shorter rows end in zeros.
struct ProfileElement {
  ZVTagID tag;
  ZVTagID requests[13];
};

constexpr ProfileElement kProfileElements[] = {
    {ZVTAG_SIGNONMSGSET, {ZVTAG_SONRQ, ZVTAG_PINCHRQ, ZVTAG_CHALLENGERQ}},
    {ZVTAG_SIGNUPMSGSET, {ZVTAG_ACCTINFORQ, ZVTAG_ACCTSYNCRQ}},
    {ZVTAG_BANKMSGSET,
     {ZVTAG_STMTRQ, ZVTAG_STMTENDRQ, ZVTAG_STPCHKRQ, ZVTAG_INTRARQ, ZVTAG_INTRAMODRQ, ZVTAG_INTRACANRQ,
      ZVTAG_INTRASYNCRQ, ZVTAG_RECINTRARQ, ZVTAG_RECINTRAMODRQ, ZVTAG_RECINTRACANRQ, ZVTAG_RECINTRASYNCRQ,
      ZVTAG_BANKMAILRQ, ZVTAG_BANKMAILSYNCRQ}},
    {ZVTAG_CREDITCARDMSGSET, {ZVTAG_CCSTMTRQ, ZVTAG_CCSTMTENDRQ}},
    {ZVTAG_INVSTMTMSGSET, {ZVTAG_INVSTMTRQ, ZVTAG_INVMAILRQ, ZVTAG_INVMAILSYNCRQ}},
    {ZVTAG_INTERXFERMSGSET,
     {ZVTAG_INTERRQ, ZVTAG_INTERMODRQ, ZVTAG_INTERCANRQ, ZVTAG_INTERSYNCRQ, ZVTAG_RECINTERRQ, ZVTAG_RECINTERMODRQ,
      ZVTAG_RECINTERCANRQ, ZVTAG_RECINTERSYNCRQ}},
    {ZVTAG_WIREXFERMSGSET, {ZVTAG_WIRERQ, ZVTAG_WIRECANRQ, ZVTAG_WIRESYNCRQ}},
    {ZVTAG_BILLPAYMSGSET,
     {ZVTAG_PAYEERQ, ZVTAG_PAYEESYNCRQ, ZVTAG_PMTRQ, ZVTAG_PMTINQRQ, ZVTAG_PMTSYNCRQ, ZVTAG_PMTMAILRQ,
      ZVTAG_PMTMAILSYNCRQ, ZVTAG_RECPMTRQ, ZVTAG_RECPMTSYNCRQ}},
    {ZVTAG_EMAILMSGSET, {ZVTAG_MAILTRNRQ, ZVTAG_MAILSYNCRQ}},
    {ZVTAG_PROFMSGSET, {ZVTAG_PROFRQ}},
};

}  // namespace

ZVTagID ZVMessageSetBase::MsgIDToMsgSetID(ZVTagID request) {
  for (const ProfileElement& element : kProfileElements) {
    // Without the test for 0, a request of 0 would match the zeros that fill up the first row and
    // be answered with SIGNONMSGSET.
    if (request && std::ranges::count(element.requests, request)) return element.tag;
  }
  return ZVTAG_NONE;
}

Shape ZVMessageSetBase::GetShape() const { return ShapeOf(Layer::kMessageSet, GetSide(), GetType()); }

ZVFlag ZVMessageSetBase::GetArrayOfValidTags(ZVArrayOfTags& tags) const { return GetShape().GetValidTags(tags); }

ZVFlag ZVMessageSetBase::AllRequiredPresent() {
  const Shape shape = GetShape();
  if (shape.traits & kSignsOn) return CountPresent({ZVTAG_SONRQ, ZVTAG_SONRS}) > 0;

  const bool isResponse = GetSide() == Side::kResponse;
  const bool hasTransaction = GetTransList().Entries() > 0;
  // A securities-list response may hold just the SECLIST, which is in neither wrapper list, so it
  // is judged before wrappers are counted.
  if ((shape.traits & kListsSecurities) && isResponse) return hasTransaction || IsPresent(ZVTAG_SECLIST);

  const bool hasWrapper = hasTransaction || GetSyncList().Entries() > 0;
  // A known shape without kAnyWrapper needs a valid tag as well as a wrapper. What gets past this
  // line differs by side: with no wrapper, a request gives 0, but a response gives 1 and a
  // warning.
  if (shape && !(shape.traits & kAnyWrapper)) return hasWrapper && AnyValidPresent();
  if (!hasWrapper && isResponse) Warn(ZVPW_MISSINGTAG, {}, {}, GetType(), this);
  return hasWrapper || isResponse;
}

const Schema* ZVMessageSetBase::ClassTakenBy(const void* place, ZVTagID tag) const {
  // The place tells which list is asked about. Being listed is not enough: a synchronization tag
  // offered to the transaction list gets null when no transaction shape exists for it.
  const bool listed = Lists(GetShape(), tag, VersionRead(*this));
  if (place == PlaceOf(GetTransList())) {
    return listed && ShapeOf(Layer::kTransaction, GetSide(), tag) ? &ZVTransWrapperBase::kSchema : nullptr;
  }
  if (place == PlaceOf(GetSyncList())) {
    return listed && ShapeOf(Layer::kSynchronization, GetSide(), tag) ? &ZVSyncBase::kSchema : nullptr;
  }
  return ZVDataObj::ClassTakenBy(place, tag);
}

ZVBuildStatus ZVMessageSetBase::Build(ZVBuilder* builder) const {
  if (const ZVBuildStatus status = ZVDataObj::Build(builder)) return status;
  for (const ZVTagID tag : GetShape().members) {
    // Any member tag that is no synchronization is looked for in the transaction list.
    const ChildList& list = ShapeOf(Layer::kSynchronization, GetSide(), tag) ? GetSyncList() : GetTransList();
    if (const ZVBuildStatus status = BuildGroup(*this, list, tag, builder)) return status;
  }
  return ZVBS_OK;
}

ZVParseStatus ZVMessageSetBase::HandleTagStart(const ZVTagDictionaryEntry* entry) {
  if (!IsBeingParsed()) return ZVPS_NOOBJECT;
  // Only layer and side are tested here, not whether this message set lists the tag. A null entry
  // skips both tests and goes to the base class.
  if (entry && ShapeOf(Layer::kTransaction, GetSide(), entry->id)) return PushTranObject(entry->id);
  if (entry && ShapeOf(Layer::kSynchronization, GetSide(), entry->id)) return PushSyncObject(entry->id);
  return ZVDataObj::HandleTagStart(entry);
}

ZVDataObj* ZVMessageSetBase::FindTransaction(const ZVString& id) const {
  const ChildList& list = GetTransList();
  for (std::uint16_t index = 0; index < list.Entries(); ++index) {
    auto* wrapper = Link<ZVTransWrapperBase>::Down(list.Get(index));
    if (wrapper && wrapper->ValidateTag(ZVTAG_TRNUID) && wrapper->GetTransUserID().View() == id.View()) return wrapper;
  }
  return nullptr;
}

ZVParseStatus ZVMessageSetRq::PushSyncObject(ZVTagID tag) {
  return PushItem(*this, tag, m_Sync, &ZVMessageSetRq::SetSync);
}

ZVParseStatus ZVMessageSetRq::PushTranObject(ZVTagID tag) {
  return PushItem(*this, tag, m_Trans, &ZVMessageSetRq::SetTrans, CreatorOfWrapper(GetSide(), tag));
}

ZVBuildStatus ZVMessageSetRs::Build(ZVBuilder* builder) const {
  if (const ZVBuildStatus status = ZVMessageSetBase::Build(builder)) return status;
  // The securities list comes after the wrappers. One that fails a test here is left out and the
  // build still succeeds, so ZVBS_OK does not prove that it was written.
  const bool written = m_SecList && IsValidTag(ZVTAG_SECLIST) && Takes(*this, PlaceOf(m_SecList), *m_SecList);
  return written ? m_SecList->BuildObject(builder) : ZVBS_OK;
}

ZVParseStatus ZVMessageSetRs::PushSyncObject(ZVTagID tag) {
  return PushItem(*this, tag, m_Sync, &ZVMessageSetRs::SetSync);
}

ZVParseStatus ZVMessageSetRs::PushTranObject(ZVTagID tag) {
  return PushItem(*this, tag, m_Trans, &ZVMessageSetRs::SetTrans, CreatorOfWrapper(GetSide(), tag));
}
