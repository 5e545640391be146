#include <zvofx/msgsets/billpay/payee_list.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(ExtBankAcctTo);
ZV_DEFINE(PaymentBankAcctTo);
ZV_DEFINE(ExtendedPayee);
ZV_DEFINE_BASE(PayeeBase);
ZV_DEFINE(PayeeRq);
ZV_DEFINE(PayeeModifyRq);
ZV_DEFINE_BASE(PayeeRsBase);
ZV_DEFINE(PayeeRs);
ZV_DEFINE(PayeeModifyRs);
ZV_DEFINE_BASE(PayeeDeleteBase);
ZV_DEFINE(PayeeDeleteRq);
ZV_DEFINE(PayeeDeleteRs);

ZVFlag ZVPayeeRq::AllRequiredPresent() {
  if (!ZVDataObj::AllRequiredPresent()) return 0;
  const bool hasPayee = CountPayees() > 0;
  if (CountPresent({ZVTAG_PAYEEID, ZVTAG_PAYEEID2}) > 0) return !hasPayee && !IsPresent(ZVTAG_BANKACCTTO);
  return hasPayee != IsPresent(ZVTAG_CKFR_MERCHANTID);
}

ZVFlag ZVPayeeModifyRq::AllRequiredPresent() {
  return ZVDataObj::AllRequiredPresent() && (!IsPresent(ZVTAG_BANKACCTTO) || CountPayees() == 1);
}

ZVFlag ZVPayeeRs::AllRequiredPresent() {
  return ZVDataObj::AllRequiredPresent() && (!IsPresent(ZVTAG_BANKACCTTO) || CountPayees() == 1);
}

ZVFlag ZVPayeeModifyRs::AllRequiredPresent() {
  return ZVDataObj::AllRequiredPresent() && (!IsPresent(ZVTAG_BANKACCTTO) || CountPayees() > 0);
}
