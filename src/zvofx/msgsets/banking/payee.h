#pragma once

#include <zvofx/framework/fields.h>

/// PAYEE: the name and address of the party that is paid.
class ZVPayee : public ZVDataObj {
  ZV_AGGREGATE(ZVPayee, ZVDataObj, PAYEE);

  ZV_TEXT(NAME, Name, 32, Required);
  ZV_TEXT(CKFR_NICKNAME, CkfrNickName, 32, Version2);
  ZV_TEXT(ADDR1, Address1, 32, Required);
  ZV_TEXT(ADDR2, Address2, 32);
  ZV_TEXT(ADDR3, Address3, 32);
  ZV_TEXT(CITY, City, 32, Required);
  ZV_TEXT(STATE, State, 5, Required);
  ZV_TEXT(POSTALCODE, PostalCode, 11, Required);
  ZV_TEXT(COUNTRY, Country, 3);
  ZV_TEXT(PHONE, Phone, 32, Required);
  ZV_DEEP_COPY_TO(virtual);
};

/// PAYEE2: the payee of version 2, which needs only a name.
class ZVPayee2 : public ZVPayee {
  ZV_AGGREGATE(ZVPayee2, ZVPayee, PAYEE2, Version2);

  ZV_ENTRY(NAME, Required);
  ZV_ENTRY(ADDR1);
  ZV_ENTRY(ADDR2);
  ZV_ENTRY(ADDR3);
  ZV_ENTRY(CITY);
  ZV_ENTRY(STATE);
  ZV_ENTRY(POSTALCODE);
  ZV_ENTRY(COUNTRY);
  ZV_ENTRY(PHONE);
};
