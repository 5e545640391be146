#pragma once

#include <zvofx/msgsets/tax/amounts.h>
#include <zvofx/msgsets/tax/parties.h>

/// What every form 1099 has.
class ZVTax1099FormBase : public ZVDataObj {
  ZV_AGGREGATE(ZVTax1099FormBase, ZVDataObj, NONE, Unlisted);

  ZV_CHILD(PAYERADDR, TaxPayerAddr, ZVTaxPayerAddr);
  ZV_CHILD(RECADDR, TaxRecAddr, ZVTaxRecAddr);
  /// The server's identifier of the form.
  ZV_TEXT(SRVRTID, SrvrTID, 36);
  ZV_TEXT(TAXYEAR, TaxYear, 4);
  ZV_FLAG(VOID, Void);
  ZV_FLAG(CORRECTED, Corrected);
  /// Federal income tax withheld.
  ZV_ELEMENT(FEDTAXWH, FedTaxWh, ZVPrecisionInteger);
  /// The taxpayer identification numbers of payer and recipient.
  ZV_TEXT(PAYERID, PayerId, 32);
  ZV_TEXT(RECID, RecId, 32);
  ZV_TEXT(RECACCT, RecAccnt, 32);
};

/// TAX1099INT_V100: form 1099-INT, interest income.
class ZVTax1099INT : public ZVTax1099FormBase {
  ZV_AGGREGATE(ZVTax1099INT, ZVTax1099FormBase, TAX1099INT_V100);

  ZV_ENTRY(PAYERADDR, Required);
  ZV_ENTRY(RECADDR);
  ZV_ENTRY(SRVRTID, Required);
  ZV_ENTRY(TAXYEAR, Required);
  ZV_ENTRY(VOID);
  ZV_ENTRY(CORRECTED);
  /// The payer's routing number.
  ZV_TEXT(PAYERRTN, PayerRTN, 32);
  ZV_ELEMENT(INTINCOME, InterestIncome, ZVPrecisionInteger);
  ZV_ELEMENT(ERLWITHPEN, EarlyWithPenalty, ZVPrecisionInteger);
  /// Interest on United States savings bonds and treasury obligations.
  ZV_ELEMENT(INTUSBNDTRS, BondInterest, ZVPrecisionInteger);
  ZV_ENTRY(FEDTAXWH);
  ZV_ELEMENT(INVESTEXP, InvestExpenses, ZVPrecisionInteger);
  ZV_ELEMENT(FORTAXPD, ForeignTax, ZVPrecisionInteger);
  ZV_TEXT(FORCNT, ForeignCountry, 32);
  ZV_ENTRY(PAYERID, Required);
  ZV_ENTRY(RECID, Required);
  ZV_ENTRY(RECACCT);
  /// Whether the payer was notified that the recipient's identification number is wrong.
  ZV_FLAG(TINNOT, TinNot);
  ZV_WRITE_ORDER(SRVRTID, TAXYEAR, VOID, CORRECTED, PAYERRTN, INTINCOME, ERLWITHPEN, INTUSBNDTRS, FEDTAXWH, INVESTEXP,
                 FORTAXPD, FORCNT, PAYERADDR, PAYERID, RECADDR, RECID, RECACCT, TINNOT);
};

/// TAX1099OID_V100: form 1099-OID, original issue discount.
class ZVTax1099OID : public ZVTax1099FormBase {
  ZV_AGGREGATE(ZVTax1099OID, ZVTax1099FormBase, TAX1099OID_V100);

  ZV_ENTRY(PAYERADDR, Required);
  ZV_ENTRY(RECADDR);
  ZV_ENTRY(SRVRTID, Required);
  ZV_ENTRY(TAXYEAR, Required);
  ZV_ENTRY(VOID);
  ZV_ENTRY(CORRECTED);
  ZV_ELEMENT(ORIGISDISC, OrigIsDisc, ZVPrecisionInteger);
  /// Other periodic interest.
  ZV_ELEMENT(OTHERPERINT, OtherPerInt, ZVPrecisionInteger);
  ZV_ELEMENT(ERLWITHPEN, EarlyWithPenalty, ZVPrecisionInteger);
  ZV_ENTRY(FEDTAXWH);
  ZV_TEXT(DESCRIPTION, Description, 2000);
  ZV_ELEMENT(OIDONUSTRES, OIDonUSTres, ZVPrecisionInteger);
  ZV_ELEMENT(INVESTEXP, InvestExpenses, ZVPrecisionInteger);
  ZV_ENTRY(PAYERID, Required);
  ZV_ENTRY(RECID, Required);
  ZV_ENTRY(RECACCT);
  ZV_FLAG(TINNOT, TinNot);
  ZV_WRITE_ORDER(SRVRTID, TAXYEAR, VOID, CORRECTED, ORIGISDISC, OTHERPERINT, ERLWITHPEN, FEDTAXWH, DESCRIPTION,
                 OIDONUSTRES, INVESTEXP, PAYERADDR, PAYERID, RECADDR, RECID, RECACCT, TINNOT);
};

