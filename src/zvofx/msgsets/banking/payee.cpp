/*
 * Supplies the definitions behind both payee aggregates declared in the header.
 */
#include <zvofx/msgsets/banking/payee.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(Payee);
ZV_DEFINE(Payee2);
