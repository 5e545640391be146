#pragma once

#include <zvofx/msgsets/tax/parties.h>

/// CODES: an amount of a form W-2 that is named by a code letter.
class ZVCodes : public ZVDataObj {
  ZV_AGGREGATE(ZVCodes, ZVDataObj, CODES, Required);

  ZV_TEXT(CODE, Code, 1);
  ZV_ELEMENT(CODEAMOUNT, CodeAmount, ZVPrecisionInteger);
};

/// OTHER: an amount of a form W-2 that the employer describes in words.
class ZVOther : public ZVDataObj {
  ZV_AGGREGATE(ZVOther, ZVDataObj, OTHER, Required);

  ZV_TEXT(OTHERDESC, OtherDesc, 32);
  ZV_ELEMENT(OTHERAMOUNT, OtherAmount, ZVPrecisionInteger);
};

/// STATEINFO: the wages earned and the tax withheld in one state.
class ZVStateInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVStateInfo, ZVDataObj, STATEINFO);

  ZV_TEXT(STATECODE, StateCode, 2, Required);
  ZV_TEXT(EMPLOYERSTID, EmployerStID, 32);
  ZV_ELEMENT(STATEWAGES, StateWages, ZVPrecisionInteger);
  ZV_ELEMENT(STATETAXWH, StateTaxWith, ZVPrecisionInteger);
};

/// LOCALINFO: the wages earned and the tax withheld in one locality.
class ZVLocalInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVLocalInfo, ZVDataObj, LOCALINFO);

  ZV_TEXT(LOCALITY, LocalityName, 32, Required);
  ZV_ELEMENT(LOCALWAGES, LocalWages, ZVPrecisionInteger);
  ZV_ELEMENT(LOCALTAXWH, LocalTaxWith, ZVPrecisionInteger);
};

/// What both versions of form W-2 have.
class ZVTaxW2FormBase : public ZVDataObj {
  ZV_AGGREGATE(ZVTaxW2FormBase, ZVDataObj, NONE);

  ZV_CHILD(EMPLOYER, Employer, ZVEmployer, Required);
  ZV_CHILD(EMPLOYEE, Employee, ZVEmployee, Required);
  ZV_LIST(CODES, Codes, ZVCodes);
  ZV_LIST(OTHER, Other, ZVOther);
  ZV_LIST(STATEINFO, StateInfo, ZVStateInfo);
  ZV_LIST(LOCALINFO, LocalInfo, ZVLocalInfo);
  ZV_TEXT(TAXYEAR, TaxYear, 4, Required);
  ZV_TEXT(CNTRLNO, ControlNo, 32);
  ZV_FLAG(VOID, Void);
  ZV_ELEMENT(WAGES, Wages, ZVPrecisionInteger);
  ZV_ELEMENT(FEDTAXWH, FedTaxWh, ZVPrecisionInteger);
  ZV_ELEMENT(SSWAGES, SsWages, ZVPrecisionInteger);
  ZV_ELEMENT(SSTAXWH, SsTaxWith, ZVPrecisionInteger);
  ZV_ELEMENT(MEDICAREWAGES, MedicareWages, ZVPrecisionInteger);
  ZV_ELEMENT(MEDICARETAXWH, MedicareTax, ZVPrecisionInteger);
  ZV_ELEMENT(SSTIPS, SsTips, ZVPrecisionInteger);
  ZV_ELEMENT(ALLOCATEDTIPS, AllocatedTips, ZVPrecisionInteger);
  /// Earned income credit that was paid in advance.
  ZV_ELEMENT(ADVANCEDEIC, AdvancedEIC, ZVPrecisionInteger);
  ZV_ELEMENT(DEPCAREBENEFIT, DepCareBenefit, ZVPrecisionInteger);
  ZV_ELEMENT(NONQUALPLAN, NonQualPlan, ZVPrecisionInteger);
  ZV_FLAG(STATUTORY, Statutory, Unlisted);
};

/// TAXW2_V100: form W-2, the wage and tax statement, in its first version.
class ZVTaxW2 : public ZVTaxW2FormBase {
  ZV_AGGREGATE(ZVTaxW2, ZVTaxW2FormBase, TAXW2_V100);

  /// The benefits that the wages include.
  ZV_ELEMENT(BENEFITSBOX1, BenefitsBox1, ZVPrecisionInteger);
  ZV_ENTRY(STATUTORY);
  ZV_FLAG(DECEASED, Deceased);
  ZV_FLAG(PENSIONPLAN, PensionPlan);
  ZV_FLAG(LEGALREP, LegalRep);
  ZV_FLAG(DEFERREDCOMP, DeferredComp);
  ZV_WRITE_ORDER(TAXYEAR, CNTRLNO, VOID, EMPLOYER, EMPLOYEE, WAGES, FEDTAXWH, SSWAGES, SSTAXWH, MEDICAREWAGES,
                 MEDICARETAXWH, SSTIPS, ALLOCATEDTIPS, ADVANCEDEIC, DEPCAREBENEFIT, NONQUALPLAN, BENEFITSBOX1, CODES,
                 OTHER, STATUTORY, DECEASED, PENSIONPLAN, LEGALREP, DEFERREDCOMP, STATEINFO, LOCALINFO);
};

/// TAXW2_V200: form W-2 in its second version. Its table of valid tags names CODES twice.
class ZVTaxW2_V2 : public ZVTaxW2FormBase {
  ZV_AGGREGATE(ZVTaxW2_V2, ZVTaxW2FormBase, TAXW2_V200, OwnTable);

  ZV_ENTRY(TAXYEAR, Required);
  ZV_ENTRY(CNTRLNO);
  ZV_ENTRY(VOID);
  ZV_ENTRY(EMPLOYER, Required);
  ZV_ENTRY(EMPLOYEE, Required);
  ZV_ENTRY(WAGES);
  ZV_ENTRY(CODES);
  ZV_ENTRY(FEDTAXWH);
  ZV_ENTRY(SSWAGES);
  ZV_ENTRY(SSTAXWH);
  ZV_ENTRY(MEDICAREWAGES);
  ZV_ENTRY(MEDICARETAXWH);
  ZV_ENTRY(SSTIPS);
  ZV_ENTRY(ALLOCATEDTIPS);
  ZV_ENTRY(ADVANCEDEIC);
  ZV_ENTRY(DEPCAREBENEFIT);
  ZV_ENTRY(NONQUALPLAN);
  ZV_ENTRY(CODES, Unwritten);
  ZV_ENTRY(OTHER);
  ZV_ENTRY(STATUTORY);
  ZV_FLAG(RETIREMENTPLAN, RetirementPlan);
  ZV_FLAG(THIRDPARTYSICKPAY, ThirdPartySickPay);
  ZV_ENTRY(STATEINFO);
  ZV_ENTRY(LOCALINFO);
  ZV_WRITE_ORDER(TAXYEAR, CNTRLNO, VOID, EMPLOYER, EMPLOYEE, WAGES, FEDTAXWH, SSWAGES, SSTAXWH, MEDICAREWAGES,
                 MEDICARETAXWH, SSTIPS, ALLOCATEDTIPS, ADVANCEDEIC, DEPCAREBENEFIT, NONQUALPLAN, CODES, OTHER,
                 STATUTORY, RETIREMENTPLAN, THIRDPARTYSICKPAY, STATEINFO, LOCALINFO);
};
