#pragma once

#include <zvofx/msgsets/banking/mail.h>
#include <zvofx/msgsets/signon/account.h>

/// The base of the two mails about an investment account.
class ZVInvMailBase : public ZVMailBase {
  ZV_AGGREGATE(ZVInvMailBase, ZVMailBase, NONE, OwnTable);

  ZV_CHILD(INVACCTFROM, InvAccountFrom, ZVInvAcctFrom, Required, NullSucceeds);
  ZV_ENTRY(MAIL, Required);
};

/// INVMAILRQ: a mail to the broker about an account.
class ZVInvestmentMailRq : public ZVInvMailBase {
  ZV_AGGREGATE(ZVInvestmentMailRq, ZVInvMailBase, INVMAILRQ);
};

/// INVMAILRS: a mail from the broker about an account.
class ZVInvestmentMailRs : public ZVInvMailBase {
  ZV_AGGREGATE(ZVInvestmentMailRs, ZVInvMailBase, INVMAILRS);
};
