#pragma once

#include <zvofx/core/conversion/retirement_enumerations.h>
#include <zvofx/msgsets/banking/currency.h>
#include <zvofx/msgsets/investment/common_part.h>
#include <zvofx/msgsets/investment/security_id.h>

/// VELK.LOT: one tax lot that a transaction touched.
class ZVVelkLot : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkLot, ZVDataObj, VELK_LOT);

  ZV_ELEMENT(DTTRADE, DtTrade, ZVDateTime, Required);
  ZV_ELEMENT(UNITS, Units, ZVPrecisionInteger, Required);
  ZV_TEXT(RELFITID, RelFITID, 255);
  /// The units before the transaction.
  ZV_ELEMENT(OLDUNITS, OldUnits, ZVPrecisionInteger);
  ZV_TEXT(SRVRTID, SrvrTID, 36);
};

/// VELK.LOTINFO: the tax lots of a transaction.
class ZVVelkLotInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkLotInfo, ZVDataObj, VELK_LOTINFO);

  ZV_LIST(VELK_LOT, VelkLot, ZVVelkLot, Required);
};

/// INVTRAN: the identifiers, dates and memo that every investment transaction has. Its owner is the whole transaction:
/// inside a purchase, for example, the BUYSTOCK and not its INVBUY.
class ZVInvTran : public ZVCommonPartBase {
  ZV_COMMON_PART(ZVInvTran, INVTRAN);

  /// The institution's identifier, by which a transaction that is downloaded twice is recognised.
  ZV_TEXT(FITID, FITID, 255, Required);
  ZV_TEXT(SRVRTID, SrvrTID, 36, Version1);
  ZV_TEXT(SRVRTID2, SrvrTID2, 36, Version2);
  ZV_ELEMENT(DTTRADE, DtTrade, ZVDateTime, Required);
  ZV_ELEMENT(DTSETTLE, DtSettle, ZVDateTime);
  /// The FITID of the transaction that this one reverses.
  ZV_TEXT(REVERSALFITID, ReversalFITID, 255);
  ZV_TEXT(MEMO, Memo, 255, Version1);
  ZV_TEXT(MEMO2, Memo2, 390, Version2);
  ZV_ELEMENT(INV401KSOURCE, Inv401kSource, ZVSource401kType);
  ZV_ELEMENT(DTPAYROLL, DtPayroll, ZVDateTime);
  ZV_FLAG(PRIORYEARCONTRIB, PriorYearContrib);
  ZV_CHILD(VELK_LOTINFO, VelkLotInfo, ZVVelkLotInfo, NullSucceeds);

  /// Always 0: no element says that a transaction sums up others.
  ZVFlag GetAggregateTrans() const { return 0; }
};

/// The base of the transactions that hold their INVTRAN themselves.
class ZVInvTxBase : public ZVDataObj {
  ZV_AGGREGATE(ZVInvTxBase, ZVDataObj, NONE);

  ZV_CHILD(INVTRAN, InvTran, ZVInvTran, Required, NullSucceeds);
};

/// The base of those among them that concern one security.
class ZVSecurityTxBase : public ZVInvTxBase {
  ZV_AGGREGATE(ZVSecurityTxBase, ZVInvTxBase, NONE);

  ZV_CHILD(SECID, SecID, ZVSecID, Required, NullSucceeds);
  ZV_CREATE_ON_GET(SecID, ZVSecID);
};

/// The base of those that also move money, which may be in another currency than the statement's.
class ZVCurrencyTxBase : public ZVSecurityTxBase {
  ZV_AGGREGATE(ZVCurrencyTxBase, ZVSecurityTxBase, NONE, NullSucceeds);

  ZV_CHILD(CURRENCY, Currency, ZVCurrency);
  ZV_CHILD(ORIGCURRENCY, OrigCurrency, ZVCurrency);
};
