/*
 * Creates the account object that fits a tag. The public functions differ in the base class they
 * ask for and in whether they accept FROM tags, TO tags or both; NewAccount does the work for all
 * of them from one table.
 */
#include <zvofx/msgsets/signon/account.h>

#include <zvofx/framework/define.h>

ZV_DEFINE_BASE(Account);
ZV_DEFINE_BASE(BankOrCCAccount);
ZV_DEFINE(BankAccount);
ZV_DEFINE(CCAccount);
ZV_DEFINE(InvAcctFrom);
ZV_DEFINE(PresNameAddress);
ZV_DEFINE(PresAcct);

namespace {

struct AccountKind {
  ZVTagID from;
  ZVTagID to;
  const zvofx::Schema& schema;
};

constexpr AccountKind kAccountKinds[] = {
    {ZVTAG_BANKACCTFROM, ZVTAG_BANKACCTTO, ZVBankAccount::kSchema},
    {ZVTAG_CCACCTFROM, ZVTAG_CCACCTTO, ZVCCAccount::kSchema},
    {ZVTAG_INVACCTFROM, ZVTAG_INVACCTTO, ZVInvAcctFrom::kSchema},
    {ZVTAG_PRESACCTFROM, ZVTAG_PRESACCTTO, ZVPresAcct::kSchema},
};

// Takes the first row that has the tag in an accepted direction and whose class derives from
// Account. ZVTAG_CCACCTTO with kTo gives a ZVCCAccount, but null with kFrom alone.
// ZVTAG_INVACCTFROM gives null when Account is ZVBankOrCCAccount.
template <class Account>
Account* NewAccount(ZVTagID tag, std::initializer_list<ZVTagID AccountKind::*> directions) {
  for (const AccountKind& kind : kAccountKinds) {
    for (const auto direction : directions) {
      if (kind.*direction != tag || !kind.schema.IsA(Account::kSchema)) continue;
      ZVDataObj* account = kind.schema.create();
      // A new account starts with its FROM tag, so a TO account has to be given its own.
      if (account) account->SetType(tag);
      // The IsA test above makes this downcast valid.
      return static_cast<Account*>(account);
    }
  }
  return nullptr;
}

constexpr auto kFrom = &AccountKind::from;
constexpr auto kTo = &AccountKind::to;

}  // namespace

ZVAccount* ZVAccount::NewAcctFrom(ZVTagID tag) { return NewAccount<ZVAccount>(tag, {kFrom}); }
ZVAccount* ZVAccount::NewAcctTo(ZVTagID tag) { return NewAccount<ZVAccount>(tag, {kTo}); }
ZVAccount* ZVAccount::NewAcct(ZVTagID tag) { return NewAccount<ZVAccount>(tag, {kFrom, kTo}); }

ZVBankOrCCAccount* ZVBankOrCCAccount::NewAcctFrom(ZVTagID tag) { return NewAccount<ZVBankOrCCAccount>(tag, {kFrom}); }
ZVBankOrCCAccount* ZVBankOrCCAccount::NewAcctTo(ZVTagID tag) { return NewAccount<ZVBankOrCCAccount>(tag, {kTo}); }
ZVBankOrCCAccount* ZVBankOrCCAccount::NewAcct(ZVTagID tag) { return NewAccount<ZVBankOrCCAccount>(tag, {kFrom, kTo}); }
