#pragma once

#include <zvofx/framework/fields.h>

// Groups of amounts within the forms 1099.

/// STTAXWHAGG: what one state withheld from the distribution of a form 1099-R.
class ZVStTaxWithAgg : public ZVDataObj {
  ZV_AGGREGATE(ZVStTaxWithAgg, ZVDataObj, STTAXWHAGG);

  ZV_ELEMENT(AMOUNT, Amount, ZVPrecisionInteger, Required);
  ZV_TEXT(PAYERSTATE, PayerState, 2, Required);
  ZV_TEXT(PAYERSTID, PayerStID, 32);
  ZV_ELEMENT(STDIST, StateDist, ZVPrecisionInteger);
};

/// LCLTAXWHAGG: what one locality withheld from the distribution of a form 1099-R.
class ZVLclTaxWhAgg : public ZVDataObj {
  ZV_AGGREGATE(ZVLclTaxWhAgg, ZVDataObj, LCLTAXWHAGG);

  ZV_ELEMENT(AMOUNT, Amount, ZVPrecisionInteger, Required);
  ZV_TEXT(NAMELCL, LocalName, 32, Required);
  ZV_ELEMENT(LCLDIST, LocalDist, ZVPrecisionInteger);
};

/// ADDLSTTAXWHAGG: what one more state withheld from the income of a form 1099-MISC.
class ZVAddlStTaxWithAgg : public ZVDataObj {
  ZV_AGGREGATE(ZVAddlStTaxWithAgg, ZVDataObj, ADDLSTTAXWHAGG);

  ZV_ELEMENT(STTAXWH, StateTaxWh, ZVPrecisionInteger, Required);
  ZV_TEXT(PAYERSTATE, PayerState, 2, Required);
  ZV_TEXT(PAYERSTID, PayerStID, 32);
  ZV_ELEMENT(STINCOME, StateIncome, ZVPrecisionInteger);
};

/// CAPGAINAGG: capital gains by kind. No form holds one: ZVTax1099DIV has the same amounts as elements.
class ZVCapGainAgg : public ZVDataObj {
  ZV_AGGREGATE(ZVCapGainAgg, ZVDataObj, CAPGAINAGG);

  ZV_ELEMENT(TOTCAPGAIN, TotalCapitalGain, ZVPrecisionInteger, Required);
  ZV_ELEMENT(P28GAIN, 28PctRateGain, ZVPrecisionInteger);
  ZV_ELEMENT(UNRECSEC1250, UnrecapSec1250Gain, ZVPrecisionInteger);
  ZV_ELEMENT(SEC1202, Sec1202Gain, ZVPrecisionInteger);
  ZV_ELEMENT(QUAL5YEAR, Qual5Year, ZVPrecisionInteger);
};

/// TEINTAGG: interest that is tax-exempt, and from private activity bonds. No form holds one: see ZVExtdBInfo.
class ZVTEIntAgg : public ZVDataObj {
  ZV_AGGREGATE(ZVTEIntAgg, ZVDataObj, TEINTAGG);

  ZV_ELEMENT(TEINTEREST, TEInterest, ZVPrecisionInteger, Required);
  ZV_ELEMENT(PABINTEREST, PABInterest, ZVPrecisionInteger);
};

/// TEINTDIVAGG: the same for interest dividends.
class ZVTEIntDivAgg : public ZVDataObj {
  ZV_AGGREGATE(ZVTEIntDivAgg, ZVDataObj, TEINTDIVAGG);

  ZV_ELEMENT(TEINTDIVIDEND, TEIntDividend, ZVPrecisionInteger, Required);
  ZV_ELEMENT(PABDIVIDEND, PABIntDividend, ZVPrecisionInteger);
};
