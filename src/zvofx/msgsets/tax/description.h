#pragma once

#include <zvofx/msgsets/signon/description.h>

// How a profile describes the three tax message sets. They are not built on ZVMessageSetVersion.

/// TAX1099MSGSETV1: whether, and for which years, a server offers forms 1099.
class ZVTax1099MsgSetV1 : public ZVDataObj {
  ZV_AGGREGATE(ZVTax1099MsgSetV1, ZVDataObj, TAX1099MSGSETV1, Required);

  ZV_CHILD(MSGSETCORE, MessageSetCore, ZVMessageSetCore);
  ZV_FLAG(TAX1099DNLD, Tax1099Dnld);
  /// Whether a form 1099-B may come with a ZVExtdBInfo.
  ZV_FLAG(EXTD1099B, Extended1099B);
  ZV_TEXT_LIST(TAXYEARSUPPORTED, TaxYearSupport, ZVString::kUnlimited);
};

/// TAX1099MSGSET: the entry for forms 1099 in the list of message sets.
class ZVTax1099MsgSet : public ZVDataObj {
  ZV_AGGREGATE(ZVTax1099MsgSet, ZVDataObj, TAX1099MSGSET);

  ZV_CHILD(TAX1099MSGSETV1, Tax1099MsgSetV1, ZVTax1099MsgSetV1, Required);
};

/// TAXW2MSGSETV1: whether, and for which year, a server offers forms W-2.
class ZVTaxW2MsgSetV1 : public ZVDataObj {
  ZV_AGGREGATE(ZVTaxW2MsgSetV1, ZVDataObj, TAXW2MSGSETV1, Required);

  ZV_CHILD(MSGSETCORE, MessageSetCore, ZVMessageSetCore);
  ZV_FLAG(TAXW2DNLD, TaxW2Dnld);
  /// Of several years in a file, the last is kept.
  ZV_TEXT(TAXYEARSUPPORTED, TaxYearSupport, 4);
};

/// TAXW2MSGSET: the entry for forms W-2 in the list of message sets.
class ZVTaxW2MsgSet : public ZVDataObj {
  ZV_AGGREGATE(ZVTaxW2MsgSet, ZVDataObj, TAXW2MSGSET);

  ZV_CHILD(TAXW2MSGSETV1, TaxW2MsgSetV1, ZVTaxW2MsgSetV1, Required);
};

/// TAX1098MSGSETV1: whether, and for which years, a server offers forms 1098.
class ZVTax1098MsgSetV1 : public ZVDataObj {
  ZV_AGGREGATE(ZVTax1098MsgSetV1, ZVDataObj, TAX1098MSGSETV1, Required);

  ZV_CHILD(MSGSETCORE, MessageSetCore, ZVMessageSetCore);
  ZV_FLAG(TAX1098DNLD, Tax1098Dnld);
  ZV_TEXT_LIST(TAXYEARSUPPORTED, TaxYearSupport, ZVString::kUnlimited);
};

/// TAX1098MSGSET: the entry for forms 1098 in the list of message sets.
class ZVTax1098MsgSet : public ZVDataObj {
  ZV_AGGREGATE(ZVTax1098MsgSet, ZVDataObj, TAX1098MSGSET);

  ZV_CHILD(TAX1098MSGSETV1, Tax1098MsgSetV1, ZVTax1098MsgSetV1, Required);
};
