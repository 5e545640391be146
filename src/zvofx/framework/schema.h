#pragma once

#include <zvofx/core/dictionary/tag_id.h>
#include <zvofx/core/status.h>
#include <zvofx/core/types.h>
#include <zvofx/framework/data_object.h>
#include <zvofx/framework/options.h>

#include <array>
#include <cstdint>
#include <span>

// The constant description of a class, which define.h gathers from its field lines and ZVDataObj walks.

namespace zvofx {

/// Makes an object through the factory. Null, with the fire alarm raised, when that fails.
using Creator = ZVDataObj* (*)();
using TextSetter = ZVFlag (*)(ZVDataObj& object, const ZVString& text);

/// One member of an aggregate. A class has the fields of its base, at the same positions, and then its own.
struct Field {
  enum class Kind : std::uint8_t { kValue, kValueList, kChild, kChildList };

  Kind kind = Kind::kValue;
  /// The ChildSlot of a child, or the ZVDynamicArray of a list.
  void* (*locate)(const ZVDataObj& object) = nullptr;
  /// Copies a value or a list of values. False when memory ran out.
  bool (*copy)(ZVDataObj& target, const ZVDataObj& source) = nullptr;
  /// The virtual getters of a list of children, if GetChild goes through them.
  std::uint16_t (*count)(const ZVDataObj& object) = nullptr;
  ZVDataObj* (*item)(const ZVDataObj& object, std::uint16_t index) = nullptr;
};

/// What a class does with one tag. Several rows may share a field, and a row may have none.
struct Row {
  static constexpr std::uint8_t kNoField = 0xFF;

  ZVTagID tag = ZVTAG_NONE;
  std::uint16_t mask = 0;
  Field::Kind kind = Field::Kind::kValue;
  std::uint8_t field = kNoField;  ///< Of a child or a list.
  Options options = 0;
  TextSetter setText = nullptr;
  ZVBuildStatus (*write)(const ZVDataObj& object, ZVBuilder& builder, const Row& row) = nullptr;
  Creator create = nullptr;
  /// The class of a child or an item with this tag.
  const Schema& (*schema)() = nullptr;
  /// A tag that the setters of its field serve besides their own, as ZV_KIND gives it.
  bool byKind = false;
};

/// A condition on several tags, or a chain of tags that GetFirstMissingRequiredTag names after the required ones.
struct Rule {
  enum class Kind : std::uint8_t {
    kExactlyOne,
    kAtMostOne,
    kAtLeastOne,
    kAllOrNone,
    kChain,
    kChainIfBroken,
    kChainUntilPresent
  };

  Kind kind = Kind::kChain;
  std::uint8_t count = 0;
  std::array<ZVTagID, 12> tags{};

  constexpr std::span<const ZVTagID> Tags() const { return {tags.data(), count}; }
};

struct Table {
  Options options = 0;
  ZVArrayOfTags valid;
  ZVArrayOfTags required;
  std::span<const Field> fields;
  std::span<const Row> rows;                 ///< Those of the valid tags first, in the same order.
  std::span<const std::uint8_t> writeOrder;  ///< Positions in `rows`.
  std::span<const std::uint8_t> childOrder;  ///< Positions in `fields`.
  std::span<const Rule> rules;
  Marks childRows;  ///< The rows of children, which may be written without a mark.
};

/// One for each class. Classes that add no line to a base share its table.
struct Schema {
  const Schema* base;
  const Table& table;
  Creator create;  ///< Null when the factory has no creator for the class.
  /// Calls the DeepCopyFrom that takes this class. Both objects are of it.
  ZVFlag (*deepCopy)(ZVDataObj& target, ZVDataObj& source);
  /// The one tag that the objects of the class stand for, which a copy from another class leaves them; or none.
  ZVTagID standsFor = ZVTAG_NONE;

  bool IsA(const Schema& other) const {
    const Schema* schema = this;
    while (schema && schema != &other) schema = schema->base;
    return schema != nullptr;
  }

  /// What makes the child or item with this tag. Null when the class has none.
  Creator CreatorFor(ZVTagID tag) const {
    for (const Row& row : table.rows) {
      if (row.tag == tag) return row.create;
    }
    return nullptr;
  }
};

/// Converts and creates objects of a class T. For the classes of classes.inc, a declaration of T is enough.
template <class T>
struct Link {
  static ZVDataObj* Up(T* object);
  /// Null unless the object is a T.
  static T* Down(ZVDataObj* object);
  static ZVDataObj* Create();
  static const Schema& SchemaOfClass();
};

template <class T>
ZVDataObj* Link<T>::Up(T* object) {
  return object;
}

template <class T>
T* Link<T>::Down(ZVDataObj* object) {
  return object && object->GetSchema().IsA(T::kSchema) ? static_cast<T*>(object) : nullptr;
}

template <class T>
ZVDataObj* Link<T>::Create() {
  return T::kSchema.create ? T::kSchema.create() : nullptr;
}

template <class T>
const Schema& Link<T>::SchemaOfClass() {
  return T::kSchema;
}

}  // namespace zvofx
