#include <zvofx/core/parser/search.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/values/ascii.h>

#include <algorithm>
#include <compare>

namespace zvofx {
namespace {

std::strong_ordering CompareNames(std::string_view left, std::string_view right) {
  if (left.size() != right.size()) return left.size() <=> right.size();
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (const auto order = ToUpper(left[i]) <=> ToUpper(right[i]); std::is_neq(order)) return order;
  }
  return std::strong_ordering::equal;
}

}  // namespace

bool EndTagIndex::Reserve(std::string_view text, std::size_t count) {
  m_text = text;
  m_count = 0;
  m_names.reset(new (std::nothrow) Name[count]);
  if (!m_names) ZVSetFireAlarm(ZVFA_NOMEMORY);
  return IsBuilt();
}

void EndTagIndex::Add(std::size_t start, std::size_t length) {
  m_names[m_count++] = {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length)};
}

// Sorted, not hashed, since the sender chooses the names. Of equal names, the last in the text comes first.
void EndTagIndex::Sort() {
  std::sort(m_names.get(), m_names.get() + m_count, [this](Name left, Name right) {
    const auto order = CompareNames(TextOf(left), TextOf(right));
    return std::is_eq(order) ? left.start > right.start : std::is_lt(order);
  });
}

bool EndTagIndex::HasAfter(std::string_view name, std::size_t position) const {
  const Name* begin = m_names.get();
  const Name* end = begin + m_count;
  const Name* last =
      std::partition_point(begin, end, [&](Name other) { return std::is_lt(CompareNames(TextOf(other), name)); });
  return last != end && last->start >= position && EqualsIgnoringCase(TextOf(*last), name);
}

}  // namespace zvofx
