#pragma once

#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/investment/security_info.h>

/// SECRQ: asks for the description of one security, which it names in exactly one of three ways.
class ZVSecRq : public ZVDataObj {
  ZV_AGGREGATE(ZVSecRq, ZVDataObj, SECRQ);

  ZV_CHILD(SECID, SecID, ZVSecID, NullSucceeds);
  ZV_TEXT(TICKER, Ticker, 32);
  ZV_TEXT(FIID, FIID, 32);
  ZV_EXACTLY_ONE(SECID, TICKER, FIID);
  ZV_THEN_MISSING_IF_BROKEN(SECID, TICKER, FIID);
};

/// SECLISTRQ: asks for descriptions of securities.
class ZVSecListRq : public ZVTransBase {
  ZV_AGGREGATE(ZVSecListRq, ZVTransBase, SECLISTRQ, ChildrenByGetters);

  ZV_LIST(SECRQ, SecRq, ZVSecRq, Required);
};

/// SECLISTRS: the answer to SECLISTRQ. It is empty: the descriptions are in the ZVSecList of the message set.
class ZVSecListRs : public ZVTransBase {
  ZV_AGGREGATE(ZVSecListRs, ZVTransBase, SECLISTRS);
};

/// SECLIST: descriptions of securities. They are written grouped by kind, whatever order they came in.
class ZVSecList : public ZVDataObj {
  ZV_AGGREGATE(ZVSecList, ZVDataObj, SECLIST, ChildrenByGetters);

  ZV_LIST(DEBTINFO, DebtInfo, ZVDebtInfo);
  ZV_LIST(MFINFO, MFInfo, ZVMFInfo);
  ZV_LIST(OPTINFO, OptInfo, ZVOptInfo);
  ZV_LIST(OTHERINFO, OtherInfo, ZVOtherInfo);
  ZV_LIST(STOCKINFO, StockInfo, ZVStockInfo);

  /// Clears `parts` and lends it the ZVSecInfo of every description, in the order of GetChild; an empty slot, or a
  /// description without one, leaves its index empty. The descriptions keep them: where `parts` would delete one, it
  /// lets it go. Answers 0 when `parts` could not take them all.
  ZVFlag FillSecInfoList(ZVDynamicArrayDataObj& parts) const { return zvofx::LendCommonParts(*this, parts); }
};
