/*
 * Instantiates the definitions behind the shared address and the six parties.
 */
#include <zvofx/msgsets/tax/parties.h>

#include <zvofx/framework/define.h>

ZV_DEFINE_BASE(TaxAddressBase);
ZV_DEFINE(TaxPayerAddr);
ZV_DEFINE(TaxRecAddr);
ZV_DEFINE(Employer);
ZV_DEFINE(Employee);
ZV_DEFINE(TaxLenderAddr);
ZV_DEFINE(TaxBorrowerAddr);
