/*
 * Defines the tax form descriptions and the list entries that wrap them.
 */
#include <zvofx/msgsets/tax/description.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(Tax1099MsgSetV1);
ZV_DEFINE(Tax1099MsgSet);
ZV_DEFINE(TaxW2MsgSetV1);
ZV_DEFINE(TaxW2MsgSet);
ZV_DEFINE(Tax1098MsgSetV1);
ZV_DEFINE(Tax1098MsgSet);
