#pragma once

#include <zvofx/framework/fields.h>

/// SECID: names one security.
class ZVSecID : public ZVDataObj {
  ZV_AGGREGATE(ZVSecID, ZVDataObj, SECID);

  ZV_TEXT(UNIQUEID, UniqueID, 32, Required);
  /// The scheme that the identifier belongs to, such as "CUSIP".
  ZV_TEXT(UNIQUEIDTYPE, UniqueIDType, 10, Required);
  ZV_DEEP_COPY_TO(static);
};
