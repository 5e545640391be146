#pragma once

#include <zvofx/core/containers/typed_arrays.h>
#include <zvofx/core/conversion/words.h>
#include <zvofx/core/runtime/warning.h>
#include <zvofx/core/values/date_time.h>
#include <zvofx/core/values/fixed_string.h>
#include <zvofx/core/values/precision_integer.h>
#include <zvofx/framework/schema.h>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

// What the accessors of a field line do. An accessor that a class writes by hand uses the same functions.

namespace zvofx {

/// Warn, about the text of an element. The text of a secret is never logged.
void WarnAbout(ZVParseWarning warning, ZVTagID tag, const ZVString& text, const ZVDataObj* object);
/// Logs an element that a handler passes over, and answers ZVPS_OK.
ZVParseStatus IgnoreElement(const ZVDataObj& owner, const ZVTagDictionaryEntry& entry, const ZVString& text);

// Elements. Each Store answers the result of marking, kEmptyText, or 0 for a text that it refused and logged
// or had no memory for.

/// The type of a yes/no element, which is kept as a ZVFlag.
struct YesNo;

template <class T>
using Stored = std::conditional_t<std::is_same_v<T, YesNo>, ZVFlag, T>;
/// What the getter of an element gives.
template <class T>
using Returned = std::conditional_t<std::is_scalar_v<Stored<T>>, Stored<T>, const T&>;
/// What the typed setter of an element takes. Any amount will do for any other: it is judged when it is written.
template <class T>
using Passed =
    std::conditional_t<std::is_convertible_v<T*, ZVPrecisionInteger*>, const ZVPrecisionInteger&, Returned<T>>;

/// A value of the library: an amount, a text, a date or time, a language, or a value of a class derived from one. It
/// reaches the setter of its own type, or none, but never goes through its text: that would be read by the rules of
/// another type.
template <class Argument>
concept LibraryValue = std::is_base_of_v<ZVPrecisionInteger, Argument> || std::is_base_of_v<ZVString, Argument> ||
    std::is_base_of_v<ZVDateTimeBase, Argument> || std::is_base_of_v<ZVLanguage, Argument>;

/// A whole number whose value an element of type T keeps as it is.
template <class Argument, class T>
concept NumberFor = WholeNumber<Argument> &&
    (std::is_convertible_v<T*, ZVPrecisionInteger*> || std::is_integral_v<Stored<T>>);

/// A C text, or a whole number for an amount or a number: what converts to the argument of both setters of an element,
/// and is no value of the library.
template <class Argument, class T>
concept LiteralFor =
    !LibraryValue<Argument> && (std::is_convertible_v<Argument, const char*> || NumberFor<Argument, T>);

/// A value of the library, other than a text, that the typed setter of an element of type T cannot take. A text
/// element takes the text of any value.
template <class Argument, class T>
concept ForeignValueFor = LibraryValue<Argument> && !std::is_base_of_v<ZVString, Argument> &&
                          !std::is_base_of_v<ZVString, Stored<T>> && !std::is_convertible_v<const Argument&, Passed<T>>;

/// The argument that a literal gives the setters of an element of type T.
template <class T, class Literal>
auto FromLiteral(Literal literal) {
  if constexpr (!NumberFor<Literal, T>) {
    return ZVString(static_cast<const char*>(literal));
  } else if constexpr (std::is_integral_v<Stored<T>>) {
    return static_cast<Stored<T>>(literal);
  } else {
    return ZVPrecisionInteger(literal);
  }
}

/// Whether an element of type T can take the literal. A number that its type cannot hold is logged as out of range.
template <class T, class Literal>
bool Fits(const ZVDataObj& owner, ZVTagID tag, Literal literal) {
  if constexpr (NumberFor<Literal, T> && std::is_integral_v<Stored<T>>) {
    if (std::in_range<Stored<T>>(literal)) return true;
    if constexpr (std::is_signed_v<Literal>) {
      WarnAboutNumber(ZVPW_OUTOFRANGE, static_cast<std::int64_t>(literal), tag, &owner);
    } else {
      WarnAboutNumber(ZVPW_OUTOFRANGE, static_cast<std::uint64_t>(literal), tag, &owner);
    }
    return false;
  }
  return true;
}

ZVFlag StoreText(ZVDataObj& owner, ZVTagID tag, ZVString& member, const ZVString& text, Options options = 0);

ZVFlag StoreValue(ZVDataObj& owner, ZVTagID tag, ZVLanguage& member, const ZVLanguage& value);
template <class Member, class Value>
ZVFlag StoreValue(ZVDataObj& owner, ZVTagID tag, Member& member, const Value& value) {
  member = value;
  return owner.SetTag(tag);
}

/// Converts `text` to a T. A text that is refused changes neither the member nor its mark.
template <class T>
requires(!std::is_enum_v<T>) ZVFlag
    StoreConverted(ZVDataObj& owner, ZVTagID tag, Stored<T>& member, const ZVString& text, Options options = 0);

bool ConvertWord(const ZVDataObj& owner, ZVTagID tag, const Words& words, const ZVString& text, std::int32_t& value);
template <WordEnumeration T>
ZVFlag StoreConverted(ZVDataObj& owner, ZVTagID tag, T& member, const ZVString& text, Options = 0) {
  std::int32_t value = member;
  return ConvertWord(owner, tag, kWords<T>, text, value) && StoreValue(owner, tag, member, static_cast<T>(value));
}

// Lists of values. An index above the count is refused; one at the count appends.

ZVFlag SetTextAt(ZVDataObj& owner, ZVTagID tag, ZVDynamicArrayStringLen& list, std::uint16_t index,
                 const ZVString& text);
/// Unlike SetTextAt, treats an empty text like any other.
ZVFlag AppendText(ZVDataObj& owner, ZVTagID tag, ZVDynamicArrayStringLen& list, const ZVString& text);
/// Empty past the end.
const ZVString& GetTextAt(const ZVDynamicArrayStringLen& list, std::uint16_t index);

ZVFlag SetNumberAt(ZVDataObj& owner, ZVTagID tag, ZVDynamicArrayUShort& list, std::uint16_t index, std::int32_t value,
                   Options options);
/// Past the end, the first value that has no word.
std::int32_t GetWordAt(const ZVDynamicArrayUShort& list, std::uint16_t index, const Words& words);

// Copies of values. False when memory ran out.

bool CopyValue(ZVString& target, const ZVString& source);
bool CopyValue(ZVLanguage& target, const ZVLanguage& source);
bool CopyValue(ZVDateTimeBase& target, const ZVDateTimeBase& source);
bool CopyValue(ZVDynamicArrayStringLen& target, const ZVDynamicArrayStringLen& source);
bool CopyValue(ZVDynamicArrayUShort& target, const ZVDynamicArrayUShort& source);
bool CopyValue(ZVDynamicArrayLanguage& target, const ZVDynamicArrayLanguage& source);
inline bool CopyValue(ZVPrecisionInteger& target, const ZVPrecisionInteger& source) {
  target = source;
  return true;
}
template <class T>
requires std::is_scalar_v<T>
bool CopyValue(T& target, const T& source) {
  target = source;
  return true;
}

// Versions.

/// The version mask that admits every version.
inline constexpr std::uint16_t kAnyVersion = 0xFFFF;

/// The version at which what `object` writes is read, which judges the places of its children: its own; for an object
/// of version 0, that of the nearest parent that holds it and has a version, or every version where none has one.
std::uint16_t VersionRead(const ZVDataObj& object);

// Single children. An object that a parent holds is refused by every other place, which changes nothing; given to the
// place that holds it, it stays.
//
// A place takes a child under a tag when one of the tags of its lines that the parent's table lists for the version
// at which the parent is read (VersionRead) is that tag and names a class of which the child is. A child that its place
// does not take under its own tag is held all the same, but it is never marked or written.

/// Owns one child, and marks it as held by the owner of the slot while it does.
class ChildSlot {
 public:
  ChildSlot() = default;
  ChildSlot(const ChildSlot&) = delete;
  ChildSlot& operator=(const ChildSlot&) = delete;
  ~ChildSlot() { delete m_child; }

