/*
 * Carries out the rules that make an action depend on its type: SVCADD uses the TO account, SVCDEL
 * the FROM account, and SVCCHG both. Setting, checking, writing and reading all ask UsesAccountTo
 * and UsesAccountFrom, so the type has to be set before the rest.
 */
#include <zvofx/msgsets/signon/account_service.h>

#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/framework/define.h>

#include <algorithm>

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

ZVFlag SetAccount(ZVAction& action, zvofx::ChildSlot& slot, ZVAccount* account) {
  using namespace zvofx::option;
  return zvofx::SetChild(action, ZVTAG_NONE, slot, account, QuietReplace | NullSucceeds);
}

}  // namespace

// For an unused account the && stops before SetAccount, so the slot keeps what it had.
ZVFlag ZVAction::SetAccountTo(ZVAccount* account) { return UsesAccountTo() && SetAccount(*this, m_AccountTo, account); }

ZVFlag ZVAction::SetAccountFrom(ZVAccount* account) {
  return UsesAccountFrom() && SetAccount(*this, m_AccountFrom, account);
}

// An SVCCHG needs exactly one TO tag and one FROM tag. With a type that uses neither account, the
// last line answers 0.
ZVFlag ZVAction::AllRequiredPresent() {
  if (UsesAccountTo() && CountPresent(kToTags) != 1) return 0;
  return UsesAccountFrom() ? CountPresent(kFromTags) == 1 : UsesAccountTo();
}

ZVTagID ZVAction::GetFirstMissingRequiredTag(ZVTagID after) {
  // The TO tags are named before the FROM tags. Once the caller continues from a FROM tag, the TO
  // tags are done and must not start again.
  if (UsesAccountTo() && !IsAmong(after, kFromTags)) {
    if (const ZVTagID missing = NextAbsent(kToTags, after)) return missing;
  }
  return UsesAccountFrom() ? NextAbsent(kFromTags, after) : ZVTAG_NONE;
}

ZVBuildStatus ZVAction::Build(ZVBuilder* builder) const {
  // Any tag of a slot stands for the account that it holds, and no tag for nothing.
  return BuildFields(builder, {UsesAccountFrom() ? ZVTAG_BANKACCTFROM : ZVTAG_NONE,
                               UsesAccountTo() ? ZVTAG_BANKACCTTO : ZVTAG_NONE, ZVTAG_PREAUTHTOKEN});
}

ZVParseStatus ZVAction::HandleTagStart(const ZVTagDictionaryEntry* entry) {
  // A null entry becomes ZVTAG_NONE, which is in neither list, so the entry is dereferenced below
  // only when there is one.
  const ZVTagID tag = entry ? entry->id : ZVTAG_NONE;
  const bool unused = (IsAmong(tag, kToTags) && !UsesAccountTo()) || (IsAmong(tag, kFromTags) && !UsesAccountFrom());
  // This kind of action does not read the account: it goes as a tag that the action does not list, logged with no
  // context.
  return unused ? PassOver(*entry, {}) : ZVDataObj::HandleTagStart(entry);
}
