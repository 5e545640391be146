/*
 * Defines the request for security descriptions, its answer and the list holding them.
 */
#include <zvofx/msgsets/investment/security_list.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(SecRq);
ZV_DEFINE(SecListRq);
ZV_DEFINE(SecListRs);
ZV_DEFINE(SecList);
