#pragma once

#include <zvofx/core/types.h>

#include <cstdint>

/// Makes transaction identifiers (TRNUID) in the layout of a version-1 UUID, from the time, a clock sequence and a
/// node. All objects share one process-wide state, which any thread may use without locking.
///
/// Identifiers never repeat within a process. Processes, forked ones too, differ by a random node; a host that gives
/// several processes one node must not also give them one clock sequence.
class ZVGuid {
 public:
  /// Writes 36 characters and a zero byte. Answers 0 only for a null buffer.
  static ZVFlag GenerateTransactionID(char* buffer);

  static std::uint16_t GetGUIDClockSequence();
  /// Keeps the low 14 bits; after 0, the next identifier picks a random sequence.
  static void SetGUIDClockSequence(std::uint16_t sequence);

  /// Stores nothing unless both pointers are given.
  static void GetGUIDNode(std::uint16_t* node01, std::uint32_t* node25);
  /// Every later identifier ends in the eight digits of `node25` and the four of `node01`.
  static void SetGUIDNode(std::uint16_t node01, std::uint32_t node25);
};
