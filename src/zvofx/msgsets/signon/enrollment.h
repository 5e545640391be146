#pragma once

#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/signon/account.h>

/// ENROLLRQ: a customer asks for online access, and says who they are.
class ZVEnrollRq : public ZVTransBase {
  ZV_AGGREGATE(ZVEnrollRq, ZVTransBase, ENROLLRQ);

  ZV_SLOT(AccountFrom, ZVAccount, NullSucceeds);
  ZV_KIND(BANKACCTFROM, AccountFrom, ZVBankAccount);
  ZV_KIND(INVACCTFROM, AccountFrom, ZVInvAcctFrom);
  ZV_KIND(CCACCTFROM, AccountFrom, ZVCCAccount);
  ZV_KIND(PRESACCTFROM, AccountFrom, ZVPresAcct);
  ZV_TEXT(FIRSTNAME, FirstName, 32, Required);
  ZV_TEXT(MIDDLENAME, MiddleName, 32, Required);
  ZV_TEXT(LASTNAME, LastName, 32, Required);
  ZV_TEXT(ADDR1, Address1, 32, Required);
  ZV_TEXT(ADDR2, Address2, 32);
  ZV_TEXT(ADDR3, Address3, 32);
  ZV_TEXT(CITY, City, 32, Required);
  ZV_TEXT(STATE, State, 5, Required);
  ZV_TEXT(POSTALCODE, PostalCode, 11, Required);
  ZV_TEXT(COUNTRY, Country, 3, Required);
  ZV_TEXT(DAYPHONE, DayPhone, 32, Required);
  ZV_TEXT(EVEPHONE, EveningPhone, 32, Required);
  ZV_TEXT(EMAIL, EMail, 80, Required);
  /// The one that the customer would like to have.
  ZV_TEXT(USERID, UserID, 32);
  ZV_TEXT(TAXID, TaxID, 32, Required);
  ZV_TEXT(SECURITYNAME, SecurityName, 32, Required);
  ZV_ELEMENT(DATEBIRTH, DateOfBirth, ZVDateTime, Required);
  ZV_WRITE_ORDER(FIRSTNAME, MIDDLENAME, LASTNAME, ADDR1, ADDR2, ADDR3, CITY, STATE, POSTALCODE, COUNTRY, DAYPHONE,
                 EVEPHONE, EMAIL, USERID, TAXID, SECURITYNAME, DATEBIRTH, BANKACCTFROM);
};

/// ENROLLRS: the credentials for a first sign-on, where the institution gives them out this way.
class ZVEnrollRs : public ZVTransBase {
  ZV_AGGREGATE(ZVEnrollRs, ZVTransBase, ENROLLRS);

  ZV_TEXT(TEMPPASS, TempPassword, 32);
  ZV_TEXT(USERID, UserID, 32);
  ZV_ELEMENT(DTEXPIRE, TempPasswordExpire, ZVDateTime);
};

/// The base of the request and the response that change a user's personal details.
class ZVChangeUserInfoBase : public ZVTransBase {
  ZV_AGGREGATE(ZVChangeUserInfoBase, ZVTransBase, NONE);

  ZV_TEXT(USERID, UserId, 32, Version2);
  ZV_TEXT(FIRSTNAME, FirstName, 32);
  ZV_TEXT(MIDDLENAME, MiddleName, 32);
  ZV_TEXT(LASTNAME, LastName, 32);
  ZV_TEXT(ADDR1, Address1, 32);
  ZV_TEXT(ADDR2, Address2, 32);
  ZV_TEXT(ADDR3, Address3, 32);
  ZV_TEXT(CITY, City, 32);
  ZV_TEXT(STATE, State, 5);
  ZV_TEXT(POSTALCODE, PostalCode, 11);
  ZV_TEXT(COUNTRY, Country, 3);
  ZV_TEXT(DAYPHONE, DayPhone, 32);
  ZV_TEXT(EVEPHONE, EveningPhone, 32);
  ZV_TEXT(EMAIL, EMail, 80);
};

/// CHGUSERINFORQ: the personal details that are to change.
class ZVChangeUserInfoRq : public ZVChangeUserInfoBase {
  ZV_AGGREGATE(ZVChangeUserInfoRq, ZVChangeUserInfoBase, CHGUSERINFORQ);
};

/// CHGUSERINFORS: the personal details that have changed, and when.
class ZVChangeUserInfoRs : public ZVChangeUserInfoBase {
  ZV_AGGREGATE(ZVChangeUserInfoRs, ZVChangeUserInfoBase, CHGUSERINFORS);

  ZV_ELEMENT(DTINFOCHG, DateTimeInfoChange, ZVDateTime, Required);
};
