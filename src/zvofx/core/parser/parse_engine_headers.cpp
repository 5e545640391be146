// The engine's header position: header lines, the XML prolog and MIME parts.

#include <zvofx/core/conversion/data_conversion.h>
#include <zvofx/core/parser/parse_engine.h>
#include <zvofx/core/runtime/warning.h>
#include <zvofx/core/values/ascii.h>
#include <zvofx/core/values/string.h>
#include <zvofx/framework/data_object.h>

#include <algorithm>
#include <span>
#include <utility>

namespace {

using zvofx::kNotFound;

constexpr auto kUnknownHeader = static_cast<ZVHeaderTag>(-1);
constexpr std::size_t kMaxBoundaryLength = 71;
constexpr std::string_view kDashes = "--";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The other registered names of the character sets that the header words call USASCII and UTF-8, indexed by value:
/// an XML declaration may use any of them.
constexpr std::string_view kUSASCIINames[] = {
    "US-ASCII", "ANSI_X3.4-1968", "ANSI_X3.4-1986", "ISO_646.irv:1991", "ISO646-US", "iso-ir-6",
    "us",       "IBM367",         "cp367",          "csASCII"};
constexpr std::string_view kUTF8Names[] = {"csUTF8"};
// EncodingWord indexes this with the values from ZVOFXENCODING_USASCII to ZVOFXENCODING_UTF_8, so
// the rows must follow the order of the enumerators and cover that range.
constexpr std::span<const std::string_view> kEncodingNames[] = {kUSASCIINames, kUTF8Names};

std::string_view Between(std::string_view text, std::size_t start, std::size_t end) {
  return text.substr(start, end - start);
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && zvofx::IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && zvofx::IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view word) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (zvofx::EqualsIgnoringCase(text.substr(at, word.size()), word)) return at;
  }
  return kNotFound;
}

/// The header word for an encoding that an XML declaration names otherwise; empty for any other name.
std::string_view EncodingWord(std::string_view name) {
  for (std::int32_t encoding = ZVOFXENCODING_USASCII; encoding <= ZVOFXENCODING_UTF_8; ++encoding) {
    const auto isName = [name](std::string_view other) { return zvofx::EqualsIgnoringCase(name, other); };
    if (std::ranges::any_of(kEncodingNames[encoding], isName)) return zvofx::kWords<ZVOFXEncoding>.WordOf(encoding);
  }
  return {};
}

/// Where the processing instruction that opens at `open` ends: at a ">" outside its quoted values, or before the next
/// "<", since no value may hold one.
std::size_t FindInstructionEnd(std::string_view text, std::size_t open) {
  std::size_t at = open + 1;
  // Each quote jumps to its partner, so a ">" between them is passed over: in <?a b="1>2"?> the
  // quotes at 6 and 10 hide the ">" at 8, and the result is 12. A value that is not closed stops
  // at the next "<" or at the end of the text.
  while ((at = text.find_first_of("<>\"'", at)) != kNotFound && (text[at] == '"' || text[at] == '\'')) {
    at = text.find_first_of(text[at] == '"' ? "<\"" : "<'", at + 1);
    if (at == kNotFound || text[at] == '<') break;
    ++at;
  }
  return std::min(at, text.size());
}

bool IsOFXHeader(std::string_view name) {
  // Relies on the order of ZVHeaderTag: the OFX headers start at ZVHEADERTAG_OFXHEADER, and
  // whatever ValueOf gives for other names must lie below it.
  return zvofx::kWords<ZVHeaderTag>.ValueOf(Trimmed(name)) >= ZVHEADERTAG_OFXHEADER;
}

/// Where the dashes of the next boundary line stand. Only the first dash of each line can open one.
std::size_t FindDelimiter(std::string_view text, std::string_view boundary, std::size_t position) {
  // An empty boundary would match any line whose first dash is followed by another.
  if (boundary.empty()) return kNotFound;
  // After a mismatch the search goes on from the next line feed, so long runs of dashes cost
  // little. Text before the first dash does not rule a line out: "abc--X" gives 3 for the boundary
  // "X".
  for (; (position = text.find('-', position)) != kNotFound; position = text.find('\n', position)) {
    const std::string_view rest = text.substr(position);
    if (rest.starts_with(kDashes) && rest.substr(kDashes.size()).starts_with(boundary)) break;
  }
  return position;
}

}  // namespace

