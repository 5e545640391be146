#pragma once

#include <zvofx/framework/fields.h>

/// The base of every request and response body that travels in a transaction wrapper. A body that a host writes by hand
/// overrides DeepCopyFrom, which otherwise answers 0 for it.
class ZVTransBase : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVTransBase, ZVDataObj, NONE);

 protected:
  ZVFlag CopyFrom(const ZVDataObj& source) override;
};
