#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/values/ascii.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <span>

namespace {

/// Is never destroyed, so that a host's static destructors can still build and parse.
union ProcessWide {
  constexpr ProcessWide() : dictionary() {}
  ~ProcessWide() {}  // Not "= default", which a union with this member does not allow.

  ZVTagDictionary dictionary;
};

constinit ProcessWide processWide;

int CompareIds(ZVTagID left, ZVTagID right) { return (left > right) - (left < right); }

ZVCompareInfo NameOf(const ZVMapTagStringToID& item) { return {item.entry->name, item.length}; }

template <class Item>
void Sort(Item* items, std::uint16_t count, int (*compare)(const void*, const void*)) {
  std::sort(items, items + count, [compare](const Item& a, const Item& b) { return compare(&a, &b) < 0; });
}

template <class Predicate>
const ZVTagDictionaryEntry* Scan(std::span<const ZVTagDictionaryEntry> table, Predicate matches) {
  const auto found = std::find_if(table.begin(), table.end(), matches);
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

constinit thread_local ZVCaseType TagDictionary::m_compareType = ZVCASE_EXACT;

TagDictionary::TagDictionary(const ZVTagDictionaryEntry* table, std::uint16_t count)
    : m_builtIn(table == GetZVTagDictionary() && count == NumberOfZVDictionaryEntry()),
      m_count(table ? count : 0),
      m_table(table) {
  m_compareType = ZVCASE_EXACT;
  if (!m_builtIn && m_count <= ZVBinarySearch::kMaxItems) BuildIndexes();
}

void TagDictionary::BuildIndexes() {
  m_byName.reset(new (std::nothrow) ZVMapTagStringToID[m_count]);
  if (!m_byName) return ZVSetFireAlarm(ZVFA_NOMEMORY);
  for (std::uint16_t i = 0; i < m_count; ++i) {
    m_byName[i] = {&m_table[i], static_cast<std::uint16_t>(std::strlen(m_table[i].name))};
  }
  Sort(m_byName.get(), m_count, sCompareTag);

  m_byId.reset(new (std::nothrow) ZVMapTagIDToIndex[m_count]);
  if (!m_byId) return;
  for (std::uint16_t i = 0; i < m_count; ++i) m_byId[i] = {i, m_byName[i].entry->id};
  Sort(m_byId.get(), m_count, sCompareTagID);
}

const ZVTagDictionaryEntry* TagDictionary::GetTagID(const char* name, std::uint16_t length, ZVTagID* id,
                                                    ZVCaseType caseType) const {
  const ZVTagDictionaryEntry* entry = name ? Find({name, length}, caseType) : nullptr;
  m_compareType = caseType;
  if (id) *id = entry ? entry->id : ZVTAG_NONE;
  return entry;
}

const ZVTagDictionaryEntry* TagDictionary::FindDictionaryEntry(ZVTagID id) const {
  if (m_builtIn) return Name(id).empty() ? nullptr : &GetZVTagDictionary()[id - 1];
  if (!m_byId) return Scan({m_table, m_count}, [id](const auto& entry) { return entry.id == id; });
  const std::int16_t found = SearchDictionaryIndex(m_byId.get(), m_count, id).Search();
  return found < 0 ? nullptr : m_byName[m_byId[static_cast<std::size_t>(found)].position].entry;
}

const ZVTagDictionaryEntry* TagDictionary::FindInTable(std::string_view name, ZVCaseType caseType) const {
  // The index is in exact order, so a search of it without regard to case could pass a name by.
  if (caseType != ZVCASE_EXACT) {
    return Scan({m_table, m_count}, [name](const auto& entry) { return zvofx::EqualsIgnoringCase(name, entry.name); });
  }
  if (!m_byName || name.size() > UINT16_MAX) {
    return Scan({m_table, m_count}, [name](const auto& entry) { return name == entry.name; });
  }
  m_compareType = ZVCASE_EXACT;
  const auto length = static_cast<std::uint16_t>(name.size());
  const std::int16_t found = SearchDictionaryEntry(m_byName.get(), m_count, name.data(), length).Search();
  return found < 0 ? nullptr : m_byName[static_cast<std::size_t>(found)].entry;
}

std::string_view TagDictionary::NameInTable(ZVTagID id) const {
  const ZVTagDictionaryEntry* entry = FindDictionaryEntry(id);
  return entry ? entry->name : std::string_view();
}

int TagDictionary::sCompare(const void* left, const void* right) {
  const auto& a = *static_cast<const ZVCompareInfo*>(left);
  const auto& b = *static_cast<const ZVCompareInfo*>(right);
  if (a.length != b.length) return a.length - b.length;
  if (m_compareType != ZVCASE_EXACT) return stringNCmpI(a.text, b.text, a.length);
  return std::string_view(a.text, a.length).compare({b.text, b.length});
}

int TagDictionary::sCompareTag(const void* left, const void* right) {
  const ZVCompareInfo a = NameOf(*static_cast<const ZVMapTagStringToID*>(left));
  const ZVCompareInfo b = NameOf(*static_cast<const ZVMapTagStringToID*>(right));
  return sCompare(&a, &b);
}

int TagDictionary::sCompareTagID(const void* left, const void* right) {
  return CompareIds(static_cast<const ZVMapTagIDToIndex*>(left)->id, static_cast<const ZVMapTagIDToIndex*>(right)->id);
}

constinit ZVTagDictionary* const ZVTagDictionary::ms_theZVTagDictionary = &processWide.dictionary;

void ZVTagDictionary::Destroy() {
  if (this != ms_theZVTagDictionary) delete this;
}

int SearchDictionaryEntry::Compare(std::int16_t position) {
  const ZVCompareInfo item = NameOf(m_index[position]);
  return TagDictionary::sCompare(&m_key, &item);
}

int SearchDictionaryIndex::Compare(std::int16_t position) { return CompareIds(m_key, m_index[position].id); }
