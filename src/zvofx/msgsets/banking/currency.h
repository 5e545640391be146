#pragma once

#include <zvofx/framework/fields.h>

/// CURRENCY: the amounts beside it are in this currency. ORIGCURRENCY: they were converted from it. A new object has
/// neither tag, and takes that of the slot into which it is set.
class ZVCurrency : public ZVDataObj {
  ZV_AGGREGATE(ZVCurrency, ZVDataObj, NONE);

  ZV_TEXT(CURSYM, CurrencySymbol, 3, Required);
  ZV_ELEMENT(CURRATE, CurrencyRate, ZVPrecisionInteger, Required);
  ZV_WRITE_ORDER(CURRATE, CURSYM);
  ZV_DEEP_COPY_TO(static);
};
