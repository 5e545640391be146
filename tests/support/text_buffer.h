#pragma once

#include <zvofx/core/containers/buffer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zvofx::test {

/// A plain buffer that holds `text`, whatever its size.
inline std::unique_ptr<ZVBuffer> BufferOf(std::string_view text) {
  auto buffer = std::make_unique<ZVBuffer>(0U, 0U, UINT32_MAX);
  buffer->Append(text);
  return buffer;
}

inline std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

}  // namespace zvofx::test
