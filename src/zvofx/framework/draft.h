#pragma once

#include <zvofx/core/builder/builder.h>
#include <zvofx/framework/schema.h>
#include <zvofx/framework/storage.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

// Turns the field lines of a class into its tables, at compile time.

namespace zvofx {

/// Not constexpr, so that a mistake in the field lines stops the compiler at the call that describes it.
void MistakeInFieldLines(const char* description);

template <class T, std::size_t Capacity>
struct FixedList {
  T items[Capacity]{};
  std::size_t count = 0;

  constexpr T* begin() { return items; }
  constexpr T* end() { return items + count; }
  constexpr const T* begin() const { return items; }
  constexpr const T* end() const { return items + count; }
  constexpr void Add(const T& item) { items[count++] = item; }
  constexpr bool Contains(const T& wanted) const {
    for (const T& item : *this) {
      if (item == wanted) return true;
    }
    return false;
  }
  constexpr void AddOnce(const T& item) {
    if (!Contains(item)) Add(item);
  }
};

template <class T>
ZVBuildStatus WriteElement(ZVBuilder& builder, const Row& row, Returned<T> value) {
  const ZVTagID tag = row.tag;
  if constexpr (std::is_same_v<T, YesNo>) {
    return builder.AddTagZVBoolean(tag, value);
  } else if constexpr (std::is_enum_v<T>) {
    return builder.AddElement(tag, value);
  } else if constexpr (std::is_same_v<T, ZVString>) {
    if (row.options & option::AsPayeeID) return builder.AddTagZVPayeeID(tag, value);
    return builder.AddTagZVString(tag, value);
  } else if constexpr (std::is_same_v<T, ZVPrecisionInteger>) {
    if (row.options & option::AsUnitPrice) return builder.AddTagZVUnitPrice(tag, value);
    if (row.options & option::AsRate) return builder.AddTagZVRate(tag, value);
    return builder.AddTagZVAmount(tag, value);
  } else if constexpr (std::is_same_v<T, std::uint16_t>) {
    if (row.options & option::FourDigits) return builder.AddTagZVUShort(tag, value, '0', 4);
    return builder.AddTagZVUShort(tag, value);
  } else if constexpr (std::is_same_v<T, std::int16_t>) {
    return builder.AddTagZVSShort(tag, value);
  } else if constexpr (std::is_same_v<T, std::uint32_t>) {
    return builder.AddTagZVULong(tag, value);
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return builder.AddTagZVSLong(tag, value);
  } else if constexpr (std::is_same_v<T, ZVLanguage>) {
    return builder.AddTagZVLanguage(tag, value);
  } else if constexpr (std::is_same_v<T, ZVTime>) {
    return builder.AddTagZVTime(tag, value);
  } else {
    return builder.AddTagZVDateTime(tag, value);
  }
}

/// The functions through which the engine reaches one member, or one getter, of a class.
template <auto Pointer>
struct Reach;

template <class Class, class Member, Member Class::*Pointer>
struct Reach<Pointer> {
  static const Class& Of(const ZVDataObj& object) { return static_cast<const Class&>(object); }

  template <class Storage>
  static void* Locate(const ZVDataObj& object) {
    return static_cast<Storage*>(&(const_cast<Class&>(Of(object)).*Pointer));
  }
  static bool Copy(ZVDataObj& target, const ZVDataObj& source) {
    return CopyValue(static_cast<Class&>(target).*Pointer, Of(source).*Pointer);
  }
  template <class T>
  static ZVBuildStatus Write(const ZVDataObj& object, ZVBuilder& builder, const Row& row) {
    using AmountOrOther = std::conditional_t<std::is_convertible_v<T*, ZVPrecisionInteger*>, ZVPrecisionInteger, T>;
    using Written = std::conditional_t<std::is_convertible_v<T*, ZVString*>, ZVString, AmountOrOther>;
    return WriteElement<Written>(builder, row, (Of(object).*Pointer)());
  }
  static ZVBuildStatus WriteList(const ZVDataObj& object, ZVBuilder& builder, const Row& row) {
    constexpr bool takesNumber = requires(const Member& list) { list.Build(nullptr, std::uint16_t()); };
    using Tag = std::conditional_t<takesNumber, std::uint16_t, ZVTagID>;
    return (Of(object).*Pointer).Build(&builder, static_cast<Tag>(row.tag));
  }

