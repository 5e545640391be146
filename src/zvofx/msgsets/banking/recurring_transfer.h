#pragma once

#include <zvofx/msgsets/banking/recurring_instruction.h>
#include <zvofx/msgsets/banking/transfer.h>

/// The base of the requests and responses that describe a model, from which the institution makes one transfer for each
/// period. Version 1 describes the transfer by a whole nested request or response, version 2 by XFERINFO alone.
class ZVRecTransferBase : public ZVTransBase {
  ZV_AGGREGATE(ZVRecTransferBase, ZVTransBase, NONE, Unlisted, HeldChildrenOnly);

  ZV_CHILD(RECURRINST, RecInstruction, ZVRecInstruction);
  ZV_CHILD(XFERINFO, XferInfo, ZVXferInfo);
};

/// The base of the orders for a recurring transfer.
class ZVRecTransferRq : public ZVRecTransferBase {
  ZV_AGGREGATE(ZVRecTransferRq, ZVRecTransferBase, NONE, Unlisted);

  ZV_SLOT(TransferRq, ZVTransferRq);
  ZV_KIND(INTRARQ, TransferRq, ZVIntraRq);
  ZV_KIND(INTERRQ, TransferRq, ZVInterRq);
  ZV_WRITE_ORDER(RECURRINST, INTRARQ, XFERINFO);
  ZV_CHILD_ORDER(RECURRINST, INTRARQ, XFERINFO);
};

/// RECINTRARQ: orders a recurring transfer within the institution.
class ZVRecIntraRq : public ZVRecTransferRq {
  ZV_AGGREGATE(ZVRecIntraRq, ZVRecTransferRq, RECINTRARQ);

  ZV_ENTRY(RECURRINST, Required);
  ZV_ENTRY(INTRARQ, Version1, Required);
  ZV_ENTRY(XFERINFO, Version2, Required);
};

/// RECINTERRQ: orders a recurring transfer between institutions.
class ZVRecInterRq : public ZVRecTransferRq {
  ZV_AGGREGATE(ZVRecInterRq, ZVRecTransferRq, RECINTERRQ);

  ZV_ENTRY(RECURRINST, Required);
  ZV_ENTRY(INTERRQ, Version1, Required);
  ZV_ENTRY(XFERINFO, Version2, Required);
};

/// The base of the answers to such an order.
class ZVRecTransferRs : public ZVRecTransferBase {
  ZV_AGGREGATE(ZVRecTransferRs, ZVRecTransferBase, NONE, Unlisted);

  ZV_SLOT(TransferRs, ZVTransferRs);
  ZV_KIND(INTRARS, TransferRs, ZVIntraRs);
  ZV_KIND(INTERRS, TransferRs, ZVInterRs);
  ZV_TEXT(RECSRVRTID, RecServerTransactionID, 36);
  ZV_TEXT(RECSRVRTID2, RecServerTransactionID2, 36);
  ZV_WRITE_ORDER(RECSRVRTID, RECSRVRTID2, RECURRINST, INTRARS, XFERINFO);
  ZV_CHILD_ORDER(RECURRINST, INTRARS, XFERINFO);
};

/// RECINTRARS: a recurring transfer within the institution, as it was accepted.
class ZVRecIntraRs : public ZVRecTransferRs {
  ZV_AGGREGATE(ZVRecIntraRs, ZVRecTransferRs, RECINTRARS);

  ZV_ENTRY(RECURRINST, Required);
  ZV_ENTRY(INTRARS, Version1, Required);
  ZV_ENTRY(XFERINFO, Version2, Required);
  ZV_ENTRY(RECSRVRTID, Version1, Required);
  ZV_ENTRY(RECSRVRTID2, Version2, Required);
};

/// RECINTERRS: a recurring transfer between institutions, as it was accepted.
class ZVRecInterRs : public ZVRecTransferRs {
  ZV_AGGREGATE(ZVRecInterRs, ZVRecTransferRs, RECINTERRS);

  ZV_ENTRY(RECURRINST, Required);
  ZV_ENTRY(INTERRS, Version1, Required);
  ZV_ENTRY(XFERINFO, Version2, Required);
  ZV_ENTRY(RECSRVRTID, Version1, Required);
  ZV_ENTRY(RECSRVRTID2, Version2, Required);
};

/// The base of the requests that change a model.
class ZVRecTransferModifyRq : public ZVRecTransferBase {
  ZV_AGGREGATE(ZVRecTransferModifyRq, ZVRecTransferBase, NONE, Unlisted);

  ZV_SLOT(TransferRq, ZVTransferRq);
  ZV_KIND(INTRARQ, TransferRq, ZVIntraRq);
  ZV_KIND(INTERRQ, TransferRq, ZVInterRq);
  ZV_TEXT(RECSRVRTID, RecServerTransactionID, 36);
  ZV_TEXT(RECSRVRTID2, RecServerTransactionID2, 36);
  /// Whether the change applies to the transfers that are already pending, too.
  ZV_FLAG(MODPENDING, ModifyPending);
  ZV_WRITE_ORDER(RECSRVRTID, RECSRVRTID2, RECURRINST, INTRARQ, XFERINFO, MODPENDING);
  ZV_CHILD_ORDER(RECURRINST, INTRARQ, XFERINFO);
};

