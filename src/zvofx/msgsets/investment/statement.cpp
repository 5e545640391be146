/*
 * Defines the investment statement's request and response, and the request's choice of positions.
 */
#include <zvofx/msgsets/investment/statement.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(IncPos);
ZV_DEFINE(InvStmtRq);
ZV_DEFINE(InvStmtRs);
