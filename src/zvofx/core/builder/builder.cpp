/*
 * Turns a tree of data objects into OFX text in a ZVBuffer. Build stores the buffer and the string
 * option, lets the root object call back into the writers, then checks for missing required tags
 * and for the fire alarm. An element passes through a virtual start tag, a value writer and, in
 * XML form, an end tag, while a plain ZVBuilder sends the commonest values out in one write. Text
 * reaches the buffer through Write, which reserves room for all its parts at once, or through
 * AddBuffer. The form flags are read at each write, so changing them during a build would mix SGML
 * with XML.
 */
#include <zvofx/core/builder/builder.h>

#include <zvofx/core/containers/buffer.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/runtime/utility.h>
#include <zvofx/core/values/ascii.h>
#include <zvofx/core/values/date_time.h>
#include <zvofx/core/values/entities.h>
#include <zvofx/core/values/precision_integer.h>
#include <zvofx/framework/data_object.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <typeinfo>

namespace {

/// From this many markup characters on, a text marked ZVSE_BUILDDECIDES becomes a CDATA section.
constexpr std::uint16_t kMarkupForCData = 19;

// ZVCRLF_NONE and ZVCRLF_NEWLINE take the default and give an empty text, which AddBlankLine
// treats as nothing to write.
std::string_view HeaderLineEnd(ZVBuildStringCrLfOpt option) {
  switch (option) {
    case ZVCRLF_CRLF:
    case ZVCRLF_CRLF2: return "\r\n";
    case ZVCRLF_LF:
    case ZVCRLF_LF2: return "\n";
    case ZVCRLF_CR:
    case ZVCRLF_CR2: return "\r";
    default: return "";
  }
}

// The limit itself counts: 18 markup characters still mean entities, 19 a CDATA section. Encode
// and PrepareForWire both ask here, so they choose alike.
bool PrefersCData(std::string_view text) { return zvofx::CountMarkup(text) >= kMarkupForCData; }

template <class Sink>
bool Encode(std::string_view text, ZVStringEncode mark, ZVBuildStringMacroOpt macroOption, Sink sink) {
  if (mark == ZVSE_CDATA || (mark == ZVSE_BUILDDECIDES && PrefersCData(text))) return zvofx::WriteCData(text, sink);
  // A ZVSE_BUILDDECIDES text that gets this far has fewer than 19 markup characters, so it gets
  // entities whatever `macroOption` says. That option matters for ZVSE_PLAIN alone; what is left
  // goes out unchanged.
  if (mark == ZVSE_BUILDDECIDES || (mark == ZVSE_PLAIN && macroOption == ZVBSMO_COLLAPSE)) {
    return zvofx::WriteEscaped(text, sink);
  }
  return sink(text);
}

template <class Enumeration>
std::string_view WordOf(Enumeration value) {
  return zvofx::kWords<Enumeration>.WordOf(value);
}

// Holds the digits of a number without a heap allocation. View points into the object, so it may
// be used only while the object lives; a temporary lasts to the end of its full expression, long
// enough for a call to WriteValue. A copy is barred because its m_end would point into the array
// of the source.
class Decimal {
 public:
  explicit Decimal(std::int64_t value) : m_end(std::to_chars(m_text, m_text + sizeof m_text, value).ptr) {}
  Decimal(const Decimal&) = delete;
  std::string_view View() const { return {m_text, m_end}; }

 private:
  // Room for the longest value, 20 characters with its minus sign, and the literal's terminator.
  // So to_chars cannot run out of space, and its error code needs no check. It writes no
  // terminator, hence m_end.
  char m_text[sizeof "-9223372036854775808"];
  const char* m_end;
};

/// The text of an amount, a date or a time; empty when Format gives none.
template <class Value>
class Formatted {
 public:
  explicit Formatted(const Value& value) : m_end(value.Format(m_text)) {}
  Formatted(const Formatted&) = delete;
  std::string_view View() const { return {m_text, m_end ? m_end : m_text}; }

