#pragma once

#include <zvofx/framework/status.h>
#include <zvofx/msgsets/tax/download.h>

// Typed transactions and message sets, in which a host may keep a tax download. They hold, check and copy their
// content, but neither parse nor write it: a file is made of ZVMessageSetRq, ZVTransRq and their response twins.

/// TAX1099TRNRQ: holds a request for forms 1099.
class ZVTax1099TrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVTax1099TrnRq, ZVDataObj, TAX1099TRNRQ, Holder);

  ZV_CHILD(TAX1099RQ, Tax1099Rq, ZVTax1099Rq, Required);
  ZV_TEXT(TRNUID, TrnUID, 36, Required);
  ZV_TEXT(CLTCOOKIE, CltCookie, 32);
  ZV_TEXT(TAN, Tan, 80);
};

/// TAX1099TRNRS: holds the answer to a request for forms 1099.
class ZVTax1099TrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVTax1099TrnRs, ZVDataObj, TAX1099TRNRS, Holder);

  ZV_CHILD(STATUS, Status, ZVStatus, Required);
  ZV_CHILD(TAX1099RS, Tax1099Rs, ZVTax1099Rs);
  ZV_TEXT(TRNUID, TrnUID, 36, Required);
  ZV_TEXT(CLTCOOKIE, CltCookie, 32);
};

/// TAX1099MSGSRQV1: holds any number of 1099 requests.
class ZVTax1099MsgRqV1 : public ZVDataObj {
  ZV_AGGREGATE(ZVTax1099MsgRqV1, ZVDataObj, TAX1099MSGSRQV1, Holder);

  ZV_LIST(TAX1099TRNRQ, Tax1099TrnRq, ZVTax1099TrnRq, Required);
};

/// TAX1099MSGSRSV1: holds any number of 1099 responses.
class ZVTax1099MsgRsV1 : public ZVDataObj {
  ZV_AGGREGATE(ZVTax1099MsgRsV1, ZVDataObj, TAX1099MSGSRSV1, Holder);

  ZV_LIST(TAX1099TRNRS, Tax1099TrnRs, ZVTax1099TrnRs, Required);
};

/// TAXW2TRNRQ: holds a request for forms W-2.
class ZVTaxW2TrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVTaxW2TrnRq, ZVDataObj, TAXW2TRNRQ, Holder);

  ZV_CHILD(TAXW2RQ, TaxW2Rq, ZVTaxW2Rq, Required);
  ZV_TEXT(TRNUID, TrnUID, 36, Required);
  ZV_TEXT(CLTCOOKIE, CltCookie, 32);
  ZV_TEXT(TAN, Tan, 80);
};

/// TAXW2TRNRS: holds the answer to a request for forms W-2.
class ZVTaxW2TrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVTaxW2TrnRs, ZVDataObj, TAXW2TRNRS, Holder);

  ZV_CHILD(STATUS, Status, ZVStatus, Required);
  ZV_CHILD(TAXW2RS, TaxW2Rs, ZVTaxW2Rs);
  ZV_TEXT(TRNUID, TrnUID, 36, Required);
  ZV_TEXT(CLTCOOKIE, CltCookie, 32);
};

/// TAXW2MSGSRQV1: holds a single W-2 request.
class ZVTaxW2MsgRqV1 : public ZVDataObj {
  ZV_AGGREGATE(ZVTaxW2MsgRqV1, ZVDataObj, TAXW2MSGSRQV1, Holder);

  ZV_CHILD(TAXW2TRNRQ, TaxW2TrnRq, ZVTaxW2TrnRq, Required);
};

/// TAXW2MSGSRSV1: holds a single W-2 response.
class ZVTaxW2MsgRsV1 : public ZVDataObj {
  ZV_AGGREGATE(ZVTaxW2MsgRsV1, ZVDataObj, TAXW2MSGSRSV1, Holder);

  ZV_CHILD(TAXW2TRNRS, TaxW2TrnRs, ZVTaxW2TrnRs, Required);
};

/// TAX1098TRNRQ: holds a request for forms 1098.
class ZVTax1098TrnRq : public ZVDataObj {
  ZV_AGGREGATE(ZVTax1098TrnRq, ZVDataObj, TAX1098TRNRQ, Holder);

  ZV_CHILD(TAX1098RQ, Tax1098Rq, ZVTax1098Rq, Required);
  ZV_TEXT(TRNUID, TrnUID, 36, Required);
  ZV_TEXT(CLTCOOKIE, CltCookie, 32);
  ZV_TEXT(TAN, Tan, 80);
};

/// TAX1098TRNRS: holds the answer to a request for forms 1098.
class ZVTax1098TrnRs : public ZVDataObj {
  ZV_AGGREGATE(ZVTax1098TrnRs, ZVDataObj, TAX1098TRNRS, Holder);

  ZV_CHILD(STATUS, Status, ZVStatus, Required);
  ZV_CHILD(TAX1098RS, Tax1098Rs, ZVTax1098Rs);
  ZV_TEXT(TRNUID, TrnUID, 36, Required);
  ZV_TEXT(CLTCOOKIE, CltCookie, 32);
};

/// TAX1098MSGSRQV1: holds any number of 1098 requests.
class ZVTax1098MsgRqV1 : public ZVDataObj {
  ZV_AGGREGATE(ZVTax1098MsgRqV1, ZVDataObj, TAX1098MSGSRQV1, Holder);

  ZV_LIST(TAX1098TRNRQ, Tax1098TrnRq, ZVTax1098TrnRq, Required);
};

/// TAX1098MSGSRSV1: holds any number of 1098 responses.
class ZVTax1098MsgRsV1 : public ZVDataObj {
  ZV_AGGREGATE(ZVTax1098MsgRsV1, ZVDataObj, TAX1098MSGSRSV1, Holder);

  ZV_LIST(TAX1098TRNRS, Tax1098TrnRs, ZVTax1098TrnRs, Required);
};