void ZVParseEngine::SetHeaderPosition(std::size_t position) { m_scanPosition = m_headerPosition = position; }

ZVFlag ZVParseEngine::DeliverHeader(std::string_view nameText, std::string_view valueText, ZVHeaderTag& tag,
                                    ZVString& value, ZVString* name) {
  ZVString ownName;
  if (!name) name = &ownName;
  if (!Deliver(Trimmed(nameText), *name) || !Deliver(valueText, value)) return 0;
  // An unknown name still answers 1, with name and value delivered, so that a caller's loop can
  // read on; 0 from here means that the engine has failed.
  if (!ZVDataConversion::StringToHeaderTag(*name, tag)) tag = kUnknownHeader;
  return 1;
}

/// The position behind the comment or "<!...>" at `open`. Any other markup, and a declaration that runs into another
/// tag, belongs to the body.
std::size_t ZVParseEngine::FindDeclarationEnd(std::size_t open) {
  if (!m_text.substr(open).starts_with("<!")) return kNotFound;
  if (const std::size_t end = FindCommentEnd(open + 1); end != kNotFound) return end;
  const std::size_t close = m_text.find_first_of("<>", open + 1);
  return close != kNotFound && m_text[close] == '>' ? close + 1 : kNotFound;
}

ZVFlag ZVParseEngine::GetHeader(ZVHeaderTag& tag, ZVString& value, ZVString* name) {
  if (name) name->Assign({});
  while (!m_failed) {
    // A text may open with a byte-order mark, and so may one that follows the header lines of a MIME part.
    const std::size_t start = m_text.substr(m_headerPosition).starts_with(kByteOrderMark)
                                  ? m_headerPosition + kByteOrderMark.size()
                                  : m_headerPosition;
    const std::size_t lineEnd =
        std::min(m_searches.lineFeed.In(m_text, start), m_searches.carriageReturn.In(m_text, start));
    if (lineEnd == kNotFound) return 0;
    // A CR LF pair counts as one line end. Otherwise the line feed left over would read as a blank
    // line and end the headers after the first one.
    std::size_t next = lineEnd + (m_text.substr(lineEnd).starts_with("\r\n") ? 2 : 1);
    if (SkipWhiteSpaces(start, lineEnd) == lineEnd) {
      SetHeaderPosition(next);
      m_inPartHeaders = false;
      return 0;
    }

    const std::size_t colon = m_searches.colon.In(m_text, start);
    if (colon == kNotFound) return 0;
    std::size_t textEnd = std::min(lineEnd, m_searches.markup.In(m_text, start));
    // The body may begin on the line of an OFX header, but "Content-ID: <a@b>" is all header.
    if (m_inPartHeaders && colon < textEnd && !IsOFXHeader(Between(m_text, start, colon))) textEnd = lineEnd;
    if (textEnd < lineEnd) {
      const std::size_t declarationEnd = FindDeclarationEnd(textEnd);
      if (declarationEnd == kNotFound) return 0;
      // A declaration behind a header may run over several lines, so the later of the two ends
      // counts. Without a header before it, reading goes on directly behind it, perhaps on the
      // same line: in "<!--x-->OFXHEADER:100" the header is read in the next round.
      next = colon < textEnd ? std::max(next, declarationEnd) : declarationEnd;
    }
    SetHeaderPosition(next);
    if (colon < textEnd) {
      return DeliverHeader(Between(m_text, start, colon), Trimmed(Between(m_text, colon + 1, textEnd)), tag, value,
                           name);
    }
    if (m_inPartHeaders && textEnd == lineEnd) zvofx::Warn(ZVPW_BADFORMAT, {}, "header", ZVTAG_MIME);
  }
  return 0;
}

ZVFlag ZVParseEngine::IsXML() const {
  const std::size_t open = m_text.find('<', FileStart());
  // The view ends right behind the character that follows "<", so the search for "?" does not run
  // on. "<?xml" gives open 0 and "?" at 1; a "?" in front of the "<" is found first and makes the
  // answer 0.
  return open < m_text.size() && m_text.substr(0, open + 2).find('?', FileStart()) == open + 1;
}

