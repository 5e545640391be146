#pragma once

#include <cstddef>
#include <cstring>

namespace zvofx {

/// Overwrites the bytes with zeros, also when they are about to be freed: the compiler cannot see through a volatile
/// pointer, and so cannot drop the call.
inline void Wipe(void* bytes, std::size_t count) {
  void* (*const volatile fill)(void*, int, std::size_t) = std::memset;
  if (count != 0) fill(bytes, 0, count);
}

}  // namespace zvofx
