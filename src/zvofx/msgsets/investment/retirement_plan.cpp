/*
 * Defines the 401(k) plan aggregates, and adds to ZVContribSecurity a rule across pairs of
 * elements that marking single ones Required cannot express.
 */
#include <zvofx/msgsets/investment/retirement_plan.h>

#include <zvofx/framework/define.h>

#include <algorithm>
#include <iterator>

ZV_DEFINE(MatchInfo);
ZV_DEFINE(ContribSecurity);
ZV_DEFINE(ContribInfo);
ZV_DEFINE(VestInfo);
ZV_DEFINE(LoanInfo);
ZV_DEFINE(Inv401k);

namespace {

/// The percentage and then the amount of each source.
constexpr ZVTagID kShares[] = {ZVTAG_ROLLOVERCONTRIBPCT,      ZVTAG_ROLLOVERCONTRIBAMT, ZVTAG_PRETAXCONTRIBPCT,
                               ZVTAG_PRETAXCONTRIBAMT,        ZVTAG_AFTERTAXCONTRIBPCT, ZVTAG_AFTERTAXCONTRIBAMT,
                               ZVTAG_MATCHCONTRIBPCT,         ZVTAG_MATCHCONTRIBAMT,    ZVTAG_PROFITSHARINGCONTRIBPCT,
                               ZVTAG_PROFITSHARINGCONTRIBAMT, ZVTAG_OTHERVESTPCT,       ZVTAG_OTHERVESTAMT,
                               ZVTAG_OTHERNONVESTPCT,         ZVTAG_OTHERNONVESTAMT};

}  // namespace

ZVFlag ZVContribSecurity::AllRequiredPresent() {
  int mostForOneSource = 0;
  for (std::size_t position = 0; position < std::size(kShares); position += 2) {
    mostForOneSource = std::max(mostForOneSource, CountPresent({kShares[position], kShares[position + 1]}));
  }
  // The maximum is 0 when no source has a share, 1 when, say, only PRETAXCONTRIBPCT and
  // MATCHCONTRIBAMT are present, and 2 when one source has both forms.
  return mostForOneSource == 1 && ZVDataObj::AllRequiredPresent();
}

ZVTagID ZVContribSecurity::GetFirstMissingRequiredTag(ZVTagID after) {
  if (const ZVTagID missing = ZVDataObj::GetFirstMissingRequiredTag(after)) return missing;
  const ZVTagID* last = std::ranges::find(kShares, after);
  // A tag outside the table, such as SECID or ZVTAG_NONE, starts the walk at the first share; the
  // last one, OTHERNONVESTAMT, leads to the end, which must be tested before `next` is read.
  const ZVTagID* next = last == std::end(kShares) ? kShares : last + 1;
  return next == std::end(kShares) ? ZVTAG_NONE : NextAbsent({*next}, ZVTAG_NONE);
}
