#pragma once

#include <zvofx/core/conversion/words.h>
#include <zvofx/framework/trans_base.h>

/// PMTINSTRUMENTTYPE: a way of paying a biller.
ZV_ENUMERATION(ZVPmtInsType, kWarnsWhenWriting, ZVPMTINSTYPE_CONCENTRATOR, ZVPMTINSTYPE_CHECKINGACCOUNT,
               ZVPMTINSTYPE_CREDITCARD, ZVPMTINSTYPE_ECOIN);

/// Answers as ZVDataConversion::StringToEnum and EnumToString do.
class ZVPmtInsTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(PmtInsType, ZVPmtInsType)
};

/// PAYMENTINSTRUMENT: one way of paying that a biller accepts.
class ZVPaymentInstrument : public ZVDataObj {
  ZV_AGGREGATE(ZVPaymentInstrument, ZVDataObj, PAYMENTINSTRUMENT);

  ZV_ELEMENT(PMTINSTRUMENTTYPE, PmtInstrumentType, ZVPmtInsType, Required);
  ZV_TEXT(BRAND, Brand, 32);
};

/// PAYMENTINSTRUMENTS: all the ways of paying that a biller accepts.
class ZVPaymentInstruments : public ZVDataObj {
  ZV_AGGREGATE(ZVPaymentInstruments, ZVDataObj, PAYMENTINSTRUMENTS);

  ZV_LIST(PAYMENTINSTRUMENT, PaymentInstrument, ZVPaymentInstrument, Required);
};

/// BILLERINFO: one entry of the biller directory.
class ZVBillerInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVBillerInfo, ZVDataObj, BILLERINFO);

  ZV_CHILD(PAYMENTINSTRUMENTS, PaymentInstruments, ZVPaymentInstruments, NullSucceeds);
  /// Who publishes the biller's bills.
  ZV_TEXT(BILLPUB, BillPub, 32, Required);
  ZV_TEXT(BILLERID, BillerId, 32, Required);
  ZV_TEXT(NAME, Name, 32, Required);
  ZV_TEXT(ADDR1, Addr1, 32, Required);
  ZV_TEXT(ADDR2, Addr2, 32);
  ZV_TEXT(ADDR3, Addr3, 32);
  ZV_TEXT(CITY, City, 32, Required);
  ZV_TEXT(STATE, State, 5, Required);
  ZV_TEXT(POSTALCODE, PostalCode, 11, Required);
  ZV_TEXT(COUNTRY, Country, 3, Required);
  ZV_TEXT(SIC, Sic, 6, Required);
  ZV_TEXT(PHONE, Phone, 32, Required);
  ZV_TEXT(ACCTFORMAT, AcctFormat, 255);
  ZV_TEXT(ACCTEDITMASK, AcctEditMask, 255);
  ZV_TEXT(HELPMESSAGE, HelpMessage, 255);
  ZV_TEXT(RESTRICT, Restrict, 255);
  ZV_TEXT(LOGO, Logo, 1024);
  /// Where a customer's account number can be verified.
  ZV_TEXT(VALIDATE, Validate, 1024);
  ZV_TEXT(BILLERINFOURL, BillerInfoURL, 1024);
  ZV_WRITE_ORDER(BILLPUB, BILLERID, NAME, ADDR1, ADDR2, ADDR3, CITY, STATE, POSTALCODE, COUNTRY, SIC, PHONE,
                 PAYMENTINSTRUMENTS, ACCTFORMAT, ACCTEDITMASK, HELPMESSAGE, RESTRICT, LOGO, VALIDATE, BILLERINFOURL);
};

/// FINDBILLERRQ: searches the biller directory.
class ZVFindBillerRq : public ZVTransBase {
  ZV_AGGREGATE(ZVFindBillerRq, ZVTransBase, FINDBILLERRQ);

  ZV_ELEMENT(DTUPDATE, DtUpdate, ZVDateTime);
  ZV_TEXT(BILLERID, BillerId, 32);
  ZV_TEXT(NAME, Name, 32);
  ZV_TEXT(ADDR1, Addr1, 32);
  ZV_TEXT(ADDR2, Addr2, 32);
  ZV_TEXT(ADDR3, Addr3, 32);
  ZV_TEXT(CITY, City, 32);
  ZV_TEXT(STATE, State, 5);
  ZV_TEXT(POSTALCODE, PostalCode, 11);
  ZV_TEXT(COUNTRY, Country, 3);
  ZV_TEXT(SIC, Sic, 6);
  /// The customer's own postal code.
  ZV_TEXT(CONSUPOSTALCODE, ConsuPostalCode, 11);
  ZV_FLAG(INCIMAGES, IncImages, Required);
};

/// FINDBILLERRS: the billers that were found.
class ZVFindBillerRs : public ZVTransBase {
  ZV_AGGREGATE(ZVFindBillerRs, ZVTransBase, FINDBILLERRS);

  ZV_LIST(BILLERINFO, BillerInfo, ZVBillerInfo);
  ZV_ELEMENT(DTUPDATE, DtUpdate, ZVDateTime, Required);
  ZV_WRITE_ORDER(DTUPDATE, BILLERINFO);
};
