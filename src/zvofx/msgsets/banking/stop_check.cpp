/*
 * Defines the stop-check classes, whose fields and rules the header declares.
 */
#include <zvofx/msgsets/banking/stop_check.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(CheckRange);
ZV_DEFINE(CheckDescription);
ZV_DEFINE(StopCheckRq);
ZV_DEFINE(StopCheckNumber);
ZV_DEFINE(StopCheckRs);
