/*
 * Defines INVPOS, the five kinds of position around it, and their list.
 */
#include <zvofx/msgsets/investment/positions.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(InvPos);
ZV_DEFINE(PosDebt);
ZV_DEFINE(PosMF);
ZV_DEFINE(PosOpt);
ZV_DEFINE(PosOther);
ZV_DEFINE(PosStock);
ZV_DEFINE(InvPosList);
