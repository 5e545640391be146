#pragma once

#include <zvofx/core/dictionary/tag_id.h>
#include <zvofx/core/runtime/version.h>
#include <zvofx/core/status.h>
#include <zvofx/core/types.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

class ServerImpl;
class ZVBuilder;
class ZVDataObjFactory;
class ZVParser;
class ZVString;
class ZVVariant;
enum ZVHeaderTag : std::int32_t;

namespace zvofx {

class ChildSlot;
struct ChildList;
struct Fit;
struct Place;
struct Schema;

/// One bit for each position in a table of tags.
class Marks {
 public:
  static constexpr std::size_t kCount = 96;

  static constexpr Marks All() {
    Marks all;
    all.m_words.fill(UINT32_MAX);
    return all;
  }

  constexpr bool Has(std::size_t position) const { return m_words[position / 32] >> position % 32 & 1; }
  constexpr void Set(std::size_t position) { m_words[position / 32] |= 1U << position % 32; }
  constexpr void Clear(std::size_t position) { m_words[position / 32] &= ~(1U << position % 32); }
  constexpr Marks operator|(const Marks& other) const {
    Marks both = other;
    for (std::size_t word = 0; word < m_words.size(); ++word) both.m_words[word] |= m_words[word];
    return both;
  }

 private:
  std::array<std::uint32_t, kCount / 32> m_words{};
};

}  // namespace zvofx

/// The base of every aggregate and file, and all that builder and parser know of them.
///
/// An object has a tag (its type), a message-set version, and a mark for each valid tag that says whether the element
/// or child is present. Only tags that apply to the version can be marked, and none applies to version 0, which an
/// object has until the factory, a parse or the host gives it another.
///
/// The operations work from the field lines of the object's class (fields.h). A class without any has no tags and no
/// children, and may override the operations by hand instead.
class ZVDataObj {
 public:
  ZVDataObj() = default;
  explicit ZVDataObj(std::uint16_t version) : m_version(version) {}
  ZVDataObj(const ZVDataObj&) = delete;
  ZVDataObj& operator=(const ZVDataObj&) = delete;
  virtual ~ZVDataObj() = default;

  // Identity.

  virtual ZVTagID GetType() const;
  virtual void SetType(ZVTagID type);
  /// A set of bits: 1 for version 1, 2 for version 2, 0xFFFF for every version.
  virtual std::uint16_t GetMsgSetVersion() const;
  virtual ZVFlag SetMsgSetVersion(std::uint16_t version);
  /// The version that the object's own tag ends in, or 0. Bill presentment counts as version 2.
  virtual std::uint16_t GetMsgSetVersionFromTag() const;

  // Marks.

  /// Answers 0 when the tag does not apply to the object's version.
  ZVFlag SetTag(ZVTagID tag);
  /// Logs ZVPW_UNKNOWNTAG and answers 0 when the tag does not apply to the object's version.
  ZVFlag ClearTag(ZVTagID tag);
  /// Whether the tag applies and is marked. A getter's answer means something only then.
  ZVFlag ValidateTag(ZVTagID tag) const;
  virtual ZVFlag IsValidTag(ZVTagID tag) const;
  /// An object of a class that the factory makes has a table, also when it has no entries. Without one, the parser
  /// hands the object every tag.
  virtual ZVFlag GetArrayOfValidTags(ZVArrayOfTags& tags) const;
  virtual ZVFlag AnyValidPresent();
  virtual ZVFlag OneValidPresent();

  // Completeness of this object alone; ZVUtility checks a tree.

  virtual ZVFlag GetArrayOfRequiredTags(ZVArrayOfTags& tags) const;
  virtual ZVFlag IsTagRequired(ZVTagID tag);
  /// Whether every required tag is present and the class's rules on alternatives hold. An empty list is not present.
  virtual ZVFlag AllRequiredPresent();
  /// Called with its own last answer, starting from 0, it lists the missing tags and then answers 0.
  virtual ZVTagID GetFirstMissingRequiredTag(ZVTagID after = ZVTAG_NONE);

  // Children, which the object owns.

