#pragma once

#include <zvofx/framework/trans_base.h>
#include <zvofx/msgsets/tax/form_1098.h>
#include <zvofx/msgsets/tax/form_1099.h>
#include <zvofx/msgsets/tax/form_1099b.h>
#include <zvofx/msgsets/tax/form_w2.h>

/// TAX1099RQ: asks a payer for the forms 1099 of one recipient.
class ZVTax1099Rq : public ZVTransBase {
  ZV_AGGREGATE(ZVTax1099Rq, ZVTransBase, TAX1099RQ);

  ZV_TEXT(ACCTNUM, AcctNum, 32);
  ZV_TEXT(RECID, RecId, 32);
  ZV_TEXT_LIST(TAXYEAR, TaxYear, ZVString::kUnlimited);
};

/// TAX1099RS: the forms 1099 of one recipient. They are kept and written grouped by kind.
class ZVTax1099Rs : public ZVTransBase {
  ZV_AGGREGATE(ZVTax1099Rs, ZVTransBase, TAX1099RS);

  ZV_LIST(TAX1099R_V100, Tax1099R, ZVTax1099R);
  ZV_LIST(TAX1099MISC_V100, Tax1099MISC, ZVTax1099MISC);
  ZV_LIST(TAX1099INT_V100, Tax1099INT, ZVTax1099INT);
  ZV_LIST(TAX1099DIV_V100, Tax1099DIV, ZVTax1099DIV);
  ZV_LIST(TAX1099B_V100, Tax1099B, ZVTax1099B);
  ZV_LIST(TAX1099OID_V100, Tax1099OID, ZVTax1099OID);
  ZV_TEXT(ACCTNUM, AcctNum, 32);
  ZV_TEXT(RECID, RecId, 32);
  ZV_TEXT(TAXYEAR, TaxYear, 4);
  ZV_WRITE_ORDER(ACCTNUM, RECID, TAXYEAR, TAX1099R_V100, TAX1099MISC_V100, TAX1099INT_V100, TAX1099DIV_V100,
                 TAX1099B_V100, TAX1099OID_V100);
};

/// TAXW2RQ: asks an employer for the forms W-2 of one employee.
class ZVTaxW2Rq : public ZVTransBase {
  ZV_AGGREGATE(ZVTaxW2Rq, ZVTransBase, TAXW2RQ);

  ZV_TEXT(SSN, SSN, 32, Required);
  ZV_TEXT_LIST(TAXYEAR, TaxYear, ZVString::kUnlimited);
};

/// TAXW2RS: the forms W-2 of one employee. They are kept and written grouped by version.
class ZVTaxW2Rs : public ZVTransBase {
  ZV_AGGREGATE(ZVTaxW2Rs, ZVTransBase, TAXW2RS);

  ZV_LIST(TAXW2_V100, TaxW2, ZVTaxW2, Required);
  ZV_LIST(TAXW2_V200, TaxW2_V2, ZVTaxW2_V2, Required);
  ZV_TEXT(SSN, SSN, 32);
  ZV_WRITE_ORDER(SSN, TAXW2_V100, TAXW2_V200);

  /// One form of either version will do, although GetFirstMissingRequiredTag then still names the other.
  ZVFlag AllRequiredPresent() override { return IsPresent(ZVTAG_TAXW2_V100) || IsPresent(ZVTAG_TAXW2_V200); }
};

/// TAX1098RQ: asks a lender for the forms 1098 of one borrower.
class ZVTax1098Rq : public ZVTransBase {
  ZV_AGGREGATE(ZVTax1098Rq, ZVTransBase, TAX1098RQ);

  ZV_TEXT(ACCTNUM, AcctNum, 32);
  ZV_TEXT(SSN, SSN, 32);
  ZV_TEXT_LIST(TAXYEAR, TaxYear, ZVString::kUnlimited);
};

/// TAX1098RS: the forms 1098 of one borrower.
class ZVTax1098Rs : public ZVTransBase {
  ZV_AGGREGATE(ZVTax1098Rs, ZVTransBase, TAX1098RS);

  ZV_LIST(TAX1098_V100, Tax1098, ZVTax1098, Required);
  ZV_TEXT(ACCTNUM, AcctNum, 32);
  ZV_TEXT(SSN, SSN, 32);
  ZV_TEXT(TAXYEAR, TaxYear, 4);
  ZV_WRITE_ORDER(ACCTNUM, SSN, TAXYEAR, TAX1098_V100);
  ZV_AT_LEAST_ONE(TAX1098_V100);
  ZV_THEN_MISSING(TAX1098_V100);
};
