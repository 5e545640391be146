/*
 * Instantiates the definitions behind form 1099-B and its nested aggregates.
 */
#include <zvofx/msgsets/tax/form_1099b.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(TaxStkBnd);
ZV_DEFINE(TaxProcDet);
ZV_DEFINE(ExtdBInfo);
ZV_DEFINE(Tax1099B);
