#pragma once

#include <zvofx/core/conversion/words.h>

#include <cstdint>

// The conversion classes here answer as ZVDataConversion::StringToEnum and EnumToString do.

/// INV401KSOURCE: where the money in a 401(k) account came from.
ZV_ENUMERATION(ZVSource401kType, kWarnsWhenWriting, ZVSOURCE401K_ROLLOVER, ZVSOURCE401K_PRETAX, ZVSOURCE401K_AFTERTAX,
               ZVSOURCE401K_MATCH, ZVSOURCE401K_PROFITSHARING, ZVSOURCE401K_OTHERVEST, ZVSOURCE401K_OTHERNONVEST);

class ZVSource401kTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(Source401kType, ZVSource401kType)
};

/// LOANPMTFREQ: how often a 401(k) loan is repaid. Its values are not those of ZVFrequency.
ZV_ENUMERATION(ZVLoanPmtFreqType, kWarnsWhenWriting, ZVLOANPMTFREQ_ANNUALLY, ZVLOANPMTFREQ_SEMIANNUALLY,
               ZVLOANPMTFREQ_QUARTERLY, ZVLOANPMTFREQ_MONTHLY, ZVLOANPMTFREQ_BIMONTHLY, ZVLOANPMTFREQ_FOURWEEKS,
               ZVLOANPMTFREQ_TWICEMONTHLY, ZVLOANPMTFREQ_BIWEEKLY, ZVLOANPMTFREQ_WEEKLY, ZVLOANPMTFREQ_OTHER);

class ZVLoanPmtFreqTypeDataConversion {
 public:
  ZV_WORD_CONVERSIONS(LoanPmtFreqType, ZVLoanPmtFreqType)
};
