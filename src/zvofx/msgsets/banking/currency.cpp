/*
 * Supplies the definitions behind the currency aggregate declared in the header.
 */
#include <zvofx/msgsets/banking/currency.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(Currency);
