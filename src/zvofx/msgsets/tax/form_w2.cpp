/*
 * Instantiates the definitions behind both W-2 versions and their parts.
 */
#include <zvofx/msgsets/tax/form_w2.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(Codes);
ZV_DEFINE(Other);
ZV_DEFINE(StateInfo);
ZV_DEFINE(LocalInfo);
ZV_DEFINE_BASE(TaxW2FormBase);
ZV_DEFINE(TaxW2);
ZV_DEFINE(TaxW2_V2);