  ZVDataObj* get() const { return m_child; }
  ZVDataObj* operator->() const { return m_child; }
  ZVDataObj& operator*() const { return *m_child; }
  explicit operator bool() const { return m_child != nullptr; }

  /// Takes `child` over for `owner`, whose slot this is, and deletes the one held before.
  void reset(ZVDataObj& owner, ZVDataObj* child);
  /// Deletes the child.
  void reset();
  /// Gives the child up to the caller.
  ZVDataObj* release();

 private:
  ZVDataObj* m_child = nullptr;
};

/// Has the parser fill `child`, which the owner has made for `tag` and so takes under it: the child joins its parent,
/// and PushAndSetObject gives it the tag.
ZVParseStatus EnterChild(ZVDataObj& owner, ZVTagID tag, ZVDataObj& child);
/// Takes `child` over, deletes the one held and moves the mark. Null empties the slot. A child that the slot does not
/// take is held unmarked, and the answer is 0.
ZVFlag SetChild(ZVDataObj& owner, ZVTagID tag, ChildSlot& slot, ZVDataObj* child, Options options = 0);
/// Gives the child up and clears its mark.
ZVDataObj* ReleaseChild(ZVDataObj& owner, ChildSlot& slot);
/// Takes `child` over without marking it. A child held is logged and deleted; its mark goes only if `child` is null.
void ReplaceParsedChild(ZVDataObj& owner, ZVTagID tag, ChildSlot& slot, ZVDataObj* child);
/// The handling of a start tag: replaces the child held by a new one, and has the parser fill that.
ZVParseStatus OpenChild(ZVDataObj& owner, ZVTagID tag, ChildSlot& slot, Creator create);
/// Whether `object` is `wanted`, or holds it at any depth.
bool Holds(const ZVDataObj& object, const ZVDataObj& wanted);
/// A new object of the class of `source`, from the factory, made a copy of it for `parent`. Null when that fails.
std::unique_ptr<ZVDataObj> Duplicate(const ZVDataObj& source, ZVDataObj* parent = nullptr);
/// Whether the copy of `source` into `target` that starts now is one that the engine runs as a part of a larger copy,
/// or into a new object, so that the two lie apart. It answers so once; any other copy, also one that a host starts
/// during a copy, is not.
bool IsCopyApart(const ZVDataObj& target, const ZVDataObj& source);
/// Makes `target` a copy of `source`, or empties it. An object of the source's class that it holds is used again.
bool CopyChild(const ZVDataObj* source, ChildSlot& target, ZVDataObj* parent);
/// The same for an object of the caller's. One that a parent holds is copied into, but never deleted: false.
bool CopyChild(const ZVDataObj* source, ZVDataObj*& target, ZVDataObj* parent);

template <class T>
ZVFlag DeepCopyTo(const T* source, T** target, ZVDataObj* parent = nullptr) {
  if (!target) return 0;
  ZVDataObj* object = *target;
  const bool copied = CopyChild(source, object, parent);
  *target = static_cast<T*>(object);
  return copied;
}

// Lists of children.

/// Owns the items of a list, and marks them as held while it does: by the owner of the list where the caller names it.
/// Unlike a plain array of aggregates, it deletes the items that it holds.
struct ChildList : ZVDynamicArrayDataObj {
  ChildList() : ZVDynamicArrayDataObj(5, 5) {}
  // Here, where Delete is still the list's own: the base's destructor would let the items go.
  ~ChildList() override { ZVDynamicArray::DeleteAll(); }