  static constexpr bool kIsSlot = std::is_same_v<Member, ChildSlot>;
};

inline constexpr std::size_t kMaxRows = Marks::kCount;

/// A Table whose arrays still have room to spare.
struct Layout {
  Options options = 0;
  FixedList<ZVTagEntry, kMaxRows> valid, required;
  FixedList<Field, kMaxRows> fields;
  FixedList<Row, kMaxRows> rows;
  FixedList<std::uint8_t, kMaxRows> writeOrder, childOrder;
  FixedList<Rule, 8> rules;
  Marks childRows;
};

/// Hears the lines of a class, those of its bases first.
class Draft {
 public:
  constexpr void BeginClass(Options options) {
    m_options |= options;
    m_writeOrderIsOwn = false;
    for (DraftRow& row : m_rows) {
      row.inherited = true;
      if (options & option::OwnTable) row.dropped = true;
    }
    if (options & option::OwnTable) m_rules.count = 0;
  }

  template <auto Member>
  constexpr void Value() {
    m_fields.Add({{Field::Kind::kValue, nullptr, &Reach<Member>::Copy}, {}, false});
  }

  template <class T, auto Getter>
  constexpr void Element(ZVTagID tag, const char* name, TextSetter setter, Options options) {
    Add(name, {.tag = tag, .options = options, .setText = setter, .write = &Reach<Getter>::template Write<T>});
  }

  template <auto Member>
  constexpr void Values(ZVTagID tag, const char* name, TextSetter append, Options options) {
    constexpr Field::Kind kind = Field::Kind::kValueList;
    Add(name, {tag, 0, kind, Narrow(m_fields.count), options, append, &Reach<Member>::WriteList});
    m_fields.Add({{kind, &Reach<Member>::template Locate<ZVDynamicArray>, &Reach<Member>::Copy}, {}, false});
  }

  template <auto Member>
  constexpr void Children(const char* stem, Options options) {
    constexpr bool isSlot = Reach<Member>::kIsSlot;
    const Field field{isSlot ? Field::Kind::kChild : Field::Kind::kChildList,
                      &Reach<Member>::template Locate<std::conditional_t<isSlot, ChildSlot, ZVDynamicArray>>};
    m_fields.Add({field, stem, !(options & option::Hidden)});
  }

  /// Of the list that was added last.
  constexpr void Getters(decltype(Field::count) count, decltype(Field::item) item) {
    if (!(m_options & option::ChildrenByGetters)) return;
    Field& list = m_fields.items[m_fields.count - 1].field;
    list.count = count;
    list.item = item;
  }

  constexpr void Child(ZVTagID tag, const char* name, std::string_view stem, Creator create, const Schema& (*schema)(),
                       bool byKind, Options options) {
    std::size_t position = m_fields.count;
    while (position > 0 && m_fields.items[position - 1].stem != stem) --position;
    if (position-- == 0) MistakeInFieldLines("no child or list has this stem");
    if (options & option::Unparsed) create = nullptr;
    Add(name, {tag, 0, m_fields.items[position].field.kind, Narrow(position), options, nullptr, nullptr, create, schema,
               byKind});
  }

  constexpr void Entry(ZVTagID tag, const char* name, Options options) {
    DraftRow entry{{.tag = tag}, name};
    for (const DraftRow& row : m_rows) {
      if (row.inherited && row.row.tag == tag) entry = {row.row, name, row.hasField};
    }
    entry.row.options = (entry.row.options & ~kEntryOptions) | options;
    Place(entry);
  }

  constexpr void WriteOrder(const char* names) {
    m_writeOrder = names;
    m_writeOrderIsOwn = true;
  }
  constexpr void ChildOrder(const char* names) { m_childOrder = names; }
  constexpr void AddRule(Rule::Kind kind, const char* names) { m_rules.Add({kind, names}); }

  constexpr Layout Finish() const {
    Layout layout;
    layout.options = m_options;
    for (const DraftField& field : m_fields) layout.fields.Add(field.field);
    Positions positions;  // of each row in m_rows
    for (const bool listed : {true, false}) {
      for (const std::uint8_t position : Ordered({})) {
        Row row = m_rows.items[position].row;
        if (listed == bool(row.options & option::Unlisted)) continue;
        row.mask = ValidMask(row.options);
        positions.items[position] = Narrow(layout.rows.count);
        if (row.kind == Field::Kind::kChild || row.kind == Field::Kind::kChildList)
          layout.childRows.Set(layout.rows.count);
        layout.rows.Add(row);
        if (listed) layout.valid.Add({row.tag, row.mask});
      }
    }
    if (!(m_options & option::Holder)) {
      for (const std::uint8_t position : Written()) layout.writeOrder.Add(positions.items[position]);
    }
    for (const std::uint8_t position : Ordered({})) {
      const Row& row = m_rows.items[position].row;
      if (const std::uint16_t mask = RequiredMask(row.options)) layout.required.Add({row.tag, mask});
    }
    layout.childOrder = Visible();
    for (const DraftRule& rule : m_rules) layout.rules.Add(Resolve(rule));
    return layout;
  }

 private:
  using Positions = FixedList<std::uint8_t, kMaxRows>;

