/*
 * Defines the transfer classes and their hand-written steps: placing and checking accounts,
 * passing over start tags that have no field, choosing a request or response class by tag, and
 * writing responses. A response is written in two halves, so that the interbank one can put its
 * reference number between them. The first nonzero status ends the writing and is returned.
 */
#include <zvofx/msgsets/banking/transfer.h>

#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/framework/define.h>

ZV_DEFINE(XferInfo);
ZV_DEFINE(XferProcessingStatus);
ZV_DEFINE_BASE(TransferBase);
ZV_DEFINE_BASE(TransferRq);
ZV_DEFINE(IntraRq);
ZV_DEFINE(InterRq);
ZV_DEFINE_BASE(TransferRs);
ZV_DEFINE(IntraRs);
ZV_DEFINE(InterRs);
ZV_DEFINE_BASE(TransferModifyRq);
ZV_DEFINE(IntraModifyRq);
ZV_DEFINE(InterModifyRq);
ZV_DEFINE_BASE(TransferModifyRs);
ZV_DEFINE(IntraModifyRs);
ZV_DEFINE(InterModifyRs);
ZV_DEFINE_BASE(TransferCancel);
ZV_DEFINE(IntraCancelRq);
ZV_DEFINE(InterCancelRq);
ZV_DEFINE(IntraCancelRs);
ZV_DEFINE(InterCancelRs);

ZVFlag ZVXferInfo::SetAccount(ZVTagID tag, zvofx::ChildSlot& slot, const ZVBankOrCCAccount* account) {
  using namespace zvofx::option;
  // The slot takes a non-const object, hence the cast. The tag must match both the slot and the
  // account's class, as the overloads in the header ensure.
  return zvofx::SetChild(*this, tag, slot, const_cast<ZVBankOrCCAccount*>(account), QuietReplace);
}

const ZVBankOrCCAccount* ZVXferInfo::GetAccountFrom() const {
  return zvofx::Link<ZVBankOrCCAccount>::Down(m_AccountFrom.get());
}

const ZVBankOrCCAccount* ZVXferInfo::GetAccountTo() const {
  return zvofx::Link<ZVBankOrCCAccount>::Down(m_AccountTo.get());
}

ZVTagID ZVXferInfo::GetFirstMissingRequiredTag(ZVTagID after) {
  // A caller that passes each result back in stops here after a missing amount, so absent accounts
  // are not reported with it.
  if (after == ZVTAG_TRNAMT) return ZVTAG_NONE;
  if (const ZVTagID amount = NextAbsent({ZVTAG_TRNAMT}, ZVTAG_NONE)) return amount;
  // With the amount, BANKACCTFROM and CCACCTTO set, successive calls name CCACCTFROM, then
  // BANKACCTTO, then nothing.
  return NextAbsent({ZVTAG_BANKACCTFROM, ZVTAG_CCACCTFROM, ZVTAG_BANKACCTTO, ZVTAG_CCACCTTO}, after);
}

ZVParseStatus ZVTransferBase::HandleTagStart(const ZVTagDictionaryEntry* entry) {
  // A null entry goes to the base class too, and is tested first because its id cannot be read.
  return !entry || GetSchema().CreatorFor(entry->id) ? ZVTransBase::HandleTagStart(entry) : PassOver(*entry);
}

ZVTransferRq* ZVTransferRq::NewTransferRq(ZVTagID tag) {
  if (tag == ZVTAG_INTRARQ) return GetFactory()->NewIntraRq();
  return tag == ZVTAG_INTERRQ ? GetFactory()->NewInterRq() : nullptr;
}

ZVTransferRs* ZVTransferRs::NewTransferRs(ZVTagID tag) {
  if (tag == ZVTAG_INTRARS) return GetFactory()->NewIntraRs();
  return tag == ZVTAG_INTERRS ? GetFactory()->NewInterRs() : nullptr;
}

ZVBuildStatus ZVTransferRs::Build(ZVBuilder* builder) const {
  if (const ZVBuildStatus status = BuildFirstHalf(builder)) return status;
  return BuildSecondHalf(builder);
}

ZVBuildStatus ZVTransferRs::BuildFirstHalf(ZVBuilder* builder) const {
  return BuildFields(builder,
                     {ZVTAG_CURDEF, ZVTAG_SRVRTID, ZVTAG_SRVRTID2, ZVTAG_XFERINFO, ZVTAG_DTXFERPRJ, ZVTAG_DTPOSTED});
}

ZVBuildStatus ZVTransferRs::BuildSecondHalf(ZVBuilder* builder) const {
  return BuildFields(builder, {ZVTAG_RECSRVRTID, ZVTAG_RECSRVRTID2, ZVTAG_XFERPRCSTS});
}

ZVBuildStatus ZVInterRs::Build(ZVBuilder* builder) const {
  if (const ZVBuildStatus status = BuildFirstHalf(builder)) return status;
  // Neither half lists REFNUM, so the inherited Build would leave it out.
  if (const ZVBuildStatus status = BuildFields(builder, {ZVTAG_REFNUM})) return status;
  return BuildSecondHalf(builder);
}