 private:
  char m_text[Value::kMaxTextLength];
  const char* m_end;
};

/// Whether an amount goes out: a valid one whose text has no more digits than the reader takes back.
bool IsWritable(const ZVPrecisionInteger& value, std::string_view text) {
  // Only digits count towards the limit, so a sign takes nothing from it. An empty text of a valid
  // value passes here and is refused later by WriteValue.
  const auto digits = static_cast<std::size_t>(std::ranges::count_if(text, zvofx::IsDigit));
  return value.IsValid() && digits <= ZVPrecisionInteger::kMaxDigitsRead;
}

/// The length of a literal stays a constant, so that it is written with one store.
template <std::size_t N>
constexpr std::string_view ViewOf(const char (&literal)[N]) {
  return {literal, N - 1};
}
constexpr std::string_view ViewOf(std::string_view text) { return text; }

// The text must be at least Width and at most twice Width long: a shorter one would be read
// outside its bounds, a longer one would keep a gap in the middle. With 11 characters and a Width
// of 8 the copies cover positions 0 to 7 and 3 to 10; the overlap receives the same characters
// twice.
template <std::size_t Width>
[[gnu::always_inline]] inline void CopyEnds(char* out, std::string_view text) {
  std::memcpy(out, text.data(), Width);
  std::memcpy(out + text.size() - Width, text.data() + text.size() - Width, Width);
}

/// Nearly all that is written is a few characters long, and two overlapping moves cost less than a call to memcpy.
[[gnu::always_inline]] inline char* Put(char* out, std::string_view text) {
  const std::size_t size = text.size();
  // The branches keep each size within the range CopyEnds needs: 17 to 32 use 16, 8 to 16 use 8, 4
  // to 7 use 4, and 2 or 3 use 2. An empty text matches no branch and leaves `out` where it was.
  if (size > 32) {
    std::memcpy(out, text.data(), size);
  } else if (size > 16) {
    CopyEnds<16>(out, text);
  } else if (size >= 8) {
    CopyEnds<8>(out, text);
  } else if (size >= 4) {
    CopyEnds<4>(out, text);
  } else if (size >= 2) {
    CopyEnds<2>(out, text);
  } else if (size == 1) {
    *out = text[0];
  }
  return out + size;
}

}  // namespace

ZVBuildStatus ZVBuilder::Build(ZVBuffer* output, ZVDataObj* root, ZVBuildStringOpt stringOption, ZVFlag checkRequired) {
  if (!output || !root) return ZVBS_NULLOBJECT;
  // Cleared before the objects write, so that an alarm left over from earlier work cannot fail
  // this build.
  ZVSetFireAlarm(ZVFA_NONE);
  m_output = output;
  m_stringOption = stringOption;

  ZVBuildStatus status = root->Build(this);
  ZVDataObj* incomplete = root;
  // `incomplete` goes in as the root, and whatever object the check leaves there is the one
  // recorded. A build that has already failed skips the check and keeps its own status.
  if (status == ZVBS_OK && checkRequired && !ZVUtility::AllRequiredPresent(&incomplete)) {
    Fail(incomplete);
    status = ZVBS_MISSINGREQUIRED;
  }
  // The alarm outranks both earlier results, even ZVBS_MISSINGREQUIRED. Fail keeps an object
  // recorded before, so the root is only the fallback.
  if (ZVGetFireAlarm() != ZVFA_NONE) {
    Fail(root);
    status = ZVBS_NOMEMORY;
  }
  return status;
}

void ZVBuilder::PrepareForWire(ZVString& text) {
  // ToCDATA is tried only from the CData limit on; when it refuses the text, entities are the way
  // out, as they are for a text below the limit.
  if (!PrefersCData(text.View()) || !text.ToCDATA()) text.CollapseSgmlMacros();
}

/// Appends all of the texts or none. A refusal also raises the fire alarm, so Build sees it whatever the object does.
template <class... Texts>
[[gnu::always_inline]] inline ZVBuildStatus ZVBuilder::Write(const Texts&... texts) {
  if (!m_output) return ZVBS_NULLOBJECT;
  // One request for the summed length is what keeps the parts together. None of the texts may lie
  // in the output buffer, because growth can move its storage before they are copied. The fold
  // then runs from left to right, each Put returning the place where the next text starts.
  char* out = m_output->Extend((ViewOf(texts).size() + ...));
  if (!out) return ZVBS_NOMEMORY;
  ((out = Put(out, ViewOf(texts))), ...);
  return ZVBS_OK;
}

// Headers and raw text.

