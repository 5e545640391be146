#pragma once

#include <zvofx/core/conversion/enumerations.h>
#include <zvofx/core/conversion/words.h>
#include <zvofx/core/dictionary/tag_id.h>
#include <zvofx/core/status.h>
#include <zvofx/core/types.h>
#include <zvofx/core/values/fixed_string.h>

#include <cstdint>
#include <string_view>

class ZVBuffer;
class ZVDataObj;
class ZVDateTime;
class ZVPercent;
class ZVPrecisionInteger;
class ZVTime;

/// What a build does with a text that is longer than its element allows.
enum ZVBuildStringOpt : std::int32_t {
  ZVBSO_STRICT,    ///< It fails with ZVBS_TOOLONG.
  ZVBSO_TRUNCATE,  ///< It writes as much as the element allows. Every value but 0 means this.
};

/// Whether the characters > < & of a text marked ZVSE_PLAIN are written as entities.
enum ZVBuildStringMacroOpt : std::int32_t { ZVBSMO_NONE, ZVBSMO_COLLAPSE };

/// The end of a header line. Lines of the body always end with a line feed.
enum ZVBuildStringCrLfOpt : std::int32_t {
  ZVCRLF_NONE,
  ZVCRLF_NEWLINE,  ///< Nothing after a header line, but the only value for which AddString adds a line feed.
  ZVCRLF_CRLF,
  ZVCRLF_LF,
  ZVCRLF_CR,
  ZVCRLF_CRLF2,
  ZVCRLF_LF2,
  ZVCRLF_CR2,
};

/// Writes a tree of data objects as OFX text, one line for each tag or element.
///
/// A host calls Build. The writers are for the objects' own Build functions, and a derived builder may override any
/// of them: each element goes through AddTagElement, the writer of its value and, in XML form, AddTagEnd. A writer
/// answers ZVBS_NOMEMORY when the buffer refuses its text, and ZVBS_NULLOBJECT when there is no buffer yet or the tag
/// is unknown. A builder owns nothing, and serves one thread at a time.
class ZVBuilder {
 public:
  static constexpr char ZV_LEFT_BRACE[] = "<";
  static constexpr char ZV_RIGHT_BRACE[] = ">";
  static constexpr char ZV_END_MARKER[] = "/";
  static constexpr char ZV_NEW_LINE[] = "\n";
  static constexpr char ZV_HEADER_SEP[] = ":";
  static constexpr char ZV_BOOLEAN_TRUE[] = "Y";
  static constexpr char ZV_BOOLEAN_FALSE[] = "N";

  /// With both flags off the builder writes SGML (OFX 1), with both on XML (OFX 2).
  explicit ZVBuilder(ZVBuildStringCrLfOpt headerLineEnd = ZVCRLF_CRLF, ZVFlag elemEndTags = 0, ZVFlag xmlHeader = 0)
      : m_headerLineEnd(headerLineEnd), m_elemEndTags(elemEndTags != 0), m_xmlHeader(xmlHeader != 0) {}
  ZVBuilder(const ZVBuilder&) = default;
  ZVBuilder& operator=(const ZVBuilder&) = default;
  virtual ~ZVBuilder() = default;

  /// Appends the content of `root` at the offset of `output`. After a failure the buffer keeps what was written, and
  /// m_errorObject tells where it happened. With `checkRequired`, a tree that lacks a required tag is written and
  /// then reported as ZVBS_MISSINGREQUIRED.
  virtual ZVBuildStatus Build(ZVBuffer* output, ZVDataObj* root, ZVBuildStringOpt stringOption = ZVBSO_STRICT,
                              ZVFlag checkRequired = 1);

  /// Records `object` as m_errorObject, unless one is recorded.
  void Fail(const ZVDataObj* object) {
    if (!m_errorObject) m_errorObject = const_cast<ZVDataObj*>(object);
  }

