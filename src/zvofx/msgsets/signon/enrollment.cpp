/*
 * Defines the classes for enrolling a customer and changing user details.
 */
#include <zvofx/msgsets/signon/enrollment.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(EnrollRq);
ZV_DEFINE(EnrollRs);
ZV_DEFINE_BASE(ChangeUserInfoBase);
ZV_DEFINE(ChangeUserInfoRq);
ZV_DEFINE(ChangeUserInfoRs);
