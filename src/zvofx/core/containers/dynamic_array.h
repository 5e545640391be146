#pragma once

#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/types.h>

#include <cstdint>
#include <new>
#include <type_traits>

class ZVDataObj;
class ZVDataObjFactory;

/// An array that owns its elements, in at most 65,535 slots. A slot below the count may be empty. An operation that
/// answers 0 has changed nothing, and has raised the fire alarm if it was memory that ran out.
///
/// A value whose class has a zvofx::HeldMark is held at one place: an array refuses one that it or another owner holds,
/// until that gives it up.
class ZVDynamicArray {
 public:
  /// The capacity starts at 0, becomes `initialSize` and then grows by `growthStep`; 0 counts as 1 for both.
  explicit ZVDynamicArray(std::uint16_t initialSize = 1, std::uint16_t growthStep = 1)
      : m_initialSize(initialSize ? initialSize : 1), m_growthStep(growthStep ? growthStep : 1) {}
  ZVDynamicArray(const ZVDynamicArray&) = delete;
  ZVDynamicArray& operator=(const ZVDynamicArray&) = delete;
  virtual ~ZVDynamicArray() = default;

  /// The count, empty slots included.
  std::uint16_t Entries() const { return m_count; }
  std::uint16_t GetNum() const { return m_count; }
  std::uint16_t GetCapacity() const { return m_capacity; }

  virtual ZVFlag OkToAlloc(std::uint16_t index) const;
  /// Adds empty slots until `index` is below the count.
  ZVFlag AllocatedTo(std::uint16_t index);
  /// Closes the gap over the slot at `index`. Its element is the caller's from now on.
  ZVFlag UnSet(std::uint16_t index);
  /// Empties the array and keeps its capacity. The elements are the caller's from now on.
  virtual void Clear();
  /// Deletes the elements and gives up the storage.
  virtual void DeleteAll();

  /// The `Get` and `Set` of the typed forms, for code that serves all of them and knows the type of the elements.
  void* GetUntyped(std::uint16_t index) const { return index < m_count ? m_slots[index] : nullptr; }
  ZVFlag SetUntyped(std::uint16_t index, void* element);
  /// For an array of borrowed elements, which has to be cleared before it is destroyed: stores without deleting what
  /// was there. A null element is refused.
  ZVFlag SetBorrowed(std::uint16_t index, void* element);

 protected:
  /// Grows by one step.
  ZVFlag Reallocate() { return GrowTo(m_capacity); }
  /// Stores an element that the array has made itself, or deletes it and answers 0.
  ZVFlag Adopt(std::uint16_t index, void* element);
  /// Exchanges the elements, the storage and its sizes with `other`, an array of the same class.
  void SwapContents(ZVDynamicArray& other);
  static ZVDataObjFactory* Factory();

 private:
  virtual void Delete(void* element) const = 0;
  virtual zvofx::HeldMark* MarkOf(void* element) const = 0;
  /// Hears of every change but the addition of slots at the end.
  virtual void OnRearranged() {}

  bool GrowTo(std::uint16_t index);
  bool Store(std::uint16_t index, void* element);
  void MarkAt(std::uint16_t index, bool held) const;

  void** m_slots = nullptr;  // m_room of them, null from m_count on
  std::uint16_t m_count = 0;
  std::uint16_t m_capacity = 0;
  std::uint16_t m_room = 0;  // at least m_capacity; doubles, so that appending is cheap whatever the growth step
  std::uint16_t m_initialSize;
  std::uint16_t m_growthStep;
};

namespace zvofx {

/// What TypedArray<T> needs to know of T. One source file specialises both and instantiates the array; the header
/// that names the array declares it `extern template`.
template <class T>
T* NewElement(ZVDataObjFactory& factory);
template <class T>
bool CopyElement(T& target, const T& source);

/// The dynamic array of elements of class T. An array of aggregates never deletes one that a parent holds (IsHeld),
/// as one that a list lent it: where it would delete it, it lets go of it, and the parent keeps it.
template <class T>
class TypedArray : public ZVDynamicArray {
 public:
  using ZVDynamicArray::ZVDynamicArray;
  ~TypedArray() override { ZVDynamicArray::DeleteAll(); }

  /// Null for an empty slot and past the count.
  T* Get(std::uint16_t index) const { return static_cast<T*>(GetUntyped(index)); }
  /// Takes `element` over and deletes the one that it replaces, unless a parent holds that. A null element is refused,
  /// and so is any other once the capacity cannot grow by another step; a refused element stays the caller's.
  virtual ZVFlag Set(std::uint16_t index, T* element) { return SetUntyped(index, element); }
  virtual ZVFlag Append(T* element) { return Set(Entries(), element); }
  /// Stores a copy of `value`, in a new element from the factory.
  virtual ZVFlag SetVal(std::uint16_t index, const T& value);
  /// The element at `index`, from the factory if there is none yet. When that fails, the fire alarm is raised and the
  /// result is a blank stand-in that belongs to no array.
  T& operator[](std::uint16_t index);

 protected:
  /// A new element from the factory; null, with the fire alarm raised, when it gives none.
  static T* Create();

 private:
  void Delete(void* element) const override;
  HeldMark* MarkOf(void* element) const final { return HeldMark::Of(*static_cast<T*>(element)); }
};

template <class T>
ZVFlag TypedArray<T>::SetVal(std::uint16_t index, const T& value) {
  T* element = Create();
  if (!element) return 0;
  if (CopyElement(*element, value)) return Adopt(index, element);
  delete element;
  return 0;
}

template <class T>
T& TypedArray<T>::operator[](std::uint16_t index) {
  if (T* held = Get(index)) return *held;
  if (T* element = Create(); element && Adopt(index, element)) return *element;
  ZVSetFireAlarm(ZVFA_NOMEMORY);
  thread_local T standIn;
  standIn.~T();
  return *::new (&standIn) T();
}

template <class T>
void TypedArray<T>::Delete(void* element) const {
  auto* typed = static_cast<T*>(element);
  if constexpr (std::is_base_of_v<ZVDataObj, T>) {
    if (typed && typed->IsHeld()) return;
  }
  delete typed;
}

template <class T>
T* TypedArray<T>::Create() {
  ZVDataObjFactory* factory = Factory();
  T* element = factory ? NewElement<T>(*factory) : nullptr;
  if (!element) ZVSetFireAlarm(ZVFA_NOMEMORY);
  return element;
}

}  // namespace zvofx
