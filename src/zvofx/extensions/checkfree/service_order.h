#pragma once

#include <zvofx/extensions/checkfree/account.h>
#include <zvofx/msgsets/signon/account_service.h>

// Orders for a biller's presentment service ("PressVC" in a name stands for PRESSVC). These transactions travel in the
// sign-up message set of version 2.

/// CKFR.PRESSVCCONF: the state of the service for one account.
class ZVCkfrPressVCConf : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrPressVCConf, ZVDataObj, CKFR_PRESSVCCONF);

  ZV_CHILD(CKFR_PRESACCTTO, CkfrPresAcctTo, ZVCkfrPresAcctTo, Required);
  ZV_ELEMENT(SVCSTATUS, ServiceStatus, ZVServiceStatus, Required);
  ZV_TEXT(REASON, Reason, 255);
};

/// CKFR.PRESSVCORDERINFO: one order, which either confirms the service or adds, moves or ends it.
class ZVCkfrPressVCOrderInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrPressVCOrderInfo, ZVDataObj, CKFR_PRESSVCORDERINFO);

  ZV_CHILD(CKFR_PRESSVCCONF, CkfrPressVCConf, ZVCkfrPressVCConf);
  ZV_SLOT(Action, ZVAction);
  ZV_KIND(SVCADD, Action, ZVAction);
  ZV_KIND(SVCCHG, Action, ZVAction);
  ZV_KIND(SVCDEL, Action, ZVAction);
  ZV_TEXT(SRVRTID2, SrvrtId2, 32);
  ZV_TEXT(FID, Fid, 32);
  ZV_WRITE_ORDER(SRVRTID2, FID, CKFR_PRESSVCCONF, SVCADD);
  ZV_EXACTLY_ONE(CKFR_PRESSVCCONF, SVCADD, SVCCHG, SVCDEL);
  ZV_THEN_MISSING_UNTIL_PRESENT(CKFR_PRESSVCCONF, SVCADD, SVCCHG);

  /// Always 4: the confirmation, the action, and two that are null.
  std::uint16_t GetNumberOfChildren() const override { return 4; }
};

/// CKFR.GETPRESSVCORDERSRQ: asks for the orders of a biller.
class ZVCkfrGetPressVCOrdersRq : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrGetPressVCOrdersRq, ZVTransBase, CKFR_GETPRESSVCORDERSRQ, Required);

  ZV_TEXT(BILLPUB, BillPub, 32);
  ZV_TEXT(BILLERID, BillerId, 32);
};

/// CKFR.GETPRESSVCORDERSRS: the orders of a biller, if any.
class ZVCkfrGetPressVCOrdersRs : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrGetPressVCOrdersRs, ZVTransBase, CKFR_GETPRESSVCORDERSRS);

  ZV_LIST(CKFR_PRESSVCORDERINFO, CkfrPressVCOrderInfo, ZVCkfrPressVCOrderInfo);
  ZV_TEXT(BILLPUB, BillPub, 32, Required);
  ZV_TEXT(BILLERID, BillerId, 32, Required);
  ZV_WRITE_ORDER(BILLPUB, BILLERID, CKFR_PRESSVCORDERINFO);
};

/// The base of the transaction bodies that carry one order.
class ZVCkfrPresBillerSvcBase : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrPresBillerSvcBase, ZVTransBase, NONE);

  ZV_CHILD(CKFR_PRESSVCORDERINFO, CkfrPressVCOrderInfo, ZVCkfrPressVCOrderInfo, Required);
  /// The id of the biller's processor.
  ZV_TEXT(CKFR_BILLPROCID, CkfrBillProcId, 32);
  ZV_WRITE_ORDER(CKFR_BILLPROCID, CKFR_PRESSVCORDERINFO);
};

/// CKFR.PRESBILLERSVCRQ: places an order.
class ZVCkfrPresBillerSvcRq : public ZVCkfrPresBillerSvcBase {
  ZV_AGGREGATE(ZVCkfrPresBillerSvcRq, ZVCkfrPresBillerSvcBase, CKFR_PRESBILLERSVCRQ);
};

/// CKFR.PRESBILLERSVCRS: answers with the order.
class ZVCkfrPresBillerSvcRs : public ZVCkfrPresBillerSvcBase {
  ZV_AGGREGATE(ZVCkfrPresBillerSvcRs, ZVCkfrPresBillerSvcBase, CKFR_PRESBILLERSVCRS);
};
