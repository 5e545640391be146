#pragma once

#include <cstdint>

/// The result of most operations, and the value of every yes/no element: 1 for success or yes, 0 for failure or no.
using ZVFlag = std::uint16_t;

namespace zvofx {

/// What a text setter answers for empty text: the value is now empty, and its mark is as it was.
inline constexpr ZVFlag kEmptyText = 3;

/// Whether an array, or another owner that deletes it, holds the value that has this member, so that no other owner
/// takes it. A copy is held by none, and a value that is assigned to keeps its own mark. A class with the mark makes
/// HeldMark its friend.
class HeldMark {
 public:
  constexpr HeldMark() = default;
  constexpr HeldMark(const HeldMark& /*other*/) noexcept {}
  constexpr HeldMark& operator=(const HeldMark& /*other*/) noexcept { return *this; }

  /// The mark of `value`, or null when its class has none.
  template <class T>
  static HeldMark* Of(T& value) {
    if constexpr (requires { value.m_heldMark; }) {
      return &value.m_heldMark;
    } else {
      return nullptr;
    }
  }

  bool held = false;
};

}  // namespace zvofx
