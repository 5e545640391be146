#pragma once

#include <zvofx/core/conversion/retirement_enumerations.h>
#include <zvofx/msgsets/investment/retirement_amounts.h>
#include <zvofx/msgsets/investment/security_id.h>

// The percentages here may have any value: none is held to 0 to 100.

/// MATCHINFO: how the employer matches an employee's contributions.
class ZVMatchInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVMatchInfo, ZVDataObj, MATCHINFO);

  ZV_ELEMENT(MATCHPCT, MatchPct, ZVPrecisionInteger, Required);
  ZV_ELEMENT(MAXMATCHAMT, MaxMatchAmt, ZVPrecisionInteger);
  ZV_ELEMENT(MAXMATCHPCT, MaxMatchPct, ZVPrecisionInteger);
  /// A whole date, with its year.
  ZV_ELEMENT(STARTOFYEAR, StartOfYear, ZVDateTime);
  ZV_ELEMENT(BASEMATCHAMT, BaseMatchAmt, ZVPrecisionInteger);
  ZV_ELEMENT(BASEMATCHPCT, BaseMatchPct, ZVPrecisionInteger);
};

/// CONTRIBSECURITY: the share of the contributions from each source of money that goes into one security.
class ZVContribSecurity : public ZVDataObj {
  ZV_AGGREGATE(ZVContribSecurity, ZVDataObj, CONTRIBSECURITY);

  ZV_CHILD(SECID, SecID, ZVSecID, Required, NullSucceeds);
  ZV_ELEMENT(PRETAXCONTRIBPCT, PreTaxContribPct, ZVPrecisionInteger);
  ZV_ELEMENT(PRETAXCONTRIBAMT, PreTaxContribAmt, ZVPrecisionInteger);
  ZV_ELEMENT(AFTERTAXCONTRIBPCT, AfterTaxContribPct, ZVPrecisionInteger);
  ZV_ELEMENT(AFTERTAXCONTRIBAMT, AfterTaxContribAmt, ZVPrecisionInteger);
  ZV_ELEMENT(MATCHCONTRIBPCT, MatchContribPct, ZVPrecisionInteger);
  ZV_ELEMENT(MATCHCONTRIBAMT, MatchContribAmt, ZVPrecisionInteger);
  ZV_ELEMENT(PROFITSHARINGCONTRIBPCT, ProfitSharingContribPct, ZVPrecisionInteger);
  ZV_ELEMENT(PROFITSHARINGCONTRIBAMT, ProfitSharingContribAmt, ZVPrecisionInteger);
  ZV_ELEMENT(ROLLOVERCONTRIBPCT, RolloverContribPct, ZVPrecisionInteger);
  ZV_ELEMENT(ROLLOVERCONTRIBAMT, RolloverContribAmt, ZVPrecisionInteger);
  ZV_ELEMENT(OTHERVESTPCT, OtherVestPct, ZVPrecisionInteger);
  ZV_ELEMENT(OTHERVESTAMT, OtherVestAmt, ZVPrecisionInteger);
  ZV_ELEMENT(OTHERNONVESTPCT, OtherNonVestPct, ZVPrecisionInteger);
  ZV_ELEMENT(OTHERNONVESTAMT, OtherNonVestAmt, ZVPrecisionInteger);

  /// At least one source has a share, and none has both a percentage and an amount.
  ZVFlag AllRequiredPresent() override;
  /// After SECID, names the shares in the order of ZVSource401kType, and stops at the first that is present.
  ZVTagID GetFirstMissingRequiredTag(ZVTagID after = ZVTAG_NONE) override;
};

/// CONTRIBINFO: the securities into which an employee has chosen to put contributions.
class ZVContribInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVContribInfo, ZVDataObj, CONTRIBINFO);

  ZV_LIST(CONTRIBSECURITY, ContribSecurity, ZVContribSecurity, Required);
};

