#pragma once

#include <zvofx/msgsets/signon/account.h>

/// CKFR.PRESNAMEADDRESS: the name and address under which a biller keeps an account, with the name in its parts.
class ZVCkfrPresNameAddress : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrPresNameAddress, ZVDataObj, CKFR_PRESNAMEADDRESS);

  ZV_TEXT(CKFR_BUSNAMEACCTHELD, CkfrBusNameAcctHeld, 40);
  ZV_TEXT(FIRSTNAME, FirstName, 32);
  ZV_TEXT(MIDDLENAME, MiddleName, 32);
  ZV_TEXT(LASTNAME, LastName, 32);
  ZV_TEXT(ADDR1, Addr1, 32);
  ZV_TEXT(ADDR2, Addr2, 32);
  ZV_TEXT(ADDR3, Addr3, 32);
  ZV_TEXT(CITY, City, 32);
  ZV_TEXT(STATE, State, 5);
  ZV_TEXT(POSTALCODE, PostalCode, 11);
  ZV_TEXT(COUNTRY, CountryCode, 3);
  ZV_TEXT(DAYPHONE, DayPhone, 32);
  ZV_TEXT(EVEPHONE, EvePhone, 32);
  ZV_TEXT(EMAIL, Email, 100);
};

/// CKFR.AUTOPAY: an instruction to pay a biller's bills from a bank account automatically.
class ZVCkfrAutoPay : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrAutoPay, ZVDataObj, CKFR_AUTOPAY, Required);

  ZV_CHILD(BANKACCTFROM, BankAccount, ZVBankAccount);
  ZV_FLAG(CKFR_AUTOPAYALWAYS, CkfrAutoPayAlways);
  ZV_ELEMENT(TRNAMT, TrnAmt, ZVPrecisionInteger);
  ZV_WRITE_ORDER(CKFR_AUTOPAYALWAYS, TRNAMT, BANKACCTFROM);
};

/// The base of a customer's account at a biller, as the presentment service knows it. It is no ZVAccount.
class ZVCkfrPresAcctBase : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrPresAcctBase, ZVDataObj, NONE);

  ZV_CHILD(PRESNAMEADDRESS, PresNameAddress, ZVPresNameAddress);
  ZV_CHILD(CKFR_PRESNAMEADDRESS, CkfrPresNameAddress, ZVCkfrPresNameAddress);
  ZV_CHILD(CKFR_AUTOPAY, CkfrAutoPay, ZVCkfrAutoPay);
  ZV_TEXT(BILLPUB, BillPub, 32, Required);
  ZV_TEXT(BILLERID, BillerId, 32, Required);
  ZV_TEXT(CKFR_BILLERACCTID, CkfrBillerAcctId, 32);
  ZV_TEXT(CKFR_REMITACCTID, CkfrRemitAcctId, 32);
  ZV_TEXT(ACCTID, AcctId, 32);
  ZV_TEXT(USERID, UserId, 32);
  ZV_FLAG(CKFR_REMDREMAIL, CkfrRemDreMail);
  ZV_TEXT(SPNAME, SpName, 32);
  ZV_TEXT(PAYEELSTID2, PayeeListId2, ZVString::kUnlimited);
  ZV_TEXT(PAYACCT, PayAcct, 32);
  ZV_WRITE_ORDER(BILLPUB, BILLERID, CKFR_BILLERACCTID, CKFR_REMITACCTID, ACCTID, PRESNAMEADDRESS, CKFR_PRESNAMEADDRESS,
                 USERID, CKFR_REMDREMAIL, SPNAME, PAYEELSTID2, PAYACCT, CKFR_AUTOPAY);
  ZV_AT_MOST_ONE(PRESNAMEADDRESS, CKFR_PRESNAMEADDRESS);
};

/// CKFR.PRESACCTTO: the account for which the presentment service confirms an order.
class ZVCkfrPresAcctTo : public ZVCkfrPresAcctBase {
  ZV_AGGREGATE(ZVCkfrPresAcctTo, ZVCkfrPresAcctBase, CKFR_PRESACCTTO);
};

/// CKFR.PRESACCTFROM: the same under another tag. No aggregate holds it, and the factory does not make it.
class ZVCkfrPresAcctFrom : public ZVCkfrPresAcctBase {
  ZV_AGGREGATE(ZVCkfrPresAcctFrom, ZVCkfrPresAcctBase, CKFR_PRESACCTFROM);
};

/// CKFR.EXTBANKACCTTO: whether a bank account is the billing account. No aggregate holds it.
class ZVCkfrExtBankAcctTo : public ZVDataObj {
  ZV_AGGREGATE(ZVCkfrExtBankAcctTo, ZVDataObj, CKFR_EXTBANKACCTTO);

  ZV_FLAG(CKFR_BILLINGACCT, CkfrBillingAcct);
};
