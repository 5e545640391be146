#include <zvofx/framework/data_object.h>

#include <zvofx/core/builder/builder.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/parser/parser.h>
#include <zvofx/framework/schema.h>
#include <zvofx/framework/storage.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <memory>

using namespace zvofx;
using namespace zvofx::option;

namespace {

constexpr std::size_t kMaxChildCount = std::numeric_limits<std::uint16_t>::max();

constexpr Table kEmptyTable;
constexpr ZVTagEntry kNoTags{};

const Table& TableOf(const ZVDataObj& object) { return object.GetSchema().table; }

/// The row for `tag`. Of several, the first that applies to the object's version is preferred.
const Row* FindRow(const ZVDataObj& object, const Table& table, ZVTagID tag) {
  const std::size_t position = table.valid.Find(tag, object.GetMsgSetVersion());
  if (position != ZVArrayOfTags::kNotListed) return &table.rows[position];
  const auto row = std::ranges::find(table.rows, tag, &Row::tag);
  return row == table.rows.end() ? nullptr : &*row;
}

bool IsEmptyList(const ZVDataObj& object, ZVTagID tag) {
  const Table& table = TableOf(object);
  const Row* row = FindRow(object, table, tag);
  if (!row) return false;
  if (row->kind == Field::Kind::kValueList) return ArrayOf(object, table.fields[row->field]).Entries() == 0;
  return row->kind == Field::Kind::kChildList && !ListOf(object, table.fields[row->field]).GetWithTag(tag, 1);
}

bool IsPresent(const ZVDataObj& object, ZVTagID tag) { return object.ValidateTag(tag) && !IsEmptyList(object, tag); }

int CountPresent(const ZVDataObj& object, std::span<const ZVTagID> tags) {
  return static_cast<int>(std::ranges::count_if(tags, [&](ZVTagID tag) { return IsPresent(object, tag); }));
}

/// The tags of `chain` behind `after`; all of them if that is not among them.
std::span<const ZVTagID> Behind(std::span<const ZVTagID> chain, ZVTagID after) {
  const auto last = std::ranges::find(chain, after);
  return last == chain.end() ? chain : std::span(last + 1, chain.end());
}

ZVTagID FirstAbsent(const ZVDataObj& object, std::span<const ZVTagID> tags) {
  const auto absent =
      std::ranges::find_if(tags, [&](ZVTagID tag) { return object.IsValidTag(tag) && !IsPresent(object, tag); });
  return absent == tags.end() ? ZVTAG_NONE : *absent;
}

ZVTagID NextMissingFromTable(const ZVDataObj& object, ZVTagID after) {
  ZVArrayOfTags required;
  if (!object.GetArrayOfRequiredTags(required)) return ZVTAG_NONE;
  const std::uint16_t version = object.GetMsgSetVersion();
  bool passed = after == ZVTAG_NONE;
  for (const ZVTagEntry& entry : required) {
    if (!(entry.mask & version) || IsPresent(object, entry.tag)) continue;
    if (entry.tag == after) {
      passed = true;
    } else if (passed) {
      return entry.tag;
    }
  }
  return ZVTAG_NONE;
}

bool Holds(const ZVDataObj& object, const Rule& rule) {
  const int present = CountPresent(object, rule.Tags());
  switch (rule.kind) {
    case Rule::Kind::kExactlyOne: return present == 1;
    case Rule::Kind::kAtMostOne: return present <= 1;
    case Rule::Kind::kAtLeastOne: return present >= 1;
    case Rule::Kind::kAllOrNone: return present == 0 || present == rule.count;
    default: return true;
  }
}

bool RulesHold(const ZVDataObj& object) {
  return std::ranges::all_of(TableOf(object).rules, [&](const Rule& rule) { return Holds(object, rule); });
}

/// How many indexes of GetChild a field takes.
std::size_t WidthOf(const ZVDataObj& object, const Table& table, const Field& field) {
  if (field.count) return field.count(object);
  if (field.kind == Field::Kind::kChildList) return ListOf(object, field).Entries();
  return !(table.options & HeldChildrenOnly) || SlotOf(object, field);
}

std::size_t CountChildren(const ZVDataObj& object) {
  const Table& table = TableOf(object);
  std::size_t count = 0;
  for (const std::uint8_t position : table.childOrder) count += WidthOf(object, table, table.fields[position]);
  return count;
}

ZVDataObj* LastSingleChild(const ZVDataObj& object, const Table& table) {
  ZVDataObj* child = nullptr;
  for (const std::uint8_t position : table.childOrder) {
    if (const Field& field = table.fields[position]; field.kind == Field::Kind::kChild)
      child = SlotOf(object, field).get();
  }
  return child;
}

ZVDataObj* ChildAt(const ZVDataObj& object, std::size_t index) {
  const Table& table = TableOf(object);
  for (const std::uint8_t position : table.childOrder) {
    const Field& field = table.fields[position];
    const std::size_t width = WidthOf(object, table, field);
    if (index >= width) {
      index -= width;
    } else if (field.kind == Field::Kind::kChild) {
      return SlotOf(object, field).get();
    } else {
      const auto inList = static_cast<std::uint16_t>(index);
      return field.item ? field.item(object, inList) : ListOf(object, field).Get(inList);
    }
  }
  return table.options & LastSlotBeyond ? LastSingleChild(object, table) : nullptr;
}

/// A class that the factory makes has a table, even one without entries, which the parser does not take for none.
[[gnu::cold, gnu::noinline]] const ZVTagEntry* EntriesOfEmptyTable(const ZVDataObj& object) {
  const Schema& schema = object.GetSchema();
  return schema.create && !(schema.table.options & TakesAnyTag) ? &kNoTags : nullptr;
}

/// Whether the class reads a tag of this row, as an element or as a child.
bool HasReader(const Row& row) { return row.setText || row.create; }

/// What a start tag gets while no parse fills the object. Only a parse makes children, or passes a tag over; the other
/// tags are not handled.
[[gnu::cold, gnu::noinline]] ZVParseStatus StartOutsideAParse(const ZVDataObj& object, const Table& table,
                                                              const ZVTagDictionaryEntry* entry) {
  const Row* row = entry ? FindRow(object, table, entry->id) : nullptr;
  const bool makesChildren = std::ranges::any_of(table.rows, [](const Row& any) { return any.create != nullptr; });
  return makesChildren || (row && !HasReader(*row)) ? ZVPS_NOOBJECT : ZVPS_NOTHANDLED;
}

bool AreRelated(const Schema& a, const Schema& b) {
  if (&a == &b) return a.base != nullptr;  // Of a class written by hand, nothing is known.
  if (a.table.fields.empty() || b.table.fields.empty()) return false;
  return &a.table == &b.table || a.IsA(b) || b.IsA(a);
}

/// Without a source, which lacks the field, children go and values stay.
bool CopyField(const Field& field, ZVDataObj& target, const ZVDataObj* source) {
  switch (field.kind) {
    case Field::Kind::kChild:
      return CopyChild(source ? SlotOf(*source, field).get() : nullptr, SlotOf(target, field), &target);
    case Field::Kind::kChildList:
      if (source) return CopyItems(ListOf(*source, field), ListOf(target, field), &target);
      ListOf(target, field).DeleteAll();
      return true;
    default: return !source || field.copy(target, *source);
  }
}

/// Whether the valid tags of `object` are those of `table`, its class's own, so that the mark of a row is at the row's
/// position.
bool IsInForce(const ZVDataObj& object, const Table& table) {
  ZVArrayOfTags valid;
  return object.GetArrayOfValidTags(valid) && valid.entries == table.valid.entries;
}

/// `ownTable` says that the object's own table is in force, and `version` is the one at which the object is read
/// (VersionRead), which judges its children. Whether an element is written, `marked` says.
ZVBuildStatus WriteField(const ZVDataObj& object, ZVBuilder& builder, const Table& table, const Row& row, bool marked,
                         bool ownTable, std::uint16_t version) {
  if (row.kind == Field::Kind::kChild) {
    const ChildSlot& child = SlotOf(object, table.fields[row.field]);
    const bool written =
        child && (marked || !(row.options & WrittenIfMarked)) && Takes(object, table, row, *child, ownTable, version);
    return written ? child->BuildObject(&builder) : ZVBS_OK;
  }
  if (row.kind == Field::Kind::kChildList) {
    const ChildList& list = ListOf(object, table.fields[row.field]);
    const bool all = row.options & WrittenWhole;
    return all || marked ? BuildItems(object, table, row, list, all, ownTable, version, builder) : ZVBS_OK;
  }
  if (!marked) return ZVBS_OK;
  const ZVBuildStatus status = row.write(object, builder, row);
  if (status != ZVBS_OK) builder.Fail(&object);
  return status;
}

/// Gives the object another version, and marks each tag that was marked in the old one where it has a mark in the
/// new one. The old marks stay, unseen in the new version.
void TakeVersion(ZVDataObj& object, std::uint16_t version) {
  const std::uint16_t before = object.GetMsgSetVersion();
  std::array<ZVTagID, Marks::kCount> marked{};
  std::size_t count = 0;
  ZVArrayOfTags valid;
  if (before != version && object.GetArrayOfValidTags(valid)) {
    for (const ZVTagEntry& entry : valid) {
      if (count < marked.size() && object.ValidateTag(entry.tag)) marked[count++] = entry.tag;
    }
  }
  object.SetMsgSetVersion(version);
  if (object.GetMsgSetVersion() == before) return;
  for (std::size_t index = 0; index < count; ++index) object.SetTag(marked[index]);
}

/// Gives each object below `parent` the version of its own parent, as a parse does.
void GiveVersionBelow(const ZVDataObj& parent) {
  const std::uint16_t version = parent.GetMsgSetVersion();
  if (!version) return;
  parent.ForEachChild([version](ZVDataObj* child) {
    TakeVersion(*child, version);
    GiveVersionBelow(*child);
    return true;
  });
}

}  // namespace

