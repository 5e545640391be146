/*
 * Defines the three ways to enroll and the sign-up descriptions that name one.
 */
#include <zvofx/msgsets/signon/sign_up_description.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(ClientEnroll);
ZV_DEFINE(WebEnroll);
ZV_DEFINE(OtherEnroll);
ZV_DEFINE_BASE(SignUpMessageSetBase);
ZV_DEFINE(SignUpMessageSetV1);
ZV_DEFINE(SignUpMessageSetV2);
