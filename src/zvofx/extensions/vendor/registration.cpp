/*
 * Defines the registration classes, with hand-written conversions for customer type and language
 * and a hand-written search for missing tags.
 */
#include <zvofx/extensions/vendor/registration.h>

#include <zvofx/core/conversion/data_conversion.h>
#include <zvofx/framework/define.h>

ZV_DEFINE(VelkCustInfo);
ZV_DEFINE(VelkSBusinessInfo);
ZV_DEFINE(VelkSWRegRq);
ZV_DEFINE(VelkClientLogRq);

ZVString ZVVelkCustInfo::GetVelkCustType() const {
  ZVString word;
  ZVVelkCISDataConversion::VelkCustTypeToString(GetVelkCustTypeEnum(), word);
  return word;
}

ZVFlag ZVVelkCustInfo::SetLanguage(const ZVLanguage& language) {
  // The value is stored before the mark, so it stays even if SetTag returns 0.
  m_Language = language;
  return SetTag(ZVTAG_LANGUAGE);
}

ZVFlag ZVVelkCustInfo::SetLanguage(const ZVString& text) {
  if (ZVLanguage language; ZVDataConversion::StringToLanguage(text, language)) return SetLanguage(language);
  zvofx::WarnAbout(ZVPW_BADFORMAT, ZVTAG_LANGUAGE, text, this);
  return 0;
}

ZVTagID ZVVelkSWRegRq::GetFirstMissingRequiredTag(ZVTagID after) {
  // Ends the search: this tag comes last, and going on could name it again.
  if (after == ZVTAG_VELK_CUSTINFO) return ZVTAG_NONE;
  if (const ZVTagID absent = NextAbsent({ZVTAG_VELK_PLATFORMINFO, ZVTAG_VELK_REGID}, after)) return absent;
  // With both marked the count is 2, so VELK_CUSTINFO is named although present.
  return CountPresent({ZVTAG_VELK_CUSTINFO, ZVTAG_VELK_SBUSINESSINFO}) == 1 ? ZVTAG_NONE : ZVTAG_VELK_CUSTINFO;
}
