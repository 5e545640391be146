#pragma once

#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/signon/account.h>

/// The base of the aggregates that tell the state of one service on one account. Each of them gives the account that it
/// is handed the FROM tag.
class ZVAccountInfoBase : public ZVDataObj {
  ZV_AGGREGATE(ZVAccountInfoBase, ZVDataObj, NONE);

  ZV_ELEMENT(SVCSTATUS, ServiceStatus, ZVServiceStatus, Version1, Required);
  ZV_ELEMENT(SVCSTATUS2, ServiceStatus2, ZVServiceStatus2, Version2, Required);
  ZV_TEXT(REASON, Reason, 255, Version2);
};

/// The base of the information on bank and credit-card accounts.
class ZVBankOrCCAccountInfo : public ZVAccountInfoBase {
  ZV_AGGREGATE(ZVBankOrCCAccountInfo, ZVAccountInfoBase, NONE, Unlisted);

  ZV_FLAG(SUPTXDL, SupportTransDownload);
  ZV_FLAG(XFERSRC, XferSource);
  ZV_FLAG(XFERDEST, XferDestination);
};

/// BANKACCTINFO: what can be done with a bank account.
class ZVBankAccountInfo : public ZVBankOrCCAccountInfo {
  ZV_AGGREGATE(ZVBankAccountInfo, ZVBankOrCCAccountInfo, BANKACCTINFO, OwnTable);

  ZV_CHILD(BANKACCTFROM, BankAccountFrom, ZVBankAccount, Required, NullSucceeds);
  ZV_ENTRY(SUPTXDL, Required);
  ZV_ENTRY(XFERSRC, Required);
  ZV_ENTRY(XFERDEST, Required);
  ZV_ENTRY(SVCSTATUS, Version1, Required);
  ZV_ENTRY(SVCSTATUS2, Version2, Required);
  ZV_ENTRY(REASON, Version2);
};

/// CCACCTINFO: what can be done with a credit-card account.
class ZVCCAccountInfo : public ZVBankOrCCAccountInfo {
  ZV_AGGREGATE(ZVCCAccountInfo, ZVBankOrCCAccountInfo, CCACCTINFO, OwnTable);

  ZV_CHILD(CCACCTFROM, CCAccountFrom, ZVCCAccount, Required, NullSucceeds);
  ZV_ENTRY(SUPTXDL, Required);
  ZV_ENTRY(XFERSRC, Required);
  ZV_ENTRY(XFERDEST, Required);
  ZV_ENTRY(SVCSTATUS, Version1, Required);
  ZV_ENTRY(SVCSTATUS2, Version2, Required);
  ZV_ENTRY(REASON, Version2);
};

/// INVACCTINFO: the kind of a brokerage account, and what can be done with it.
class ZVInvAcctInfo : public ZVAccountInfoBase {
  ZV_AGGREGATE(ZVInvAcctInfo, ZVAccountInfoBase, INVACCTINFO, OwnTable);

  ZV_CHILD(INVACCTFROM, InvAcctFrom, ZVInvAcctFrom, Required, NullSucceeds);
  ZV_ELEMENT(USPRODUCTTYPE, USProductType, ZVUSProductType, Required);
  /// Whether checks can be written on the account.
  ZV_FLAG(CHECKING, Checking, Required);
  ZV_ENTRY(SVCSTATUS, Version1, Required);
  ZV_ENTRY(SVCSTATUS2, Version2, Required);
  ZV_ENTRY(REASON, Version2);
  ZV_ELEMENT(INVACCTTYPE, InvAcctType, ZVInvAcctType);
  ZV_TEXT(OPTIONLEVEL, OptionLevel, 40);
};

/// BPACCTINFO: a bank account from which bills can be paid.
class ZVBillPayAccountInfo : public ZVAccountInfoBase {
  ZV_AGGREGATE(ZVBillPayAccountInfo, ZVAccountInfoBase, BPACCTINFO, OwnTable);

  ZV_CHILD(BANKACCTFROM, BankAccountFrom, ZVBankAccount, Required, NullSucceeds);
  ZV_ENTRY(SVCSTATUS, Version1, Required);
  ZV_ENTRY(SVCSTATUS2, Version2, Required);
  ZV_ENTRY(REASON, Version2);
};

/// PRESACCTINFO: an account at a biller, whose bills can be presented.
class ZVPresAcctInfo : public ZVAccountInfoBase {
  ZV_AGGREGATE(ZVPresAcctInfo, ZVAccountInfoBase, PRESACCTINFO, OwnTable);

  ZV_CHILD(PRESACCTFROM, PresAcctFrom, ZVPresAcct, Required, NullSucceeds);
  ZV_ENTRY(SVCSTATUS, Version1, Required);
  ZV_ENTRY(SVCSTATUS2, Version2, Required);
  ZV_ENTRY(REASON, Version2);
};

/// ACCTINFO: one of a user's accounts, with the services that it has or can have.
class ZVAccountInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVAccountInfo, ZVDataObj, ACCTINFO);

  ZV_TEXT(DESC, Description, 80);
  ZV_TEXT(PHONE, Phone, 32);
  ZV_MIXED_LIST(AccountInfoBase, ZVAccountInfoBase);
  ZV_KIND(BANKACCTINFO, AccountInfoBase, ZVBankAccountInfo, Unwritten);
  ZV_KIND(CCACCTINFO, AccountInfoBase, ZVCCAccountInfo, Unwritten);
  ZV_KIND(BPACCTINFO, AccountInfoBase, ZVBillPayAccountInfo, Unwritten);
  ZV_KIND(PRESACCTINFO, AccountInfoBase, ZVPresAcctInfo, Unwritten);
  ZV_KIND(INVACCTINFO, AccountInfoBase, ZVInvAcctInfo, Unwritten);

  /// A new object for one of the five tags above, which the caller owns. Null for any other tag.
  static ZVAccountInfoBase* NewAcctInfoBase(ZVTagID tag);
  /// Writes every service, in the order of the list.
  ZVBuildStatus Build(ZVBuilder* builder) const override;
};

/// ACCTINFORQ: asks for the user's accounts, unless they are unchanged since the given time.
class ZVAccountInfoRq : public ZVTransBase {
  ZV_AGGREGATE(ZVAccountInfoRq, ZVTransBase, ACCTINFORQ);

  ZV_ELEMENT(DTACCTUP, DateTimeAccountUp, ZVDateTime, Required);
  ZV_WORD_LIST(SVC2, Service2, ZVService2, Version2);
  ZV_FLAG(CKFR_INFORMSPONSOR, CkfrInformSponsor);
};

/// ACCTINFORS: the user's accounts, and when they last changed.
class ZVAccountInfoRs : public ZVTransBase {
  ZV_AGGREGATE(ZVAccountInfoRs, ZVTransBase, ACCTINFORS);

  ZV_LIST(ACCTINFO, AccountInfo, ZVAccountInfo, WrittenWhole);
  ZV_ELEMENT(DTACCTUP, DateTimeAccountUp, ZVDateTime, Required);
  /// Stored, but never marked, read or written.
  ZV_FLAG(CKFR_BILLINGACCT, CkfrBillingAcct, Unlisted, Unwritten);
  ZV_WRITE_ORDER(DTACCTUP, ACCTINFO);

  /// Always null: a response never holds such an account.
  ZVCkfrExtBankAcctTo* GetCkfrExtBankAcctTo() const { return nullptr; }
};
