/*
 * Expands ZV_DEFINE for the platform aggregate and its four parts.
 */
#include <zvofx/extensions/vendor/platform.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(VelkSwInfo);
ZV_DEFINE(VelkHwInfo);
ZV_DEFINE(VelkOsInfo);
ZV_DEFINE(VelkIntConfig);
ZV_DEFINE(VelkPlatformInfo);
