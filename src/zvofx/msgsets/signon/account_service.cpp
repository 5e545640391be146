#include <zvofx/msgsets/signon/account_service.h>

#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/framework/define.h>

#include <algorithm>

ZV_DEFINE_BASE(ActionBase);
ZV_DEFINE(Action);
ZV_DEFINE_BASE(AccountServiceBase);
ZV_DEFINE(AccountServiceRq);
ZV_DEFINE(AccountServiceRs);

namespace {

constexpr std::initializer_list<ZVTagID> kToTags = {ZVTAG_BANKACCTTO, ZVTAG_CCACCTTO, ZVTAG_INVACCTTO,
                                                    ZVTAG_PRESACCTTO};
constexpr std::initializer_list<ZVTagID> kFromTags = {ZVTAG_BANKACCTFROM, ZVTAG_CCACCTFROM, ZVTAG_INVACCTFROM,
                                                      ZVTAG_PRESACCTFROM};

bool IsAmong(ZVTagID tag, std::initializer_list<ZVTagID> tags) { return std::ranges::find(tags, tag) != tags.end(); }

ZVBuildStatus BuildIf(bool used, const zvofx::ChildSlot& account, ZVBuilder* builder) {
  return used && account ? account->BuildObject(builder) : ZVBS_OK;
}

}  // namespace

ZVFlag ZVAction::SetAccountTo(ZVAccount* account) { return UsesAccountTo() && ZVActionBase::SetAccountTo(account); }

ZVFlag ZVAction::SetAccountFrom(ZVAccount* account) {
  return UsesAccountFrom() && ZVActionBase::SetAccountFrom(account);
}

ZVFlag ZVAction::AllRequiredPresent() {
  if (UsesAccountTo() && CountPresent(kToTags) != 1) return 0;
  return UsesAccountFrom() ? CountPresent(kFromTags) == 1 : UsesAccountTo();
}

ZVTagID ZVAction::GetFirstMissingRequiredTag(ZVTagID after) {
  if (UsesAccountTo() && !IsAmong(after, kFromTags)) {
    if (const ZVTagID missing = NextAbsent(kToTags, after)) return missing;
  }
  return UsesAccountFrom() ? NextAbsent(kFromTags, after) : ZVTAG_NONE;
}

ZVBuildStatus ZVAction::Build(ZVBuilder* builder) const {
  if (const ZVBuildStatus status = BuildIf(UsesAccountFrom(), m_AccountFrom, builder)) return status;
  if (const ZVBuildStatus status = BuildIf(UsesAccountTo(), m_AccountTo, builder)) return status;
  return ZVActionBase::Build(builder);
}

ZVParseStatus ZVAction::HandleTagStart(const ZVTagDictionaryEntry* entry) {
  const ZVTagID tag = entry ? entry->id : ZVTAG_NONE;
  const bool unused = (IsAmong(tag, kToTags) && !UsesAccountTo()) || (IsAmong(tag, kFromTags) && !UsesAccountFrom());
  if (!unused || !HasParser()) return ZVActionBase::HandleTagStart(entry);
  zvofx::Warn(ZVPW_INVALIDAGG, {}, {}, tag, this);
  return ZVPS_NOTHANDLED;
}
