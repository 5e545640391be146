#pragma once

#include <zvofx/msgsets/banking/statement.h>
#include <zvofx/msgsets/investment/balance.h>
#include <zvofx/msgsets/investment/open_orders.h>
#include <zvofx/msgsets/investment/positions.h>
#include <zvofx/msgsets/investment/retirement_amounts.h>
#include <zvofx/msgsets/investment/retirement_plan.h>
#include <zvofx/msgsets/investment/transaction_list.h>

/// INCPOS: whether a statement is to list the positions, and as of when.
class ZVIncPos : public ZVDataObj {
  ZV_AGGREGATE(ZVIncPos, ZVDataObj, INCPOS);

  ZV_ELEMENT(DTASOF, DtAsOf, ZVDateTime);
  ZV_FLAG(INCLUDE, Include, Required);
};

/// INVSTMTRQ: asks for the statement of an investment account, and says what it is to include.
class ZVInvStmtRq : public ZVTransBase {
  ZV_AGGREGATE(ZVInvStmtRq, ZVTransBase, INVSTMTRQ, NullSucceeds);

  ZV_CHILD(INVACCTFROM, InvAcctFrom, ZVInvAcctFrom, Required);
  ZV_CHILD(INCTRAN, IncTran, ZVIncTransaction, Required);
  ZV_CHILD(INCPOS, IncPos, ZVIncPos, Required);
  /// Whether to include the open orders.
  ZV_FLAG(INCOO, IncOO, Required);
  ZV_FLAG(INCBAL, IncBal, Required);
  ZV_FLAG(INC401K, Inc401k);
  ZV_FLAG(INC401KBAL, Inc401kBal);
  ZV_WRITE_ORDER(INVACCTFROM, INCTRAN, INCOO, INCPOS, INCBAL, INC401K, INC401KBAL);
};

/// INVSTMTRS: the statement of an investment account.
class ZVInvStmtRs : public ZVTransBase {
  ZV_AGGREGATE(ZVInvStmtRs, ZVTransBase, INVSTMTRS, NullSucceeds);

  /// The currency of every amount that names none.
  ZV_TEXT(CURDEF, CurDef, 3, Required);
  ZV_CHILD(INVACCTFROM, InvAcctFrom, ZVInvAcctFrom, Required);
  ZV_CHILD(INVTRANLIST, InvTranList, ZVInvTranList);
  ZV_CHILD(INVPOSLIST, InvPosList, ZVInvPosList);
  ZV_CHILD(INVBAL, InvBal, ZVInvBal);
  ZV_CHILD(INVOOLIST, InvOOList, ZVInvOOList);
  ZV_ELEMENT(DTASOF, DtAsOf, ZVDateTime, Required);
  ZV_TEXT(MKTGINFO, MktgInfo, 360);
  ZV_CHILD(INV401K, Inv401k, ZVInv401k);
  ZV_CHILD(INV401KBAL, Inv401kBal, ZVInv401kBal);
  ZV_WRITE_ORDER(DTASOF, CURDEF, INVACCTFROM, INVTRANLIST, INVPOSLIST, INVBAL, INVOOLIST, MKTGINFO, INV401K,
                 INV401KBAL);
};
