/*
 * Expands ZV_DEFINE for the usage classes, from single message to log request.
 */
#include <zvofx/extensions/vendor/usage_log.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(VelkOfxMessage);
ZV_DEFINE(VelkOfxMsgSetInfo);
ZV_DEFINE(VelkFiUsage);
ZV_DEFINE(VelkCuUsage);
ZV_DEFINE(VelkFiUsageLogRQ);
ZV_DEFINE(VelkCuUsageLogRQ);
