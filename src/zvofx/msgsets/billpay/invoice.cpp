#include <zvofx/msgsets/billpay/invoice.h>

#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/framework/define.h>

ZV_DEFINE(Discount);
ZV_DEFINE(Discount2);
ZV_DEFINE(Adjustment);
ZV_DEFINE(LineItem);
ZV_DEFINE(Invoice);
ZV_DEFINE(Invoice2);
ZV_DEFINE(ExtendedPaymentInvoice);
ZV_DEFINE(ExtendedPayment);

ZVFlag ZVDiscount::AllRequiredPresent() {
  return ZVDataObj::AllRequiredPresent() && CountPresent({ZVTAG_DSCRATE, ZVTAG_DSCAMT}) == 2;
}

ZVFlag ZVDiscount2::AllRequiredPresent() {
  return ZVDataObj::AllRequiredPresent() && CountPresent({ZVTAG_DSCRATE, ZVTAG_DSCAMT}) == 1;
}

ZVFlag ZVInvoice::SetAdjustment(ZVAdjustment* adjustment) {
  if (!adjustment) return 0;
  // One that another parent holds is refused before anything changes.
  bool here = false;
  for (std::uint16_t index = 0; index < m_Adjustment.Entries(); ++index) here |= m_Adjustment.Get(index) == adjustment;
  if (adjustment->IsHeld() && !here) return 0;
  for (std::uint16_t index = m_Adjustment.Entries(); index-- > 1;) {
    const ZVDataObj* held = m_Adjustment.Get(index);
    if (held == adjustment) {
      m_Adjustment.UnSet(index);
    } else if (GetMsgSetVersion() == 1) {
      m_Adjustment.UnSet(index);
      delete held;
    }
  }
  return SetAdjustment(0, adjustment);
}

ZVParseStatus ZVInvoice::HandleTagStart(const ZVTagDictionaryEntry* entry) {
  if (entry && entry->id == ZVTAG_ADJUSTMENT && IsBeingParsed() && GetMsgSetVersion() == 1 && GetNumAdjustment() > 0) {
    zvofx::Warn(ZVPW_EXTRAAGG, {}, {}, ZVTAG_ADJUSTMENT, this);
  }
  return ZVDataObj::HandleTagStart(entry);
}
