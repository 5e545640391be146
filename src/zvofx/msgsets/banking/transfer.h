#pragma once

#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/signon/account.h>

/// XFERINFO: the accounts, the amount and the dates of one transfer.
class ZVXferInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVXferInfo, ZVDataObj, XFERINFO);

  ZV_CUSTOM_SLOT(AccountFrom);
  ZV_CUSTOM_SLOT(AccountTo);
  ZV_KIND(BANKACCTFROM, AccountFrom, ZVBankAccount);
  ZV_KIND(BANKACCTTO, AccountTo, ZVBankAccount);
  ZV_KIND(CCACCTFROM, AccountFrom, ZVCCAccount);
  ZV_KIND(CCACCTTO, AccountTo, ZVCCAccount);
  /// Never negative: the accounts say which way the money goes.
  ZV_ELEMENT(TRNAMT, TranAmount, ZVPosPrecisionInteger);
  ZV_ELEMENT(DTDUE, DateDue, ZVDateTime);
  ZV_ELEMENT(DTAVAIL, DateAvail, ZVDateTime, Version2);
  ZV_TEXT(MEMO2, Memo2, 390, Version2);
  ZV_EXACTLY_ONE(BANKACCTFROM, CCACCTFROM);
  ZV_EXACTLY_ONE(BANKACCTTO, CCACCTTO);
  ZV_AT_LEAST_ONE(TRNAMT);
  ZV_DEEP_COPY_TO(static);

  /// Each takes the account over, although it is const, and gives it the FROM or TO tag of its kind.
  ZVFlag SetAccountFrom(const ZVBankAccount* account) { return SetAccount(ZVTAG_BANKACCTFROM, m_AccountFrom, account); }
  ZVFlag SetAccountFrom(const ZVCCAccount* account) { return SetAccount(ZVTAG_CCACCTFROM, m_AccountFrom, account); }
  ZVFlag SetAccountTo(const ZVBankAccount* account) { return SetAccount(ZVTAG_BANKACCTTO, m_AccountTo, account); }
  ZVFlag SetAccountTo(const ZVCCAccount* account) { return SetAccount(ZVTAG_CCACCTTO, m_AccountTo, account); }
  const ZVBankOrCCAccount* GetAccountFrom() const;
  const ZVBankOrCCAccount* GetAccountTo() const;

  /// Names a missing amount alone; otherwise each absent account tag, also one whose alternative is present.
  ZVTagID GetFirstMissingRequiredTag(ZVTagID after = ZVTAG_NONE) override;

 private:
  ZVFlag SetAccount(ZVTagID tag, zvofx::ChildSlot& slot, const ZVBankOrCCAccount* account);
};

/// XFERPRCSTS: how far a transfer has come, and on which date.
class ZVXferProcessingStatus : public ZVDataObj {
  ZV_AGGREGATE(ZVXferProcessingStatus, ZVDataObj, XFERPRCSTS);

  ZV_ELEMENT(XFERPRCCODE, XferProcessingCode, ZVProcCode, Required);
  ZV_ELEMENT(DTXFERPRC, DateTimeXferProcessing, ZVDateTime, Required);
  ZV_DEEP_COPY_TO(static);
};

/// The base of the requests and responses that describe a transfer.
class ZVTransferBase : public ZVTransBase {
  ZV_AGGREGATE(ZVTransferBase, ZVTransBase, NONE, IgnoresStrayText);

  ZV_CHILD(XFERINFO, XferInfo, ZVXferInfo, Required);

  /// A start tag without a field is logged, and the parse goes on.
  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry) override;
};

/// The base of the orders for a transfer.
class ZVTransferRq : public ZVTransferBase {
  ZV_AGGREGATE(ZVTransferRq, ZVTransferBase, NONE);

  /// A new INTRARQ or INTERRQ. Null for any other tag.
  static ZVTransferRq* NewTransferRq(ZVTagID tag);
};

/// INTRARQ: orders a transfer within the institution.
class ZVIntraRq : public ZVTransferRq {
  ZV_AGGREGATE(ZVIntraRq, ZVTransferRq, INTRARQ);
};

/// INTERRQ: orders a transfer between institutions.
class ZVInterRq : public ZVTransferRq {
  ZV_AGGREGATE(ZVInterRq, ZVTransferRq, INTERRQ);
};

/// The base of the answers to an order for a transfer.
class ZVTransferRs : public ZVTransferBase {
  ZV_AGGREGATE(ZVTransferRs, ZVTransferBase, NONE);

  ZV_TEXT(CURDEF, CurrencyDefault, 3, Required);
  ZV_TEXT(SRVRTID, ServerTransactionID, 36, Version1, Required);
  ZV_TEXT(SRVRTID2, ServerTransactionID2, 36, Version2, Required);
  ZV_ELEMENT(DTXFERPRJ, DateTimeXferProjected, ZVDateTime);
  ZV_ELEMENT(DTPOSTED, DateTimePosted, ZVDateTime);
  /// The recurring model that made this transfer.
  ZV_TEXT(RECSRVRTID, RecServerTransactionID, 36, Version1);
  ZV_TEXT(RECSRVRTID2, RecServerTransactionID2, 36, Version2);
  ZV_CHILD(XFERPRCSTS, XferProcessingStatus, ZVXferProcessingStatus, WrittenIfMarked);