/// RECINTRAMODRQ: changes a recurring transfer within the institution.
class ZVRecIntraModifyRq : public ZVRecTransferModifyRq {
  ZV_AGGREGATE(ZVRecIntraModifyRq, ZVRecTransferModifyRq, RECINTRAMODRQ);

  ZV_ENTRY(RECURRINST, Required);
  ZV_ENTRY(INTRARQ, Version1, Required);
  ZV_ENTRY(XFERINFO, Version2, Required);
  ZV_ENTRY(RECSRVRTID, Version1, Required);
  ZV_ENTRY(RECSRVRTID2, Version2, Required);
  ZV_ENTRY(MODPENDING, Required);
};

/// RECINTERMODRQ: changes a recurring transfer between institutions.
class ZVRecInterModifyRq : public ZVRecTransferModifyRq {
  ZV_AGGREGATE(ZVRecInterModifyRq, ZVRecTransferModifyRq, RECINTERMODRQ);

  ZV_ENTRY(RECURRINST, Required);
  ZV_ENTRY(INTERRQ, Version1, Required);
  ZV_ENTRY(RECSRVRTID, Version1, Required);
  ZV_ENTRY(RECSRVRTID2, Version2, Required);
  ZV_ENTRY(MODPENDING, Required);
  ZV_ENTRY(XFERINFO, Version2, Required);
};

/// The base of the answers to a change.
class ZVRecTransferModifyRs : public ZVRecTransferBase {
  ZV_AGGREGATE(ZVRecTransferModifyRs, ZVRecTransferBase, NONE, Unlisted);

  ZV_SLOT(TransferRs, ZVTransferRs);
  ZV_KIND(INTRARS, TransferRs, ZVIntraRs);
  ZV_KIND(INTERRS, TransferRs, ZVInterRs);
  ZV_TEXT(RECSRVRTID, RecServerTransactionID, 36);
  ZV_TEXT(RECSRVRTID2, RecServerTransactionID2, 36);
  /// Whether the change applies to the transfers that are already pending, too.
  ZV_FLAG(MODPENDING, ModifyPending);
  ZV_WRITE_ORDER(RECSRVRTID, RECSRVRTID2, RECURRINST, INTRARS, XFERINFO, MODPENDING);
  ZV_CHILD_ORDER(RECURRINST, INTRARS, XFERINFO);
};

/// RECINTRAMODRS: a recurring transfer within the institution, as it was changed.
class ZVRecIntraModifyRs : public ZVRecTransferModifyRs {
  ZV_AGGREGATE(ZVRecIntraModifyRs, ZVRecTransferModifyRs, RECINTRAMODRS);

  ZV_ENTRY(RECURRINST, Required);
  ZV_ENTRY(INTRARS, Version1, Required);
  ZV_ENTRY(RECSRVRTID, Version1, Required);
  ZV_ENTRY(RECSRVRTID2, Version2, Required);
  ZV_ENTRY(MODPENDING, Required);
  ZV_ENTRY(XFERINFO, Version2, Required);
};

/// RECINTERMODRS: a recurring transfer between institutions, as it was changed.
class ZVRecInterModifyRs : public ZVRecTransferModifyRs {
  ZV_AGGREGATE(ZVRecInterModifyRs, ZVRecTransferModifyRs, RECINTERMODRS);

  ZV_ENTRY(RECURRINST, Required);
  ZV_ENTRY(INTERRS, Version1, Required);
  ZV_ENTRY(RECSRVRTID, Version1, Required);
  ZV_ENTRY(RECSRVRTID2, Version2, Required);
  ZV_ENTRY(MODPENDING, Required);
  ZV_ENTRY(XFERINFO, Version2, Required);
};

/// The base of the requests that end a model, and of their answers.
class ZVRecTransferCancel : public ZVTransBase {
  ZV_AGGREGATE(ZVRecTransferCancel, ZVTransBase, NONE);

  ZV_TEXT(RECSRVRTID, RecServerTransactionID, 36, Version1, Required);
  ZV_TEXT(RECSRVRTID2, RecServerTransactionID2, 36, Version2, Required);
  /// Whether the transfers that are already pending are cancelled, too.
  ZV_FLAG(CANPENDING, CancelPending, Required);
};

/// RECINTRACANRQ: ends a recurring transfer within the institution.
class ZVRecIntraCancelRq : public ZVRecTransferCancel {
  ZV_AGGREGATE(ZVRecIntraCancelRq, ZVRecTransferCancel, RECINTRACANRQ);
};

/// RECINTERCANRQ: ends a recurring transfer between institutions.
class ZVRecInterCancelRq : public ZVRecTransferCancel {
  ZV_AGGREGATE(ZVRecInterCancelRq, ZVRecTransferCancel, RECINTERCANRQ);
};

/// RECINTRACANRS: confirms the end of a recurring transfer within the institution.
class ZVRecIntraCancelRs : public ZVRecTransferCancel {
  ZV_AGGREGATE(ZVRecIntraCancelRs, ZVRecTransferCancel, RECINTRACANRS);
};

/// RECINTERCANRS: confirms the end of a recurring transfer between institutions.
class ZVRecInterCancelRs : public ZVRecTransferCancel {
  ZV_AGGREGATE(ZVRecInterCancelRs, ZVRecTransferCancel, RECINTERCANRS);
};
