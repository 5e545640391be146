#include <zvofx/core/dictionary/binary_search.h>

#include <algorithm>

std::int16_t ZVBinarySearch::Search() {
  int low = 0;
  int high = std::min(GetNumberOfItems(), kMaxItems) - 1;
  while (low <= high) {
    const auto middle = static_cast<std::int16_t>((low + high) / 2);
    const int order = Compare(middle);
    if (order == 0) return middle;
    if (order < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return -1;
}