  /// A new INTRARS or INTERRS. Null for any other tag.
  static ZVTransferRs* NewTransferRs(ZVTagID tag);

  ZVBuildStatus Build(ZVBuilder* builder) const override;

 protected:
  /// Writes everything up to DTPOSTED.
  virtual ZVBuildStatus BuildFirstHalf(ZVBuilder* builder) const;
  /// Writes the id of the model and, only while it is marked, the processing status.
  virtual ZVBuildStatus BuildSecondHalf(ZVBuilder* builder) const;
};

/// INTRARS: a transfer within the institution, as it was accepted.
class ZVIntraRs : public ZVTransferRs {
  ZV_AGGREGATE(ZVIntraRs, ZVTransferRs, INTRARS);
};

/// INTERRS: a transfer between institutions, as it was accepted.
class ZVInterRs : public ZVTransferRs {
  ZV_AGGREGATE(ZVInterRs, ZVTransferRs, INTERRS, OwnTable);

  ZV_ENTRY(XFERINFO, Required);
  ZV_ENTRY(CURDEF, Required);
  ZV_ENTRY(SRVRTID, Version1, Required);
  ZV_ENTRY(SRVRTID2, Version2, Required);
  ZV_ENTRY(DTXFERPRJ);
  ZV_ENTRY(DTPOSTED);
  ZV_ENTRY(RECSRVRTID, Version1);
  ZV_ENTRY(RECSRVRTID2, Version2);
  ZV_TEXT(REFNUM, RefrenceNumber, 32);
  ZV_ENTRY(XFERPRCSTS);

  /// Writes REFNUM between the two halves.
  ZVBuildStatus Build(ZVBuilder* builder) const override;
};

/// The base of the requests that change a pending transfer.
class ZVTransferModifyRq : public ZVTransferBase {
  ZV_AGGREGATE(ZVTransferModifyRq, ZVTransferBase, NONE);

  ZV_TEXT(SRVRTID, ServerTransactionID, 36, Version1, Required);
  ZV_TEXT(SRVRTID2, ServerTransactionID2, 36, Version2, Required);
  ZV_WRITE_ORDER(SRVRTID, SRVRTID2, XFERINFO);
};

/// INTRAMODRQ: changes a pending transfer within the institution.
class ZVIntraModifyRq : public ZVTransferModifyRq {
  ZV_AGGREGATE(ZVIntraModifyRq, ZVTransferModifyRq, INTRAMODRQ);
};

/// INTERMODRQ: changes a pending transfer between institutions.
class ZVInterModifyRq : public ZVTransferModifyRq {
  ZV_AGGREGATE(ZVInterModifyRq, ZVTransferModifyRq, INTERMODRQ);
};

/// The base of the answers to a change.
class ZVTransferModifyRs : public ZVTransferBase {
  ZV_AGGREGATE(ZVTransferModifyRs, ZVTransferBase, NONE);

  ZV_CHILD(XFERPRCSTS, XferProcessingStatus, ZVXferProcessingStatus);
  ZV_TEXT(SRVRTID, ServerTransactionID, 36, Version1, Required);
  ZV_TEXT(SRVRTID2, ServerTransactionID2, 36, Version2, Required);
  ZV_WRITE_ORDER(SRVRTID, SRVRTID2, XFERINFO, XFERPRCSTS);
};

/// INTRAMODRS: a transfer within the institution, as it was changed.
class ZVIntraModifyRs : public ZVTransferModifyRs {
  ZV_AGGREGATE(ZVIntraModifyRs, ZVTransferModifyRs, INTRAMODRS);
};

/// INTERMODRS: a transfer between institutions, as it was changed.
class ZVInterModifyRs : public ZVTransferModifyRs {
  ZV_AGGREGATE(ZVInterModifyRs, ZVTransferModifyRs, INTERMODRS);
};

/// The base of the requests that cancel a pending transfer or wire, and of their answers.
class ZVTransferCancel : public ZVTransBase {
  ZV_AGGREGATE(ZVTransferCancel, ZVTransBase, NONE, IgnoresStrayText);

  ZV_TEXT(SRVRTID, ServerTransactionID, 36, Version1, Required);
  ZV_TEXT(SRVRTID2, ServerTransactionID2, 36, Version2, Required);
};

/// INTRACANRQ: cancels a pending transfer within the institution.
class ZVIntraCancelRq : public ZVTransferCancel {
  ZV_AGGREGATE(ZVIntraCancelRq, ZVTransferCancel, INTRACANRQ);
};

/// INTERCANRQ: cancels a pending transfer between institutions.
class ZVInterCancelRq : public ZVTransferCancel {
  ZV_AGGREGATE(ZVInterCancelRq, ZVTransferCancel, INTERCANRQ);
};

/// INTRACANRS: confirms that a transfer within the institution is cancelled.
class ZVIntraCancelRs : public ZVTransferCancel {
  ZV_AGGREGATE(ZVIntraCancelRs, ZVTransferCancel, INTRACANRS);
};

/// INTERCANRS: confirms that a transfer between institutions is cancelled.
class ZVInterCancelRs : public ZVTransferCancel {
  ZV_AGGREGATE(ZVInterCancelRs, ZVTransferCancel, INTERCANRS);
};
