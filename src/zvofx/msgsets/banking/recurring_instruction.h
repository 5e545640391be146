#pragma once

#include <zvofx/framework/fields.h>

/// RECURRINST: how often a recurring transfer or payment is made.
class ZVRecInstruction : public ZVDataObj {
  ZV_AGGREGATE(ZVRecInstruction, ZVDataObj, RECURRINST);

  ZV_ELEMENT(FREQ, Frequency, ZVFrequency, Required);
  /// How many are made in all. Without it, there is no end.
  ZV_ELEMENT(NINSTS, NumberOfInstruction, std::uint16_t);
  ZV_WRITE_ORDER(NINSTS, FREQ);
  ZV_DEEP_COPY_TO(static);
};