  /// Whether a parent holds the object, in a slot or a list, or a variant does. No other place takes it until it is
  /// given up.
  ZVFlag IsHeld() const { return m_holder != nullptr; }
  /// Null for an empty slot.
  virtual ZVDataObj* GetChild(std::uint16_t index) const;
  /// Stops at 65,535; ForEachChild goes on.
  virtual std::uint16_t GetNumberOfChildren() const;
  /// Visits the children in the order of GetChild, until a visit answers false. Answers whether none did.
  ZVFlag ForEachChild(bool (*visit)(ZVDataObj* child, void* context), void* context) const;
  template <class Visitor>
  ZVFlag ForEachChild(Visitor visit) const {
    return ForEachChild(
        [](ZVDataObj* child, void* context) -> bool { return (*static_cast<Visitor*>(context))(child); }, &visit);
  }

  /// Hears that a Set or DeleteAll of one of the object's lists has deleted children.
  virtual void OnItemsDeleted();

  /// Hooks for a host's own classes. The first calls itself on every child, and both answer 1.
  virtual ZVFlag ProcessResponse();
  virtual ZVFlag ProcessRequest(const ServerImpl* server);

  // Copying.

  /// Makes this object equal to `source`, with children of its own from the factory. Between a class and its base, the
  /// fields that both have are copied, and an object whose class stands for one tag keeps it. An object that a parent
  /// holds takes the source's tag only where its place takes that tag, and otherwise keeps its own. With its own tag it
  /// keeps its version too (one of version 0 takes that at which its place is read); with the source's, it takes the
  /// version at which its place is read, or the source's where the place is read at several. All that the copy brings
  /// below it takes that version, as a parse would give it. Answers 0 and changes nothing for null and for an
  /// unrelated class; answers 0 and leaves a partial copy when memory runs out.
  ///
  /// Each class adds an overload for itself that calls the one of its base, so a host may override any of them.
  virtual ZVFlag DeepCopyFrom(ZVDataObj* source);
  ZVFlag DeepCopyFrom(const ZVDataObj* source);
  ZVFlag DeepCopyFrom(std::nullptr_t) { return 0; }
  /// Copies marks, type, version and whether the source was parsed.
  ZVFlag CopyBaseMembersFrom(const ZVDataObj* source);

  // Writing.

  /// Writes the content, without the object's own tags.
  virtual ZVBuildStatus Build(ZVBuilder* builder) const;
  /// Writes start tag, content and end tag. Without a tag, the object's own is used.
  virtual ZVBuildStatus BuildObject(ZVBuilder* builder, ZVTagID tag = ZVTAG_NONE) const;

  // Reading. Any answer but ZVPS_OK ends the parse. An element may be handed to HandleTagElement at any time, by the
  // parser or by the host. What needs the parse, an end tag, the start tag of a class that makes children or of a tag
  // that the parse passes over, and the push of PushAndSetObject, works only while the object is the current one of
  // the calling thread's running parse (IsBeingParsed); at any other time it answers ZVPS_NOOBJECT and changes nothing.

