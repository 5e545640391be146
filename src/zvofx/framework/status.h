#pragma once

#include <zvofx/framework/fields.h>

/// STATUS: how the server fared with a request. Code 0 is success.
class ZVStatus : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVStatus, ZVDataObj, STATUS);

  ZV_ELEMENT(CODE, Code, std::int32_t, Required, SixCharacters);
  ZV_ELEMENT(SEVERITY, Severity, ZVStatusSeverity, Required);
  ZV_TEXT(MESSAGE, MessageText, 255, Version1);
  ZV_TEXT(MESSAGE2, Message2Text, 2000, Version2);
};