constinit const Schema ZVDataObj::kSchema{
    nullptr, kEmptyTable, nullptr, [](ZVDataObj& target, ZVDataObj& source) { return target.DeepCopyFrom(&source); }};

const Schema& ZVDataObj::GetSchema() const { return kSchema; }

const char* ZVDataObj::GetZVSDKVersion() { return m_verZVSDK; }

// Identity.

ZVTagID ZVDataObj::GetType() const { return static_cast<ZVTagID>(m_type); }

void ZVDataObj::SetType(ZVTagID type) { StoreType(type); }

void ZVDataObj::StoreType(ZVTagID type) {
  // The type has 14 bits: an id that they cannot hold, however large or small, is stored as no tag.
  m_type = zvofx::NarrowTag(type, 1 << 14) & 0x3FFFU;
  m_fits = 0;
}

std::uint16_t ZVDataObj::GetMsgSetVersion() const { return m_version; }

ZVFlag ZVDataObj::SetMsgSetVersion(std::uint16_t version) {
  m_version = version;
  return 1;
}

std::uint16_t ZVDataObj::GetMsgSetVersionFromTag() const {
  const std::string_view name = TagName(GetType());
  if (name.ends_with('1')) return name.starts_with("PRES") ? 2 : 1;
  return name.ends_with('2') ? 2 : 0;
}

