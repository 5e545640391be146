/*
 * Defines the brand detail classes and the hand-written accessors of the two text lists in
 * ZVVelkBrandDetails. Appending goes through the setter, so both ways of writing meet the same
 * limit, while reading goes straight to GetTextAt.
 */
#include <zvofx/extensions/vendor/brand_details.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(VelkServiceList);
ZV_DEFINE(VelkSPURLList);
ZV_DEFINE(VelkSPChange);
ZV_DEFINE(VelkBrowserCentric);
ZV_DEFINE(VelkFiCriticalMsg);
ZV_DEFINE(VelkBrandDetails);

namespace {

// Exclusive bound for the index in both setters: 0 and 1 pass, 2 is refused.
constexpr std::uint16_t kMaxTexts = 2;

}  // namespace

ZVFlag ZVVelkBrandDetails::SetVelkDistinguishedName(std::uint16_t index, const ZVString& text) {
  // An index past the limit yields 0 before SetTextAt is reached, so the list stays unchanged.
  return index < kMaxTexts ? zvofx::SetTextAt(*this, ZVTAG_VELK_DISTNAME, m_VelkDistinguishedName, index, text) : 0;
}

ZVFlag ZVVelkBrandDetails::AppendVelkDistinguishedName(const ZVString& text) {
  // The current count is the next free index: with two names held it is 2, and the setter returns
  // 0.
  return SetVelkDistinguishedName(GetNumVelkDistinguishedName(), text);
}

const ZVString& ZVVelkBrandDetails::GetVelkDistinguishedName(std::uint16_t index) const {
  return zvofx::GetTextAt(m_VelkDistinguishedName, index);
}

ZVFlag ZVVelkBrandDetails::SetVelkProfileCertID(std::uint16_t index, const ZVString& text) {
  return index < kMaxTexts ? zvofx::SetTextAt(*this, ZVTAG_VELK_PROFCERTID, m_VelkProfileCertID, index, text) : 0;
}

ZVFlag ZVVelkBrandDetails::AppendVelkProfileCertID(const ZVString& text) {
  return SetVelkProfileCertID(GetNumVelkProfileCertID(), text);
}

const ZVString& ZVVelkBrandDetails::GetVelkProfileCertID(std::uint16_t index) const {
  return zvofx::GetTextAt(m_VelkProfileCertID, index);
}
