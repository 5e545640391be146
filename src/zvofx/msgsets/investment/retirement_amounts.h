#pragma once

#include <zvofx/msgsets/investment/balance.h>

/// The base of the aggregates that break a sum in a 401(k) account down by the source of the money.
class ZVInv401kAmountsBase : public ZVDataObj {
  ZV_AGGREGATE(ZVInv401kAmountsBase, ZVDataObj, NONE);

  ZV_ELEMENT(PRETAX, PreTax, ZVPrecisionInteger);
  ZV_ELEMENT(AFTERTAX, AfterTax, ZVPrecisionInteger);
  ZV_ELEMENT(MATCH, Match, ZVPrecisionInteger);
  ZV_ELEMENT(PROFITSHARING, ProfitSharing, ZVPrecisionInteger);
  ZV_ELEMENT(ROLLOVER, Rollover, ZVPrecisionInteger);
  ZV_ELEMENT(OTHERVEST, OtherVest, ZVPrecisionInteger);
  ZV_ELEMENT(OTHERNONVEST, OtherNonVest, ZVPrecisionInteger);
  ZV_ELEMENT(TOTAL, Total, ZVPrecisionInteger, Required);
};

/// INV401KBAL: the balances of a 401(k) account.
class ZVInv401kBal : public ZVInv401kAmountsBase {
  ZV_AGGREGATE(ZVInv401kBal, ZVInv401kAmountsBase, INV401KBAL, OwnTable);

  ZV_CHILD(BALLIST, BalList, ZVBalList, NullSucceeds);
  ZV_ELEMENT(CASHBAL, CashBal, ZVPrecisionInteger);
  ZV_ENTRY(PRETAX);
  ZV_ENTRY(AFTERTAX);
  ZV_ENTRY(MATCH);
  ZV_ENTRY(PROFITSHARING);
  ZV_ENTRY(ROLLOVER);
  ZV_ENTRY(OTHERVEST);
  ZV_ENTRY(OTHERNONVEST);
  ZV_ENTRY(TOTAL, Required);
  ZV_WRITE_ORDER(CASHBAL, PRETAX, AFTERTAX, MATCH, PROFITSHARING, ROLLOVER, OTHERVEST, OTHERNONVEST, TOTAL, BALLIST);
};

/// CONTRIBUTIONS: what was paid in during a period.
class ZVContributions : public ZVInv401kAmountsBase {
  ZV_AGGREGATE(ZVContributions, ZVInv401kAmountsBase, CONTRIBUTIONS);
};

/// WITHDRAWALS: what was taken out during a period.
class ZVWithdrawals : public ZVInv401kAmountsBase {
  ZV_AGGREGATE(ZVWithdrawals, ZVInv401kAmountsBase, WITHDRAWALS);
};

/// EARNINGS: what was earned during a period.
class ZVEarnings : public ZVInv401kAmountsBase {
  ZV_AGGREGATE(ZVEarnings, ZVInv401kAmountsBase, EARNINGS);
};

/// The base of the three periods of a summary.
class ZVInv401kPeriodBase : public ZVDataObj {
  ZV_AGGREGATE(ZVInv401kPeriodBase, ZVDataObj, NONE, NullSucceeds);

  ZV_CHILD(CONTRIBUTIONS, Contributions, ZVContributions);
  ZV_CHILD(WITHDRAWALS, Withdrawals, ZVWithdrawals);
  ZV_CHILD(EARNINGS, Earnings, ZVEarnings);
  ZV_ELEMENT(DTSTART, DtStart, ZVDateTime, Required);
  ZV_ELEMENT(DTEND, DtEnd, ZVDateTime, Required);
  ZV_WRITE_ORDER(DTSTART, DTEND, CONTRIBUTIONS, WITHDRAWALS, EARNINGS);
};

/// YEARTODATE: the year so far.
class ZVYearToDate : public ZVInv401kPeriodBase {
  ZV_AGGREGATE(ZVYearToDate, ZVInv401kPeriodBase, YEARTODATE);
};

/// INCEPTTODATE: the time since the account was opened.
class ZVInceptToDate : public ZVInv401kPeriodBase {
  ZV_AGGREGATE(ZVInceptToDate, ZVInv401kPeriodBase, INCEPTTODATE);
};

/// PERIODTODATE: a further reporting period.
class ZVPeriodToDate : public ZVInv401kPeriodBase {
  ZV_AGGREGATE(ZVPeriodToDate, ZVInv401kPeriodBase, PERIODTODATE);
};

/// INV401KSUMMARY: the money that went into, came out of and was earned in a 401(k) account.
class ZVInv401kSummary : public ZVDataObj {
  ZV_AGGREGATE(ZVInv401kSummary, ZVDataObj, INV401KSUMMARY, NullSucceeds);

  ZV_CHILD(YEARTODATE, YearToDate, ZVYearToDate, Required);
  ZV_CHILD(INCEPTTODATE, InceptToDate, ZVInceptToDate);
  ZV_CHILD(PERIODTODATE, PeriodToDate, ZVPeriodToDate);
};