// Marks.

std::size_t ZVDataObj::FindMark(ZVTagID tag, std::uint16_t version) const {
  ZVArrayOfTags valid;
  return GetArrayOfValidTags(valid) ? std::min(valid.Find(tag, version), kNoMark) : kNoMark;
}

ZVFlag ZVDataObj::SetTag(ZVTagID tag) {
  const std::size_t mark = FindMark(tag);
  if (mark == kNoMark) return 0;
  m_marks.Set(mark);
  return 1;
}

ZVFlag ZVDataObj::ClearTag(ZVTagID tag) {
  const std::size_t mark = FindMark(tag);
  if (mark == kNoMark) {
    Warn(ZVPW_UNKNOWNTAG, {}, {}, tag);
    return 0;
  }
  m_marks.Clear(mark);
  return 1;
}

ZVFlag ZVDataObj::ValidateTag(ZVTagID tag) const {
  const std::size_t mark = FindMark(tag);
  return mark != kNoMark && m_marks.Has(mark);
}

ZVFlag ZVDataObj::IsValidTag(ZVTagID tag) const { return FindMark(tag) != kNoMark; }

ZVFlag ZVDataObj::GetArrayOfValidTags(ZVArrayOfTags& tags) const {
  tags = TableOf(*this).valid;
  if (!tags.entries) [[unlikely]]
    tags.entries = EntriesOfEmptyTable(*this);
  return 1;
}

