#pragma once

#include <zvofx/msgsets/banking/currency.h>

/// BAL: a balance or other figure that the institution names and describes itself.
class ZVBalance : public ZVDataObj {
  ZV_AGGREGATE(ZVBalance, ZVDataObj, BAL, LastSlotBeyond);

  ZV_ELEMENT(VALUE, Value, ZVPrecisionInteger, Required);
  ZV_TEXT(NAME, Name, 32, Required);
  ZV_ELEMENT(DTASOF, DateAsOf, ZVDateTime);
  /// Whether the value is money, a percentage or a plain number. The value is not checked against it.
  ZV_ELEMENT(BALTYPE, BalanceType, ZVBalType, Required);
  ZV_TEXT(DESC, Description, 80, Required);
  ZV_ENTRY(LEDGERBAL);
  ZV_ENTRY(AVAILBAL);
  ZV_ENTRY(BAL);
  ZV_CHILD(CURRENCY, Currency, ZVCurrency, NullSucceeds);
  ZV_WRITE_ORDER(NAME, DESC, BALTYPE, VALUE, DTASOF, CURRENCY);
};

/// BALLIST: the named balances of an account.
class ZVBalList : public ZVDataObj {
  ZV_AGGREGATE(ZVBalList, ZVDataObj, BALLIST);

  ZV_LIST(BAL, Balance, ZVBalance, Required);
};

/// INVBAL: the cash, margin and short balances of an investment account.
class ZVInvBal : public ZVDataObj {
  ZV_AGGREGATE(ZVInvBal, ZVDataObj, INVBAL);

  ZV_CHILD(BALLIST, BalList, ZVBalList, NullSucceeds);
  ZV_ELEMENT(AVAILCASH, AvailCash, ZVPrecisionInteger, Required);
  ZV_ELEMENT(MARGINBALANCE, MarginBalance, ZVPrecisionInteger, Required);
  ZV_ELEMENT(SHORTBALANCE, ShortBalance, ZVPrecisionInteger, Required);
  ZV_ELEMENT(BUYPOWER, BuyPower, ZVPrecisionInteger);
  ZV_WRITE_ORDER(AVAILCASH, MARGINBALANCE, SHORTBALANCE, BUYPOWER, BALLIST);
};
