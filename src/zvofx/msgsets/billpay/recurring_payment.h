#pragma once

#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/banking/recurring_instruction.h>
#include <zvofx/msgsets/billpay/identifier.h>
#include <zvofx/msgsets/billpay/payment_info.h>

/// The base of the bodies that describe a recurring payment: a model from which the server makes each payment.
class ZVRecPaymentBase : public ZVTransBase {
  ZV_AGGREGATE(ZVRecPaymentBase, ZVTransBase, NONE);

  ZV_CHILD(PMTINFO, PaymentInfo, ZVPaymentInfo, Version1, Required);
  ZV_ALTERNATIVE(PMTINFO2, PaymentInfo2, ZVPaymentInfo2, PaymentInfo, Version2, Required);
  ZV_CHILD(RECURRINST, RecInstructions, ZVRecInstruction, Required);
  /// The amounts of the first and the last payment, where they differ from the others.
  ZV_ELEMENT(INITIALAMT, InitialAmt, ZVPosPrecisionInteger);
  ZV_ELEMENT(FINALAMT, FinalAmt, ZVPosPrecisionInteger);
  ZV_WRITE_ORDER(RECURRINST, PMTINFO, INITIALAMT, FINALAMT);
};

/// RECPMTRQ: sets up a recurring payment.
class ZVRecPaymentRq : public ZVRecPaymentBase {
  ZV_AGGREGATE(ZVRecPaymentRq, ZVRecPaymentBase, RECPMTRQ);
};

/// RECPMTRS: the recurring payment as the server accepted it.
class ZVRecPaymentRs : public ZVRecPaymentBase {
  ZV_AGGREGATE(ZVRecPaymentRs, ZVRecPaymentBase, RECPMTRS, OwnTable);

  ZV_ENTRY(PMTINFO, Version1, Required);
  ZV_ENTRY(PMTINFO2, Version2, Required);
  ZV_CHILD(EXTDPAYEE, ExtendedPayee, ZVExtendedPayee);
  ZV_TEXT(RECSRVRTID, RecServerTransactionID, 36, Version1, Required);
  ZV_TEXT(RECSRVRTID2, RecServerTransactionID2, 36, Version2, Required);
  ZV_TEXT(PAYEELSTID, PayeeListId, 12, Version1, Required, AsPayeeID);
  ZV_TEXT(PAYEELSTID2, PayeeListId2, 36, Version2, Required);
  ZV_TEXT(CURDEF, CurrencyDefault, 3, Required);
  ZV_ENTRY(RECURRINST, Required);
  ZV_ENTRY(INITIALAMT);
  ZV_ENTRY(FINALAMT);
  ZV_WRITE_ORDER(RECSRVRTID, RECSRVRTID2, PAYEELSTID, PAYEELSTID2, CURDEF, RECURRINST, PMTINFO, INITIALAMT, FINALAMT,
                 EXTDPAYEE);
  ZV_CHILD_ORDER(PMTINFO, RECURRINST, EXTDPAYEE);
};

/// The base of the bodies that change a recurring payment.
class ZVRecPaymentModifyBase : public ZVRecPaymentBase {
  ZV_AGGREGATE(ZVRecPaymentModifyBase, ZVRecPaymentBase, NONE, OwnTable);

  ZV_ENTRY(PMTINFO, Version1, Required);
  ZV_ENTRY(PMTINFO2, Version2, Required);
  ZV_IDENTIFIER(RECSRVRTID, RecServerTransactionID, Version1, Required);
  ZV_IDENTIFIER(RECSRVRTID2, RecServerTransactionID2, Version2, Required);
  ZV_ENTRY(RECURRINST, Required);
  ZV_ENTRY(INITIALAMT);
  ZV_ENTRY(FINALAMT);
  /// Whether the pending payments that were made from the model change too.
  ZV_FLAG(MODPENDING, ModifyPending, Required);
  ZV_WRITE_ORDER(RECSRVRTID, RECSRVRTID2, RECURRINST, PMTINFO, INITIALAMT, FINALAMT, MODPENDING);
};

/// RECPMTMODRQ: changes a recurring payment.
class ZVRecPaymentModifyRq : public ZVRecPaymentModifyBase {
  ZV_AGGREGATE(ZVRecPaymentModifyRq, ZVRecPaymentModifyBase, RECPMTMODRQ);
};

/// RECPMTMODRS: the recurring payment as it was changed.
class ZVRecPaymentModifyRs : public ZVRecPaymentModifyBase {
  ZV_AGGREGATE(ZVRecPaymentModifyRs, ZVRecPaymentModifyBase, RECPMTMODRS);
};

/// The base of the bodies that cancel a recurring payment.
class ZVRecPaymentCancelBase : public ZVTransBase {
  ZV_AGGREGATE(ZVRecPaymentCancelBase, ZVTransBase, NONE);

  ZV_IDENTIFIER(RECSRVRTID, RecServerTransactionID, Version1, Required);
  ZV_IDENTIFIER(RECSRVRTID2, RecServerTransactionID2, Version2, Required);
  /// Whether the pending payments that were made from the model are cancelled too.
  ZV_FLAG(CANPENDING, CancelPending, Required);
};

/// RECPMTCANCRQ: cancels a recurring payment.
class ZVRecPaymentCancelRq : public ZVRecPaymentCancelBase {
  ZV_AGGREGATE(ZVRecPaymentCancelRq, ZVRecPaymentCancelBase, RECPMTCANCRQ);
};

/// RECPMTCANCRS: the recurring payment that was cancelled.
class ZVRecPaymentCancelRs : public ZVRecPaymentCancelBase {
  ZV_AGGREGATE(ZVRecPaymentCancelRs, ZVRecPaymentCancelBase, RECPMTCANCRS);
};