/// TAX1099DIV_V100: form 1099-DIV, dividends and distributions.
class ZVTax1099DIV : public ZVTax1099FormBase {
  ZV_AGGREGATE(ZVTax1099DIV, ZVTax1099FormBase, TAX1099DIV_V100);

  ZV_ENTRY(PAYERADDR, Required);
  ZV_ENTRY(RECADDR);
  ZV_ENTRY(SRVRTID, Required);
  ZV_ENTRY(TAXYEAR, Required);
  ZV_ENTRY(VOID);
  ZV_ENTRY(CORRECTED);
  ZV_ELEMENT(ORDDIV, OrdinaryDividends, ZVPrecisionInteger);
  ZV_ELEMENT(TOTCAPGAIN, TotalCapitalGain, ZVPrecisionInteger);
  ZV_ELEMENT(P28GAIN, 28PctRateGain, ZVPrecisionInteger);
  ZV_ELEMENT(UNRECSEC1250, UnrecapSec1250Gain, ZVPrecisionInteger);
  ZV_ELEMENT(SEC1202, Sec1202Gain, ZVPrecisionInteger);
  ZV_ELEMENT(QUAL5YEAR, Qual5Year, ZVPrecisionInteger);
  ZV_ELEMENT(NONTAXDIST, NonTaxDist, ZVPrecisionInteger);
  ZV_ENTRY(FEDTAXWH);
  ZV_ELEMENT(INVESTEXP, InvestExpenses, ZVPrecisionInteger);
  ZV_ELEMENT(FORTAXPD, ForeignTax, ZVPrecisionInteger);
  ZV_TEXT(FORCNT, ForeignCountry, 32);
  ZV_ELEMENT(CASHLIQ, CashLiquidDist, ZVPrecisionInteger);
  ZV_ELEMENT(NONCASHLIQ, NonCashLiquidDist, ZVPrecisionInteger);
  ZV_ENTRY(PAYERID, Required);
  ZV_ENTRY(RECID, Required);
  ZV_ENTRY(RECACCT);
  ZV_FLAG(TINNOT, TinNot);
  ZV_ELEMENT(QUALIFIEDDIV, QualifiedDividends, ZVPrecisionInteger);
  ZV_ELEMENT(POSTMAY5CAPGAIN, PostMay5CapGain, ZVPrecisionInteger);
  ZV_WRITE_ORDER(SRVRTID, TAXYEAR, VOID, CORRECTED, ORDDIV, QUALIFIEDDIV, TOTCAPGAIN, POSTMAY5CAPGAIN, P28GAIN,
                 UNRECSEC1250, SEC1202, QUAL5YEAR, NONTAXDIST, FEDTAXWH, INVESTEXP, FORTAXPD, FORCNT, CASHLIQ,
                 NONCASHLIQ, PAYERADDR, PAYERID, RECADDR, RECID, RECACCT, TINNOT);

  /// A share of the capital gain that comes before TOTCAPGAIN is stored, and logs ZVPW_MISSINGTAG.
  ZVParseStatus HandleTagElement(const ZVTagDictionaryEntry* entry, const ZVString& text) override;
  using ZVTax1099FormBase::HandleTagElement;
};

/// TAX1099MISC_V100: form 1099-MISC, miscellaneous income.
class ZVTax1099MISC : public ZVTax1099FormBase {
  ZV_AGGREGATE(ZVTax1099MISC, ZVTax1099FormBase, TAX1099MISC_V100);

