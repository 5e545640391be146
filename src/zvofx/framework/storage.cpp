#include <zvofx/framework/storage.h>

#include <zvofx/core/conversion/data_conversion.h>
#include <zvofx/core/parser/parse_log.h>
#include <zvofx/core/runtime/fire_alarm.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace zvofx {
namespace {

using namespace option;

template <class T>
bool Convert(const ZVString& text, Stored<T>& value) {
  if constexpr (std::is_same_v<T, YesNo>) return ZVDataConversion::StringToBoolean(text, value);
  if constexpr (std::is_same_v<T, std::int16_t>) return ZVDataConversion::StringToSShort(text, value);
  if constexpr (std::is_same_v<T, std::uint16_t>) return ZVDataConversion::StringToUShort(text, value);
  if constexpr (std::is_same_v<T, std::int32_t>) return ZVDataConversion::StringToSLong(text, value);
  if constexpr (std::is_same_v<T, std::uint32_t>) return ZVDataConversion::StringToULong(text, value);
  if constexpr (std::is_same_v<T, ZVLanguage>) return ZVDataConversion::StringToLanguage(text, value);
  if constexpr (std::is_same_v<T, ZVDateTime>) return value.ConvertStringToZVDateTime(text);
  if constexpr (std::is_same_v<T, ZVRecurringDate>) return value.ConvertStringToZVRecurringDate(text);
  if constexpr (std::is_same_v<T, ZVTime>) return value.ConvertStringToZVTime(text);
  if constexpr (std::is_convertible_v<T*, ZVPrecisionInteger*>) return value.ConvertStringToZVPrecisionInteger(text);
}

bool FitsSixCharacters(std::int64_t number) { return number >= -99999 && number <= 999999; }

/// A value that a list cannot take is reported, since an element handler drops the answer of its setter.
ZVFlag RefuseValue(const ZVDataObj& owner, ZVTagID tag) {
  Warn(ZVPW_NULLPOINTER, {}, {}, tag, &owner);
  return 0;
}

template <class List>
bool CopyValues(List& target, const List& source) {
  target.DeleteAll();
  for (std::uint16_t index = 0; index < source.Entries(); ++index) {
    const auto* value = source.Get(index);
    if (!(value ? target.SetVal(index, *value) : target.AllocatedTo(index))) return false;
  }
  return true;
}

bool Fills(const ZVDataObj& owner, const Row& row, const ChildSlot& slot) {
  return row.kind == Field::Kind::kChild && &SlotOf(owner, owner.GetSchema().table.fields[row.field]) == &slot;
}

/// The position of the child or list field whose storage is at `storage`, or Row::kNoField.
std::uint8_t FieldAt(const ZVDataObj& owner, const Table& table, const void* storage) {
  for (std::size_t position = 0; position < table.fields.size(); ++position) {
    const Field& field = table.fields[position];
    if (field.locate && field.locate(owner) == storage) return static_cast<std::uint8_t>(position);
  }
  return Row::kNoField;
}

/// The tags that the table in force for an object lists: by default those for the version at which what it writes is
/// read. One without a table, such as a synchronization before SetType has given it its tag, reads and writes none;
/// for a setter, which counts every version, its lines alone say which tags it may give.
class Listing {
 public:
  explicit Listing(const ZVDataObj& owner) : m_version(VersionRead(owner)) { ReadTable(owner); }
  /// For the tag that a setter gives: every version counts.
  static Listing ForSetter(const ZVDataObj& owner) {
    Listing listing(kAnyVersion);
    listing.m_all = !listing.ReadTable(owner);
    return listing;
  }

  bool Lists(const Table& table, const Row& row) const {
    if (m_all) return true;
    // The rows of a class's own table start with those of its valid tags, in the same order.
    if (m_valid.entries == table.valid.entries) return IsOwnValidRow(table, row, m_version);
    return m_valid.Find(row.tag, m_version) != ZVArrayOfTags::kNotListed;
  }

