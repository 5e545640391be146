#pragma once

#include <cstdint>

namespace zvofx {

/// The state behind ZVGuid, without its clock and its lock.
struct GuidGenerator {
  static constexpr std::uint16_t kSequenceMask = 0x3FFF;

  /// Writes the identifier for `now`, in seconds since 1970.
  void Generate(std::int64_t now, char* buffer);
  /// Makes the identifiers of a forked child differ from those of its parent and its siblings.
  void Diverge(std::uint32_t processId);

  enum class Node { kUnset, kRandom, kFromHost };

  Node node = Node::kUnset;
  std::uint32_t node25 = 0;
  std::uint16_t node01 = 0;
  std::uint16_t clockSequence = 0;
  std::int64_t lastTime = 0;
  std::int64_t lastCount = 0;
};

}  // namespace zvofx