  /// Notes that a parser fills the object, which the object remembers after the parse: it keeps no link to the parser.
  virtual ZVParseStatus SetupForParsing(ZVParser* parser);
  virtual ZVParseStatus HandleHeader(ZVHeaderTag tag, const ZVString& value, ZVString* name);
  /// Whether the headers that a file was given let the parse go on.
  virtual ZVFlag ValidateHeaders(ZVFlag xml) const;
  virtual ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry);
  virtual ZVParseStatus HandleTagElement(const ZVTagDictionaryEntry* entry, const char* text);
  virtual ZVParseStatus HandleTagElement(const ZVTagDictionaryEntry* entry, const ZVString& text);
  virtual ZVParseStatus HandleTagEnd(const ZVTagDictionaryEntry* entry);
  /// Gives a new child its tag and this object's version, marks the tag, and has the parser fill the child. With no
  /// child, ZVPS_NOOBJECT; with a tag that does not apply, ZVPS_NOTHANDLED; and when no parse fills this object,
  /// ZVPS_NOOBJECT after the tag, the mark and the version.
  virtual ZVParseStatus PushAndSetObject(ZVDataObj* child, ZVTagID tag);
  /// Whether a parse has ever filled the object, or the one that it is a copy of.
  bool WasParsed() const { return m_parsed; }
  /// Whether the object is the one that the calling thread's running parse is filling now.
  bool IsBeingParsed() const;
  /// Tells a child which object it was parsed or copied into, before it gets its content.
  virtual void JoinParent(ZVDataObj& parent);

  // The process.

  /// The factory that makes every child. Never null: with none installed, it installs the library's own one, whose
  /// objects are of version 1. Threads may meet here.
  static ZVDataObjFactory* GetFactory();
  /// The factory stays the host's. Null installs none, so that the next GetFactory brings the default one back. No
  /// other thread may be using the library.
  static ZVFlag SetFactory(ZVDataObjFactory* factory);
  static const char* GetZVSDKVersion();

 protected:
  /// The text that GetZVSDKVersion answers.
  static constexpr const char* m_verZVSDK = VelkHXGetVersion();
  /// The factory that SetFactory installed, null for none; and 1 while it is the library's own one, which GetFactory
  /// installs when there is none.
  static ZVDataObjFactory* m_factoryObj;
  static std::uint16_t m_factoryAllocated;

 public:
  /// The description of the nearest class that has field lines.
  virtual const zvofx::Schema& GetSchema() const;
  static const zvofx::Schema kSchema;

 protected:
  /// The work of every copy, for a related source other than this object. A class with members outside its field lines
  /// overrides it.
  virtual ZVFlag CopyFrom(const ZVDataObj& source);

  /// For a child or a list that no line gives a tag, such as the body of a transaction wrapper: the class of what it
  /// takes under `tag` now, or null where it takes nothing under that tag. Here it takes any object under any tag.
  virtual const zvofx::Schema* ClassTakenBy(const void* place, ZVTagID tag) const;

  /// For a start tag that the object lists but does not read: logs ZVPW_INVALIDAGG with the tag's name as context,
  /// and has the parser skip the tag with its content, as it does a tag that is not listed. ZVPS_OK, or ZVPS_NOOBJECT
  /// when not IsBeingParsed.
  ZVParseStatus PassOver(const ZVTagDictionaryEntry& entry);
  /// The same, with another context in the record.
  ZVParseStatus PassOver(const ZVTagDictionaryEntry& entry, std::string_view context);

  /// For a class's own Build: writes the fields with these tags as the inherited Build would, in this order.
  ZVBuildStatus BuildFields(ZVBuilder* builder, std::initializer_list<ZVTagID> tags) const;

  /// For a class's own rules: ValidateTag, except that an empty list is not present.
  bool IsPresent(ZVTagID tag) const;
  int CountPresent(std::initializer_list<ZVTagID> tags) const;
  /// The first tag of `chain` that is valid and not present, looking behind `after` if that is one of them; or 0.
  ZVTagID NextAbsent(std::initializer_list<ZVTagID> chain, ZVTagID after) const;

 private:
  static constexpr std::size_t kNoMark = zvofx::Marks::kCount;

  std::size_t FindMark(ZVTagID tag) const { return FindMark(tag, GetMsgSetVersion()); }
  /// The position of the tag's mark in `version`, or kNoMark.
  std::size_t FindMark(ZVTagID tag, std::uint16_t version) const;
  void StoreType(ZVTagID type);
  /// Stands as the holder of an object that a value, such as a variant, holds outside any parent.
  static ZVDataObj& HeldByAValue();
  int CountValidPresent() const;
  void CarryMarksFrom(const ZVDataObj& source);
  /// The work of CopyFrom, from a source that lies apart. `whole` says that it is not a part of a larger copy.
  ZVFlag CopyFields(const ZVDataObj& source, bool whole);

  /// The parser that fills the object now, if any.
  ZVParser* ParserFilling() const;

  zvofx::Marks m_marks;
  // The type and two facts share 16 bits, so that the holder fits in an object of 32 bytes.
  std::uint16_t m_type : 14 = ZVTAG_NONE;
  std::uint16_t m_parsed : 1 = 0;
  /// Set when the holder's place took the object under its type; a new type or holder clears it.
  std::uint16_t m_fits : 1 = 0;
  std::uint16_t m_version = 0;

  friend class zvofx::ChildSlot;
  friend struct zvofx::ChildList;
  friend struct zvofx::Fit;
  friend struct zvofx::Place;
  friend class ::ZVVariant;
  /// The parent whose slot or list holds the object, that of HeldByAValue() for a variant, or null.
  ZVDataObj* m_holder = nullptr;
};