 private:
  explicit Listing(std::uint16_t version) : m_version(version) {}
  /// Takes the object's table of valid tags, and answers whether it has one.
  bool ReadTable(const ZVDataObj& owner) { return owner.GetArrayOfValidTags(m_valid) && m_valid.count; }

  ZVArrayOfTags m_valid;
  bool m_all = false;
  std::uint16_t m_version;
};

bool IsOf(const ZVDataObj& object, const Schema* schema) { return schema && object.GetSchema().IsA(*schema); }

bool Contains(const ChildList& list, const ZVDataObj& item) {
  for (std::uint16_t index = 0; index < list.Entries(); ++index) {
    if (list.Get(index) == &item) return true;
  }
  return false;
}

bool HasRows(const Table& table, std::uint8_t field) {
  return field != Row::kNoField && std::ranges::any_of(table.rows, [&](const Row& row) { return row.field == field; });
}

}  // namespace

/// Asks a parent what one of its places takes.
struct Place {
  /// The class that the slot or list at `storage`, the field at `field` of the owner's table, takes under `tag`.
  static const Schema* ClassAt(const ZVDataObj& owner, std::uint8_t field, const void* storage, ZVTagID tag) {
    const Table& table = owner.GetSchema().table;
    if (!HasRows(table, field)) return owner.ClassTakenBy(storage, tag);
    const Listing listing(owner);
    for (const Row& row : table.rows) {
      if (row.field == field && row.tag == tag && row.schema && listing.Lists(table, row)) return &row.schema();
    }
    return nullptr;
  }

  /// ClassAt for the tag of `row`, a row of the field.
  static const Schema* ClassAt(const ZVDataObj& owner, const Row& row) {
    const Table& table = owner.GetSchema().table;
    if (row.schema && Listing(owner).Lists(table, row)) return &row.schema();
    return ClassAt(owner, row.field, table.fields[row.field].locate(owner), row.tag);
  }

  /// The tag that `child` takes from a setter of the field at `storage`, as fields.h says; none when the field does not
  /// take it. Where the tables give the field no tag, the child takes the setter's, or else keeps its own.
  static std::optional<ZVTagID> TagFor(const ZVDataObj& owner, const void* storage, ZVTagID named,
                                       const ZVDataObj& child) {
    const Table& table = owner.GetSchema().table;
    const std::uint8_t field = FieldAt(owner, table, storage);
    if (!HasRows(table, field)) {
      const ZVTagID tag = named ? named : child.GetType();
      return IsOf(child, owner.ClassTakenBy(storage, tag)) ? std::optional(tag) : std::nullopt;
    }
    // A tag of another version counts, so that a child that has one keeps it, held but neither marked nor written.
    const Listing listing = Listing::ForSetter(owner);
    const auto serves = [&](const Row& row) {
      return row.field == field && (row.tag == named || row.byKind) && listing.Lists(table, row) &&
             IsOf(child, row.schema ? &row.schema() : nullptr);
    };
    bool namedFits = false;
    ZVTagID first = ZVTAG_NONE;
    for (const Row& row : table.rows) {
      if (!serves(row)) continue;
      if (row.tag == child.GetType()) return row.tag;
      namedFits = namedFits || row.tag == named;
      if (!first) first = row.tag;
    }
    if (namedFits) return named;
    if (!first) return std::nullopt;
    for (const Row& row : table.rows) {
      if (serves(row) && owner.IsValidTag(row.tag)) return row.tag;
    }
    return first;
  }