int ZVDataObj::CountValidPresent() const {
  ZVArrayOfTags valid;
  if (!GetArrayOfValidTags(valid)) return 0;
  return static_cast<int>(
      std::ranges::count_if(valid, [&](const ZVTagEntry& entry) { return ValidateTag(entry.tag); }));
}

ZVFlag ZVDataObj::AnyValidPresent() { return CountValidPresent() > 0; }

ZVFlag ZVDataObj::OneValidPresent() { return CountValidPresent() == 1; }

// Completeness.

ZVFlag ZVDataObj::GetArrayOfRequiredTags(ZVArrayOfTags& tags) const {
  tags = TableOf(*this).required;
  return 1;
}

ZVFlag ZVDataObj::IsTagRequired(ZVTagID tag) {
  ZVArrayOfTags required;
  return GetArrayOfRequiredTags(required) && required.Find(tag, GetMsgSetVersion()) != ZVArrayOfTags::kNotListed;
}

ZVFlag ZVDataObj::AllRequiredPresent() { return !NextMissingFromTable(*this, ZVTAG_NONE) && RulesHold(*this); }

ZVTagID ZVDataObj::GetFirstMissingRequiredTag(ZVTagID after) {
  if (const ZVTagID missing = NextMissingFromTable(*this, after)) return missing;
  for (const Rule& rule : TableOf(*this).rules) {
    if (rule.kind == Rule::Kind::kChain || (rule.kind == Rule::Kind::kChainIfBroken && !RulesHold(*this))) {
      return FirstAbsent(*this, Behind(rule.Tags(), after));
    }
    if (rule.kind == Rule::Kind::kChainUntilPresent) {
      const std::span<const ZVTagID> rest = Behind(rule.Tags(), after);
      return rest.empty() ? ZVTAG_NONE : FirstAbsent(*this, rest.first(1));
    }
  }
  return ZVTAG_NONE;
}

bool ZVDataObj::IsPresent(ZVTagID tag) const { return ::IsPresent(*this, tag); }

int ZVDataObj::CountPresent(std::initializer_list<ZVTagID> tags) const { return ::CountPresent(*this, tags); }

ZVTagID ZVDataObj::NextAbsent(std::initializer_list<ZVTagID> chain, ZVTagID after) const {
  return FirstAbsent(*this, Behind(chain, after));
}

// Children.

ZVDataObj* ZVDataObj::GetChild(std::uint16_t index) const { return ChildAt(*this, index); }

std::uint16_t ZVDataObj::GetNumberOfChildren() const {
  return static_cast<std::uint16_t>(std::min(CountChildren(*this), kMaxChildCount));
}

