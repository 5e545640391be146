/*
 * Declares the form 1098 record: amounts, identifiers, and one address each for lender and
 * borrower.
 */
#pragma once

#include <zvofx/msgsets/tax/parties.h>

/// TAX1098_V100: form 1098, the mortgage interest statement.
class ZVTax1098 : public ZVDataObj {
  ZV_AGGREGATE(ZVTax1098, ZVDataObj, TAX1098_V100);

  // The identifier and the tax year are the only fields marked Required; amounts and addresses may
  // be absent.
  ZV_TEXT(SRVRTID, SrvrTID, 36, Required);
  ZV_TEXT(TAXYEAR, TaxYear, 4, Required);
  ZV_ELEMENT(MORTGAGEINTEREST, MortgageInt, ZVPrecisionInteger);
  ZV_ELEMENT(POINTS, Points, ZVPrecisionInteger);
  ZV_ELEMENT(OVERPAIDREFUND, OverPaidRefund, ZVPrecisionInteger);
  ZV_TEXT(OTHERLOANINFO, OtherLoanInfo, 32);
  ZV_CHILD(LENDERADDR, TaxLenderAddr, ZVTaxLenderAddr);
  ZV_CHILD(BORROWERADDR, TaxBorrowerAddr, ZVTaxBorrowerAddr);
  ZV_TEXT(LENDERID, LenderID, 32);
  ZV_TEXT(BORROWERID, BorrowerID, 32);
};
