/*
 * Defines the statement classes, whose fields and rules the header declares; bases without a tag
 * of their own go through ZV_DEFINE_BASE.
 */
#include <zvofx/msgsets/banking/statement.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(IncTransaction);
ZV_DEFINE_BASE(GenericStatementRq);
ZV_DEFINE(BankStatementRq);
ZV_DEFINE(CCStatementRq);
ZV_DEFINE(BankStatementTx);
ZV_DEFINE(BankTransactionList);
ZV_DEFINE_BASE(BankBalance);
ZV_DEFINE(LedgerBalance);
ZV_DEFINE(AvailableBalance);
ZV_DEFINE_BASE(GenericStatementRs);
ZV_DEFINE(BankStatementRs);
ZV_DEFINE(CCStatementRs);