/// VESTINFO: one step of the schedule by which the employer's contributions become the employee's.
class ZVVestInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVVestInfo, ZVDataObj, VESTINFO);

  ZV_ELEMENT(VESTDATE, VestDate, ZVDateTime);
  ZV_ELEMENT(VESTPCT, VestPct, ZVPrecisionInteger, Required);
};

/// LOANINFO: a loan taken against a 401(k) account.
class ZVLoanInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVLoanInfo, ZVDataObj, LOANINFO);

  ZV_TEXT(LOANID, LoanId, 32, Required);
  ZV_TEXT(LOANDESC, LoanDesc, 32);
  ZV_ELEMENT(INITIALLOANBAL, InitialLoanBal, ZVPrecisionInteger);
  ZV_ELEMENT(LOANSTARTDATE, LoanstartDate, ZVDateTime);
  ZV_ELEMENT(CURRENTLOANBAL, CurrentLoanBal, ZVPrecisionInteger, Required);
  ZV_ELEMENT(DTASOF, DtAsOf, ZVDateTime, Required);
  ZV_ELEMENT(LOANRATE, LoanRate, ZVPrecisionInteger);
  ZV_ELEMENT(LOANPMTAMT, LoanPmtAmt, ZVPrecisionInteger);
  ZV_ELEMENT(LOANPMTFREQ, LoanPmtFreq, ZVLoanPmtFreqType);
  /// The number of payments at the start, and of those still to be made.
  ZV_ELEMENT(LOANPMTSINITIAL, LoanPmtsInitial, ZVPrecisionInteger);
  ZV_ELEMENT(LOANPMTSREMAINING, LoanPmtsRemaining, ZVPrecisionInteger);
  ZV_ELEMENT(LOANMATURITYDATE, LoanMaturityDate, ZVDateTime);
  ZV_ELEMENT(LOANTOTALPROJINTEREST, LoanTotalProjInterest, ZVPrecisionInteger);
  ZV_ELEMENT(LOANINTERESTTODATE, LoanInterestToDate, ZVPrecisionInteger);
  ZV_ELEMENT(LOANNEXTPMTDATE, LoanNextPmtDate, ZVDateTime);
};

/// INV401K: the plan behind a 401(k) account.
class ZVInv401k : public ZVDataObj {
  ZV_AGGREGATE(ZVInv401k, ZVDataObj, INV401K, NullSucceeds);

  ZV_CHILD(MATCHINFO, MatchInfo, ZVMatchInfo);
  ZV_CHILD(CONTRIBINFO, ContribInfo, ZVContribInfo);
  ZV_LIST(VESTINFO, VestInfo, ZVVestInfo);
  ZV_LIST(LOANINFO, LoanInfo, ZVLoanInfo);
  ZV_CHILD(INV401KSUMMARY, Inv401kSummary, ZVInv401kSummary);
  ZV_TEXT(EMPLOYERNAME, EmployerName, 32, Required);
  ZV_TEXT(PLANID, PlanId, 32);
  ZV_ELEMENT(PLANJOINDATE, PlanJoinDate, ZVDateTime);
  ZV_TEXT(EMPLOYERCONTACTINFO, EmployerContactInfo, 255);
  ZV_TEXT(BROKERCONTACTINFO, BrokerContactInfo, 255);
  /// The share of the pay that is contributed before tax, and after it.
  ZV_ELEMENT(DEFERPCTPRETAX, DeferPctPreTax, ZVPrecisionInteger);
  ZV_ELEMENT(DEFERPCTAFTERTAX, DeferPctAfterTax, ZVPrecisionInteger);
  ZV_ELEMENT(CURRENTVESTPCT, CurrentVestPct, ZVPrecisionInteger);
  ZV_WRITE_ORDER(EMPLOYERNAME, PLANID, PLANJOINDATE, EMPLOYERCONTACTINFO, BROKERCONTACTINFO, DEFERPCTPRETAX,
                 DEFERPCTAFTERTAX, MATCHINFO, CONTRIBINFO, CURRENTVESTPCT, VESTINFO, LOANINFO, INV401KSUMMARY);
};
