#pragma once

#include <zvofx/framework/data_object.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

// Random trees of aggregates, grown through the setters that a host calls, for tests that check what holds for every
// tree: that it is written, read back and copied whole, and that moving its objects about keeps it so.

namespace zvofx {
struct Row;
}

namespace zvofx::test {

/// Pseudo-random numbers that one seed gives alike on every machine: each choice is made from the raw 64-bit numbers.
class Random {
 public:
  explicit Random(std::uint64_t seed) : m_state(seed) {}

  std::uint64_t Next();
  /// A number below `count`, which is not 0.
  std::size_t Below(std::size_t count);
  bool OneIn(std::size_t count) { return Below(count) == 0; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[Below(items.size())];
  }

 private:
  std::uint64_t m_state;
};

/// The seed of tree number `tree` of a run with `seed`, so that each tree can be grown again alone.
std::uint64_t TreeSeed(std::uint64_t seed, std::uint64_t tree);

/// One step down a tree: a child slot or list among the fields of an object, and the index in a list.
struct Step {
  std::uint8_t field = 0;
  std::uint16_t index = 0;

  bool operator==(const Step&) const = default;
};
using Path = std::vector<Step>;

/// A place in a tree that holds, or may hold, a child: a slot or an index of a list of `owner`, which is found from the
/// root by `path`. The same path leads to the same place in a copy of the tree.
struct Place {
  ZVDataObj* owner = nullptr;
  Path path;
  Step step;

  bool IsList() const;
  /// The child there, or null.
  ZVDataObj* Held() const;
  /// The tags that the place writes a child under: those of its rows that are valid in the owner, or for a place of
  /// the envelope, the owner's valid tags.
  std::vector<ZVTagID> Tags() const;
  /// The same place in another tree of the same shape, or one whose owner is missing there.
  Place In(ZVDataObj& root) const;

  /// Gives `child` to the place through the setter of its class, which for a list sets the item at the index.
  ZVFlag Give(ZVDataObj* child) const;
  /// Appends `child` to the list.
  ZVFlag Append(ZVDataObj* child) const;
  /// Disconnects the child held there, which is then the caller's.
  ZVDataObj* TakeBack() const;

 private:
  ZVFlag GiveAt(std::optional<std::uint16_t> index, ZVDataObj* child) const;
};

/// Every place of a tree that holds a child, parents before their children.
std::vector<Place> PlacesOf(ZVDataObj& root);
/// Every object of a tree, the root first.
std::vector<ZVDataObj*> ObjectsOf(ZVDataObj& root);
/// A new empty object of the same class, tag and version. Null for a class that the factory does not make.
std::unique_ptr<ZVDataObj> NewLike(const ZVDataObj& object);

/// Grows random trees: a root of a class that the factory makes, request or response, in version 1 or 2, with random
/// values in its elements through their text setters, and children through the child setters and list operations.
/// Values are valid for their elements and distinct within a tree.
class TreeGrower {
 public:
  explicit TreeGrower(Random& random);

  /// A new tree, whose root is of any class that the factory makes and that can be written.
  std::unique_ptr<ZVDataObj> NewTree(int depth);
  /// A new object of the class that `owner` makes for the child `tag`, with its tag and version, filled to `depth`.
  /// Null when `owner` makes none.
  ZVDataObj* NewChild(const ZVDataObj& owner, ZVTagID tag, int depth);
  /// A new object of the class and version of `like`, with another tag that objects of its class have somewhere, if
  /// there is one, filled to `depth`.
  std::unique_ptr<ZVDataObj> NewRelative(const ZVDataObj& like, int depth);
  /// A new child that a place of `owner` takes but cannot write, whose field it tells: one of a tag that the place
  /// has for another version or another tag of the owner, or a body that is not one of a wrapper's. Null when there
  /// is none.
  ZVDataObj* NewMisfit(const ZVDataObj& owner, std::uint8_t& field, int depth);
  /// Gives the object random values and children, down to `depth` levels.
  void Fill(ZVDataObj& object, int depth);
  /// A random valid text for the element of `row` in `object`, or empty when none is known.
  std::string ValueFor(const ZVDataObj& object, const Row& row);

  /// How many setters refused a value that the same setter of a new object had taken, or a child of their class and tag
  /// that is valid in the owner's version.
  int Refusals() const { return m_refusals; }

 private:
  struct ValueKind;
  using KindKey = std::tuple<const void*, ZVTagID, std::uint16_t, ZVTagID>;

  /// How many objects a tree has at most, and one that a move adds.
  static constexpr int kTree = 40;
  static constexpr int kSmallTree = 12;

  const ValueKind& KindOf(const ZVDataObj& object, const Row& row);
  ZVDataObj* Grow(const ZVDataObj& owner, ZVTagID tag, int depth);
  void SetValue(ZVDataObj& object, const Row& row);
  void AddChild(ZVDataObj& object, std::uint8_t field, ZVTagID tag, int depth);
  std::vector<ZVTagID> EnvelopeTags(const ZVDataObj& object) const;

  Random& m_random;
  std::uint32_t m_serial = 0;
  int m_budget = 0;
  int m_refusals = 0;
};

}  // namespace zvofx::test
