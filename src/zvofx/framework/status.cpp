#include <zvofx/framework/status.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(Status);
