/*
 * Defines the investment activity aggregates, and creates the INVTRAN view of a bank transaction
 * on demand.
 */
#include <zvofx/msgsets/investment/activity.h>

#include <zvofx/framework/define.h>

#include <utility>

ZV_DEFINE_BASE(IncomeBase);
ZV_DEFINE(Income);
ZV_DEFINE(Reinvest);
ZV_DEFINE_BASE(CashTxBase);
ZV_DEFINE(InvExpense);
ZV_DEFINE(RetOfCap);
ZV_DEFINE(MarginInterest);
ZV_DEFINE(JrnlFund);
ZV_DEFINE(JrnlSec);
ZV_DEFINE(ClosureOpt);
ZV_DEFINE(Split);
ZV_DEFINE(Transfer);
ZV_DEFINE(InvBankTran);

ZVInvTran* ZVInvBankTran::GetInvTran() {
  if (!m_view && WasParsed()) m_view.reset(*this, zvofx::Link<ZVInvTran>::Create());
  // The const overload has to be named through std::as_const, since a plain call would recurse
  // into this one.
  return std::as_const(*this).GetInvTran();
}