  /// Whether the parent that holds `object` would write and read it under `tag`, a tag of its place that applies to
  /// the version at which the parent is read. If so, the parent marks `tag`, and in a slot clears the mark of the tag
  /// that the object had, `had`; in a list, where other items may have that tag, its mark stays.
  static bool MovesTo(ZVDataObj& object, ZVTagID had, ZVTagID tag) {
    ZVDataObj& holder = *object.m_holder;
    if (&holder == &ZVDataObj::HeldByAValue()) return true;
    // A holder of version 0 has no valid tag of its own; its place is judged where it is read.
    const bool versioned = holder.GetMsgSetVersion() != 0;
    if (versioned && !holder.IsValidTag(tag)) return false;
    const Table& table = holder.GetSchema().table;
    for (std::size_t position = 0; position < table.fields.size(); ++position) {
      const Field& field = table.fields[position];
      const bool inSlot = field.kind == Field::Kind::kChild && SlotOf(holder, field).get() == &object;
      if (!inSlot && !(field.kind == Field::Kind::kChildList && Contains(ListOf(holder, field), object))) continue;
      if (!IsOf(object, ClassAt(holder, static_cast<std::uint8_t>(position), field.locate(holder), tag))) return false;
      Fit::Note(object, true);
      if (!versioned) {
        if (inSlot) MoveMarkUnversioned(holder, had, tag);
        return true;
      }
      // An object held unmarked, since its place did not take it, is marked now that it does.
      if (inSlot && holder.ValidateTag(had)) holder.ClearTag(had);
      holder.SetTag(tag);
      return true;
    }
    return true;
  }

  /// In a holder of version 0, which marks nothing, a mark that it kept from a version moves from `had` to `tag`, by
  /// their positions in the version at which the holder is read.
  static void MoveMarkUnversioned(ZVDataObj& holder, ZVTagID had, ZVTagID tag) {
    const std::uint16_t version = VersionRead(holder);
    const std::size_t from = holder.FindMark(had, version);
    const std::size_t to = holder.FindMark(tag, version);
    if (from == ZVDataObj::kNoMark || to == ZVDataObj::kNoMark || !holder.m_marks.Has(from)) return;
    holder.m_marks.Clear(from);
    holder.m_marks.Set(to);
  }

  static std::uint16_t VersionRead(const ZVDataObj& object) {
    if (const std::uint16_t version = object.GetMsgSetVersion()) [[likely]]
      return version;
    for (const ZVDataObj* holder = object.m_holder; holder && holder != &ZVDataObj::HeldByAValue();
         holder = holder->m_holder) {
      if (const std::uint16_t version = holder->GetMsgSetVersion()) return version;
    }
    return kAnyVersion;
  }

  static void Hold(ZVDataObj* child, ZVDataObj* holder) {
    if (!child) return;
    child->m_holder = holder;
    child->m_fits = 0;
  }
  /// Holds the object for a place that names no parent, where any tag will do.
  static void HoldElsewhere(ZVDataObj* child) { Hold(child, &ZVDataObj::HeldByAValue()); }
};

std::uint16_t VersionRead(const ZVDataObj& object) { return Place::VersionRead(object); }