  struct DraftField {
    Field field;
    std::string_view stem;
    bool visible = false;
  };
  struct DraftRow {
    Row row;
    std::string_view name;
    bool hasField = false;
    bool inherited = false;
    bool dropped = false;
  };
  struct DraftRule {
    Rule::Kind kind{};
    std::string_view names;
  };

  static constexpr Options kEntryOptions = (option::Unwritten << 1) - 1;

  static constexpr std::uint8_t Narrow(std::size_t position) { return static_cast<std::uint8_t>(position); }

  static constexpr std::uint16_t ValidMask(Options options) {
    if (options & option::Version1) return 0x0001;
    return options & option::Version2 ? 0xFFFE : 0xFFFF;
  }

  static constexpr std::uint16_t RequiredMask(Options options) {
    if (options & option::RequiredInVersion1) return 0x0001;
    return options & option::Required ? ValidMask(options) : 0;
  }

  /// Takes the first name off "A, B, C".
  static constexpr std::string_view TakeName(std::string_view& names) {
    std::size_t length = 0;
    while (length < names.size() && names[length] != ',') ++length;
    const std::string_view name = names.substr(0, length);
    while (length < names.size() && (names[length] == ',' || names[length] == ' ')) ++length;
    names.remove_prefix(length);
    return name;
  }

  constexpr void Add(std::string_view name, const Row& row) { Place({row, name, true}); }

  /// A row takes the place of an inherited one with its tag, if that is listed; otherwise it goes last.
  constexpr void Place(const DraftRow& added) {
    for (DraftRow& row : m_rows) {
      if (!row.inherited || row.dropped || row.row.tag != added.row.tag) continue;
      if (!(row.row.options & option::Unlisted)) {
        row = added;
        return;
      }
      row.dropped = true;
    }
    m_rows.Add(added);
  }

  constexpr ZVTagID TagNamed(std::string_view name) const {
    for (const DraftRow& row : m_rows) {
      if (row.name == name) return row.row.tag;
    }
    MistakeInFieldLines("an order or a rule names a tag that has no line");
    return ZVTAG_NONE;
  }

  /// The rows in force that `names` names, in that order.
  constexpr Positions Named(std::string_view names) const {
    Positions positions;
    while (!names.empty()) {
      const ZVTagID tag = TagNamed(TakeName(names));
      for (std::uint8_t position = 0; position < m_rows.count; ++position) {
        if (!m_rows.items[position].dropped && m_rows.items[position].row.tag == tag) positions.Add(position);
      }
    }
    return positions;
  }

  /// All rows in force, the named ones first.
  constexpr Positions Ordered(std::string_view names) const {
    Positions positions = Named(names);
    for (std::uint8_t position = 0; position < m_rows.count; ++position) {
      if (!m_rows.items[position].dropped) positions.AddOnce(position);
    }
    return positions;
  }

  constexpr Positions Written() const {
    const Positions named = Named(m_writeOrder);
    Positions written, slots;
    for (const std::uint8_t position : Ordered(m_writeOrder)) {
      const Row& row = m_rows.items[position].row;
      if (!m_rows.items[position].hasField || (row.options & option::Unwritten) || slots.Contains(row.field)) continue;
      if (m_writeOrderIsOwn && !named.Contains(position)) MistakeInFieldLines("the write order leaves a field out");
      if (row.kind == Field::Kind::kChild) slots.Add(row.field);
      written.Add(position);
    }
    return written;
  }

  /// The fields that GetChild goes through.
  constexpr Positions Visible() const {
    Positions fields;
    const auto add = [&](std::uint8_t field) {
      if (field != Row::kNoField && m_fields.items[field].visible) fields.AddOnce(field);
    };
    for (const std::uint8_t position : Named(m_childOrder)) add(m_rows.items[position].row.field);
    for (const Field::Kind kind : {Field::Kind::kChild, Field::Kind::kChildList}) {
      for (const DraftRow& row : m_rows) {
        if (!row.dropped && row.row.kind == kind) add(row.row.field);
      }
      for (std::uint8_t field = 0; field < m_fields.count; ++field) {
        if (m_fields.items[field].field.kind == kind) add(field);
      }
    }
    return fields;
  }

  constexpr Rule Resolve(DraftRule draft) const {
    Rule rule{draft.kind};
    while (!draft.names.empty()) rule.tags[rule.count++] = TagNamed(TakeName(draft.names));
    return rule;
  }

  Options m_options = 0;
  FixedList<DraftField, kMaxRows> m_fields;
  FixedList<DraftRow, kMaxRows> m_rows;
  FixedList<DraftRule, 8> m_rules;
  std::string_view m_writeOrder, m_childOrder;
  bool m_writeOrderIsOwn = false;
};

}  // namespace zvofx
