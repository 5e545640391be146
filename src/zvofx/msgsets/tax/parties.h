/*
 * Declares the parties named on tax forms, as aggregates that share one set of postal address
 * fields. The base class declares those fields without requiring any of them. Each party then
 * names them again with ZV_ENTRY, which is where it marks the ones that it requires, and adds its
 * own names and identifiers with ZV_TEXT. A change to a length in the base therefore reaches all
 * six parties, while a change to Required stays with one.
 */
#pragma once

#include <zvofx/framework/fields.h>

/// The postal address that every party to a tax form has.
class ZVTaxAddressBase : public ZVDataObj {
  ZV_AGGREGATE(ZVTaxAddressBase, ZVDataObj, NONE, Unlisted);

  ZV_TEXT(ADDR1, Addr1, 32);
  ZV_TEXT(ADDR2, Addr2, 32);
  ZV_TEXT(ADDR3, Addr3, 32);
  ZV_TEXT(CITY, City, 32);
  ZV_TEXT(STATE, State, 5);
  ZV_TEXT(POSTALCODE, PostalCode, 11);
};

/// PAYERADDR: who issued a form 1099.
class ZVTaxPayerAddr : public ZVTaxAddressBase {
  ZV_AGGREGATE(ZVTaxPayerAddr, ZVTaxAddressBase, PAYERADDR);

  ZV_TEXT(PAYERNAME1, PayerName1, 32, Required);
  // A payer needs a full address: first line, city, state and postal code.
  ZV_ENTRY(ADDR1, Required);
  ZV_TEXT(PAYERNAME2, PayerName2, 32);
  ZV_ENTRY(ADDR2);
  ZV_ENTRY(ADDR3);
  ZV_ENTRY(CITY, Required);
  ZV_ENTRY(STATE, Required);
  ZV_ENTRY(POSTALCODE, Required);
  ZV_TEXT(PHONE, Phone, 32);
};

/// RECADDR: to whom a form 1099 was issued.
class ZVTaxRecAddr : public ZVTaxAddressBase {
  ZV_AGGREGATE(ZVTaxRecAddr, ZVTaxAddressBase, RECADDR);

  ZV_TEXT(RECNAME1, RecName1, 32, Required);
  // Unlike the payer, a recipient needs only the first address line; city, state and postal code
  // may be missing.
  ZV_ENTRY(ADDR1, Required);
  ZV_TEXT(RECNAME2, RecName2, 32);
  ZV_ENTRY(ADDR2);
  ZV_ENTRY(ADDR3);
  ZV_ENTRY(CITY);
  ZV_ENTRY(STATE);
  ZV_ENTRY(POSTALCODE);
  ZV_TEXT(COUNTRYSTRING, CountryString, 32);
  ZV_TEXT(PHONE, Phone, 32);
};

/// EMPLOYER: who issued a form W-2.
class ZVEmployer : public ZVTaxAddressBase {
  ZV_AGGREGATE(ZVEmployer, ZVTaxAddressBase, EMPLOYER);

  ZV_TEXT(FEDIDNUMBER, FedIDNum, 32, Required);
  ZV_TEXT(NAME1, Name1, 32, Required);
  ZV_TEXT(NAME2, Name2, 32);
  ZV_ENTRY(ADDR1, Required);
  ZV_ENTRY(ADDR2);
  ZV_ENTRY(ADDR3);
  ZV_ENTRY(CITY, Required);
  ZV_ENTRY(STATE, Required);
  ZV_ENTRY(POSTALCODE, Required);
  ZV_TEXT(COUNTRYSTRING, CountryString, 32);
};

/// EMPLOYEE: to whom a form W-2 was issued.
class ZVEmployee : public ZVTaxAddressBase {
  ZV_AGGREGATE(ZVEmployee, ZVTaxAddressBase, EMPLOYEE);

  ZV_TEXT(SSN, SSN, 32, Required);
  ZV_TEXT(FIRSTNAME, FirstName, 32, Required);
  ZV_TEXT(MIDDLENAME, MiddleName, 32);
  ZV_TEXT(LASTNAME, LastName, 32, Required);
  // No part of an employee's address is required, though the employer's first line, city, state
  // and postal code are.
  ZV_ENTRY(ADDR1);
  ZV_ENTRY(ADDR2);
  ZV_ENTRY(ADDR3);
  ZV_ENTRY(CITY);
  ZV_ENTRY(STATE);
  ZV_ENTRY(POSTALCODE);
  ZV_TEXT(COUNTRYSTRING, CountryString, 32);
};

/// LENDERADDR: who issued a form 1098.
class ZVTaxLenderAddr : public ZVTaxAddressBase {
  ZV_AGGREGATE(ZVTaxLenderAddr, ZVTaxAddressBase, LENDERADDR);

  // The name is all that a lender must have.
  ZV_TEXT(LENDERNAME, LenderName, 32, Required);
  ZV_ENTRY(ADDR1);
  ZV_ENTRY(ADDR2);
  ZV_ENTRY(ADDR3);
  ZV_ENTRY(CITY);
  ZV_ENTRY(STATE);
  ZV_ENTRY(POSTALCODE);
};

/// BORROWERADDR: to whom a form 1098 was issued.
class ZVTaxBorrowerAddr : public ZVTaxAddressBase {
  ZV_AGGREGATE(ZVTaxBorrowerAddr, ZVTaxAddressBase, BORROWERADDR);

  ZV_TEXT(BORROWERNAME, BorrowerName, 32, Required);
  ZV_ENTRY(ADDR1);
  ZV_ENTRY(ADDR2);
  ZV_ENTRY(ADDR3);
  ZV_ENTRY(CITY);
  ZV_ENTRY(STATE);
  ZV_ENTRY(POSTALCODE);
};