namespace {

void Unmark(ZVDataObj& owner, ZVTagID tag) {
  if (owner.ValidateTag(tag)) owner.ClearTag(tag);
}

/// Clears every mark that may stand for the child in `slot`: those of the slot's rows, or else the child's own tag.
void UnmarkSlot(ZVDataObj& owner, const ChildSlot& slot) {
  bool hasRow = false;
  for (const Row& row : owner.GetSchema().table.rows) {
    if (!Fills(owner, row, slot)) continue;
    Unmark(owner, row.tag);
    hasRow = true;
  }
  if (!hasRow) Unmark(owner, slot->GetType());
}

/// The nearest class of `object` that the factory can make.
const Schema* CreatableClassOf(const ZVDataObj& object) {
  const Schema* schema = &object.GetSchema();
  while (schema && !schema->create) schema = schema->base;
  return schema;
}

bool IsSameClass(const ZVDataObj* a, const ZVDataObj& b) { return a && &a->GetSchema() == &b.GetSchema(); }

/// Target and source of the copy that the engine runs now between objects that it knows to lie apart: a part of a
/// larger copy, or a new object.
struct Apart {
  const ZVDataObj* target = nullptr;
  const ZVDataObj* source = nullptr;
};
thread_local Apart t_apart;

/// `apart` says that the engine knows the two to lie apart.
bool CopyInto(ZVDataObj& target, const ZVDataObj& source, ZVDataObj* parent, bool apart = false) {
  if (parent) target.JoinParent(*parent);
  if (!apart) return target.DeepCopyFrom(&source);
  const Apart outer = std::exchange(t_apart, Apart{&target, &source});
  const bool copied = target.DeepCopyFrom(&source);
  t_apart = outer;
  return copied;
}

/// A copy that is part of the copy of its parent, which takes the place of the source's parent: the child ends with the
/// source's tag, version and marks, whatever its place took before.
bool CopyAsPart(ZVDataObj& target, const ZVDataObj& source, ZVDataObj* parent) {
  return CopyInto(target, source, parent, true) && target.CopyBaseMembersFrom(&source);
}

using Owned = std::unique_ptr<ZVDataObj>;

void DeleteItem(ChildList& list, std::uint16_t index) {
  const ZVDataObj* item = list.Get(index);
  list.UnSet(index);
  delete item;
}

/// Whether a parent holds `object`, and not at the place where `held` is.
bool IsHeldElsewhere(const ZVDataObj* object, const ZVDataObj* held) {
  return object && object->IsHeld() && object != held;
}

/// Whether `child` cannot go to `owner` in place of `held`: a parent holds it elsewhere, or it is `owner` or holds it.
/// Only the root of a tree is held by none, so only a held owner can be within the child's tree.
bool IsRefused(const ZVDataObj& owner, const ZVDataObj* child, const ZVDataObj* held) {
  if (!child || child == held) return false;
  return child->IsHeld() || child == &owner || (owner.IsHeld() && Holds(*child, owner));
}

}  // namespace

bool Holds(const ZVDataObj& object, const ZVDataObj& wanted) {
  return &object == &wanted || !object.ForEachChild([&](const ZVDataObj* child) { return !Holds(*child, wanted); });
}

Owned Duplicate(const ZVDataObj& source, ZVDataObj* parent) {
  const Schema* schema = CreatableClassOf(source);
  Owned copy(schema ? schema->create() : nullptr);
  if (copy && !(copy->GetSchema().IsA(source.GetSchema()) && CopyInto(*copy, source, parent, true))) copy.reset();
  return copy;
}

bool IsCopyApart(const ZVDataObj& target, const ZVDataObj& source) {
  if (t_apart.target != &target || t_apart.source != &source) return false;
  t_apart = {};
  return true;
}

void WarnAbout(ZVParseWarning warning, ZVTagID tag, const ZVString& text, const ZVDataObj* object) {
  const bool longSecret = warning == ZVPW_TOOLONG && IsSecret(tag);
  Warn(warning, longSecret ? kSecretTooLong : LoggableText(tag, text.View()), {}, tag, object);
}

ZVParseStatus IgnoreElement(const ZVDataObj& owner, const ZVTagDictionaryEntry& entry, const ZVString& text) {
  Warn(ZVPW_INVALIDELEM, LoggableText(entry.id, text.View()), ViewOf(entry.name), entry.id, &owner);
  return ZVPS_OK;
}

ZVFlag StoreText(ZVDataObj& owner, ZVTagID tag, ZVString& member, const ZVString& text, Options options) {
  member = text;
  if (member.IsEmpty()) return text.IsEmpty() ? kEmptyText : 0;
  if (member.ExceedsSpecLength()) WarnAbout(ZVPW_TOOLONG, tag, member, options & NamesItself ? &owner : nullptr);
  return owner.SetTag(tag);
}

