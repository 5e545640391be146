#pragma once

#include <zvofx/core/dictionary/tag_id.h>
#include <zvofx/core/parser/search.h>
#include <zvofx/core/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

class TagDictionary;
class ZVBuffer;
class ZVDataObj;
class ZVString;
enum ZVHeaderTag : std::int32_t;

/// The result of a search for a MIME boundary line.
enum ZVBoundStatus : std::int32_t { ZVBND_NOTFOUND, ZVBND_FOUND, ZVBND_LAST };

/// What a MIME part holds.
enum ZVMIMEType : std::int32_t { ZVMT_OTHER = 0, ZVMT_OFXRQ = 2, ZVMT_OFXRS = 3 };

/// Scans OFX text, header lines and MIME multipart content. It builds no objects, and reports what is amiss to the
/// calling thread's parse log.
///
/// It keeps two positions, one for the headers and one for the body. A zero byte ends the text. Once FindMIMEBoundary
/// has moved the header position into a part, the engine reads that part as if it were the whole text.
class ZVParseEngine {
 public:
  enum ZvTagItemType : std::int32_t { ZVTI_NONE = -1, ZVTI_STARTTAG, ZVTI_ENDTAG, ZVTI_TEXT, ZVTI_CDATA };

  /// The buffer must outlive the engine. A buffer of a derived class is read through its GetCh, once.
  explicit ZVParseEngine(const ZVBuffer& buffer);
  ZVParseEngine(const ZVParseEngine&) = delete;
  ZVParseEngine& operator=(const ZVParseEngine&) = delete;
  virtual ~ZVParseEngine();

  /// The dictionary stays the host's. Null brings the built-in one back.
  ZVFlag SetDictionary(const TagDictionary* dictionary);
  /// Call this after writing to the buffer and before reading on; a parser does so when it starts.
  void Reload();

  /// Whether reading has stopped for good: a name, text or part body did not fit a string, or memory ran out.
  bool HasFailed() const { return m_failed; }
  /// The end of what was last read, headers or body.
  std::uint32_t GetScanPosition() const { return static_cast<std::uint32_t>(m_scanPosition); }

  // The body

  /// The next event. `entry` receives its tag, and `text` an element's text, with entities expanded or, from a CDATA
  /// section, as written and marked ZVSE_CDATA.
  virtual ZVTagType GetZVTag(ZVTagDictionaryEntry& entry, ZVString& text);
  /// The next tag that the dictionary knows, or null at the end. Logs and skips everything before it.
  const ZVTagDictionaryEntry* GetTagID(ZVTagID* id);
  /// Skips the current start tag with its text, or up to the first end tag of its name. A tag that is never closed is
  /// logged, and skipped alone. Answers 0 when nothing follows the tag.
  ZVFlag SkipCurrentTag();
  ZvTagItemType CurrTagItemType() const { return m_current.kind; }
  /// Whether the current text follows the tag of a credential, or broken markup that could hide such a tag.
  bool MayBeSecret() const { return m_mayBeSecret; }
  /// Continues the body at the header position.
  void ResetToEndOfHeader();

  // Headers. An unknown name is logged and gives the tag -1.

  /// Whether the first "?" directly follows the first "<". In a MIME part, both are sought from the header position.
  ZVFlag IsXML() const;
  /// The next `NAME:VALUE` line. Answers 0 behind a blank line, and before a line of markup. Among the lines that open
  /// a MIME part, a value may hold "<", and a line that is passed over for lack of a colon is logged.
  ZVFlag GetHeader(ZVHeaderTag& tag, ZVString& value, ZVString* name = nullptr);
  /// The next `name="value"` of a processing instruction. Answers 0 behind the instruction, and before other markup.
  ZVFlag GetXMLHeader(ZVHeaderTag& tag, ZVString& value, ZVString* name = nullptr);
  /// Moves the header position behind the XML declaration, and hands ENCODING and STANDALONE to `root`. Answers whether
  /// it met either.
  ZVFlag SkipXMLversion(ZVDataObj* root, ZVHeaderTag& tag, ZVString& value, ZVString* name = nullptr);
  std::int32_t GetHeaderPos() const { return static_cast<std::int32_t>(m_headerPosition); }

  // MIME multipart content

