/*
 * Defines the profile request, its response and the sign-on realm rules.
 */
#include <zvofx/msgsets/signon/profile.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(SignOnInfo);
ZV_DEFINE(SignOnInfoList);
ZV_DEFINE(ProfileRq);
ZV_DEFINE(ProfileRs);
