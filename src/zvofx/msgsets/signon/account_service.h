#pragma once

#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/signon/account.h>

/// SVCADD, SVCCHG, SVCDEL: adds a service to the TO account, moves it there from the FROM account, or takes it off the
/// FROM account. A host chooses with SetType, before it sets an account; each account takes the TO or FROM tag of its
/// kind.
class ZVAction : public ZVDataObj {
  ZV_AGGREGATE(ZVAction, ZVDataObj, NONE);

  ZV_CUSTOM_SLOT(AccountTo);
  ZV_CUSTOM_SLOT(AccountFrom);
  ZV_KIND(BANKACCTTO, AccountTo, ZVBankAccount);
  ZV_KIND(BANKACCTFROM, AccountFrom, ZVBankAccount);
  ZV_KIND(CCACCTTO, AccountTo, ZVCCAccount);
  ZV_KIND(CCACCTFROM, AccountFrom, ZVCCAccount);
  ZV_KIND(INVACCTTO, AccountTo, ZVInvAcctFrom);
  ZV_KIND(INVACCTFROM, AccountFrom, ZVInvAcctFrom);
  ZV_KIND(PRESACCTTO, AccountTo, ZVPresAcct);
  ZV_KIND(PRESACCTFROM, AccountFrom, ZVPresAcct);
  ZV_TEXT(PREAUTHTOKEN, PreauthToken, 32, Version2);

  /// Both answer 0 for an account that this kind of action has no use for, and leave it to the caller.
  ZVFlag SetAccountTo(ZVAccount* account);
  ZVFlag SetAccountFrom(ZVAccount* account);
  ZVAccount* GetAccountTo() const { return zvofx::Link<ZVAccount>::Down(m_AccountTo.get()); }
  ZVAccount* GetAccountFrom() const { return zvofx::Link<ZVAccount>::Down(m_AccountFrom.get()); }

  ZVFlag AllRequiredPresent() override;
  /// Names every absent tag of the accounts in use, even where another tag of that account is present.
  ZVTagID GetFirstMissingRequiredTag(ZVTagID after = ZVTAG_NONE) override;
  ZVBuildStatus Build(ZVBuilder* builder) const override;
  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry) override;

 private:
  bool UsesAccountTo() const { return GetType() == ZVTAG_SVCADD || GetType() == ZVTAG_SVCCHG; }
  bool UsesAccountFrom() const { return GetType() == ZVTAG_SVCDEL || GetType() == ZVTAG_SVCCHG; }
};

/// The base of the request and the response that change the services of an account.
class ZVAccountServiceBase : public ZVTransBase {
  ZV_AGGREGATE(ZVAccountServiceBase, ZVTransBase, NONE);

  ZV_SLOT(Action, ZVAction, NullSucceeds);
  ZV_KIND(SVCADD, Action, ZVAction);
  ZV_KIND(SVCCHG, Action, ZVAction);
  ZV_KIND(SVCDEL, Action, ZVAction);
  ZV_ELEMENT(SVC, Service, ZVService, Version1, Required);
  ZV_ELEMENT(SVC2, Service2, ZVService2, Version2, Required);
  ZV_EXACTLY_ONE(SVCADD, SVCCHG, SVCDEL);
  ZV_THEN_MISSING(SVCCHG);
};

/// ACCTRQ: asks to add, move or end a service.
class ZVAccountServiceRq : public ZVAccountServiceBase {
  ZV_AGGREGATE(ZVAccountServiceRq, ZVAccountServiceBase, ACCTRQ);

  ZV_FLAG(CKFR_INFORMSPONSOR, CkfrInformSponsor, Version2);
};

/// ACCTRS: repeats the request, and tells the state of the service.
class ZVAccountServiceRs : public ZVAccountServiceBase {
  ZV_AGGREGATE(ZVAccountServiceRs, ZVAccountServiceBase, ACCTRS);

  ZV_ELEMENT(SVCSTATUS, ServiceStatus, ZVServiceStatus, Version1, Required);
  ZV_ELEMENT(SVCSTATUS2, ServiceStatus2, ZVServiceStatus2, Version2, Required);
  ZV_TEXT(REASON, Reason, 255, Version2);
};