  /// The boundary parameter of a multipart content type, cut to 71 characters.
  static ZVFlag GetMIMEBoundary(const ZVString& contentType, ZVString& boundary);
  /// Moves `position` to the line that follows the next boundary line, if there is one.
  ZVBoundStatus FindMIMEBoundary(const ZVString& boundary, std::int32_t& position) const;
  /// The same for the header position, which so enters the next part. Logs a line that holds more behind the boundary,
  /// since that may be the text of a part.
  ZVBoundStatus FindMIMEBoundary(const ZVString& boundary);
  /// Tells requests from responses by the sign-on in the rest of the part.
  ZVMIMEType GetFileType(const ZVString* contentType) const;
  /// The text from the header position up to the next boundary line. Answers 0 without one, or when reading fails.
  ZVFlag GetMIMEBody(const ZVString& boundary, ZVString& body);
  /// The text from the header position to the end, which behind the closing boundary line is the epilogue. One that no
  /// text can hold is logged as too long and left empty. Answers 0 when reading fails.
  ZVFlag GetMIMEEpilogue(ZVString& text);

 private:
  /// A tag, a text or a CDATA section.
  struct ZVTagItemInfo {
    ZvTagItemType kind = ZVTI_NONE;
    std::size_t start = 0;  // Of the name, the text or the section's content.
    std::size_t length = 0;
    std::size_t next = 0;      // Where the following scan begins.
    bool swallowsTag = false;  // A tag that lacks its ">" runs on through the next one.
  };

  /// What is known about m_text.
  struct Searches {
    zvofx::Finder commentEnd{"-->"}, cdataEnd{"]]>"}, lineFeed{"\n"}, carriageReturn{"\r"}, colon{":"}, markup{"<"};
    zvofx::EndTagIndex endTags;
  };

  std::string_view CopyThroughGetCh();
  void SetEnd(std::size_t end);
  std::size_t SkipWhiteSpaces(std::size_t position, std::size_t end = zvofx::kNotFound) const;
  std::string_view TextOf(const ZVTagItemInfo& item) const { return {m_all.data() + item.start, item.length}; }
  bool Deliver(std::string_view source, ZVString& target);
  bool Fits(std::size_t length, const ZVTagDictionaryEntry& owner = {});

  ZVTagItemInfo ReadItem(std::size_t position);
  std::size_t NextMarkup(std::size_t position) const;
  std::string_view TextUpTo(std::size_t start, std::size_t end) const;
  ZVTagItemInfo ReadText(std::size_t start) const;
  ZVTagItemInfo ReadTag(ZvTagItemType kind, std::size_t start) const;
  ZVTagItemInfo ReadCDATA(std::size_t bang);
  std::size_t FindCommentEnd(std::size_t bang);
  ZvTagItemType NextTagType();
  bool GetZvTagItem();
  void MakeCurrent(const ZVTagItemInfo& item);
  bool GetTagData(const ZVTagDictionaryEntry& owner, ZVString& text);
  const ZVTagDictionaryEntry* ReadPlainTag();
  const ZVTagDictionaryEntry* LookUpCurrentTag();
  std::string_view Loggable(const ZVTagItemInfo& item) const;
  ZVTagItemInfo FindEndTag(std::string_view name);
  void IndexEndTags();

  void SetHeaderPosition(std::size_t position);
  std::size_t FileStart() const { return m_inPart ? m_headerPosition : 0; }
  std::size_t FindDeclarationEnd(std::size_t open);
  bool EnterInstruction();
  void LeaveInstruction();
  ZVFlag DeliverHeader(std::string_view nameText, std::string_view valueText, ZVHeaderTag& tag, ZVString& value,
                       ZVString* name);

  const ZVBuffer& m_buffer;
  const TagDictionary* m_dictionary;
  std::unique_ptr<ZVBuffer> m_copy;  // What a derived buffer's GetCh gave.
  std::string_view m_all;            // Up to the first zero byte.
  std::string_view m_text;           // m_all, up to the end of the current MIME part.
  Searches m_searches;

  ZVTagItemInfo m_current;
  ZVTagItemInfo m_lookAhead;
  std::size_t m_headerPosition = 0;
  std::size_t m_instructionEnd = zvofx::kNotFound;  // Of the processing instruction that holds the header position.
  std::size_t m_scanPosition = 0;
  bool m_cutAtZeroByte = false;
  bool m_inPart = false;
  bool m_inPartHeaders = false;  // Up to the part's first blank line.
  bool m_mayBeSecret = false;
  bool m_failed = false;
};
