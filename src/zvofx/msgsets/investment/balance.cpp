/*
 * Defines a single balance, the list of them and INVBAL.
 */
#include <zvofx/msgsets/investment/balance.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(Balance);
ZV_DEFINE(BalList);
ZV_DEFINE(InvBal);