ZVFlag ZVDataObj::ForEachChild(bool (*visit)(ZVDataObj* child, void* context), void* context) const {
  std::size_t count = GetNumberOfChildren();
  if (count == kMaxChildCount) count = std::max(count, CountChildren(*this));
  for (std::size_t index = 0; index < count; ++index) {
    ZVDataObj* child = index < kMaxChildCount ? GetChild(static_cast<std::uint16_t>(index)) : ChildAt(*this, index);
    if (child && !visit(child, context)) return 0;
  }
  return 1;
}

void ZVDataObj::OnItemsDeleted() {}

ZVFlag ZVDataObj::ProcessResponse() {
  return ForEachChild([](ZVDataObj* child) {
    child->ProcessResponse();
    return true;
  });
}

ZVFlag ZVDataObj::ProcessRequest(const ServerImpl*) { return 1; }

void ZVDataObj::JoinParent(ZVDataObj&) {}

// Copying.

ZVFlag ZVDataObj::DeepCopyFrom(ZVDataObj* source) {
  if (source == this) return 1;
  return source && AreRelated(GetSchema(), source->GetSchema()) && CopyFrom(*source);
}

ZVFlag ZVDataObj::DeepCopyFrom(const ZVDataObj* source) {
  if (!source) return 0;
  const Schema* common = &GetSchema();
  while (!source->GetSchema().IsA(*common)) common = common->base;
  return common->deepCopy(*this, const_cast<ZVDataObj&>(*source));
}

ZVFlag ZVDataObj::CopyFrom(const ZVDataObj& source) {
  // The parts of a copy lie apart as their parents do. Any other copy, also one that a host starts during a copy, may
  // find the one within the other; as a copy deletes and overwrites the target's tree and reads the source's, it then
  // copies the source whole first. Only an object that a parent holds can lie within another.
  if (IsCopyApart(*this, source)) return CopyFields(source, false);
  const bool apart = !(source.IsHeld() && Holds(*this, source)) && !(IsHeld() && Holds(source, *this));
  if (apart) return CopyFields(source, true);
  const std::unique_ptr<ZVDataObj> whole = Duplicate(source);
  return whole && CopyFields(*whole, true);
}

ZVFlag ZVDataObj::CopyFields(const ZVDataObj& source, bool whole) {
  const Table& table = TableOf(*this);
  const Table& sourceTable = TableOf(source);
  // An assignment between references to a base can bring a sibling here, whose fields are of other types.
  if (!table.fields.empty() && !AreRelated(GetSchema(), source.GetSchema())) return 0;
  for (std::size_t position = 0; position < table.fields.size(); ++position) {
    if (!CopyField(table.fields[position], *this, position < sourceTable.fields.size() ? &source : nullptr)) return 0;
  }
  const ZVTagID had = static_cast<ZVTagID>(m_type);
  const std::uint16_t hadVersion = GetMsgSetVersion();
  CopyBaseMembersFrom(&source);
  // An object of another class keeps the tag for which its class stands, and a held one a tag that its place writes.
  const bool keepsItsClass = &GetSchema() != &source.GetSchema() && GetSchema().standsFor;
  const ZVTagID given = static_cast<ZVTagID>(m_type);
  const bool keepsItsPlace = !keepsItsClass && m_holder && given != had && !MovesInItsPlace(*this, had, given);
  if (keepsItsClass || keepsItsPlace) StoreType(had);
  if (&table != &sourceTable || keepsItsPlace) CarryMarksFrom(source);
  // An object that a parent holds, and that keeps its tag, keeps its version too, so that it and all that the copy
  // brings below it are written as its place reads them; a part of a larger copy is its parent's business. One of
  // version 0, as a parsed child would, and one that takes the source's tag, as it comes new to its place, take the
  // version at which the place is read, where that is one version; at several, they keep the source's.
  if (!whole || !m_holder || m_holder == &HeldByAValue()) return 1;
  const bool keepsItsVersion = hadVersion && GetType() == had;
  const std::uint16_t kept = keepsItsVersion ? hadVersion : VersionRead(*m_holder);
  if (keepsItsVersion || std::has_single_bit(kept)) {
    TakeVersion(*this, kept);
    if (GetMsgSetVersion() != source.GetMsgSetVersion()) GiveVersionBelow(*this);
  }
  return 1;
}

