/*
 * Defines the 401(k) balance and period summary aggregates; the two bases, whose tag is NONE, go
 * through ZV_DEFINE_BASE.
 */
#include <zvofx/msgsets/investment/retirement_amounts.h>

#include <zvofx/framework/define.h>

ZV_DEFINE_BASE(Inv401kAmountsBase);
ZV_DEFINE(Inv401kBal);
ZV_DEFINE(Contributions);
ZV_DEFINE(Withdrawals);
ZV_DEFINE(Earnings);
ZV_DEFINE_BASE(Inv401kPeriodBase);
ZV_DEFINE(YearToDate);
ZV_DEFINE(InceptToDate);
ZV_DEFINE(PeriodToDate);
ZV_DEFINE(Inv401kSummary);
