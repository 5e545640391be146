#pragma once

#include <zvofx/framework/fields.h>

/// The base of the aggregates that identify an account. Each of them serves a FROM and a TO tag, and starts with the
/// FROM tag.
class ZVAccount : public ZVDataObj {
  ZV_AGGREGATE(ZVAccount, ZVDataObj, NONE, Unlisted);

  ZV_TEXT(ACCTID, AccountID, 22);
  ZV_DEEP_COPY_TO(static);

  /// A new account for a FROM tag, a TO tag, or either. Null for any other tag.
  static ZVAccount* NewAcctFrom(ZVTagID tag);
  static ZVAccount* NewAcctTo(ZVTagID tag);
  static ZVAccount* NewAcct(ZVTagID tag);
};

/// The base of bank and credit-card accounts.
class ZVBankOrCCAccount : public ZVAccount {
  ZV_AGGREGATE(ZVBankOrCCAccount, ZVAccount, NONE, Unlisted);

  ZV_TEXT(ACCTKEY, AccountKey, 22);
  ZV_DEEP_COPY_TO(static);

  /// As those of ZVAccount, for bank and credit-card tags only.
  static ZVBankOrCCAccount* NewAcctFrom(ZVTagID tag);
  static ZVBankOrCCAccount* NewAcctTo(ZVTagID tag);
  static ZVBankOrCCAccount* NewAcct(ZVTagID tag);
};

/// BANKACCTFROM, BANKACCTTO: an account at a bank, or a cash account at a broker.
class ZVBankAccount : public ZVBankOrCCAccount {
  ZV_AGGREGATE(ZVBankAccount, ZVBankOrCCAccount, BANKACCTFROM, SeveralTags);

  /// The routing number.
  ZV_TEXT(BANKID, BankID, 9);
  ZV_TEXT(BROKERID, BrokerID, 22);
  ZV_TEXT(BRANCHID, BranchID, 22);
  ZV_ENTRY(ACCTID, Required);
  ZV_ELEMENT(ACCTTYPE, AccountType, ZVBankAccountType, Version1, Required);
  ZV_ELEMENT(ACCTTYPE2, AccountType2, ZVBankAccountType2, Version2, Required);
  ZV_ENTRY(ACCTKEY);
  ZV_EXACTLY_ONE(BANKID, BROKERID);
  ZV_THEN_MISSING(BANKID);
  ZV_DEEP_COPY_TO(static);
};

/// CCACCTFROM, CCACCTTO: a credit-card account.
class ZVCCAccount : public ZVBankOrCCAccount {
  ZV_AGGREGATE(ZVCCAccount, ZVBankOrCCAccount, CCACCTFROM, SeveralTags);

  ZV_ENTRY(ACCTID, Required);
  ZV_ENTRY(ACCTKEY);
  ZV_DEEP_COPY_TO(static);
};

/// INVACCTFROM, INVACCTTO: a brokerage account.
class ZVInvAcctFrom : public ZVAccount {
  ZV_AGGREGATE(ZVInvAcctFrom, ZVAccount, INVACCTFROM, SeveralTags);

  ZV_TEXT(BROKERID, BrokerID, 22, Required);
  ZV_ENTRY(ACCTID, Required);
  ZV_FLAG(VELK_CANWRITECHECKS, VelkCanWriteChecks);
  ZV_FLAG(VELK_SINGLEMF, VelkSingleMF);
  ZV_FLAG(VELK_NOINVBANKTRANS, VelkNoInvBankTrans);
  ZV_DEEP_COPY_TO(static);
};

/// PRESNAMEADDRESS: the name and address under which a biller keeps an account.
class ZVPresNameAddress : public ZVDataObj {
  ZV_AGGREGATE(ZVPresNameAddress, ZVDataObj, PRESNAMEADDRESS);

  ZV_TEXT(NAMEACCTHELD, NameAcctHeld, 96);
  ZV_TEXT(BUSNAMEACCTHELD, BusNameAcctHeld, 96);
  ZV_TEXT(ADDR1, Addr1, 32);
  ZV_TEXT(ADDR2, Addr2, 32);
  ZV_TEXT(ADDR3, Addr3, 32);
  ZV_TEXT(CITY, City, 32);
  ZV_TEXT(STATE, State, 5);
  ZV_TEXT(POSTALCODE, PostalCode, 11);
  ZV_TEXT(COUNTRY, Country, 3);
  ZV_TEXT(DAYPHONE, DayPhone, 32);
  ZV_TEXT(EVEPHONE, EvePhone, 32);
};

/// PRESACCTFROM, PRESACCTTO: a customer's account at a biller.
class ZVPresAcct : public ZVAccount {
  ZV_AGGREGATE(ZVPresAcct, ZVAccount, PRESACCTFROM, SeveralTags);

  ZV_CHILD(PRESNAMEADDRESS, PresNameAddress, ZVPresNameAddress, NullSucceeds);
  ZV_TEXT(BILLPUB, BillPub, 32, Required);
  ZV_TEXT(BILLERID, BillerId, 32, Required);
  ZV_TEXT(BILLERNAME, BillerName, 32);
  /// The same text as GetAccountID, which here has up to 32 characters.
  ZV_TEXT_ALIAS(ACCTID, AcctId, AccountID, Required);
  ZV_TEXT(USERID, UserId, 32);
  ZV_TEXT(SPNAME, SpName, 32);
  ZV_TEXT(PAYEEID2, PayeeId2, 12);
  ZV_TEXT(PAYEELSTID2, PayeeLstId2, 12);
  ZV_WRITE_ORDER(BILLPUB, BILLERID, BILLERNAME, ACCTID, PRESNAMEADDRESS, USERID, SPNAME, PAYEEID2, PAYEELSTID2);

 private:
  void Initialize() { m_AccountID.SetSpecLength(32); }
};