/// Moves behind the name of the processing instruction that the next markup, comments aside, opens.
bool ZVParseEngine::EnterInstruction() {
  std::size_t open = m_text.find('<', m_headerPosition);
  while (open != kNotFound && !m_text.substr(open).starts_with("<?")) {
    // Passes over comments. For other markup FindCommentEnd gives kNotFound, from which find also
    // finds nothing, and the loop ends without an instruction.
    open = m_text.find('<', FindCommentEnd(open + 1));
  }
  if (open == kNotFound) return false;

  m_instructionEnd = FindInstructionEnd(m_text, open);
  while (open < m_instructionEnd && !zvofx::IsWhiteSpace(m_text[open])) ++open;
  SetHeaderPosition(open);
  return true;
}

void ZVParseEngine::LeaveInstruction() {
  // The end is taken out of m_instructionEnd, so a second call does nothing. That lets
  // SkipXMLversion call this whether or not GetXMLHeader has done so before.
  const std::size_t end = std::exchange(m_instructionEnd, kNotFound);
  if (end != kNotFound) SetHeaderPosition(SkipWhiteSpaces(m_text.substr(end).starts_with('>') ? end + 1 : end));
}

ZVFlag ZVParseEngine::GetXMLHeader(ZVHeaderTag& tag, ZVString& value, ZVString* name) {
  if (name) name->Assign({});
  if (m_failed || (m_instructionEnd == kNotFound && !EnterInstruction())) return 0;

  const std::string_view instruction = m_text.substr(0, m_instructionEnd);
  const std::size_t start = m_headerPosition;
  // If one of these searches fails, kNotFound passes through the later ones to `close`, and the
  // instruction is left. The closing quote must be of the same kind as the opening one, so a value
  // may hold the other kind.
  const std::size_t equals = instruction.find('=', start);
  const std::size_t open = instruction.find_first_of("\"'", equals);
  const std::size_t close = open == kNotFound ? kNotFound : instruction.find(instruction[open], open + 1);
  if (close == kNotFound) {
    LeaveInstruction();
    return 0;
  }
  SetHeaderPosition(close + 1);
  return DeliverHeader(Between(m_text, start, equals), Between(m_text, open + 1, close), tag, value, name);
}

ZVFlag ZVParseEngine::SkipXMLversion(ZVDataObj* root, ZVHeaderTag& tag, ZVString& value, ZVString* name) {
  // Starts over from the top of the text, or in a MIME part from the header position, and forgets
  // an instruction that was half read.
  m_instructionEnd = kNotFound;
  SetHeaderPosition(FileStart());
  if (!GetXMLHeader(tag, value, name)) return 0;

  bool met = tag == ZVHEADERTAG_ENCODING;
  if (tag == ZVHEADERTAG_VERSION) {
    while (GetXMLHeader(tag, value, name)) {
      if (!root || (tag != ZVHEADERTAG_ENCODING && tag != ZVHEADERTAG_STANDALONE)) continue;
      const std::string_view word = tag == ZVHEADERTAG_ENCODING ? EncodingWord(value.View()) : std::string_view();
      // A name such as "us-ascii" is replaced by its header word before the root sees it. A header
      // word itself, such as "UTF-8", is not in the tables and stays as read.
      if (!word.empty()) value.Assign(word);
      root->HandleHeader(tag, value, name);
      met = true;
    }
  }
  LeaveInstruction();
  return met;
}

ZVFlag ZVParseEngine::GetMIMEBoundary(const ZVString& contentType, ZVString& boundary) {
  std::string_view text = contentType.View();
  const std::size_t equals = text.find('=', FindIgnoringCase(text, "boundary"));
  if (FindIgnoringCase(text, "multipart") != 0 || equals == kNotFound) return 0;
  text.remove_prefix(equals + 1);
  if (text.starts_with('"')) text.remove_prefix(1);
  return boundary.Assign(text.substr(0, std::min(text.find_first_of("\" \t\r\n"), kMaxBoundaryLength)));
}