  ZV_ENTRY(SRVRTID, Required);
  ZV_ENTRY(TAXYEAR, Required);
  ZV_ENTRY(VOID);
  ZV_ENTRY(CORRECTED);
  ZV_ELEMENT(RENTS, Rents, ZVPrecisionInteger);
  ZV_ELEMENT(ROYALTIES, Royalties, ZVPrecisionInteger);
  ZV_ELEMENT(OTHERINCOME, Other, ZVPrecisionInteger);
  ZV_ENTRY(FEDTAXWH);
  ZV_ELEMENT(FISHBOATPRO, FishBoatProceeds, ZVPrecisionInteger);
  ZV_ELEMENT(MEDHEALTHPAY, MedHealthPay, ZVPrecisionInteger);
  ZV_ELEMENT(NONEMPCOMP, NonEmployeeComp, ZVPrecisionInteger);
  /// Substitute payments in lieu of dividends or interest.
  ZV_ELEMENT(SUBPMTS, SubPmts, ZVPrecisionInteger);
  ZV_FLAG(PAYER5KSALES, Payer5kSales);
  ZV_ELEMENT(CROPINSPRO, TaxCropInsProceeds, ZVPrecisionInteger);
  /// -1 until it is set.
  ZV_ELEMENT(STTAXWH, TaxStateTaxWith, ZVPrecisionInteger);
  ZV_TEXT(PAYERSTATE, PayerState, 2);
  ZV_TEXT(PAYERSTID, PayerStID, 32);
  ZV_ELEMENT(STINCOME, StIncome, ZVPrecisionInteger);
  ZV_LIST(ADDLSTTAXWHAGG, AddlStTaxWithAgg, ZVAddlStTaxWithAgg);
  /// Gross proceeds paid to an attorney.
  ZV_ELEMENT(GROSSATTOR, TaxGrossAttor, ZVPrecisionInteger);
  /// Excess golden parachute payments.
  ZV_ELEMENT(EXCSGLDN, TaxExcsGldn, ZVPrecisionInteger);
  ZV_ENTRY(PAYERADDR, Required);
  ZV_ENTRY(PAYERID, Required);
  ZV_ENTRY(RECADDR);
  ZV_ENTRY(RECID, Required);
  ZV_ENTRY(RECACCT);
  ZV_FLAG(TINNOT, TinNot);
  ZV_WRITE_ORDER(SRVRTID, TAXYEAR, VOID, CORRECTED, RENTS, ROYALTIES, OTHERINCOME, FEDTAXWH, FISHBOATPRO, MEDHEALTHPAY,
                 NONEMPCOMP, SUBPMTS, PAYER5KSALES, CROPINSPRO, ADDLSTTAXWHAGG, STTAXWH, PAYERSTATE, PAYERSTID,
                 STINCOME, GROSSATTOR, EXCSGLDN, PAYERADDR, PAYERID, RECADDR, RECID, RECACCT, TINNOT);

  /// An ADDLSTTAXWHAGG that follows an STTAXWH of zero or more ends the parse with ZVPS_NOTHANDLED.
  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry) override;

 private:
  void Initialize() { m_TaxStateTaxWith = -1; }
};

/// TAX1099R_V100: form 1099-R, distributions from pensions, annuities and retirement plans.
class ZVTax1099R : public ZVTax1099FormBase {
  ZV_AGGREGATE(ZVTax1099R, ZVTax1099FormBase, TAX1099R_V100);

  ZV_LIST(STTAXWHAGG, StTaxWithAgg, ZVStTaxWithAgg);
  ZV_LIST(LCLTAXWHAGG, LclTaxWhAgg, ZVLclTaxWhAgg);
  ZV_ENTRY(PAYERADDR, Required);
  ZV_ENTRY(RECADDR);
  ZV_ENTRY(SRVRTID, Required);
  ZV_ENTRY(TAXYEAR, Required);
  ZV_ENTRY(VOID);
  ZV_ENTRY(CORRECTED);
  ZV_ELEMENT(GROSSDIST, GrossDist, ZVPrecisionInteger);
  /// The taxable amount, not the tax.
  ZV_ELEMENT(TAXAMT, TaxAmt, ZVPrecisionInteger);
  ZV_FLAG(TAXAMTND, TaxAmtNotDet);
  ZV_FLAG(TOTALDIST, TotalDist);
  ZV_ELEMENT(CAPGAIN, CapGain, ZVPrecisionInteger);
  ZV_ENTRY(FEDTAXWH);
  /// The employee's contributions or insurance premiums.
  ZV_ELEMENT(EMPCONTINS, EmployContIns, ZVPrecisionInteger);
  /// Net unrealized appreciation in the employer's securities.
  ZV_ELEMENT(NETUNAPEMP, NetUnrealEmp, ZVPrecisionInteger);
  ZV_TEXT_LIST(DISTCODE, DistCode, 1, Required);
  ZV_FLAG(IRASEPSIMP, IRASepSimp);
  /// The value of an annuity contract that is part of the distribution.
  ZV_ELEMENT(ANNCTRCTDIST, AnnCtrctDist, ZVPrecisionInteger);
  ZV_ELEMENT(ANNCTRCTPER, AnnCtrctPer, ZVPercent);
  ZV_ELEMENT(PERTOTDIST, PercentTotalDist, ZVPercent);
  ZV_ELEMENT(TOTEMPCONT, TotalEmployCont, ZVPrecisionInteger);
  ZV_ENTRY(PAYERID, Required);
  ZV_ENTRY(RECID, Required);
  ZV_ENTRY(RECACCT);
  ZV_WRITE_ORDER(SRVRTID, TAXYEAR, VOID, CORRECTED, GROSSDIST, TAXAMT, TAXAMTND, TOTALDIST, CAPGAIN, FEDTAXWH,
                 EMPCONTINS, NETUNAPEMP, DISTCODE, IRASEPSIMP, ANNCTRCTDIST, ANNCTRCTPER, PERTOTDIST, TOTEMPCONT,
                 STTAXWHAGG, LCLTAXWHAGG, PAYERADDR, PAYERID, RECADDR, RECID, RECACCT);
};
