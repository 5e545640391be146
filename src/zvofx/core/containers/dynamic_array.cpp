#include <zvofx/core/containers/dynamic_array.h>
#include <zvofx/framework/data_object.h>

#include <algorithm>
#include <utility>

namespace {

constexpr std::uint32_t kMaxSlots = 0xFFFF;

}  // namespace

ZVFlag ZVDynamicArray::OkToAlloc(std::uint16_t /*index*/) const { return 1; }

ZVFlag ZVDynamicArray::AllocatedTo(std::uint16_t index) {
  if (index >= m_capacity && !GrowTo(index)) return 0;
  if (index >= m_count) m_count = static_cast<std::uint16_t>(index + 1);
  return 1;
}

ZVFlag ZVDynamicArray::UnSet(std::uint16_t index) {
  if (index >= m_count) return 0;
  MarkAt(index, false);
  std::copy(m_slots + index + 1, m_slots + m_count, m_slots + index);
  m_slots[--m_count] = nullptr;
  OnRearranged();
  return 1;
}

void ZVDynamicArray::Clear() {
  for (std::uint16_t i = 0; i < m_count; ++i) MarkAt(i, false);
  std::fill_n(m_slots, m_count, nullptr);
  m_count = 0;
  OnRearranged();
}

void ZVDynamicArray::DeleteAll() {
  if (!m_slots) return;
  for (std::uint16_t i = 0; i < m_count; ++i) Delete(std::exchange(m_slots[i], nullptr));
  delete[] std::exchange(m_slots, nullptr);
  m_count = m_capacity = m_room = 0;
  OnRearranged();
}

void ZVDynamicArray::SwapContents(ZVDynamicArray& other) {
  std::swap(m_slots, other.m_slots);
  std::swap(m_count, other.m_count);
  std::swap(m_capacity, other.m_capacity);
  std::swap(m_room, other.m_room);
  std::swap(m_initialSize, other.m_initialSize);
  std::swap(m_growthStep, other.m_growthStep);
  OnRearranged();
  other.OnRearranged();
}

ZVFlag ZVDynamicArray::SetUntyped(std::uint16_t index, void* element) {
  if (!element) return 0;
  if (element == GetUntyped(index)) return 1;
  // Held twice, the value would be deleted twice.
  if (const zvofx::HeldMark* mark = MarkOf(element); mark && mark->held) return 0;
  if (std::uint32_t{m_capacity} + m_growthStep > kMaxSlots || !Store(index, element)) return 0;
  MarkAt(index, true);
  return 1;
}

ZVFlag ZVDynamicArray::SetBorrowed(std::uint16_t index, void* element) {
  if (!element) return 0;
  if (index < m_count) m_slots[index] = nullptr;
  return Store(index, element);
}

ZVFlag ZVDynamicArray::Adopt(std::uint16_t index, void* element) {
  if (Store(index, element)) {
    MarkAt(index, true);
    return 1;
  }
  Delete(element);
  return 0;
}

ZVDataObjFactory* ZVDynamicArray::Factory() { return ZVDataObj::GetFactory(); }

// Takes all the steps that `index` needs at once, so that a failure leaves none of them behind.
bool ZVDynamicArray::GrowTo(std::uint16_t index) {
  std::uint32_t capacity = m_capacity ? std::uint32_t{m_capacity} + m_growthStep : m_initialSize;
  if (index >= capacity) capacity += ((index - capacity) / m_growthStep + 1) * m_growthStep;
  if (capacity > kMaxSlots) return false;

  if (capacity > m_room) {
    const std::uint32_t room = std::clamp(2U * m_room, capacity, kMaxSlots);
    void** slots = new (std::nothrow) void*[room];
    if (!slots) {
      ZVSetFireAlarm(ZVFA_NOMEMORY);
      return false;
    }
    std::fill(std::copy_n(m_slots, m_count, slots), slots + room, nullptr);
    delete[] std::exchange(m_slots, slots);
    m_room = static_cast<std::uint16_t>(room);
  }
  m_capacity = static_cast<std::uint16_t>(capacity);
  return true;
}

void ZVDynamicArray::MarkAt(std::uint16_t index, bool held) const {
  if (zvofx::HeldMark* mark = m_slots[index] ? MarkOf(m_slots[index]) : nullptr) mark->held = held;
}

bool ZVDynamicArray::Store(std::uint16_t index, void* element) {
  if (index < m_count) {
    Delete(std::exchange(m_slots[index], element));
    OnRearranged();
    return true;
  }
  if (!AllocatedTo(index)) return false;
  m_slots[index] = element;
  return true;
}