ZVFlag StoreValue(ZVDataObj& owner, ZVTagID tag, ZVLanguage& member, const ZVLanguage& value) {
  member = value;
  const ZVString& code = member.GetString();
  if (code.IsEmpty()) return value.GetString().IsEmpty() ? kEmptyText : 0;
  if (code.ExceedsSpecLength()) Warn(ZVPW_TOOLONG, code.View());
  return owner.SetTag(tag);
}

template <class T>
requires(!std::is_enum_v<T>) ZVFlag
    StoreConverted(ZVDataObj& owner, ZVTagID tag, Stored<T>& member, const ZVString& text, Options options) {
  Stored<T> value{};
  if (!Convert<T>(text, value)) {
    WarnAbout(ZVPW_BADFORMAT, tag, text, &owner);
    return 0;
  }
  if constexpr (std::is_integral_v<T>) {
    if ((options & SixCharacters) && !FitsSixCharacters(value)) {
      WarnAbout(ZVPW_TOOLONG, tag, text, &owner);
      return 0;
    }
  }
  return StoreValue(owner, tag, member, value);
}

#define ZV_CONVERTIBLE(T) template ZVFlag StoreConverted<T>(ZVDataObj&, ZVTagID, Stored<T>&, const ZVString&, Options)
ZV_CONVERTIBLE(YesNo);
ZV_CONVERTIBLE(std::int16_t);
ZV_CONVERTIBLE(std::uint16_t);
ZV_CONVERTIBLE(std::int32_t);
ZV_CONVERTIBLE(std::uint32_t);
ZV_CONVERTIBLE(ZVLanguage);
ZV_CONVERTIBLE(ZVDateTime);
ZV_CONVERTIBLE(ZVRecurringDate);
ZV_CONVERTIBLE(ZVTime);
ZV_CONVERTIBLE(ZVPrecisionInteger);
ZV_CONVERTIBLE(ZVPosPrecisionInteger);
ZV_CONVERTIBLE(ZVPercent);
ZV_CONVERTIBLE(ZVWideInteger);
ZV_CONVERTIBLE(ZVCommaSepPrecisionInteger);

bool ConvertWord(const ZVDataObj& owner, ZVTagID tag, const Words& words, const ZVString& text, std::int32_t& value) {
  if (words.Read(text.View(), value)) return true;
  WarnAbout(ZVPW_BADFORMAT, tag, text, &owner);
  return false;
}

ZVFlag SetTextAt(ZVDataObj& owner, ZVTagID tag, ZVDynamicArrayStringLen& list, std::uint16_t index,
                 const ZVString& text) {
  if (index > list.Entries() || !list.SetCopyVal(ZVDataObj::GetFactory(), index, text)) return 0;
  const ZVString& stored = *list.Get(index);
  if (stored.IsEmpty()) return kEmptyText;
  if (stored.ExceedsSpecLength()) Warn(ZVPW_TOOLONG, stored.View());
  return owner.SetTag(tag);
}

ZVFlag AppendText(ZVDataObj& owner, ZVTagID tag, ZVDynamicArrayStringLen& list, const ZVString& text) {
  const std::uint16_t index = list.Entries();
  if (!list.SetCopyVal(ZVDataObj::GetFactory(), index, text)) return RefuseValue(owner, tag);
  if (list.Get(index)->ExceedsSpecLength()) WarnAbout(ZVPW_TOOLONG, tag, text, &owner);
  return owner.SetTag(tag);
}

const ZVString& GetTextAt(const ZVDynamicArrayStringLen& list, std::uint16_t index) {
  static const ZVString kEmpty;
  const ZVString* text = list.Get(index);
  return text ? *text : kEmpty;
}

ZVFlag SetNumberAt(ZVDataObj& owner, ZVTagID tag, ZVDynamicArrayUShort& list, std::uint16_t index, std::int32_t value,
                   Options options) {
  if (index > list.Entries()) return options & QuietGap ? 0 : RefuseValue(owner, tag);
  // A value that does not fit a cell must not turn into one that has a word.
  const std::uint16_t cell = value >= 0 && value < 0xFFFF ? static_cast<std::uint16_t>(value) : 0xFFFF;
  return list.SetVal(index, cell) ? owner.SetTag(tag) : RefuseValue(owner, tag);
}