ZVBoundStatus ZVParseEngine::FindMIMEBoundary(const ZVString& boundary, std::int32_t& position) const {
  const auto start = static_cast<std::size_t>(position);
  // `position` stays as it is when nothing is found. The search covers m_all, since m_text ends
  // before the very boundary line that is sought here.
  if (m_all.find('\n', start) == kNotFound) return ZVBND_NOTFOUND;
  const std::size_t delimiter = FindDelimiter(m_all, boundary.View(), start);
  if (delimiter == kNotFound) return ZVBND_NOTFOUND;

  std::size_t end = delimiter + kDashes.size() + boundary.View().size();
  const bool last = m_all.substr(end).starts_with(kDashes);
  if (last) end += kDashes.size();
  const std::size_t lineFeed = m_all.find('\n', end);
  position = static_cast<std::int32_t>(lineFeed == kNotFound ? end : lineFeed + 1);
  return last ? ZVBND_LAST : ZVBND_FOUND;
}

ZVBoundStatus ZVParseEngine::FindMIMEBoundary(const ZVString& boundary) {
  std::int32_t position = GetHeaderPos();
  const ZVBoundStatus status = FindMIMEBoundary(boundary, position);
  if (status == ZVBND_NOTFOUND) return status;

  const std::size_t boundaryEnd =
      FindDelimiter(m_all, boundary.View(), m_headerPosition) + kDashes.size() + boundary.View().size();
  SetHeaderPosition(static_cast<std::size_t>(position));
  if (Trimmed(Between(m_all, boundaryEnd, m_headerPosition)) != (status == ZVBND_LAST ? kDashes : "")) {
    zvofx::Warn(ZVPW_BADFORMAT, boundary.View(), "boundary", ZVTAG_MIME);
  }
  m_inPart = m_inPartHeaders = status == ZVBND_FOUND;
  // m_text now ends before the next boundary line, or at the end of the text if there is none, and
  // SetEnd drops what was known about the previous part. The body position is not moved:
  // ResetToEndOfHeader does that.
  SetEnd(m_inPart ? FindDelimiter(m_all, boundary.View(), m_headerPosition) : kNotFound);
  return status;
}

ZVMIMEType ZVParseEngine::GetFileType(const ZVString* contentType) const {
  if (!contentType || FindIgnoringCase(contentType->View(), "x-ofx") == kNotFound) return ZVMT_OTHER;
  // A tag outweighs the same letters in a name or a password.
  constexpr std::pair<std::string_view, ZVMIMEType> kSigns[] = {
      {"<SONRS", ZVMT_OFXRS}, {"<SONRQ", ZVMT_OFXRQ}, {"SONRS", ZVMT_OFXRS}, {"SONRQ", ZVMT_OFXRQ}};
  // The order of the signs decides, not their place: a part that holds both "<SONRQ" and "<SONRS"
  // gives ZVMT_OFXRS.
  for (const auto& [sign, type] : kSigns) {
    if (FindIgnoringCase(m_text.substr(m_headerPosition), sign) != kNotFound) return type;
  }
  return ZVMT_OTHER;
}

ZVFlag ZVParseEngine::GetMIMEBody(const ZVString& boundary, ZVString& body) {
  const std::size_t delimiter = FindDelimiter(m_all, boundary.View(), m_headerPosition);
  // The body keeps the line break before the boundary line. The header position does not move, so
  // FindMIMEBoundary still finds the same line afterwards.
  if (delimiter != kNotFound) return Deliver(Between(m_all, m_headerPosition, delimiter), body);
  if (m_cutAtZeroByte) {
    zvofx::Warn(ZVPW_BADFORMAT);
    // The cut may have taken the boundary line away, so reading stops for good. In a text that was
    // not cut, a missing boundary line answers 0 without a failure.
    m_failed = true;
  }
  return 0;
}

ZVFlag ZVParseEngine::GetMIMEEpilogue(ZVString& text) {
  const std::string_view epilogue = m_all.substr(m_headerPosition);
  if (epilogue.size() <= ZVString::kMaxLength) return Deliver(epilogue, text);
  // No text can hold it; the parts before it stay.
  zvofx::Warn(ZVPW_TOOLONG, {}, {}, ZVTAG_MIME);
  // Leaves m_failed alone, unlike Fits, so that a long epilogue does not spoil a message whose
  // parts have been read.
  return text.Assign({});
}
