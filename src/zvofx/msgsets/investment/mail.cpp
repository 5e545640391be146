/*
 * Defines the investment mail request and response over their shared base.
 */
#include <zvofx/msgsets/investment/mail.h>

#include <zvofx/framework/define.h>

ZV_DEFINE_BASE(InvMailBase);
ZV_DEFINE(InvestmentMailRq);
ZV_DEFINE(InvestmentMailRs);
