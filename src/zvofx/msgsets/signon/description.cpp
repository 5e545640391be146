/*
 * Defines the classes that describe message sets, and fills the language list of their core. Both
 * ways to append end in SetLanguage, which stores the language first and marks the tag only if
 * that worked.
 */
#include <zvofx/msgsets/signon/description.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(MessageSetCore);
ZV_DEFINE(MessageSetVersion);
ZV_DEFINE(ProfileMessageSetV1);
ZV_DEFINE(ProfileMessageSetV2);
ZV_DEFINE(SignOnMessageSetV1);
ZV_DEFINE(SignOnMessageSetV2);
ZV_DEFINE_BASE(EMailMessageSetBase);
ZV_DEFINE(EMailMessageSetV1);
ZV_DEFINE(EMailMessageSetV2);
ZV_DEFINE(InvStmtMsgSetV1);
ZV_DEFINE(InvStmtMsgSetV2);
ZV_DEFINE(SecListMsgSetV1);
ZV_DEFINE(SecListMsgSetV2);

ZVFlag ZVMessageSetCore::SetLanguage(std::uint16_t index, ZVLanguage* language) {
  return m_Language.Set(index, language) && SetTag(ZVTAG_LANGUAGE);
}

ZVFlag ZVMessageSetCore::AppendLanguage(const ZVString& text) {
  std::unique_ptr<ZVLanguage> language(GetFactory()->NewLanguage());
  if (!language) return 0;
  *language = text;
  // A text that is not empty, yet leaves the element empty, is refused with 0.
  if (language->GetString().IsEmpty()) return text.IsEmpty() ? zvofx::kEmptyText : 0;
  if (!language->IsValid()) zvofx::Warn(ZVPW_TOOLONG, text.View());

  const std::uint16_t index = m_Language.Entries();
  const ZVFlag marked = AppendLanguage(language.get());
  // The list can hold the language even when marking its tag failed, so a zero answer alone does
  // not prove a refusal. Keeping ownership then would delete it twice.
  if (marked || m_Language.Get(index) == language.get()) {
    static_cast<void>(language.release());
  } else {
    zvofx::Warn(ZVPW_NULLPOINTER, {}, {}, ZVTAG_LANGUAGE, this);
  }
  return marked;
}
