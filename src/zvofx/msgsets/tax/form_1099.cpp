/*
 * Defines the 1099 forms and the checks that two of them make on tag order while parsing.
 */
#include <zvofx/msgsets/tax/form_1099.h>

#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/framework/define.h>

ZV_DEFINE_BASE(Tax1099FormBase);
ZV_DEFINE(Tax1099INT);
ZV_DEFINE(Tax1099OID);
ZV_DEFINE(Tax1099DIV);
ZV_DEFINE(Tax1099MISC);
ZV_DEFINE(Tax1099R);

namespace {

bool IsShareOfCapitalGain(ZVTagID tag) {
  return tag == ZVTAG_POSTMAY5CAPGAIN || tag == ZVTAG_P28GAIN || tag == ZVTAG_UNRECSEC1250 || tag == ZVTAG_SEC1202 ||
         tag == ZVTAG_QUAL5YEAR;
}

}  // namespace

// The warning does not change the outcome: the base class handles the element either way.
ZVParseStatus ZVTax1099DIV::HandleTagElement(const ZVTagDictionaryEntry* entry, const ZVString& text) {
  if (entry && IsShareOfCapitalGain(entry->id) && !ValidateTag(ZVTAG_TOTCAPGAIN)) {
    zvofx::Warn(ZVPW_MISSINGTAG, {}, "TOTCAPGAIN", ZVTAG_TOTCAPGAIN);
  }
  return ZVTax1099FormBase::HandleTagElement(entry, text);
}

ZVParseStatus ZVTax1099MISC::HandleTagStart(const ZVTagDictionaryEntry* entry) {
  // The field starts at -1, so even a withheld amount of 0 counts as set and refuses the
  // aggregate.
  const bool refused = entry && entry->id == ZVTAG_ADDLSTTAXWHAGG && IsBeingParsed() && !m_TaxStateTaxWith.IsNegative();
  return refused ? ZVPS_NOTHANDLED : ZVTax1099FormBase::HandleTagStart(entry);
}