ZVBuildStatus ZVBuilder::AddHeader(ZVHeaderTag tag, const ZVString& value) {
  const std::string_view name = zvofx::kWords<ZVHeaderTag>.WordOf(tag);
  const std::string_view text = value.View();
  // Settled before the name is looked at, so an empty value gives ZVBS_OK even for a tag without a
  // name.
  if (text.empty()) return ZVBS_OK;
  // A line end inside the value would start another header line, and in XML form a double quote
  // would close the attribute early.
  if (name.empty() || text.find_first_of(m_xmlHeader ? "\r\n\"<>" : "\r\n") != text.npos) return ZVBS_BADVALUE;
  if (m_xmlHeader) return Write(name, "=\"", text, "\" ");
  return Write(name, ZV_HEADER_SEP, text, HeaderLineEnd(m_headerLineEnd));
}

// Headers written between this call and CloseXMLHeader become attributes, provided m_xmlHeader is
// on. The trailing space here, and the one AddHeader puts after each attribute, keep them apart.
// These lines end with CR LF whatever m_headerLineEnd says.
ZVBuildStatus ZVBuilder::OpenXMLHeader() {
  return Write("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n<?OFX ");
}

ZVBuildStatus ZVBuilder::CloseXMLHeader() { return Write("?>\r\n"); }

ZVBuildStatus ZVBuilder::AddBlankLine() {
  const std::string_view lineEnd = HeaderLineEnd(m_headerLineEnd);
  return lineEnd.empty() ? ZVBS_OK : Write(lineEnd);
}

ZVBuildStatus ZVBuilder::AddBuffer(ZVBuffer* other) {
  if (!m_output || !other) return ZVBS_NULLOBJECT;
  return m_output->Append(other->View()) ? ZVBS_OK : ZVBS_NOMEMORY;
}

// Tags.

inline ZVBuildStatus ZVBuilder::WriteTag(ZVTagType type, std::string_view name) {
  // An empty name stands for an unknown tag, or for the null that AddTag turns into an empty text.
  if (name.empty()) return ZVBS_NULLOBJECT;
  if (type == ZVTT_ELEMENT) return Write(ZV_LEFT_BRACE, name, ZV_RIGHT_BRACE);
  if (type == ZVTT_END) return Write(ZV_LEFT_BRACE, ZV_END_MARKER, name, ZV_RIGHT_BRACE, ZV_NEW_LINE);
  // Any type other than ZVTT_ELEMENT and ZVTT_END is written as a start tag. Only the element form
  // leaves the line open, since its value follows there.
  return Write(ZV_LEFT_BRACE, name, ZV_RIGHT_BRACE, ZV_NEW_LINE);
}

ZVBuildStatus ZVBuilder::AddTag(ZVTagType type, const char* name) { return WriteTag(type, name ? name : ""); }
ZVBuildStatus ZVBuilder::AddTagStart(ZVTagID tag) { return WriteTag(ZVTT_START, zvofx::TagName(tag)); }
ZVBuildStatus ZVBuilder::AddTagEnd(ZVTagID tag) { return WriteTag(ZVTT_END, zvofx::TagName(tag)); }
ZVBuildStatus ZVBuilder::AddTagElement(ZVTagID tag) { return WriteTag(ZVTT_ELEMENT, zvofx::TagName(tag)); }
ZVBuildStatus ZVBuilder::AddElementEOL() { return m_elemEndTags ? ZVBS_OK : Write(ZV_NEW_LINE); }

// Values.

/// An empty text stands for a value that has none.
ZVBuildStatus ZVBuilder::WriteValue(std::string_view text) {
  // Refused before the buffer is touched; AddDateTime and AddTime rely on this when they try a
  // second text.
  if (text.empty()) return ZVBS_BADVALUE;
  return m_elemEndTags ? Write(text) : Write(text, ZV_NEW_LINE);
}

ZVBuildStatus ZVBuilder::AddString(const ZVString& text, ZVBuildStringMacroOpt macroOption,
                                   ZVBuildStringCrLfOpt lineEnd) {
  // The sink below accepts an empty piece without looking at the buffer. Without this test an
  // empty text would succeed with no buffer, and any other would be reported as ZVBS_NOMEMORY.
  if (!m_output) return ZVBS_NULLOBJECT;
  std::string_view view = text.View();
  if (!text.IsValid()) {
    if (m_stringOption == ZVBSO_STRICT) return text.ExceedsSpecLength() ? ZVBS_TOOLONG : ZVBS_INVALIDSTRING;
    // The cut comes before the encoding, so the limit counts the characters of the text and not
    // those of the entities made from them. With a limit of 32, a text of 40 keeps its first 32
    // and may still take more room once encoded. A text that is invalid but not too long passes
    // whole.
    view = view.substr(0, text.SpecLength());
  }
  const auto sink = [this](std::string_view piece) { return piece.empty() || Write(piece) == ZVBS_OK; };
  if (!Encode(view, text.GetEncoding(), macroOption, sink)) return ZVBS_NOMEMORY;
  return lineEnd == ZVCRLF_NEWLINE ? Write(ZV_NEW_LINE) : ZVBS_OK;
}

