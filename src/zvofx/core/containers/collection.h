#pragma once

#include <cstdint>

/// The base of what a host keeps in a ZVCollection. A derived class overrides Factory, and operator= to copy its
/// content.
class ZVCollectionItem {
 public:
  ZVCollectionItem() = default;
  ZVCollectionItem(const ZVCollectionItem&) = default;
  virtual ~ZVCollectionItem() = default;

  /// Copies the links, so an item that is in a collection must not be assigned to.
  virtual ZVCollectionItem& operator=(const ZVCollectionItem& other) {
    m_next = other.m_next;
    m_previous = other.m_previous;
    return *this;
  }
  /// Identity: 1 only for this very object.
  virtual std::int32_t operator==(const ZVCollectionItem& other) const { return this == &other; }
  /// A new item of the same class, which the caller owns; null when memory runs out.
  virtual ZVCollectionItem* Factory() const;

  ZVCollectionItem* Next() const { return m_next; }
  ZVCollectionItem* Previous() const { return m_previous; }
  void Next(ZVCollectionItem* item) { m_next = item; }
  void Previous(ZVCollectionItem* item) { m_previous = item; }

 private:
  ZVCollectionItem* m_next = nullptr;
  ZVCollectionItem* m_previous = nullptr;
};

/// A doubly linked list that owns copies of the items it is given, the newest first.
class ZVCollection {
 public:
  ZVCollection() = default;
  ZVCollection(const ZVCollection&) = delete;
  ZVCollection& operator=(const ZVCollection&) = delete;
  virtual ~ZVCollection();

  /// Adds a copy at position 0. Adds nothing, and raises the fire alarm, when there are 65,535 items already or the
  /// copy cannot be made.
  ZVCollection& operator+=(const ZVCollectionItem& item);
  /// Deletes the first stored item that `item` compares equal to, if there is one.
  ZVCollection& operator-=(const ZVCollectionItem& item);
  /// A position that is not below NumberofItems gives a plain ZVCollectionItem that is not in the list.
  ZVCollectionItem& operator[](std::uint16_t position) const;
  std::uint16_t NumberofItems() const { return m_count; }

 private:
  void Remove(ZVCollectionItem* item);

  ZVCollectionItem* m_first = nullptr;
  std::uint16_t m_count = 0;
  mutable ZVCollectionItem m_noItem;
};
