/*
 * Defines the sign-on, password change and challenge classes, and checks a sign-on request for
 * credentials.
 */
#include <zvofx/msgsets/signon/sign_on.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(FI);
ZV_DEFINE(SignOnRq);
ZV_DEFINE(SignOnRs);
ZV_DEFINE(PinChangeRq);
ZV_DEFINE(PinChangeRs);
ZV_DEFINE(ChallengeRq);
ZV_DEFINE(ChallengeRs);

ZVFlag ZVSignOnRq::AllRequiredPresent() {
  // USERPASS counts only beside one of the two user IDs, whereas USERKEY suffices alone.
  const bool hasPassword = IsPresent(ZVTAG_USERPASS) && CountPresent({ZVTAG_USERID, ZVTAG_CKFR_EXTUSERID}) > 0;
  return ZVDataObj::AllRequiredPresent() && (hasPassword || CountPresent({ZVTAG_USERKEY, ZVTAG_CKFR_AUTHREC}) > 0);
}