ZVBuildStatus ZVBuilder::AddString(const ZVString* text, ZVBuildStringMacroOpt macroOption,
                                   ZVBuildStringCrLfOpt lineEnd) {
  // Forwards to the virtual overload for references, so an override of that one sees both kinds of
  // call.
  return text ? AddString(*text, macroOption, lineEnd) : ZVBS_EMPTYSTRING;
}

// ValueLineEnd asks for the line feed in SGML form only; in XML form the end tag has to follow on
// the same line.
ZVBuildStatus ZVBuilder::AddServerID(const ZVString36& id) { return AddString(id, ZVBSMO_COLLAPSE, ValueLineEnd()); }
ZVBuildStatus ZVBuilder::AddPayeeID(const ZVString12& id) { return AddString(id, ZVBSMO_COLLAPSE, ValueLineEnd()); }

ZVBuildStatus ZVBuilder::AddLanguage(const ZVLanguage& language) {
  const ZVString& code = language.GetString();
  // AddString takes an empty text and, in SGML form, would write a bare line feed, so an empty
  // code is stopped here.
  return code.IsEmpty() ? ZVBS_BADVALUE : AddString(code, ZVBSMO_COLLAPSE, ValueLineEnd());
}

ZVBuildStatus ZVBuilder::AddZVChar(char value) { return WriteValue({&value, 1}); }
ZVBuildStatus ZVBuilder::AddZVBoolean(ZVFlag value) { return WriteValue(value ? ZV_BOOLEAN_TRUE : ZV_BOOLEAN_FALSE); }
ZVBuildStatus ZVBuilder::AddZVSShort(std::int16_t value) { return WriteValue(Decimal(value).View()); }
ZVBuildStatus ZVBuilder::AddZVUShort(std::uint16_t value) { return WriteValue(Decimal(value).View()); }
ZVBuildStatus ZVBuilder::AddZVSLong(std::int32_t value) { return WriteValue(Decimal(value).View()); }
ZVBuildStatus ZVBuilder::AddZVULong(std::uint32_t value) { return WriteValue(Decimal(value).View()); }

ZVBuildStatus ZVBuilder::AddZVUShort(std::uint16_t value, char pad, std::uint16_t width) {
  const Decimal number(value);
  // Pads only while the number is too short: 7 with the pad 0 and a width of 3 becomes 007, while
  // 1234 with the same width stays whole.
  for (std::size_t length = number.View().size(); length < width; ++length) {
    // This form of test, used for the element steps too, relies on ZVBS_OK being zero; any other
    // status ends the work at once.
    if (const ZVBuildStatus status = Write(std::string_view(&pad, 1))) return status;
  }
  return WriteValue(number.View());
}

ZVBuildStatus ZVBuilder::AddPrecisionInteger(const ZVPrecisionInteger& value) {
  const Formatted text(value);
  // A number with too many digits is refused, not shortened or rounded.
  return IsWritable(value, text.View()) ? WriteValue(text.View()) : ZVBS_BADVALUE;
}

// The four kinds of number share the virtual AddPrecisionInteger, so one override there reaches
// all of them.
ZVBuildStatus ZVBuilder::AddAmount(const ZVPrecisionInteger& value) { return AddPrecisionInteger(value); }
ZVBuildStatus ZVBuilder::AddQuantity(const ZVPrecisionInteger& value) { return AddPrecisionInteger(value); }
ZVBuildStatus ZVBuilder::AddUnitPrice(const ZVPrecisionInteger& value) { return AddPrecisionInteger(value); }
ZVBuildStatus ZVBuilder::AddRate(ZVPercent value) { return AddPrecisionInteger(value); }

// Format leaves the value of a derived class to the string form, which the class may have replaced.

