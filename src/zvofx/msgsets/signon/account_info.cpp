/*
 * Creates the service entries of an ACCTINFO from their tags, and writes an ACCTINFO in two steps,
 * its own fields first and then the mixed list of services.
 */
#include <zvofx/msgsets/signon/account_info.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(AccountInfoBase);
ZV_DEFINE_BASE(BankOrCCAccountInfo);
ZV_DEFINE(BankAccountInfo);
ZV_DEFINE(CCAccountInfo);
ZV_DEFINE(InvAcctInfo);
ZV_DEFINE(BillPayAccountInfo);
ZV_DEFINE(PresAcctInfo);
ZV_DEFINE(AccountInfo);
ZV_DEFINE(AccountInfoRq);
ZV_DEFINE(AccountInfoRs);

ZVAccountInfoBase* ZVAccountInfo::NewAcctInfoBase(ZVTagID tag) {
  const zvofx::Creator create = kSchema.CreatorFor(tag);
  return create ? static_cast<ZVAccountInfoBase*>(create()) : nullptr;
}

ZVBuildStatus ZVAccountInfo::Build(ZVBuilder* builder) const {
  // A nonzero status is a failure here: it is returned at once, and no service is written.
  if (const ZVBuildStatus status = ZVDataObj::Build(builder)) return status;
  return zvofx::BuildItems(*this, m_AccountInfoBase, ZVTAG_NONE, *builder);
}