  /// Refuses an item that a parent holds, unless it is the one at `index`.
  ZVFlag Set(std::uint16_t index, ZVDataObj* item) override;
  /// Set, in the list of `owner`, which then holds the item.
  ZVFlag Put(ZVDataObj& owner, std::uint16_t index, ZVDataObj* item);
  ZVFlag SetVal(std::uint16_t index, const ZVDataObj& value) override;
  ZVDataObj& operator[](std::uint16_t index);
  /// The item is the caller's from now on.
  ZVFlag UnSet(std::uint16_t index);
  void Clear() override;

 private:
  void Delete(void* item) const override;
};

/// Takes `item` over, unless it is null or the list cannot hold it. An item that the list does not take is held
/// unmarked, and the answer is 0.
ZVFlag SetItem(ZVDataObj& owner, ZVTagID tag, ChildList& list, std::uint16_t index, ZVDataObj* item,
               Options options = 0);
void DeleteItems(ZVDataObj& owner, ChildList& list);
/// The handling of a start tag: appends a new item, and has the parser fill it.
ZVParseStatus OpenItem(ZVDataObj& owner, ZVTagID tag, ChildList& list, Creator create);
/// Makes `target` equal to `source`, empty slots included.
bool CopyItems(const ZVDynamicArrayDataObj& source, ChildList& target, ZVDataObj* parent);

// What a place takes.

/// The place of a slot or a list, as the fields of a table locate it.
inline const void* PlaceOf(const ChildSlot& slot) { return &slot; }
inline const void* PlaceOf(const ChildList& list) { return static_cast<const ZVDynamicArray*>(&list); }

/// Whether the place that holds an object took it under its tag, as the engine notes it: a new tag or holder forgets
/// it.
struct Fit {
  static void Note(ZVDataObj& child, bool fits) { child.m_fits = fits; }
  /// Whether the object has `tag`, and its class is one that its place takes under that tag. Whether the place still
  /// lists the tag is for the caller to ask.
  static bool As(const ZVDataObj& child, ZVTagID tag) { return child.m_fits && child.m_type == tag; }
};

/// Whether `row`, of a class's own table, is one of its valid tags and applies to `version`.
inline bool IsOwnValidRow(const Table& table, const Row& row, std::uint16_t version) {
  return static_cast<std::size_t>(&row - table.rows.data()) < table.valid.count && (row.mask & version);
}

/// Whether the slot or list of `owner` at `place` takes `child` under the child's own tag, and so writes it.
bool Takes(const ZVDataObj& owner, const void* place, const ZVDataObj& child);
/// Takes, where the engine has not noted that the child fits under the tag of `row`, or the table is not in force.
bool TakesBySearch(const ZVDataObj& owner, const Table& table, const Row& row, const ZVDataObj& child);
/// The same for the slot of `row`, one of the rows of `table`, the owner's. `ownTable` says that this table is in
/// force, and `version` is the owner's.
inline bool Takes(const ZVDataObj& owner, const Table& table, const Row& row, const ZVDataObj& child, bool ownTable,
                  std::uint16_t version) {
  if (ownTable && Fit::As(child, row.tag)) [[likely]]
    return IsOwnValidRow(table, row, version);
  return TakesBySearch(owner, table, row, child);
}
/// Writes the items of `list` that it takes: those with `tag`, or without a tag all of them, each under its own.
ZVBuildStatus BuildItems(const ZVDataObj& owner, const ChildList& list, ZVTagID tag, ZVBuilder& builder);
/// The same for the list of `row`, one of the rows of `table`, the owner's: the items with its tag, or with `all` every
/// item. `ownTable` says that this table is in force, and `version` is the owner's.
ZVBuildStatus BuildItems(const ZVDataObj& owner, const Table& table, const Row& row, const ChildList& list, bool all,
                         bool ownTable, std::uint16_t version, ZVBuilder& builder);
/// Whether the place where a parent holds `object` takes it under `tag` in place of `had`, with a tag that applies to
/// the version at which the parent is read; where no line describes the place, any such tag will do. If so, the parent
/// marks `tag`, also where it held the object unmarked, and a slot clears the mark of `had`.
bool MovesInItsPlace(ZVDataObj& object, ZVTagID had, ZVTagID tag);

// The storage behind a field of `object`.

inline ChildSlot& SlotOf(const ZVDataObj& object, const Field& field) {
  return *static_cast<ChildSlot*>(field.locate(object));
}
inline ZVDynamicArray& ArrayOf(const ZVDataObj& object, const Field& field) {
  return *static_cast<ZVDynamicArray*>(field.locate(object));
}
inline ChildList& ListOf(const ZVDataObj& object, const Field& field) {
  return static_cast<ChildList&>(ArrayOf(object, field));
}

}  // namespace zvofx