ZVBuildStatus ZVBuilder::AddDateTime(const ZVDateTime& value) {
  // WriteValue answers ZVBS_BADVALUE only for an empty text, when nothing has been written, so the
  // second try cannot write the value twice. Success and ZVBS_NOMEMORY both leave here.
  if (const ZVBuildStatus status = WriteValue(Formatted(value).View()); status != ZVBS_BADVALUE) return status;
  ZVString text;
  return value.GetDateString(text) ? WriteValue(text.View()) : ZVBS_BADVALUE;
}

ZVBuildStatus ZVBuilder::AddTime(const ZVTime& value) {
  if (const ZVBuildStatus status = WriteValue(Formatted(value).View()); status != ZVBS_BADVALUE) return status;
  ZVString text;
  return value.GetTimeString(text) ? WriteValue(text.View()) : ZVBS_BADVALUE;
}

// Whole elements.

ZVBuildStatus ZVBuilder::WriteWhole(std::string_view name, std::string_view text) {
  return m_elemEndTags ? Write("<", name, ">", text, "</", name, ">\n") : Write("<", name, ">", text, "\n");
}

// `writeValue` must end the line itself in SGML form, since no end tag follows to do it. When it
// fails, the start tag is already in the buffer and stays there.
template <class ValueWriter>
ZVBuildStatus ZVBuilder::WriteElement(ZVTagID tag, ValueWriter writeValue) {
  if (const ZVBuildStatus status = AddTagElement(tag)) return status;
  if (const ZVBuildStatus status = writeValue()) return status;
  return m_elemEndTags ? AddTagEnd(tag) : ZVBS_OK;
}

/// The same for the commonest values, given the `text` that `writeValue` would write, or none. Unless a derived builder
/// has to hear each step, the element goes out in one write.
template <class ValueWriter>
ZVBuildStatus ZVBuilder::WriteElement(ZVTagID tag, std::string_view text, ValueWriter writeValue) {
  const std::string_view name = zvofx::TagName(tag);
  // The single write bypasses the virtual steps, so it is kept for objects whose exact type is
  // ZVBuilder; a derived one takes the steps even if it overrides nothing. An empty text or name
  // goes the same way, because the steps produce the right error.
  if (text.empty() || name.empty() || typeid(*this) != typeid(ZVBuilder)) return WriteElement(tag, writeValue);
  return WriteWhole(name, text);
}

ZVBuildStatus ZVBuilder::AddTagZVString(ZVTagID tag, const ZVString& text) {
  if (text.IsWhiteSpace()) return ZVBS_EMPTYSTRING;
  // These are the conditions under which AddString would write the text unchanged: no CDATA mark,
  // no cut or refusal for its length, and no character to turn into an entity.
  const bool asItStands =
      text.GetEncoding() == ZVSE_PLAIN && text.IsValid() && zvofx::FindMarkup(text.View()) == std::string_view::npos;
  return WriteElement(tag, asItStands ? text.View() : "",
                      [&] { return AddString(text, ZVBSMO_COLLAPSE, ValueLineEnd()); });
}

ZVBuildStatus ZVBuilder::AddTagZVAmount(ZVTagID tag, const ZVPrecisionInteger& value) {
  const Formatted text(value);
  // An amount that may not go out is passed as an empty text, which leads to AddAmount and its
  // ZVBS_BADVALUE.
  return WriteElement(tag, IsWritable(value, text.View()) ? text.View() : "", [&] { return AddAmount(value); });
}

ZVBuildStatus ZVBuilder::AddTagZVDateTime(ZVTagID tag, const ZVDateTime& value) {
  // When Format gives no text, the element goes out step by step, and AddDateTime gets to try the
  // string form.
  return WriteElement(tag, Formatted(value).View(), [&] { return AddDateTime(value); });
}

ZVBuildStatus ZVBuilder::AddTagZVString(ZVTagID tag, const ZVString* text) {
  if (!text || text->IsWhiteSpace()) return ZVBS_EMPTYSTRING;
  // Takes the steps in every case and calls the pointer overload of AddString, so a builder that
  // overrides that overload is heard.
  return WriteElement(tag, [&] { return AddString(text, ZVBSMO_COLLAPSE, ValueLineEnd()); });
}

ZVBuildStatus ZVBuilder::AddTagZVServerID(ZVTagID tag, const ZVString36& id) {
  return id.IsWhiteSpace() ? ZVBS_EMPTYSTRING : WriteElement(tag, [&] { return AddServerID(id); });
}

