#pragma once

#include <zvofx/msgsets/billpay/bill_detail.h>
#include <zvofx/msgsets/billpay/biller_directory.h>
#include <zvofx/msgsets/billpay/presentment.h>
#include <zvofx/msgsets/signon/account_info.h>

// Typed containers for the transactions of bill presentment. They hold and copy a body, but write nothing between their
// tags, and a body met while parsing one ends the parse. To send or receive these transactions, use ZVTransRq and
// ZVTransRs, or ZVSyncRq and ZVSyncRs, with the same tags.

/// FINDBILLERTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVFindBillerTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVFindBillerTrnRq, ZVDataObj, FINDBILLERTRNRQ, Holder);

  ZV_CHILD(FINDBILLERRQ, FindBillerRq, ZVFindBillerRq, NullSucceeds);
};

/// FINDBILLERTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVFindBillerTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVFindBillerTrnRs, ZVDataObj, FINDBILLERTRNRS, Holder);

  ZV_CHILD(FINDBILLERRS, FindBillerRs, ZVFindBillerRs, NullSucceeds);
};

/// PRESGRPACCTINFOTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVPresGrpAcctInfoTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVPresGrpAcctInfoTrnRq, ZVDataObj, PRESGRPACCTINFOTRNRQ, Holder);

  ZV_CHILD(ACCTINFORQ, AccountInfoRq, ZVAccountInfoRq, NullSucceeds);
  ZV_TEXT(USERID, UserId, 32);
  ZV_TEXT(GROUPID, GroupId, 32);
};

/// PRESGRPACCTINFOTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVPresGrpAcctInfoTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVPresGrpAcctInfoTrnRs, ZVDataObj, PRESGRPACCTINFOTRNRS, Holder);

  ZV_CHILD(ACCTINFORS, AccountInfoRs, ZVAccountInfoRs, NullSucceeds);
};

/// PRESLISTTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVPresListTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVPresListTrnRq, ZVDataObj, PRESLISTTRNRQ, Holder);

  ZV_CHILD(PRESLISTRQ, PresListRq, ZVPresListRq, NullSucceeds);
  ZV_TEXT(USERID, UserId, 32);
  ZV_TEXT(GROUPID, GroupId, 32);
};

/// PRESLISTTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVPresListTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVPresListTrnRs, ZVDataObj, PRESLISTTRNRS, Holder);

  ZV_CHILD(PRESLISTRS, PresListRs, ZVPresListRs, NullSucceeds);
};

/// PRESNOTIFYTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVPresNotifyTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVPresNotifyTrnRq, ZVDataObj, PRESNOTIFYTRNRQ, Holder);

  ZV_CHILD(PRESNOTIFYRQ, PresNotifyRq, ZVPresNotifyRq, NullSucceeds);
};

/// PRESNOTIFYTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVPresNotifyTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVPresNotifyTrnRs, ZVDataObj, PRESNOTIFYTRNRS, Holder);

  ZV_CHILD(PRESNOTIFYRS, PresNotifyRs, ZVPresNotifyRs, NullSucceeds);
};

/// PRESDETAILTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVPresDetailTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVPresDetailTrnRq, ZVDataObj, PRESDETAILTRNRQ, Holder);

  ZV_CHILD(PRESDETAILRQ, PresDetailRq, ZVPresDetailRq, NullSucceeds);
};

/// PRESDETAILTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVPresDetailTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVPresDetailTrnRs, ZVDataObj, PRESDETAILTRNRS, Holder);

  ZV_CHILD(PRESDETAILRS, PresDetailRs, ZVPresDetailRs, NullSucceeds);
};

/// BILLTBLSTRUCTTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVBillTblStructTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVBillTblStructTrnRq, ZVDataObj, BILLTBLSTRUCTTRNRQ, Holder);

  ZV_CHILD(BILLTBLSTRUCTRQ, BillTblStructRq, ZVBillTblStructRq, NullSucceeds);
};

/// BILLTBLSTRUCTTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVBillTblStructTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVBillTblStructTrnRs, ZVDataObj, BILLTBLSTRUCTTRNRS, Holder);

  ZV_CHILD(BILLTBLSTRUCTRS, BillTblStructRs, ZVBillTblStructRs, NullSucceeds);
};

/// PRESMAILTRNRQ as a holder, whose content is neither parsed nor written; see ZVTransRq.
class ZVPresMailTrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVPresMailTrnRq, ZVDataObj, PRESMAILTRNRQ, Holder);

  ZV_CHILD(PRESMAILRQ, PresMailRq, ZVPresMailRq, NullSucceeds);
};

/// PRESMAILTRNRS as a holder, whose content is neither parsed nor written; see ZVTransRs.
class ZVPresMailTrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVPresMailTrnRs, ZVDataObj, PRESMAILTRNRS, Holder);

  ZV_CHILD(PRESMAILRS, PresMailRs, ZVPresMailRs, NullSucceeds);
};

/// PRESMAILSYNCRQ as a list of holders, each of which is written empty, and without an account; see ZVSyncRq.
class ZVPresMailSyncRq : public ZVDataObj {
  ZV_AGGREGATE(ZVPresMailSyncRq, ZVDataObj, PRESMAILSYNCRQ);

  ZV_LIST(PRESMAILTRNRQ, PresMailTrnRq, ZVPresMailTrnRq);
  ZV_ENTRY(PRESACCTFROM);
};

/// PRESMAILSYNCRS as a list of holders, each of which is written empty, and without an account; see ZVSyncRs.
class ZVPresMailSyncRs : public ZVDataObj {
  ZV_AGGREGATE(ZVPresMailSyncRs, ZVDataObj, PRESMAILSYNCRS);

  ZV_LIST(PRESMAILTRNRS, PresMailTrnRs, ZVPresMailTrnRs);
  ZV_ENTRY(PRESACCTFROM);
};
