#pragma once

#include <cstdint>

/// A binary search over sorted items that a derived class holds, together with the key.
class ZVBinarySearch {
 public:
  /// Positions are signed 16-bit numbers; items beyond this many are not searched.
  static constexpr std::uint16_t kMaxItems = 32767;

  virtual ~ZVBinarySearch() = default;

  /// The position of an item that equals the key, or -1.
  std::int16_t Search();

  /// Negative when the key sorts before the item, 0 when they are equal, positive when it sorts after.
  virtual int Compare(std::int16_t position) = 0;
  virtual std::uint16_t GetNumberOfItems() = 0;
};