ZVBuildStatus ZVBuilder::AddTagZVPayeeID(ZVTagID tag, const ZVString12& id) {
  return id.IsWhiteSpace() ? ZVBS_EMPTYSTRING : WriteElement(tag, [&] { return AddPayeeID(id); });
}

ZVBuildStatus ZVBuilder::AddTagZVLanguage(ZVTagID tag, const ZVLanguage& language) {
  // Stops an empty code before the start tag is written; the test inside AddLanguage would come
  // after it.
  if (language.GetString().IsWhiteSpace()) return ZVBS_EMPTYSTRING;
  return WriteElement(tag, [&] { return AddLanguage(language); });
}

ZVBuildStatus ZVBuilder::AddTagZVUShort(ZVTagID tag, std::uint16_t value, char pad, std::uint16_t width) {
  return WriteElement(tag, [&] { return AddZVUShort(value, pad, width); });
}

// For values that need no check before the start tag. The lambda calls the virtual value writer,
// and may capture by reference because it runs before the function returns.
#define ZV_DEFINE_ELEMENT(AddWhole, Value, AddValue)            \
  ZVBuildStatus ZVBuilder::AddWhole(ZVTagID tag, Value value) { \
    return WriteElement(tag, [&] { return AddValue(value); });  \
  }

ZV_DEFINE_ELEMENT(AddTagZVBoolean, ZVFlag, AddZVBoolean)
ZV_DEFINE_ELEMENT(AddTagZVSShort, std::int16_t, AddZVSShort)
ZV_DEFINE_ELEMENT(AddTagZVUShort, std::uint16_t, AddZVUShort)
ZV_DEFINE_ELEMENT(AddTagZVSLong, std::int32_t, AddZVSLong)
ZV_DEFINE_ELEMENT(AddTagZVULong, std::uint32_t, AddZVULong)
ZV_DEFINE_ELEMENT(AddTagZVQuantity, const ZVPrecisionInteger&, AddQuantity)
ZV_DEFINE_ELEMENT(AddTagZVUnitPrice, const ZVPrecisionInteger&, AddUnitPrice)
ZV_DEFINE_ELEMENT(AddTagZVRate, const ZVPercent&, AddRate)
ZV_DEFINE_ELEMENT(AddTagZVTime, const ZVTime&, AddTime)

// Enumerations.

ZVBuildStatus ZVBuilder::AddTagZVFrequency(ZVTagID tag, ZVFrequency value) {
  ZVString word;
  // Looked up before the start tag, so a value without a word leaves the buffer as it was.
  if (!zvofx::kWords<ZVFrequency>.Write(value, word)) return ZVBS_BADVALUE;
  return WriteElement(tag, [&] { return AddString(word, ZVBSMO_NONE, ValueLineEnd()); });
}

ZVBuildStatus ZVBuilder::AddWordAsText(ZVTagID tag, const zvofx::Words& words, std::int32_t value) {
  ZVString word;
  // Goes through the virtual AddTagZVString, so a derived builder sees such words as ordinary text
  // elements.
  return words.Write(value, word) ? AddTagZVString(tag, word) : ZVBS_BADVALUE;
}

// The word serves as the ready text for the single write. A value without one gives an empty text,
// so the steps run and AddWord answers ZVBS_BADVALUE after the start tag.
#define ZV_DEFINE_WORD(Value, AddWord, AddWhole)                                      \
  ZVBuildStatus ZVBuilder::AddWord(Value value) { return WriteValue(WordOf(value)); } \
  ZVBuildStatus ZVBuilder::AddWhole(ZVTagID tag, Value value) {                       \
    return WriteElement(tag, WordOf(value), [&] { return AddWord(value); });          \
  }
// The list in word_writers.inc, which declares these functions in the class, here defines them.
// With ZV_WORD_WRITER the whole element is written by AddElement itself; with ZV_ELEMENT_WRITER,
// AddElement forwards to a virtual function of its own name.
#define ZV_WORD_WRITER(Value, AddWord) ZV_DEFINE_WORD(Value, AddWord, AddElement)
#define ZV_ELEMENT_WRITER(Value, AddWord, AddWhole) \
  ZV_DEFINE_WORD(Value, AddWord, AddWhole)          \
  ZVBuildStatus ZVBuilder::AddElement(ZVTagID tag, Value value) { return AddWhole(tag, value); }
#include <zvofx/core/builder/word_writers.inc>
