#pragma once

#include <zvofx/core/conversion/enumerations.h>
#include <zvofx/framework/data_object.h>
#include <zvofx/framework/factory.h>
#include <zvofx/framework/storage.h>

#include <cstdint>

// The lines that declare an aggregate. A class starts with ZV_AGGREGATE, has one line for each field in the order of
// its table of valid tags, and is completed by ZV_DEFINE (define.h) in a source file. docs/architecture.md explains the
// design, and options.h what may stand for "..." below.
//
// A tag is written as its name, with "_" for ".". A line with the stem `Memo` declares the protected member `m_Memo`
// and virtual accessors such as SetMemo and GetMemo. What follows any line is public.
//
// A setter answers 1; or 0 when it refused a text, a whole number that its type cannot hold, or ran out of memory, or
// when the tag is not valid for the object's version, in which case the value is stored but never written; or 3 when it
// was given empty text for a text element.
//
// A value of the library's own types reaches the setter of its type, also from a derived class, and is judged when it
// is written. One that the element's type neither is nor converts from is refused when the call is compiled, rather
// than read from its text.

/// Starts a class whose objects have the given tag (NONE: that of the base, if any). Copy construction and assignment
/// make a deep copy.
#define ZV_AGGREGATE(Self, Base, TAG, ...)                    \
  ZV_DETAIL_AGGREGATE(Self, Base, ZVTAG_##TAG, __VA_ARGS__);  \
  Self(const Self& other) : Self() { Self::CopyFrom(other); } \
  Self& operator=(const Self& other) {                        \
    if (this != &other) Self::CopyFrom(other);                \
    return *this;                                             \
  }                                                           \
  static_assert(true)

/// Starts a class that only DeepCopyFrom copies.
#define ZV_UNCOPYABLE_AGGREGATE(Self, Base, TAG, ...)        \
  ZV_DETAIL_AGGREGATE(Self, Base, ZVTAG_##TAG, __VA_ARGS__); \
  Self(const Self&) = delete;                                \
  Self& operator=(const Self&) = delete

// Elements.

/// A text of at most `limit` characters. A longer one is stored whole and logged.
#define ZV_TEXT(TAG, Stem, limit, ...)                               \
  ZV_DETAIL_MEMBER(ZVFixedString<limit>, Stem);                      \
  ZV_DETAIL_TEXT_ACCESSORS(ZVTAG_##TAG, Stem, m_##Stem, __VA_ARGS__) \
  ZV_DETAIL_LINE(draft.template Value<&ZVSelf::m_##Stem>();          \
                 ZV_DETAIL_ELEMENT_ROW(ZVTAG_##TAG, #TAG, Stem, ZVString, __VA_ARGS__))

/// A second tag, with accessors of its own, for the text with the stem `Member`.
#define ZV_TEXT_ALIAS(TAG, Stem, Member, ...)                          \
  ZV_DETAIL_TEXT_ACCESSORS(ZVTAG_##TAG, Stem, m_##Member, __VA_ARGS__) \
  ZV_DETAIL_LINE(ZV_DETAIL_ELEMENT_ROW(ZVTAG_##TAG, #TAG, Stem, ZVString, __VA_ARGS__))

/// An amount, date, time, language, enumeration or whole number, with one setter for the value and one for its text.
#define ZV_ELEMENT(TAG, Stem, Type, ...) ZV_DETAIL_ELEMENT(ZVTAG_##TAG, #TAG, Stem, Type, __VA_ARGS__)

/// A yes/no element.
#define ZV_FLAG(TAG, Stem, ...) ZV_DETAIL_ELEMENT(ZVTAG_##TAG, #TAG, Stem, zvofx::YesNo, __VA_ARGS__)

/// An element whose setters and getter the class writes by hand. The line adds the setter for literals.
#define ZV_CUSTOM_ELEMENT(TAG, Stem, Type, ...)                                      \
  ZV_DETAIL_MEMBER(zvofx::Stored<Type>, Stem);                                       \
  ZV_DETAIL_LINE(draft.template Value<&ZVSelf::m_##Stem>();                          \
                 ZV_DETAIL_ELEMENT_ROW(ZVTAG_##TAG, #TAG, Stem, Type, __VA_ARGS__)); \
  ZV_DETAIL_LITERAL_SETTERS(ZVTAG_##TAG, Stem, Type)

/// A member that is copied with the object, and has neither a tag nor accessors.
#define ZV_MEMBER(Stem, Type)   \
  ZV_DETAIL_MEMBER(Type, Stem); \
  ZV_DETAIL_LINE(draft.template Value<&ZVSelf::m_##Stem>())

// Repeated elements.

/// Texts of at most `limit` characters each.
#define ZV_TEXT_LIST(TAG, Stem, limit, ...)                                                                           \
  ZV_DETAIL_VALUE_LIST(ZVTAG_##TAG, #TAG, Stem, zvofx::FixedStringArray<limit>, __VA_ARGS__);                         \
  virtual ZVFlag Set##Stem(std::uint16_t index, const ZVString& text) {                                               \
    return zvofx::SetTextAt(*this, ZVTAG_##TAG, m_##Stem, index, text);                                               \
  }                                                                                                                   \
  virtual ZVFlag Append##Stem(const ZVString& text) { return zvofx::AppendText(*this, ZVTAG_##TAG, m_##Stem, text); } \
  virtual const ZVString& Get##Stem(std::uint16_t index) const { return zvofx::GetTextAt(m_##Stem, index); }          \
  static_assert(true)

/// Values of an enumeration. Past the end, the getter answers the first value that has no word.
#define ZV_WORD_LIST(TAG, Stem, Type, ...)                                                                 \
  ZV_DETAIL_VALUE_LIST(ZVTAG_##TAG, #TAG, Stem, zvofx::EnumerationArray<Type>, __VA_ARGS__);               \
  virtual ZVFlag Set##Stem(std::uint16_t index, Type value) {                                              \
    using namespace zvofx::option;                                                                         \
    return zvofx::SetNumberAt(*this, ZVTAG_##TAG, m_##Stem, index, value, ZV_DETAIL_OPTIONS(__VA_ARGS__)); \
  }                                                                                                        \
  virtual ZVFlag Set##Stem(std::uint16_t index, const ZVString& text) {                                    \
    std::int32_t value = 0;                                                                                \
    return zvofx::ConvertWord(*this, ZVTAG_##TAG, zvofx::kWords<Type>, text, value) &&                     \
           Set##Stem(index, static_cast<Type>(value));                                                     \
  }                                                                                                        \
  virtual ZVFlag Append##Stem(Type value) { return Set##Stem(m_##Stem.Entries(), value); }                 \
  virtual ZVFlag Append##Stem(const ZVString& text) { return Set##Stem(m_##Stem.Entries(), text); }        \
  ZVFlag Set##Stem(std::uint16_t, const zvofx::ForeignValueFor<Type> auto&) = delete;                      \
  ZVFlag Append##Stem(const zvofx::ForeignValueFor<Type> auto&) = delete;                                  \
  virtual Type Get##Stem(std::uint16_t index) const {                                                      \
    return static_cast<Type>(zvofx::GetWordAt(m_##Stem, index, zvofx::kWords<Type>));                      \
  }                                                                                                        \
  static_assert(true)

/// Values in an array of the given class. GetNum and DeleteAll are declared; the class writes the other accessors by
/// hand, among them the Append that takes a text.
#define ZV_CUSTOM_LIST(TAG, Stem, Array, ...) ZV_DETAIL_VALUE_LIST(ZVTAG_##TAG, #TAG, Stem, Array, __VA_ARGS__)

// Children. A setter takes its child over, also when it answers 0 because the tag is not valid, and deletes the one
// that it replaces; null empties the slot. A getter lends. A child is written under its own tag whenever it is held,
// as long as its field takes it under that tag in the parent's version.
//
// A setter gives its child a tag that its field writes. Of the tag that the setter names and the field's ZV_KIND tags
// that the table lists in any version, only those whose class the child is of count: the child's own tag if it is one
// of them, else the setter's, else the first that is valid for the version. A child that none of them fits, or whose
// tag is one of another version, is held with its own tag, but neither marked nor written, and the setter answers 0.
// One that a parent holds elsewhere is refused: the setter answers 0 and changes nothing.

/// A single child.
#define ZV_CHILD(TAG, Stem, Class, ...)                                      \
  ZV_DETAIL_MEMBER(zvofx::ChildSlot, Stem);                                  \
  ZV_DETAIL_CHILD_ACCESSORS(ZVTAG_##TAG, Stem, Class, m_##Stem, __VA_ARGS__) \
  ZV_DETAIL_LINE(ZV_DETAIL_CHILD_FIELD(Stem, __VA_ARGS__);                   \
                 ZV_DETAIL_CHILD_ROW(ZVTAG_##TAG, #TAG, #Stem, Class, __VA_ARGS__))

/// A single child of any class derived from `Class`, with the tags that ZV_KIND lines name.
#define ZV_SLOT(Stem, Class, ...)                                           \
  ZV_DETAIL_MEMBER(zvofx::ChildSlot, Stem);                                 \
  ZV_DETAIL_CHILD_ACCESSORS(ZVTAG_NONE, Stem, Class, m_##Stem, __VA_ARGS__) \
  ZV_DETAIL_LINE(ZV_DETAIL_CHILD_FIELD(Stem, __VA_ARGS__))

/// A ZV_SLOT whose accessors the class writes by hand.
#define ZV_CUSTOM_SLOT(Stem)                \
  ZV_DETAIL_MEMBER(zvofx::ChildSlot, Stem); \
  ZV_DETAIL_LINE(ZV_DETAIL_CHILD_FIELD(Stem))

/// One more tag for the child or list with the stem `Member`, and the class that a parse makes for it. The setters of
/// the member serve it too.
#define ZV_KIND(TAG, Member, Class, ...) \
  ZV_DETAIL_LINE(ZV_DETAIL_ROW(ZVTAG_##TAG, #TAG, #Member, Class, true, __VA_ARGS__))

/// A ZV_KIND with accessors of its own. Its getter answers null unless the child held is of that class.
#define ZV_ALTERNATIVE(TAG, Stem, Class, Member, ...)                          \
  ZV_DETAIL_CHILD_ACCESSORS(ZVTAG_##TAG, Stem, Class, m_##Member, __VA_ARGS__) \
  ZV_DETAIL_LINE(ZV_DETAIL_CHILD_ROW(ZVTAG_##TAG, #TAG, #Member, Class, __VA_ARGS__))

/// A second getter for a child, which first creates and sets one if none is held and `create` is not 0.
#define ZV_CREATE_ON_GET(Stem, Class)                                                              \
  Class* Get##Stem(ZVFlag create) {                                                                \
    if (create && !m_##Stem) {                                                                     \
      if (Class* child = zvofx::Link<Class>::Down(zvofx::Link<Class>::Create())) Set##Stem(child); \
    }                                                                                              \
    return Get##Stem();                                                                            \
  }                                                                                                \
  static_assert(true)

/// A repeated child, with the seven list operations. An item that is null, or for which there is no room, is refused
/// and stays the caller's. The items with the list's tag are written, as long as that tag is marked.
#define ZV_LIST(TAG, Stem, Class, ...)                                                          \
  ZV_DETAIL_LIST(ZVTAG_##TAG, Stem, Class, __VA_ARGS__)                                         \
  ZV_DETAIL_LINE(ZV_DETAIL_CHILD_FIELD(Stem, __VA_ARGS__); ZV_DETAIL_LIST_GETTERS(Stem, Class); \
                 ZV_DETAIL_CHILD_ROW(ZVTAG_##TAG, #TAG, #Stem, Class, __VA_ARGS__))

/// A list of items with the tags that ZV_KIND lines name, which it writes grouped by them.
#define ZV_MIXED_LIST(Stem, Class, ...)                \
  ZV_DETAIL_LIST(ZVTAG_NONE, Stem, Class, __VA_ARGS__) \
  ZV_DETAIL_LINE(ZV_DETAIL_CHILD_FIELD(Stem, __VA_ARGS__))

/// A ZV_MIXED_LIST whose accessors the class writes by hand.
#define ZV_CUSTOM_MIXED_LIST(Stem)          \
  ZV_DETAIL_MEMBER(zvofx::ChildList, Stem); \
  ZV_DETAIL_LINE(ZV_DETAIL_CHILD_FIELD(Stem))

/// Declares a `static` or `virtual` DeepCopyTo: it makes `*target` a copy of `source`, creating an object when there is
/// none of the source's class; without a source, it deletes `*target`. An object that a parent holds is copied into but
/// never replaced or deleted: that answers 0.
#define ZV_DEEP_COPY_TO(specifier)                                                                                   \
  specifier ZVFlag DeepCopyTo(ZVSelf* source, ZVSelf** target) { return zvofx::DeepCopyTo<ZVSelf>(source, target); } \
  static_assert(true)

// Tables and orders. An order or a rule names the tags of its class's own and inherited lines, and is inherited.

/// An entry in the tables: for the inherited field with this tag, whose versions and requirement it replaces, or else
/// for no field at all, whose tag the parser passes over with a warning.
#define ZV_ENTRY(TAG, ...) ZV_DETAIL_LINE(draft.Entry(ZVTAG_##TAG, #TAG, ZV_DETAIL_OPTIONS(__VA_ARGS__)))

/// The order of writing, if it is not that of the lines. It names every field that is written; one tag will do for a
/// single child with several. What a derived class adds follows.
#define ZV_WRITE_ORDER(...) ZV_DETAIL_LINE(draft.WriteOrder(#__VA_ARGS__))
/// The order of GetChild, if it is not: the single children in the order of the lines, then the lists.
#define ZV_CHILD_ORDER(...) ZV_DETAIL_LINE(draft.ChildOrder(#__VA_ARGS__))

// Conditions that AllRequiredPresent adds to the required tags.
#define ZV_EXACTLY_ONE(...) ZV_DETAIL_LINE(draft.AddRule(zvofx::Rule::Kind::kExactlyOne, #__VA_ARGS__))
#define ZV_AT_MOST_ONE(...) ZV_DETAIL_LINE(draft.AddRule(zvofx::Rule::Kind::kAtMostOne, #__VA_ARGS__))
#define ZV_AT_LEAST_ONE(...) ZV_DETAIL_LINE(draft.AddRule(zvofx::Rule::Kind::kAtLeastOne, #__VA_ARGS__))
#define ZV_ALL_OR_NONE(...) ZV_DETAIL_LINE(draft.AddRule(zvofx::Rule::Kind::kAllOrNone, #__VA_ARGS__))

/// After the required tags, GetFirstMissingRequiredTag names each of these that is valid and absent. One for a class.
#define ZV_THEN_MISSING(...) ZV_DETAIL_LINE(draft.AddRule(zvofx::Rule::Kind::kChain, #__VA_ARGS__))
/// The same, but only while one of the conditions above fails.
#define ZV_THEN_MISSING_IF_BROKEN(...) ZV_DETAIL_LINE(draft.AddRule(zvofx::Rule::Kind::kChainIfBroken, #__VA_ARGS__))
/// As ZV_THEN_MISSING, but a tag that is present or not valid ends the list instead of being passed over.
#define ZV_THEN_MISSING_UNTIL_PRESENT(...) \
  ZV_DETAIL_LINE(draft.AddRule(zvofx::Rule::Kind::kChainUntilPresent, #__VA_ARGS__))

// The rest is how the lines work. Each declares an overload of ZVDescribe, keyed on its distance from the first line of
// the class; define.h calls them all. They are templates so that only the class's own source file pays for them.

namespace zvofx {

inline constexpr int kMaxClassLines = 128;
struct AnyLine {};
template <int Distance>
struct Line : AnyLine {};
struct Access;
class Draft;

}  // namespace zvofx

#define ZV_DETAIL_OPTIONS(...) zvofx::Join(ZVClassOptions() __VA_OPT__(, ) __VA_ARGS__)

#define ZV_DETAIL_LINE(...)                                                              \
 private:                                                                                \
  template <class Draft>                                                                 \
  static constexpr void ZVDescribe(Draft& draft, zvofx::Line<__LINE__ - kZVFirstLine>) { \
    using namespace zvofx::option;                                                       \
    __VA_ARGS__;                                                                         \
  }                                                                                      \
                                                                                         \
 public:                                                                                 \
  static_assert(__LINE__ - kZVFirstLine < zvofx::kMaxClassLines, "The field lines of this class are too far apart")

#define ZV_DETAIL_AGGREGATE(Self, Base, tag, ...)                                                \
 private:                                                                                        \
  friend zvofx::Access;                                                                          \
  using ZVSelf = Self;                                                                           \
  using ZVBase = Base;                                                                           \
  static constexpr int kZVFirstLine = __LINE__;                                                  \
  static constexpr ZVTagID kZVTag = tag;                                                         \
  static constexpr zvofx::Options ZVClassOptions() {                                             \
    using namespace zvofx::option;                                                               \
    return zvofx::Join(0 __VA_OPT__(, ) __VA_ARGS__);                                            \
  }                                                                                              \
  static constexpr bool ZVDescribe(zvofx::Draft&, zvofx::AnyLine) { return false; }              \
                                                                                                 \
 public:                                                                                         \
  Self();                                                                                        \
  explicit Self(std::uint16_t version) : Self() { ZVDataObj::SetMsgSetVersion(version); }        \
  ~Self() override;                                                                              \
  using Base::DeepCopyFrom;                                                                      \
  virtual ZVFlag DeepCopyFrom(Self* source) { return DeepCopyFrom(static_cast<Base*>(source)); } \
  const zvofx::Schema& GetSchema() const override { return kSchema; }                            \
  static const zvofx::Schema kSchema

#define ZV_DETAIL_MEMBER(Type, Stem) \
 protected:                          \
  Type m_##Stem {}

#define ZV_DETAIL_SETTER(Setter) \
  [](ZVDataObj& object, const ZVString& text) { return static_cast<ZVSelf&>(object).Setter(text); }

#define ZV_DETAIL_ELEMENT_ROW(tag, name, Stem, Type, ...)                                  \
  draft.template Element<Type, &ZVSelf::Get##Stem>(tag, name, ZV_DETAIL_SETTER(Set##Stem), \
                                                   ZV_DETAIL_OPTIONS(__VA_ARGS__))

#define ZV_DETAIL_CHILD_FIELD(Stem, ...) \
  draft.template Children<&ZVSelf::m_##Stem>(#Stem, ZV_DETAIL_OPTIONS(__VA_ARGS__))

#define ZV_DETAIL_CHILD_ROW(tag, name, member, Class, ...) ZV_DETAIL_ROW(tag, name, member, Class, false, __VA_ARGS__)

#define ZV_DETAIL_ROW(tag, name, member, Class, byKind, ...)                                              \
  draft.Child(tag, name, member, &zvofx::Link<Class>::Create, &zvofx::Link<Class>::SchemaOfClass, byKind, \
              ZV_DETAIL_OPTIONS(__VA_ARGS__))

#define ZV_DETAIL_LIST_GETTERS(Stem, Class)                                                                \
  draft.Getters([](const ZVDataObj& object) { return static_cast<const ZVSelf&>(object).GetNum##Stem(); }, \
                [](const ZVDataObj& object, std::uint16_t index) {                                         \
                  return zvofx::Link<Class>::Up(static_cast<const ZVSelf&>(object).Get##Stem(index));      \
                })

#define ZV_DETAIL_TEXT_ACCESSORS(tag, Stem, member, ...)                               \
 public:                                                                               \
  virtual ZVFlag Set##Stem(const ZVString& text) {                                     \
    using namespace zvofx::option;                                                     \
    return zvofx::StoreText(*this, tag, member, text, ZV_DETAIL_OPTIONS(__VA_ARGS__)); \
  }                                                                                    \
  virtual const ZVString& Get##Stem() const { return member; }

#define ZV_DETAIL_ELEMENT(tag, name, Stem, Type, ...)                                                            \
  ZV_DETAIL_MEMBER(zvofx::Stored<Type>, Stem);                                                                   \
                                                                                                                 \
 public:                                                                                                         \
  virtual ZVFlag Set##Stem(zvofx::Passed<Type> value) { return zvofx::StoreValue(*this, tag, m_##Stem, value); } \
  virtual ZVFlag Set##Stem(const ZVString& text) {                                                               \
    using namespace zvofx::option;                                                                               \
    return zvofx::StoreConverted<Type>(*this, tag, m_##Stem, text, ZV_DETAIL_OPTIONS(__VA_ARGS__));              \
  }                                                                                                              \
  ZV_DETAIL_LITERAL_SETTERS(tag, Stem, Type);                                                                    \
  virtual zvofx::Returned<Type> Get##Stem() const { return m_##Stem; }                                           \
  ZV_DETAIL_LINE(draft.template Value<&ZVSelf::m_##Stem>(); ZV_DETAIL_ELEMENT_ROW(tag, name, Stem, Type, __VA_ARGS__))

/// A literal goes to the setter that it looks like, and a value of the library to the setter of its type or none.
#define ZV_DETAIL_LITERAL_SETTERS(tag, Stem, Type)                                                            \
  ZVFlag Set##Stem(zvofx::LiteralFor<Type> auto literal) {                                                    \
    return zvofx::Fits<Type>(*this, tag, literal) ? Set##Stem(zvofx::FromLiteral<Type>(literal)) : ZVFlag{0}; \
  }                                                                                                           \
  ZVFlag Set##Stem(const zvofx::ForeignValueFor<Type> auto&) = delete

#define ZV_DETAIL_VALUE_LIST(tag, name, Stem, Array, ...)                                            \
  ZV_DETAIL_MEMBER(Array, Stem);                                                                     \
                                                                                                     \
 public:                                                                                             \
  virtual std::uint16_t GetNum##Stem() const { return m_##Stem.Entries(); }                          \
  virtual void DeleteAll##Stem() { m_##Stem.DeleteAll(); }                                           \
  ZV_DETAIL_LINE(draft.template Values<&ZVSelf::m_##Stem>(tag, name, ZV_DETAIL_SETTER(Append##Stem), \
                                                          ZV_DETAIL_OPTIONS(__VA_ARGS__)))

#define ZV_DETAIL_CHILD_ACCESSORS(tag, Stem, Class, member, ...)                                               \
 public:                                                                                                       \
  virtual ZVFlag Set##Stem(Class* child) {                                                                     \
    using namespace zvofx::option;                                                                             \
    return zvofx::SetChild(*this, tag, member, zvofx::Link<Class>::Up(child), ZV_DETAIL_OPTIONS(__VA_ARGS__)); \
  }                                                                                                            \
  virtual Class* Get##Stem() const { return zvofx::Link<Class>::Down(member.get()); }

#define ZV_DETAIL_LIST(tag, Stem, Class, ...)                                                                         \
  ZV_DETAIL_MEMBER(zvofx::ChildList, Stem);                                                                           \
                                                                                                                      \
 public:                                                                                                              \
  virtual ZVFlag Set##Stem(std::uint16_t index, Class* item) {                                                        \
    using namespace zvofx::option;                                                                                    \
    return zvofx::SetItem(*this, tag, m_##Stem, index, zvofx::Link<Class>::Up(item), ZV_DETAIL_OPTIONS(__VA_ARGS__)); \
  }                                                                                                                   \
  virtual ZVFlag Append##Stem(Class* item) { return Set##Stem(m_##Stem.Entries(), item); }                            \
  virtual Class* Get##Stem(std::uint16_t index) const { return zvofx::Link<Class>::Down(m_##Stem.Get(index)); }       \
  virtual std::uint16_t GetNum##Stem() const { return m_##Stem.Entries(); }                                           \
  virtual void DeleteAll##Stem() { zvofx::DeleteItems(*this, m_##Stem); }                                             \
  virtual Class* Get##Stem##WithTag(ZVTagID itemTag, std::uint16_t n) const {                                         \
    return zvofx::Link<Class>::Down(m_##Stem.GetWithTag(itemTag, n));                                                 \
  }                                                                                                                   \
  virtual std::uint16_t GetNum##Stem##WithTag(ZVTagID itemTag) const { return m_##Stem.GetNumWithTag(itemTag); }
