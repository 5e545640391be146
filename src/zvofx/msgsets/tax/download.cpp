/*
 * Instantiates the definitions behind the tax download requests and responses.
 */
#include <zvofx/msgsets/tax/download.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(Tax1099Rq);
ZV_DEFINE(Tax1099Rs);
ZV_DEFINE(TaxW2Rq);
ZV_DEFINE(TaxW2Rs);
ZV_DEFINE(Tax1098Rq);
ZV_DEFINE(Tax1098Rs);
