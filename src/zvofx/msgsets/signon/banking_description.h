#pragma once

#include <zvofx/msgsets/signon/description.h>

/// The base of the two profiles that start by telling when the bank processes orders.
class ZVProcessingProfileBase : public ZVDataObj {
  ZV_AGGREGATE(ZVProcessingProfileBase, ZVDataObj, NONE);

  /// The days on which nothing is processed.
  ZV_WORD_LIST(PROCDAYSOFF, DayOfWeek, ZVDayOfWeek, QuietGap);
  ZV_ELEMENT(PROCENDTM, TimeProcessEnd, ZVTime, Required);

  std::uint16_t GetNumberDayOfWeek() const { return GetNumDayOfWeek(); }
};

/// XFERPROF: what a bank allows for transfers.
class ZVXferProfile : public ZVProcessingProfileBase {
  ZV_AGGREGATE(ZVXferProfile, ZVProcessingProfileBase, XFERPROF);

  ZV_FLAG(CANSCHED, CanSchedule, Required);
  ZV_FLAG(CANRECUR, CanRecure, Required);
  ZV_FLAG(CANMODXFERS, CanModifyXfer, Required);
  ZV_FLAG(CANMODMDLS, CanModifyModel, Required);
  ZV_ELEMENT(MODELWND, ModelWindow, std::uint16_t, Required);
  ZV_ELEMENT(DAYSWITH, DaysWithdrawn, std::int16_t, Required);
  ZV_ELEMENT(DFLTDAYSTOPAY, DefaultDaysToPay, std::uint16_t, Required);
  ZV_FLAG(NEEDTANTRANSFER, NeedTANTransfer, Version2);
  ZV_FLAG(SUPPORTDTAVAIL, SupportDtAvail, Version2);
  ZV_FLAG(INVXFER, Invxfer);
};

/// STPCHKPROF: how checks can be stopped, and at what fee.
class ZVStopCheckProfile : public ZVProcessingProfileBase {
  ZV_AGGREGATE(ZVStopCheckProfile, ZVProcessingProfileBase, STPCHKPROF);

  ZV_FLAG(CANUSERANGE, CanUseRange, Required);
  ZV_FLAG(CANUSEDESC, CanUseDescription, Required);
  ZV_ELEMENT(STPCHKFEE, StopCheckFee, ZVPrecisionInteger, Required);
};

/// EMAILPROF: whether a message set carries mail and notifications.
class ZVEMailProfile : public ZVDataObj {
  ZV_AGGREGATE(ZVEMailProfile, ZVDataObj, EMAILPROF);

  ZV_FLAG(CANEMAIL, CanEMail, Required);
  ZV_FLAG(CANNOTIFY, CanNotify, Required);
};

/// BANKMSGSETV1: describes the banking message set.
class ZVBankMessageSetV1 : public ZVMessageSetVersion {
  ZV_AGGREGATE(ZVBankMessageSetV1, ZVMessageSetVersion, BANKMSGSETV1);

  ZV_CHILD(XFERPROF, XferProfile, ZVXferProfile);
  ZV_CHILD(STPCHKPROF, StopCheckProfile, ZVStopCheckProfile);
  ZV_CHILD(EMAILPROF, EMailProfile, ZVEMailProfile, Required);
  /// The kinds of account that are not served.
  ZV_WORD_LIST(INVALIDACCTTYPE, InvalidBankAccountType, ZVBankAccountType, Version1);
  ZV_ENTRY(INVALIDACCTTYPE2, Version2);
  ZV_FLAG(CLOSINGAVAIL, ClosingAvailable, Required);
  ZV_FLAG(STMTAVAIL, StmtAvail);
  ZV_WRITE_ORDER(MSGSETCORE, INVALIDACCTTYPE, INVALIDACCTTYPE2, CLOSINGAVAIL, XFERPROF, STPCHKPROF, EMAILPROF,
                 STMTAVAIL);
};

/// BANKMSGSETV2: the same for version 2.
class ZVBankMessageSetV2 : public ZVBankMessageSetV1 {
  ZV_AGGREGATE(ZVBankMessageSetV2, ZVBankMessageSetV1, BANKMSGSETV2);

  ZV_WORD_LIST(INVALIDACCTTYPE2, InvalidBankAccountType2, ZVBankAccountType2, Version2);
};

/// CREDITCARDMSGSETV1: describes the credit-card message set.
class ZVCreditCardMessageSetV1 : public ZVMessageSetVersion {
  ZV_AGGREGATE(ZVCreditCardMessageSetV1, ZVMessageSetVersion, CREDITCARDMSGSETV1);

  ZV_FLAG(CLOSINGAVAIL, ClosingAvailable, Required);
};

/// CREDITCARDMSGSETV2: the same for version 2.
class ZVCreditCardMessageSetV2 : public ZVCreditCardMessageSetV1 {
  ZV_AGGREGATE(ZVCreditCardMessageSetV2, ZVCreditCardMessageSetV1, CREDITCARDMSGSETV2);
};

/// INTERXFERMSGSETV1: the terms and fees of transfers between banks.
class ZVInterXferMessageSetV1 : public ZVMessageSetVersion {
  ZV_AGGREGATE(ZVInterXferMessageSetV1, ZVMessageSetVersion, INTERXFERMSGSETV1);

  ZV_CHILD(XFERPROF, XferProfile, ZVXferProfile, Required);
  ZV_FLAG(CANBILLPAY, CanBillPay, Required);
  ZV_ELEMENT(CANCELWND, CancelWindow, std::uint16_t, Required);
  ZV_ELEMENT(DOMXFERFEE, DomesticXferFee, ZVPrecisionInteger, Required);
  ZV_ELEMENT(INTLXFERFEE, InternationalXferFee, ZVPrecisionInteger, Required);
  ZV_FLAG(CANMULTI, CanMulti, Version2);
};

/// INTERXFERMSGSETV2: the same for version 2.
class ZVInterXferMessageSetV2 : public ZVInterXferMessageSetV1 {
  ZV_AGGREGATE(ZVInterXferMessageSetV2, ZVInterXferMessageSetV1, INTERXFERMSGSETV2);
};

/// WIREXFERMSGSETV1: the terms and fees of wire transfers.
class ZVWireXferMessageSetV1 : public ZVMessageSetVersion {
  ZV_AGGREGATE(ZVWireXferMessageSetV1, ZVMessageSetVersion, WIREXFERMSGSETV1);

  /// The days on which nothing is processed.
  ZV_WORD_LIST(PROCDAYSOFF, DayOfWeek, ZVDayOfWeek);
  ZV_ELEMENT(PROCENDTM, TimeProcessEnd, ZVTime, Required);
  ZV_FLAG(CANSCHED, CanSchedule, Required);
  ZV_ELEMENT(DOMXFERFEE, DomesticXferFee, ZVPrecisionInteger, Required);
  ZV_ELEMENT(INTLXFERFEE, InternationalXferFee, ZVPrecisionInteger, Required);
};

/// WIREXFERMSGSETV2: the same for version 2.
class ZVWireXferMessageSetV2 : public ZVWireXferMessageSetV1 {
  ZV_AGGREGATE(ZVWireXferMessageSetV2, ZVWireXferMessageSetV1, WIREXFERMSGSETV2);
};