const Schema* ZVDataObj::ClassTakenBy(const void*, ZVTagID) const { return &kSchema; }

ZVDataObj& ZVDataObj::HeldByAValue() {
  static ZVDataObj value;
  return value;
}

void ZVDataObj::CarryMarksFrom(const ZVDataObj& source) {
  m_marks = {};
  ZVArrayOfTags valid;
  if (!GetArrayOfValidTags(valid)) return;
  for (const ZVTagEntry& entry : valid) {
    if (source.ValidateTag(entry.tag)) SetTag(entry.tag);
  }
}

ZVFlag ZVDataObj::CopyBaseMembersFrom(const ZVDataObj* source) {
  if (!source) return 0;
  m_parsed = source->m_parsed;
  m_marks = source->m_marks;
  if (m_type != source->m_type) {
    m_type = source->m_type;
    m_fits = 0;
  }
  m_version = source->m_version;
  return 1;
}

// Writing.

ZVBuildStatus ZVDataObj::Build(ZVBuilder* builder) const {
  const Table& table = TableOf(*this);
  if (table.writeOrder.empty()) return ZVBS_OK;
  if (!builder) return ZVBS_NULLOBJECT;

  // As long as the class's own table is in force, the mark of a row is at the row's position.
  const bool ownTable = IsInForce(*this, table);
  const std::uint16_t version = GetMsgSetVersion();
  // An object of version 0 writes none of its elements, but the children that it holds where it is read.
  const std::uint16_t read = version ? version : VersionRead(*this);
  const Marks candidates = ownTable ? m_marks | table.childRows : Marks::All();

  for (const std::uint8_t position : table.writeOrder) {
    if (!candidates.Has(position)) [[likely]]
      continue;
    const Row& row = table.rows[position];
    const bool marked = ownTable ? m_marks.Has(position) && (row.mask & version) : ValidateTag(row.tag);
    if (const ZVBuildStatus status = WriteField(*this, *builder, table, row, marked, ownTable, read)) return status;
  }
  return ZVBS_OK;
}

ZVBuildStatus ZVDataObj::BuildFields(ZVBuilder* builder, std::initializer_list<ZVTagID> tags) const {
  if (!builder) return ZVBS_NULLOBJECT;
  const Table& table = TableOf(*this);
  const bool ownTable = IsInForce(*this, table);
  const std::uint16_t read = VersionRead(*this);
  for (const ZVTagID tag : tags) {
    const Row* row = FindRow(*this, table, tag);
    if (!row) continue;
    if (const ZVBuildStatus status = WriteField(*this, *builder, table, *row, ValidateTag(tag), ownTable, read))
      return status;
  }
  return ZVBS_OK;
}

ZVBuildStatus ZVDataObj::BuildObject(ZVBuilder* builder, ZVTagID tag) const {
  if (!builder) return ZVBS_NULLOBJECT;
  if (!tag) tag = GetType();
  if (const ZVBuildStatus status = builder->AddTagStart(tag)) return status;
  if (const ZVBuildStatus status = Build(builder)) return status;
  return builder->AddTagEnd(tag);
}

// Reading.

ZVParser* ZVDataObj::ParserFilling() const {
  ZVParser* parser = RunningParser();
  return parser && parser->GetCurrentObj() == this ? parser : nullptr;
}

bool ZVDataObj::IsBeingParsed() const { return ParserFilling() != nullptr; }

ZVParseStatus ZVDataObj::PassOver(const ZVTagDictionaryEntry& entry) { return PassOver(entry, ViewOf(entry.name)); }

