#pragma once

#include <zvofx/framework/fields.h>

#include <concepts>

/// The field line of a server's identifier for a payment: a ZV_TEXT of 36 characters with a second setter for a
/// ZVString36, or a value of a class derived from it, which stores and marks it even when it is empty or too long, and
/// logs nothing.
#define ZV_IDENTIFIER(TAG, Stem, ...)                              \
  ZV_TEXT(TAG, Stem, 36, __VA_ARGS__);                             \
  ZVFlag Set##Stem(const std::derived_from<ZVString36> auto& id) { \
    return zvofx::StoreValue(*this, ZVTAG_##TAG, m_##Stem, id);    \
  }                                                                \
  static_assert(true)