std::int32_t GetWordAt(const ZVDynamicArrayUShort& list, std::uint16_t index, const Words& words) {
  const std::uint16_t* value = list.Get(index);
  return value ? *value : words.count;
}

bool CopyValue(ZVString& target, const ZVString& source) {
  if (target.SpecLength() != source.SpecLength()) target.SetSpecLength(source.SpecLength());
  target.SetEncoding(source.GetEncoding());
  return (target.IsEmpty() && source.IsEmpty()) || target.Assign(source.View());
}

bool CopyValue(ZVLanguage& target, const ZVLanguage& source) {
  target = source;
  return target.GetString() == source.GetString();
}

bool CopyValue(ZVDateTimeBase& target, const ZVDateTimeBase& source) { return target = source; }

bool CopyValue(ZVDynamicArrayStringLen& target, const ZVDynamicArrayStringLen& source) {
  return CopyValues(target, source);
}

bool CopyValue(ZVDynamicArrayUShort& target, const ZVDynamicArrayUShort& source) { return CopyValues(target, source); }

bool CopyValue(ZVDynamicArrayLanguage& target, const ZVDynamicArrayLanguage& source) {
  return CopyValues(target, source);
}

void ChildSlot::reset(ZVDataObj& owner, ZVDataObj* child) {
  if (child == m_child) return;
  Place::Hold(child, &owner);
  delete std::exchange(m_child, child);
}

void ChildSlot::reset() { delete std::exchange(m_child, nullptr); }

ZVDataObj* ChildSlot::release() {
  Place::Hold(m_child, nullptr);
  return std::exchange(m_child, nullptr);
}

ZVFlag SetChild(ZVDataObj& owner, ZVTagID tag, ChildSlot& slot, ZVDataObj* child, Options options) {
  if (IsRefused(owner, child, slot.get())) return 0;
  bool taken = true;
  if (child) {
    const std::optional<ZVTagID> given = Place::TagFor(owner, PlaceOf(slot), tag, *child);
    taken = given.has_value();
    tag = taken ? *given : child->GetType();
    if (taken) child->SetType(tag);
  } else if (!tag && slot) {
    tag = slot->GetType();
  }
  if (slot.get() != child) {
    if (slot) {
      const bool quiet = (options & QuietReplace) || (!child && (options & QuietClear));
      if (!quiet) Warn(ZVPW_EXTRAAGG, {}, {}, tag, &owner);
      UnmarkSlot(owner, slot);
    }
    slot.reset(owner, child);
  }
  if (child) {
    Fit::Note(*child, taken);
    return taken && owner.SetTag(tag);
  }
  return !tag || owner.ClearTag(tag) || (options & NullSucceeds);
}

ZVDataObj* ReleaseChild(ZVDataObj& owner, ChildSlot& slot) {
  if (slot) UnmarkSlot(owner, slot);
  return slot.release();
}

void ReplaceParsedChild(ZVDataObj& owner, ZVTagID tag, ChildSlot& slot, ZVDataObj* child) {
  if (slot) {
    Warn(ZVPW_EXTRAAGG, {}, {}, tag, &owner);
    ForgetObject(slot.get());
    if (!child) UnmarkSlot(owner, slot);
  }
  slot.reset(owner, child);
}

ZVParseStatus EnterChild(ZVDataObj& owner, ZVTagID tag, ZVDataObj& child) {
  child.JoinParent(owner);
  const ZVParseStatus status = owner.PushAndSetObject(&child, tag);
  Fit::Note(child, status == ZVPS_OK && child.GetType() == tag);
  return status;
}

