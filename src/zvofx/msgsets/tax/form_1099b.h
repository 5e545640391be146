#pragma once

#include <zvofx/msgsets/tax/form_1099.h>

/// LONGSHORT: for how long a lot was held, which decides how its gain is taxed.
ZV_ENUMERATION(ZVLongShortType, kWarnsWhenWriting, ZVLONGSHORT_LONG, ZVLONGSHORT_SHORT, ZVLONGSHORT_QUAL5YEAR,
               ZVLONGSHORT_POSTMAY5LONG, ZVLONGSHORT_POSTMAY5SHORT);

/// Answers as ZVDataConversion::StringToEnum and EnumToString do.
class ZVLongShortTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(LongShortType, ZVLongShortType)
};

/// STKBND: the proceeds from stocks and bonds, and whether they are gross or less commissions.
class ZVTaxStkBnd : public ZVDataObj {
  ZV_AGGREGATE(ZVTaxStkBnd, ZVDataObj, STKBND);

  ZV_ELEMENT(STKBNDAMT, StkBndAmt, ZVPrecisionInteger, Required);
  ZV_FLAG(SBGROS, SBGros);
  ZV_FLAG(SBGROSLESS, SBGrosLess);
};

/// PROCDET_V100: the proceeds of one lot that was sold.
class ZVTaxProcDet : public ZVDataObj {
  ZV_AGGREGATE(ZVTaxProcDet, ZVDataObj, PROCDET_V100);

  /// When the lot was acquired.
  ZV_ELEMENT(DTAQD, DtAqd, ZVDateTime);
  /// Whether it was acquired on various dates.
  ZV_FLAG(DTVAR, DtVar);
  ZV_ELEMENT(DTSALE, DtSale, ZVDateTime, Required);
  ZV_TEXT(SECNAME, SecName, 120, Required);
  ZV_ELEMENT(NUMSHRS, NumShrs, ZVPrecisionInteger);
  ZV_ELEMENT(COSTBASIS, CostBasis, ZVPrecisionInteger);
  ZV_ELEMENT(SALESPR, SalesPr, ZVPrecisionInteger, Required);
  ZV_ELEMENT(LONGSHORT, LongShort, ZVLongShortType);
  ZV_FLAG(WASHSALE, WashSale);
  ZV_ELEMENT(FEDTAXWH, FedTaxWh, ZVPrecisionInteger);
  ZV_AT_MOST_ONE(DTAQD, DTVAR);
};

/// EXTDBINFO_V100: what a broker adds to a form 1099-B: the lots sold, and income that is tax-exempt or from private
/// activity bonds.
class ZVExtdBInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVExtdBInfo, ZVDataObj, EXTDBINFO_V100);

  ZV_LIST(PROCDET_V100, TaxProcDet, ZVTaxProcDet);
  ZV_ELEMENT(TEINTEREST, TaxExInterest, ZVPrecisionInteger);
  ZV_ELEMENT(PABINTEREST, PrivateBdInterest, ZVPrecisionInteger);
  ZV_ELEMENT(TEINTDIVIDEND, TaxExInterestDiv, ZVPrecisionInteger);
  ZV_ELEMENT(PABDIVIDEND, PrivBdTaxExDiv, ZVPrecisionInteger);
};

/// TAX1099B_V100: form 1099-B, proceeds from broker and barter exchange transactions.
class ZVTax1099B : public ZVTax1099FormBase {
  ZV_AGGREGATE(ZVTax1099B, ZVTax1099FormBase, TAX1099B_V100);

  ZV_ENTRY(SRVRTID, Required);
  ZV_ENTRY(TAXYEAR, Required);
  ZV_ENTRY(VOID);
  ZV_ENTRY(CORRECTED);
  ZV_ELEMENT(DTSALE, DtSale, ZVDateTime);
  ZV_TEXT(CUSIPNUM, CUSIPno, 22);
  ZV_CHILD(STKBND, TaxStkBnd, ZVTaxStkBnd);
  ZV_ELEMENT(BARTERING, Bartering, ZVPrecisionInteger);
  ZV_ENTRY(FEDTAXWH);
  ZV_TEXT(DSCR, Dscr, 64);
  ZV_ELEMENT(PROFIT, Profit, ZVPrecisionInteger);
  /// Unrealized profit at the end of the previous year.
  ZV_ELEMENT(UNRELPROFITPREV, UnrelProfitPrev, ZVPrecisionInteger);
  ZV_ELEMENT(UNRELPROFIT, UnrelProfit, ZVPrecisionInteger);
  ZV_ELEMENT(AGGPROFIT, AggProfit, ZVPrecisionInteger);
  ZV_CHILD(EXTDBINFO_V100, ExtdBInfo, ZVExtdBInfo);
  ZV_ENTRY(PAYERADDR, Required);
  ZV_ENTRY(PAYERID, Required);
  ZV_ENTRY(RECADDR);
  ZV_ENTRY(RECID, Required);
  ZV_ENTRY(RECACCT);
  ZV_FLAG(TINNOT, TinNot);
  ZV_ELEMENT(POSTMAY5PROFIT, PostMay5Profit, ZVPrecisionInteger);
  ZV_ELEMENT(POSTMAY5AGGPROFIT, PostMay5AggProfit, ZVPrecisionInteger);
  ZV_WRITE_ORDER(SRVRTID, TAXYEAR, VOID, CORRECTED, DTSALE, CUSIPNUM, STKBND, BARTERING, FEDTAXWH, DSCR, PROFIT,
                 POSTMAY5PROFIT, UNRELPROFITPREV, UNRELPROFIT, AGGPROFIT, POSTMAY5AGGPROFIT, EXTDBINFO_V100, PAYERADDR,
                 PAYERID, RECADDR, RECID, RECACCT, TINNOT);
};