ZVParseStatus ZVDataObj::PassOver(const ZVTagDictionaryEntry& entry, std::string_view context) {
  ZVParser* parser = ParserFilling();
  if (!parser) return ZVPS_NOOBJECT;
  Warn(ZVPW_INVALIDAGG, {}, context, entry.id, this);
  parser->PassOver(*this);
  return ZVPS_OK;
}

ZVParseStatus ZVDataObj::SetupForParsing(ZVParser* parser) {
  m_parsed = parser != nullptr;
  return ZVPS_OK;
}

ZVParseStatus ZVDataObj::HandleHeader(ZVHeaderTag, const ZVString&, ZVString*) { return ZVPS_OK; }

ZVFlag ZVDataObj::ValidateHeaders(ZVFlag) const { return 1; }

ZVParseStatus ZVDataObj::HandleTagStart(const ZVTagDictionaryEntry* entry) {
  const Table& table = TableOf(*this);
  if (table.options & Holder) return ZVPS_NOTHANDLED;
  if (!IsBeingParsed()) [[unlikely]]
    return StartOutsideAParse(*this, table, entry);
  const Row* row = entry ? FindRow(*this, table, entry->id) : nullptr;
  if (!row) return ZVPS_NOTHANDLED;
  // An element that stands as an aggregate is a failure; a tag that the class has no reader for is not.
  if (!row->create) return HasReader(*row) ? ZVPS_NOTHANDLED : PassOver(*entry);
  const Field& field = table.fields[row->field];
  if (row->kind == Field::Kind::kChild) return OpenChild(*this, row->tag, SlotOf(*this, field), row->create);
  return OpenItem(*this, row->tag, ListOf(*this, field), row->create);
}

ZVParseStatus ZVDataObj::HandleTagElement(const ZVTagDictionaryEntry* entry, const char* text) {
  return HandleTagElement(entry, ZVString(text));
}

ZVParseStatus ZVDataObj::HandleTagElement(const ZVTagDictionaryEntry* entry, const ZVString& text) {
  const Table& table = TableOf(*this);
  if (!entry || (table.options & Holder)) return ZVPS_NOTHANDLED;
  const Row* row = FindRow(*this, table, entry->id);
  if (!row || !row->setText) {
    const bool ignored = (row && !HasReader(*row)) || (table.options & IgnoresStrayText);
    return ignored ? IgnoreElement(*this, *entry, text) : ZVPS_NOTHANDLED;
  }
  if (row->setText(*this, text)) return ZVPS_OK;
  if (row->options & RefusalIsLogged) WarnAbout(ZVPW_BADFORMAT, row->tag, text, this);
  return row->options & RefusalEndsParse ? ZVPS_NOTHANDLED : ZVPS_OK;
}

ZVParseStatus ZVDataObj::HandleTagEnd(const ZVTagDictionaryEntry* entry) {
  ZVParser* parser = ParserFilling();
  if (!parser || !entry) return ZVPS_NOOBJECT;
  if (entry->id != GetType()) {
    Warn(ZVPW_INVALIDENDAGG, {}, ViewOf(entry->name), entry->id, this);
    return ZVPS_BADENDTAG;
  }
  parser->PopObject();
  return ZVPS_OK;
}

ZVParseStatus ZVDataObj::PushAndSetObject(ZVDataObj* child, ZVTagID tag) {
  if (!child) return ZVPS_NOOBJECT;
  if (tag) {
    child->SetType(tag);
    if (!SetTag(tag)) return ZVPS_NOTHANDLED;
  }
  if (const std::uint16_t version = GetMsgSetVersion()) child->SetMsgSetVersion(version);
  // Only the parse that fills this object can fill the child next.
  ZVParser* parser = ParserFilling();
  if (!parser) return ZVPS_NOOBJECT;
  return parser->PushObject(child) ? ZVPS_OK : ZVPS_TOODEEP;
}