ZVParseStatus OpenChild(ZVDataObj& owner, ZVTagID tag, ChildSlot& slot, Creator create) {
  if (!owner.IsBeingParsed()) return ZVPS_NOOBJECT;
  ReplaceParsedChild(owner, tag, slot, create());
  return slot ? EnterChild(owner, tag, *slot) : ZVPS_NOOBJECT;
}

bool CopyChild(const ZVDataObj* source, ChildSlot& target, ZVDataObj* parent) {
  if (!source) {
    if (parent && target) UnmarkSlot(*parent, target);
    target.reset();
    return true;
  }
  if (IsSameClass(target.get(), *source)) return CopyAsPart(*target, *source, parent);
  Owned copy = Duplicate(*source, parent);
  if (!copy) return false;
  target.reset(*parent, copy.release());
  return true;
}

bool CopyChild(const ZVDataObj* source, ZVDataObj*& target, ZVDataObj* parent) {
  if (source && IsSameClass(target, *source)) return CopyInto(*target, *source, parent);
  if (target && target->IsHeld()) return false;
  Owned copy;
  if (source && !(copy = Duplicate(*source, parent))) return false;
  delete std::exchange(target, copy.release());
  return true;
}

ZVFlag ChildList::Set(std::uint16_t index, ZVDataObj* item) {
  if (IsHeldElsewhere(item, Get(index)) || !ZVDynamicArrayDataObj::Set(index, item)) return 0;
  Place::HoldElsewhere(item);
  return 1;
}

ZVFlag ChildList::Put(ZVDataObj& owner, std::uint16_t index, ZVDataObj* item) {
  if (!Set(index, item)) return 0;
  Place::Hold(item, &owner);
  return 1;
}

ZVFlag ChildList::SetVal(std::uint16_t index, const ZVDataObj& value) {
  if (!ZVDynamicArrayDataObj::SetVal(index, value)) return 0;
  Place::HoldElsewhere(Get(index));
  return 1;
}

ZVDataObj& ChildList::operator[](std::uint16_t index) {
  ZVDataObj& item = ZVDynamicArrayDataObj::operator[](index);
  if (Get(index) == &item) Place::HoldElsewhere(&item);
  return item;
}

ZVFlag ChildList::UnSet(std::uint16_t index) {
  Place::Hold(Get(index), nullptr);
  return ZVDynamicArrayDataObj::UnSet(index);
}

void ChildList::Clear() {
  for (std::uint16_t index = 0; index < Entries(); ++index) Place::Hold(Get(index), nullptr);
  ZVDynamicArrayDataObj::Clear();
}

void ChildList::Delete(void* item) const { delete static_cast<ZVDataObj*>(item); }

ZVFlag SetItem(ZVDataObj& owner, ZVTagID tag, ChildList& list, std::uint16_t index, ZVDataObj* item, Options options) {
  if (!item || IsRefused(owner, item, list.Get(index)) || ((options & NoGaps) && index > list.Entries())) return 0;
  const std::optional<ZVTagID> given = Place::TagFor(owner, PlaceOf(list), tag, *item);
  if (const ZVDataObj* held = list.Get(index); held != item) {
    const bool replaces = held != nullptr;
    if (!list.Put(owner, index, item)) return 0;
    if (replaces) owner.OnItemsDeleted();
  }
  if (given) item->SetType(*given);
  Fit::Note(*item, given.has_value());
  if (options & Joins) item->JoinParent(owner);
  return given && owner.SetTag(*given);
}

void DeleteItems(ZVDataObj& owner, ChildList& list) {
  const bool heldAny = list.Entries() > 0;
  list.DeleteAll();
  if (heldAny) owner.OnItemsDeleted();
}

ZVParseStatus OpenItem(ZVDataObj& owner, ZVTagID tag, ChildList& list, Creator create) {
  if (!owner.IsBeingParsed()) return ZVPS_NOOBJECT;
  Owned item(create());
  if (!item || !list.Put(owner, list.Entries(), item.get())) return ZVPS_NOOBJECT;
  return EnterChild(owner, tag, *item.release());
}