  void SetCRLFoption(ZVBuildStringCrLfOpt headerLineEnd) { m_headerLineEnd = headerLineEnd; }
  void SetElemEndTags(ZVFlag elemEndTags) { m_elemEndTags = elemEndTags != 0; }
  void SetXMLHeader(ZVFlag xmlHeader) { m_xmlHeader = xmlHeader != 0; }
  ZVFlag IsElemEndTags() const { return m_elemEndTags; }
  ZVFlag IsXMLHeader() const { return m_xmlHeader; }
  ZVFlag IsXML() const { return m_elemEndTags && m_xmlHeader; }
  /// The output of the current or last build.
  virtual ZVBuffer* GetBuffer() const { return m_output; }

  /// Replaces a text by what AddString writes for it under the mark ZVSE_BUILDDECIDES.
  static void PrepareForWire(ZVString& text);

  // Headers and raw text.

  /// Writes nothing for an empty value. ZVBS_BADVALUE when the value holds a line end or, in XML form, " < or >.
  virtual ZVBuildStatus AddHeader(ZVHeaderTag tag, const ZVString& value);
  /// The XML declaration, and the start of the processing instruction that holds the headers.
  virtual ZVBuildStatus OpenXMLHeader();
  virtual ZVBuildStatus CloseXMLHeader();
  virtual ZVBuildStatus AddBlankLine();
  virtual ZVBuildStatus AddBuffer(ZVBuffer* other);

  // Tags.

  virtual ZVBuildStatus AddTagStart(ZVTagID tag);
  virtual ZVBuildStatus AddTagEnd(ZVTagID tag);
  /// The start tag of an element, without a line end.
  virtual ZVBuildStatus AddTagElement(ZVTagID tag);
  /// The line feed after a value in SGML form; nothing in XML form.
  virtual ZVBuildStatus AddElementEOL();

  // Values. All but AddString end the line in SGML form. ZVBS_BADVALUE: the value has no text, and none is written.

  /// Writes a text as its encoding mark says. Text meant for a CDATA section passes as it stands only when it is
  /// exactly one closed section, and is written with entities when no section can hold it.
  virtual ZVBuildStatus AddString(const ZVString& text, ZVBuildStringMacroOpt macroOption,
                                  ZVBuildStringCrLfOpt lineEnd);
  virtual ZVBuildStatus AddString(const ZVString* text, ZVBuildStringMacroOpt macroOption,
                                  ZVBuildStringCrLfOpt lineEnd);
  virtual ZVBuildStatus AddServerID(const ZVString36& id);
  virtual ZVBuildStatus AddPayeeID(const ZVString12& id);
  virtual ZVBuildStatus AddLanguage(const ZVLanguage& language);
  virtual ZVBuildStatus AddZVChar(char value);
  virtual ZVBuildStatus AddZVBoolean(ZVFlag value);
  virtual ZVBuildStatus AddZVSShort(std::int16_t value);
  virtual ZVBuildStatus AddZVUShort(std::uint16_t value);
  /// Puts `pad` before the number until it is `width` characters long.
  virtual ZVBuildStatus AddZVUShort(std::uint16_t value, char pad, std::uint16_t width);
  virtual ZVBuildStatus AddZVSLong(std::int32_t value);
  virtual ZVBuildStatus AddZVULong(std::uint32_t value);
  virtual ZVBuildStatus AddAmount(const ZVPrecisionInteger& value);
  virtual ZVBuildStatus AddQuantity(const ZVPrecisionInteger& value);
  virtual ZVBuildStatus AddUnitPrice(const ZVPrecisionInteger& value);
  virtual ZVBuildStatus AddRate(ZVPercent value);
  virtual ZVBuildStatus AddDateTime(const ZVDateTime& value);
  virtual ZVBuildStatus AddTime(const ZVTime& value);

  // Whole elements. ZVBS_EMPTYSTRING: the text is null, empty or blank, and nothing is written.

