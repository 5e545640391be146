#pragma once

#include <zvofx/core/conversion/checkfree_enumerations.h>
#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/banking/payee.h>
#include <zvofx/msgsets/signon/account.h>

/// EXTBANKACCTTO: the bank that keeps a payee's account.
class ZVExtBankAcctTo : public ZVDataObj {
  ZV_AGGREGATE(ZVExtBankAcctTo, ZVDataObj, EXTBANKACCTTO, Version2);

  ZV_TEXT(BANKNAME, BankName, 32);
  ZV_TEXT(BANKBRANCH, BankBranch, 32);
  ZV_TEXT(BANKCITY, BankCity, 32);
  ZV_TEXT(BANKPOSTALCODE, BankPostalCode, 11);
  /// The number of a Swiss postal account.
  ZV_TEXT(CHE_PTTACCTID, ChePTTAcctId, 9);
};

/// BANKACCTTO in bill payment: the payee's account, which is always at a bank and never at a broker.
class ZVPaymentBankAcctTo : public ZVBankAccount {
  ZV_AGGREGATE(ZVPaymentBankAcctTo, ZVBankAccount, BANKACCTTO, OwnTable);

  ZV_ENTRY(BANKID);
  ZV_ENTRY(BRANCHID);
  ZV_ENTRY(ACCTID, Required);
  ZV_ENTRY(ACCTTYPE, Version1, Required);
  ZV_ENTRY(ACCTTYPE2, Version2, Required);
  ZV_ENTRY(ACCTKEY);
  ZV_CHILD(EXTBANKACCTTO, ExtBankAcctTo, ZVExtBankAcctTo, Version2);
  ZV_EXACTLY_ONE(BANKID);
  ZV_THEN_MISSING(BANKID);
  ZV_DEEP_COPY_TO(static);
};

/// EXTDPAYEE: what the server knows of a payee, above all how many days a payment takes.
class ZVExtendedPayee : public ZVDataObj {
  ZV_AGGREGATE(ZVExtendedPayee, ZVDataObj, EXTDPAYEE);

  ZV_TEXT(PAYEEID, PayeeId, 12, Version1, AsPayeeID);
  ZV_TEXT(PAYEEID2, PayeeId2, 36, Version2);
  /// Whether the identifier holds for all users or only for this one.
  ZV_ELEMENT(IDSCOPE, IdScope, ZVPayeeIDScope);
  ZV_TEXT(NAME, Name, 32);
  ZV_ELEMENT(VELK_DAYSWITH, VelkDaysWith, std::int16_t);
  ZV_ELEMENT(DAYSTOPAY, DaysToPay, std::int16_t, Required);
  ZV_TEXT(CKFR_MERCHANTID, CkfrMerchantId, 32);
  ZV_ELEMENT(CKFR_PRESSVCSTATUS, CkfrPresSvcStatus, ZVCkfrPresSvcStatusType);
  ZV_FLAG(CKFR_PRESSVCIND, CkfrPresSvcInd);
  ZV_WRITE_ORDER(PAYEEID, PAYEEID2, IDSCOPE, NAME, DAYSTOPAY, VELK_DAYSWITH, CKFR_MERCHANTID, CKFR_PRESSVCSTATUS,
                 CKFR_PRESSVCIND);
  ZV_DEEP_COPY_TO(virtual);
};

/// The base of the bodies that add or change an entry of the user's payee list.
class ZVPayeeBase : public ZVTransBase {
  ZV_AGGREGATE(ZVPayeeBase, ZVTransBase, PAYEERQ, Unlisted);

  ZV_CHILD(PAYEE, Payee, ZVPayee);
  ZV_ALTERNATIVE(PAYEE2, Payee2, ZVPayee2, Payee);
  ZV_CHILD(BANKACCTTO, BankAcctTo, ZVPaymentBankAcctTo);
  /// The user's account numbers with the payee.
  ZV_TEXT_LIST(PAYACCT, PayAcct, 32);

 protected:
  int CountPayees() const { return CountPresent({ZVTAG_PAYEE, ZVTAG_PAYEE2}); }
};

/// PAYEERQ: adds a payee. It is named by an identifier and nothing else, or by either a merchant identifier or its name
/// and address.
class ZVPayeeRq : public ZVPayeeBase {
  ZV_AGGREGATE(ZVPayeeRq, ZVPayeeBase, PAYEERQ);

