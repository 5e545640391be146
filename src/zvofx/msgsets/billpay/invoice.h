#pragma once

#include <zvofx/framework/fields.h>

/// DISCOUNT: a discount on an invoice, given as both a rate and an amount.
class ZVDiscount : public ZVDataObj {
  ZV_AGGREGATE(ZVDiscount, ZVDataObj, DISCOUNT);

  ZV_ELEMENT(DSCRATE, DiscountRate, ZVPercent, AsRate);
  ZV_ELEMENT(DSCAMT, DiscountAmount, ZVPosPrecisionInteger);
  ZV_ELEMENT(DSCDATE, DiscountDate, ZVDateTime);
  ZV_TEXT(DSCDESC, DiscountDesc, 80, Required);
  ZV_THEN_MISSING(DSCRATE, DSCAMT);

  ZVFlag AllRequiredPresent() override;
};

/// DISCOUNT2: the discount of version 2, given as a rate or an amount but not both.
class ZVDiscount2 : public ZVDiscount {
  ZV_AGGREGATE(ZVDiscount2, ZVDiscount, DISCOUNT2);

  ZVFlag AllRequiredPresent() override;
};

/// ADJUSTMENT: an amount added to an invoice, or taken off it.
class ZVAdjustment : public ZVDataObj {
  ZV_AGGREGATE(ZVAdjustment, ZVDataObj, ADJUSTMENT);

  ZV_TEXT(ADJNO, AdjustmentNum, 32);
  ZV_TEXT(ADJDESC, AdjustmentDesc, 80, Required);
  ZV_ELEMENT(ADJAMT, AdjustmentAmount, ZVPrecisionInteger, Required);
  ZV_ELEMENT(ADJDATE, AdjustmentDate, ZVDateTime);
};

/// LINEITEM: one line of an invoice.
class ZVLineItem : public ZVDataObj {
  ZV_AGGREGATE(ZVLineItem, ZVDataObj, LINEITEM);

  ZV_ELEMENT(LITMAMT, LineItemAmount, ZVPrecisionInteger, Required);
  ZV_TEXT(LITMCODE, LineItemCode, 32, Version2);
  ZV_TEXT(LITMDESC, LineItemDesc, 80, Required);
  ZV_WRITE_ORDER(LITMCODE, LITMAMT, LITMDESC);
};

/// INVOICE: a bill that a payment settles.
class ZVInvoice : public ZVDataObj {
  ZV_AGGREGATE(ZVInvoice, ZVDataObj, INVOICE);

  ZV_CHILD(DISCOUNT, Discount, ZVDiscount, Version1);
  ZV_ALTERNATIVE(DISCOUNT2, Discount2, ZVDiscount2, Discount, Version2);
  /// Version 1 allows only one. A parse keeps the others too, and logs ZVPW_EXTRAAGG for each.
  ZV_LIST(ADJUSTMENT, Adjustment, ZVAdjustment);
  ZV_LIST(LINEITEM, LineItem, ZVLineItem);
  ZV_TEXT(INVNO, InvoiceNum, 32, Required);
  ZV_ELEMENT(INVTOTALAMT, InvoiceTotalAmount, ZVPrecisionInteger, Required);
  ZV_ELEMENT(INVPAIDAMT, InvoicePaidAmount, ZVPrecisionInteger, Required);
  ZV_ELEMENT(INVDATE, InvoiceDate, ZVDateTime, Required);
  ZV_TEXT(INVDESC, InvoiceDesc, 80, Required);
  ZV_WRITE_ORDER(INVNO, INVTOTALAMT, INVPAIDAMT, INVDATE, INVDESC, DISCOUNT, ADJUSTMENT, LINEITEM);

  /// Replaces the first adjustment, and in version 1 deletes the others. One that the invoice already holds moves to
  /// the front. Null is refused.
  ZVFlag SetAdjustment(ZVAdjustment* adjustment);
  ZVAdjustment* GetAdjustment() const { return GetAdjustment(0); }

  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry) override;
};

/// INVOICE2: the invoice of version 2, which a presented bill may also carry.
class ZVInvoice2 : public ZVInvoice {
  ZV_AGGREGATE(ZVInvoice2, ZVInvoice, INVOICE2);
};

/// EXTDPMTINV: the invoices that a payment settles.
class ZVExtendedPaymentInvoice : public ZVDataObj {
  ZV_AGGREGATE(ZVExtendedPaymentInvoice, ZVDataObj, EXTDPMTINV);

  /// An invoice of the other version is taken over with the answer 0, and is not written.
  ZV_MIXED_LIST(Invoice, ZVInvoice);
  ZV_KIND(INVOICE, Invoice, ZVInvoice, Version1, Required);
  ZV_KIND(INVOICE2, Invoice, ZVInvoice2, Version2, Required);
};

/// EXTDPMT: remittance detail that goes to the payee with a payment.
class ZVExtendedPayment : public ZVDataObj {
  ZV_AGGREGATE(ZVExtendedPayment, ZVDataObj, EXTDPMT);

  ZV_CHILD(EXTDPMTINV, ExtendedPaymentInvoice, ZVExtendedPaymentInvoice);
  ZV_ELEMENT(EXTDPMTFOR, ExtendedPaymentFor, ZVExtdPmtFor);
  ZV_TEXT(EXTDPMTCHK, ExtendedPaymentCheckNum, 12, Version1);
  ZV_TEXT_ALIAS(EXTDPMTCHK2, ExtendedPaymentCheckNum2, ExtendedPaymentCheckNum, Version2);
  ZV_TEXT(EXTDPMTDSC, ExtendedPaymentDesc, 255, Version1);
  ZV_TEXT(EXTDPMTDSC2, ExtendedPaymentDesc2, 1280, Version2);
  ZV_WRITE_ORDER(EXTDPMTFOR, EXTDPMTCHK, EXTDPMTCHK2, EXTDPMTDSC, EXTDPMTDSC2, EXTDPMTINV);
  ZV_DEEP_COPY_TO(static);
};