  virtual ZVBuildStatus AddTagZVString(ZVTagID tag, const ZVString& text);
  virtual ZVBuildStatus AddTagZVString(ZVTagID tag, const ZVString* text);
  virtual ZVBuildStatus AddTagZVServerID(ZVTagID tag, const ZVString36& id);
  virtual ZVBuildStatus AddTagZVPayeeID(ZVTagID tag, const ZVString12& id);
  virtual ZVBuildStatus AddTagZVLanguage(ZVTagID tag, const ZVLanguage& language);
  virtual ZVBuildStatus AddTagZVBoolean(ZVTagID tag, ZVFlag value);
  virtual ZVBuildStatus AddTagZVSShort(ZVTagID tag, std::int16_t value);
  virtual ZVBuildStatus AddTagZVUShort(ZVTagID tag, std::uint16_t value);
  virtual ZVBuildStatus AddTagZVUShort(ZVTagID tag, std::uint16_t value, char pad, std::uint16_t width);
  virtual ZVBuildStatus AddTagZVSLong(ZVTagID tag, std::int32_t value);
  virtual ZVBuildStatus AddTagZVULong(ZVTagID tag, std::uint32_t value);
  virtual ZVBuildStatus AddTagZVAmount(ZVTagID tag, const ZVPrecisionInteger& value);
  virtual ZVBuildStatus AddTagZVQuantity(ZVTagID tag, const ZVPrecisionInteger& value);
  virtual ZVBuildStatus AddTagZVUnitPrice(ZVTagID tag, const ZVPrecisionInteger& value);
  virtual ZVBuildStatus AddTagZVRate(ZVTagID tag, const ZVPercent& value);
  virtual ZVBuildStatus AddTagZVDateTime(ZVTagID tag, const ZVDateTime& value);
  virtual ZVBuildStatus AddTagZVTime(ZVTagID tag, const ZVTime& value);
  virtual ZVBuildStatus AddTagZVFrequency(ZVTagID tag, ZVFrequency value);

  // Enumerations. AddElement(tag, value) writes a whole element of any of them, through the enumeration's own
  // virtual writers where word_writers.inc lists some, else through AddTagZVString.

#define ZV_WORD_WRITER(Value, AddWord)        \
  virtual ZVBuildStatus AddWord(Value value); \
  ZVBuildStatus AddElement(ZVTagID tag, Value value);
#define ZV_ELEMENT_WRITER(Value, AddWord, AddWhole) \
  ZV_WORD_WRITER(Value, AddWord)                    \
  virtual ZVBuildStatus AddWhole(ZVTagID tag, Value value);
#include <zvofx/core/builder/word_writers.inc>

  ZVBuildStatus AddElement(ZVTagID tag, ZVFrequency value) { return AddTagZVFrequency(tag, value); }

  template <zvofx::WordEnumeration Enumeration>
  ZVBuildStatus AddElement(ZVTagID tag, Enumeration value) {
    return AddWordAsText(tag, zvofx::kWords<Enumeration>, value);
  }

  /// The first object whose writing failed, or that lacked a required tag. No later build resets it. Not owned.
  ZVDataObj* m_errorObject = nullptr;

 protected:
  ZVBuildStatus AddTag(ZVTagType type, const char* name);
  virtual ZVBuildStatus AddPrecisionInteger(const ZVPrecisionInteger& value);

 private:
  template <class... Texts>
  ZVBuildStatus Write(const Texts&... texts);
  template <class ValueWriter>
  ZVBuildStatus WriteElement(ZVTagID tag, ValueWriter writeValue);
  template <class ValueWriter>
  ZVBuildStatus WriteElement(ZVTagID tag, std::string_view text, ValueWriter writeValue);
  ZVBuildStatus WriteWhole(std::string_view name, std::string_view text);
  ZVBuildStatus WriteTag(ZVTagType type, std::string_view name);
  ZVBuildStatus WriteValue(std::string_view text);
  ZVBuildStatus AddWordAsText(ZVTagID tag, const zvofx::Words& words, std::int32_t value);
  ZVBuildStringCrLfOpt ValueLineEnd() const { return m_elemEndTags ? ZVCRLF_NONE : ZVCRLF_NEWLINE; }

  ZVBuffer* m_output = nullptr;
  ZVBuildStringOpt m_stringOption = ZVBSO_STRICT;
  ZVBuildStringCrLfOpt m_headerLineEnd;
  bool m_elemEndTags;
  bool m_xmlHeader;
};