bool CopyItems(const ZVDynamicArrayDataObj& source, ChildList& target, ZVDataObj* parent) {
  // The target keeps its items up to the first that cannot take the copy.
  std::uint16_t kept = 0;
  for (; kept < source.Entries() && source.Get(kept) && IsSameClass(target.Get(kept), *source.Get(kept)); ++kept) {
    if (!CopyAsPart(*target.Get(kept), *source.Get(kept), parent)) return false;
  }
  while (target.Entries() > kept) DeleteItem(target, target.Entries() - 1);

  for (std::uint16_t index = kept; index < source.Entries(); ++index) {
    const ZVDataObj* item = source.Get(index);
    Owned copy = item ? Duplicate(*item, parent) : nullptr;
    if (item && !copy) return false;
    if (!(copy ? target.Put(*parent, index, copy.get()) : target.AllocatedTo(index))) return false;
    static_cast<void>(copy.release());
  }
  return true;
}

bool Takes(const ZVDataObj& owner, const void* place, const ZVDataObj& child) {
  const std::uint8_t field = FieldAt(owner, owner.GetSchema().table, place);
  return IsOf(child, Place::ClassAt(owner, field, place, child.GetType()));
}

bool TakesBySearch(const ZVDataObj& owner, const Table& table, const Row& row, const ZVDataObj& child) {
  if (Fit::As(child, row.tag)) return Listing(owner).Lists(table, row);
  const ZVTagID type = child.GetType();
  if (type == row.tag) return IsOf(child, Place::ClassAt(owner, row));
  return IsOf(child, Place::ClassAt(owner, row.field, table.fields[row.field].locate(owner), type));
}

namespace {

/// Writes the items with `tag`, or with `all` every item, that the list takes under their own tags. Where `listed` says
/// that the table in force lists `tag`, an item that was taken under it is written at once.
ZVBuildStatus BuildTaken(const ZVDataObj& owner, std::uint8_t field, const ChildList& list, ZVTagID tag, bool listed,
                         bool all, ZVBuilder& builder) {
  // The items of a list mostly share their tag, so the class of the last one asked about is kept.
  bool asked = false;
  ZVTagID known = ZVTAG_NONE;
  const Schema* taken = nullptr;
  for (std::uint16_t index = 0; index < list.Entries(); ++index) {
    const ZVDataObj* item = list.Get(index);
    if (!item) continue;
    if (!(listed && Fit::As(*item, tag))) {
      const ZVTagID type = item->GetType();
      if (!all && type != tag) continue;
      if (!asked || type != known) taken = Place::ClassAt(owner, field, PlaceOf(list), known = type);
      asked = true;
      if (!IsOf(*item, taken)) continue;
    }
    if (const ZVBuildStatus status = item->BuildObject(&builder)) return status;
  }
  return ZVBS_OK;
}

}  // namespace

ZVBuildStatus BuildItems(const ZVDataObj& owner, const Table& table, const Row& row, const ChildList& list, bool all,
                         bool ownTable, std::uint16_t version, ZVBuilder& builder) {
  const bool listed = ownTable && IsOwnValidRow(table, row, version);
  return BuildTaken(owner, row.field, list, row.tag, listed, all, builder);
}

ZVBuildStatus BuildItems(const ZVDataObj& owner, const ChildList& list, ZVTagID tag, ZVBuilder& builder) {
  const std::uint8_t field = FieldAt(owner, owner.GetSchema().table, PlaceOf(list));
  return BuildTaken(owner, field, list, tag, false, !tag, builder);
}

bool MovesInItsPlace(ZVDataObj& object, ZVTagID had, ZVTagID tag) { return Place::MovesTo(object, had, tag); }

}  // namespace zvofx
