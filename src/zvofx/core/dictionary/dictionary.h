#pragma once

#include <zvofx/core/dictionary/binary_search.h>
#include <zvofx/core/dictionary/tag_id.h>

#include <cstdint>
#include <memory>
#include <string_view>

/// Whether a lookup by name minds case.
enum ZVCaseType : std::int32_t { ZVCASE_EXACT, ZVCASE_IGNORE };

/// The table of every tag that the library knows.
const ZVTagDictionaryEntry* GetZVTagDictionary();
std::uint16_t NumberOfZVDictionaryEntry();

namespace zvofx {

/// The built-in tag of this name, or null.
const ZVTagDictionaryEntry* FindTag(std::string_view name, ZVCaseType caseType = ZVCASE_EXACT);

/// Indexed by id.
extern const std::string_view kTagNames[kTagLimit];

/// The name of a built-in tag, followed by a zero byte; a null, empty view for any other id.
inline std::string_view TagName(ZVTagID id) { return kTagNames[static_cast<std::size_t>(id) < kTagLimit ? id : 0]; }

}  // namespace zvofx

/// An item of an index by name.
struct ZVMapTagStringToID {
  const ZVTagDictionaryEntry* entry;
  std::uint16_t length;  ///< Of the entry's name.
};

/// An item of an index by id.
struct ZVMapTagIDToIndex {
  std::uint16_t position;  ///< Of the tag in the index by name.
  ZVTagID id;
};

/// A name, which need not end with a zero byte.
struct ZVCompareInfo {
  const char* text;
  std::uint16_t length;
};

/// Maps the ids of a table of tags to their names and back. Any number of threads may use one dictionary.
class TagDictionary {
 public:
  /// The table must outlive the dictionary. If memory for the indexes runs out, lookups scan the table instead.
  TagDictionary(const ZVTagDictionaryEntry* table, std::uint16_t count);
  TagDictionary(const TagDictionary&) = delete;
  TagDictionary& operator=(const TagDictionary&) = delete;
  virtual ~TagDictionary() = default;

  /// Null for an unknown name.
  [[nodiscard]] const ZVTagDictionaryEntry* Find(std::string_view name, ZVCaseType caseType = ZVCASE_EXACT) const {
    return m_builtIn ? zvofx::FindTag(name, caseType) : FindInTable(name, caseType);
  }

  /// Empty for an unknown id.
  [[nodiscard]] std::string_view Name(ZVTagID id) const { return m_builtIn ? zvofx::TagName(id) : NameInTable(id); }

  /// Looks up the first `length` characters of `name`. An unknown name gives null, and 0 in `*id`.
  const ZVTagDictionaryEntry* GetTagID(const char* name, std::uint16_t length, ZVTagID* id, ZVCaseType caseType) const;

  /// Null for an unknown id.
  [[nodiscard]] const char* GetTagString(ZVTagID id) const { return Name(id).data(); }
  [[nodiscard]] const ZVTagDictionaryEntry* FindDictionaryEntry(ZVTagID id) const;

  /// Orders two ZVCompareInfo, as qsort wants it: the shorter name first, then by bytes under m_compareType.
  static int sCompare(const void* left, const void* right);
  /// The same order for two ZVMapTagStringToID.
  static int sCompareTag(const void* left, const void* right);
  /// Orders two ZVMapTagIDToIndex by id.
  static int sCompareTagID(const void* left, const void* right);

  /// The case rule of the comparisons above, one for each thread. GetTagID leaves its own rule here.
  static constinit thread_local ZVCaseType m_compareType;

 protected:
  /// Over the built-in table.
  constexpr TagDictionary() = default;

 private:
  void BuildIndexes();
  [[nodiscard]] const ZVTagDictionaryEntry* FindInTable(std::string_view name, ZVCaseType caseType) const;
  [[nodiscard]] std::string_view NameInTable(ZVTagID id) const;

  bool m_builtIn = true;  // Then the indexes are constant data, and the members below are not used.
  std::uint16_t m_count = 0;
  const ZVTagDictionaryEntry* m_table = nullptr;
  std::unique_ptr<ZVMapTagStringToID[]> m_byName;
  std::unique_ptr<ZVMapTagIDToIndex[]> m_byId;
};

/// The dictionary of the built-in table. Making one allocates nothing.
class ZVTagDictionary : public TagDictionary {
 public:
  constexpr ZVTagDictionary() = default;

  /// The process-wide instance. It is never null, is usable at any time, and is not the host's to delete.
  static ZVTagDictionary* TheZVTagDictionary() { return ms_theZVTagDictionary; }

  /// Deletes an instance made with `new`. The process-wide instance stays.
  void Destroy();

 private:
  static ZVTagDictionary* const ms_theZVTagDictionary;
};

/// Searches an index that is sorted by TagDictionary::sCompareTag for a name.
class SearchDictionaryEntry : public ZVBinarySearch {
 public:
  SearchDictionaryEntry(const ZVMapTagStringToID* index, std::uint16_t count, const char* key, std::uint16_t length)
      : m_index(index), m_count(count), m_key{key, length} {}
  SearchDictionaryEntry(const SearchDictionaryEntry&) = delete;
  SearchDictionaryEntry& operator=(const SearchDictionaryEntry&) = delete;

  int Compare(std::int16_t position) override;
  std::uint16_t GetNumberOfItems() override { return m_count; }

 private:
  const ZVMapTagStringToID* m_index;
  std::uint16_t m_count;
  ZVCompareInfo m_key;
};

/// Searches an index that is sorted by TagDictionary::sCompareTagID for an id.
class SearchDictionaryIndex : public ZVBinarySearch {
 public:
  SearchDictionaryIndex(const ZVMapTagIDToIndex* index, std::uint16_t count, ZVTagID key)
      : m_index(index), m_count(count), m_key(key) {}
  SearchDictionaryIndex(const SearchDictionaryIndex&) = delete;
  SearchDictionaryIndex& operator=(const SearchDictionaryIndex&) = delete;

  int Compare(std::int16_t position) override;
  std::uint16_t GetNumberOfItems() override { return m_count; }

 private:
  const ZVMapTagIDToIndex* m_index;
  std::uint16_t m_count;
  ZVTagID m_key;
};
