#pragma once

#include <cstdint>

/// The result of most operations, and the value of every yes/no element: 1 for success or yes, 0 for failure or no.
using ZVFlag = std::uint16_t;

namespace zvofx {

/// What a text setter answers for empty text: the value is now empty, and its mark is as it was.
inline constexpr ZVFlag kEmptyText = 3;

}  // namespace zvofx