  ZV_ENTRY(PAYEE, Version1);
  ZV_ENTRY(PAYEE2, Version2);
  ZV_ENTRY(BANKACCTTO);
  ZV_TEXT(PAYEEID, PayeeId, 12, Version1, AsPayeeID);
  ZV_TEXT(PAYEEID2, PayeeId2, 36, Version2);
  ZV_ENTRY(PAYACCT);
  ZV_TEXT(CKFR_MERCHANTID, CkfrMerchantId, 32, Version2);
  ZV_TEXT(CKFR_REMITZIPPLUSFOUR, CkfrZipPlusFour, 11, Version2);
  ZV_TEXT(CKFR_CATEGORY, CkfrCategory, 40);
  ZV_WRITE_ORDER(PAYEEID, PAYEEID2, CKFR_MERCHANTID, PAYEE, BANKACCTTO, PAYACCT, CKFR_REMITZIPPLUSFOUR, CKFR_CATEGORY);
  ZV_THEN_MISSING(PAYEEID, PAYEEID2, PAYEE, PAYEE2, CKFR_MERCHANTID);

  ZVFlag AllRequiredPresent() override;
};

/// PAYEEMODRQ: changes an entry of the payee list. With a bank account, it needs the payee too.
class ZVPayeeModifyRq : public ZVPayeeBase {
  ZV_AGGREGATE(ZVPayeeModifyRq, ZVPayeeBase, PAYEEMODRQ);

  ZV_ENTRY(PAYEE, Version1);
  ZV_ENTRY(PAYEE2, Version2);
  ZV_ENTRY(BANKACCTTO);
  ZV_TEXT(PAYEELSTID, PayeeListId, 12, Version1, Required, AsPayeeID);
  ZV_TEXT(PAYEELSTID2, PayeeListId2, 36, Version2, Required);
  ZV_ENTRY(PAYACCT);
  ZV_WRITE_ORDER(PAYEELSTID, PAYEELSTID2, PAYEE, BANKACCTTO, PAYACCT);

  ZVFlag AllRequiredPresent() override;
};

/// The base of the responses that give an entry of the payee list. With a bank account, they need the payee too.
class ZVPayeeRsBase : public ZVPayeeBase {
  ZV_AGGREGATE(ZVPayeeRsBase, ZVPayeeBase, NONE);

  ZV_ENTRY(PAYEE, Version1);
  ZV_ENTRY(PAYEE2, Version2);
  ZV_ENTRY(BANKACCTTO);
  ZV_CHILD(EXTDPAYEE, ExtendedPayee, ZVExtendedPayee);
  ZV_TEXT(PAYEELSTID, PayeeListId, 12, Version1, Required, AsPayeeID);
  ZV_TEXT(PAYEELSTID2, PayeeListId2, 36, Version2, Required);
  ZV_ENTRY(PAYACCT);
};

/// PAYEERS: the entry that was added.
class ZVPayeeRs : public ZVPayeeRsBase {
  ZV_AGGREGATE(ZVPayeeRs, ZVPayeeRsBase, PAYEERS);

  ZV_TEXT(CKFR_CATEGORY, CkfrCategory, 40, Version2);
  ZV_WRITE_ORDER(PAYEELSTID, PAYEELSTID2, CKFR_CATEGORY, PAYEE, BANKACCTTO, EXTDPAYEE, PAYACCT);

  ZVFlag AllRequiredPresent() override;
};

/// PAYEEMODRS: the entry as it was changed.
class ZVPayeeModifyRs : public ZVPayeeRsBase {
  ZV_AGGREGATE(ZVPayeeModifyRs, ZVPayeeRsBase, PAYEEMODRS);

  ZV_WRITE_ORDER(PAYEELSTID, PAYEELSTID2, PAYEE, BANKACCTTO, PAYACCT, EXTDPAYEE);

  ZVFlag AllRequiredPresent() override;
};

/// The base of the bodies that delete an entry of the payee list.
class ZVPayeeDeleteBase : public ZVTransBase {
  ZV_AGGREGATE(ZVPayeeDeleteBase, ZVTransBase, NONE);

  ZV_TEXT(PAYEELSTID, PayeeListId, 12, Version1, Required, AsPayeeID);
  ZV_TEXT(PAYEELSTID2, PayeeListId2, 36, Version2, Required);
};

/// PAYEEDELRQ: deletes an entry of the payee list.
class ZVPayeeDeleteRq : public ZVPayeeDeleteBase {
  ZV_AGGREGATE(ZVPayeeDeleteRq, ZVPayeeDeleteBase, PAYEEDELRQ);
};

/// PAYEEDELRS: the entry that was deleted.
class ZVPayeeDeleteRs : public ZVPayeeDeleteBase {
  ZV_AGGREGATE(ZVPayeeDeleteRs, ZVPayeeDeleteBase, PAYEEDELRS);
};
