/*
 * Supplies the definitions behind the closing summaries and the requests and responses that carry
 * them.
 */
#include <zvofx/msgsets/banking/closing.h>

#include <zvofx/framework/define.h>

ZV_DEFINE_BASE(ClosingBase);
ZV_DEFINE(Closing);
ZV_DEFINE(CCClosing);
ZV_DEFINE_BASE(StatementEndRqBase);
ZV_DEFINE(StatementEndRq);
ZV_DEFINE(CCStatementEndRq);
ZV_DEFINE(StatementEndRs);
ZV_DEFINE(CCStatementEndRs);
