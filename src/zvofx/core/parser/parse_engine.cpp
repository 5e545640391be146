// The engine's body position: items, and the tag events made of them.

#include <zvofx/core/parser/parse_engine.h>

#include <zvofx/core/containers/buffer.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/runtime/warning.h>
#include <zvofx/core/values/ascii.h>
#include <zvofx/core/values/entities.h>
#include <zvofx/core/values/string.h>

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace {

using zvofx::kNotFound;

constexpr std::int32_t kMaxTextSize = INT32_MAX;  // Hosts see positions as 32 signed bits.

bool IsPlainName(std::string_view name) {
  return std::ranges::all_of(name,
                             [](char c) { return zvofx::IsUpper(c) || zvofx::IsDigit(c) || c == '.' || c == '_'; });
}

}  // namespace

ZVParseEngine::ZVParseEngine(const ZVBuffer& buffer)
    : m_buffer(buffer), m_dictionary(ZVTagDictionary::TheZVTagDictionary()) {
  // Reload comes first because NextMarkup reads m_text. The body starts at the first "<", so
  // header lines before it are not taken for stray text; without any "<" it starts at the end of
  // the text.
  Reload();
  m_current.next = NextMarkup(0);
}

ZVParseEngine::~ZVParseEngine() = default;

ZVFlag ZVParseEngine::SetDictionary(const TagDictionary* dictionary) {
  m_dictionary = dictionary ? dictionary : ZVTagDictionary::TheZVTagDictionary();
  return 1;
}

void ZVParseEngine::Reload() {
  // The test is for the exact class, since a derived buffer may give other characters through
  // GetCh than its bytes hold. Those are copied into m_copy, which must stay alive as long as
  // m_all points into it.
  const std::string_view bytes = typeid(m_buffer) == typeid(ZVBuffer) ? m_buffer.View() : CopyThroughGetCh();
  m_all = bytes.substr(0, std::min<std::size_t>(bytes.find('\0'), kMaxTextSize));
  m_cutAtZeroByte = m_all.size() < m_buffer.GetBufferSize();
  // m_text still has its old length here, so a part keeps its end across a reload. SetEnd then
  // makes m_text a prefix of the new m_all, cut if m_all has become shorter.
  SetEnd(m_inPart ? m_text.size() : kNotFound);

  m_headerPosition = std::min(m_headerPosition, m_text.size());
  if (m_current.next > m_text.size()) m_current = {.next = m_text.size()};
}

std::string_view ZVParseEngine::CopyThroughGetCh() {
  m_copy.reset(zvofx::New<ZVBuffer>(0U, 0U, UINT32_MAX));
  bool copying = m_copy != nullptr;
  for (std::int32_t position = 0; copying && position < kMaxTextSize; ++position) {
    const char character = m_buffer.GetCh(position);
    if (character == '\0') break;
    copying = m_copy->Append({&character, 1});
  }
  if (copying) return m_copy->View();
  m_failed = true;
  return {};
}

void ZVParseEngine::SetEnd(std::size_t end) {
  // m_text begins where m_all does, so a position means the same in both. The finders, the end-tag
  // index, the look-ahead and the instruction's end were learned from the old text and would
  // mislead in the new one.
  m_text = m_all.substr(0, end);
  m_searches = {};
  m_lookAhead = {};
  m_instructionEnd = kNotFound;
}

void ZVParseEngine::ResetToEndOfHeader() {
  MakeCurrent({.next = m_headerPosition});
  // The index lists only the end tags behind the place where it was built. Once the body moves
  // back, it would deny tags that lie before that place, so it is dropped and built again when
  // needed.
  m_searches.endTags = {};
}

bool ZVParseEngine::Fits(std::size_t length, const ZVTagDictionaryEntry& owner) {
  if (length <= ZVString::kMaxLength) return true;
  zvofx::Warn(ZVPW_TOOLONG, {}, zvofx::ViewOf(owner.name), owner.id);
  m_failed = true;
  return false;
}

bool ZVParseEngine::Deliver(std::string_view source, ZVString& target) {
  if (!Fits(source.size()) || !target.Assign(source)) m_failed = true;
  return !m_failed;
}

// Items

std::size_t ZVParseEngine::SkipWhiteSpaces(std::size_t position, std::size_t end) const {
  end = std::min(end, m_text.size());
  while (position < end && zvofx::IsWhiteSpace(m_text[position])) ++position;
  return position;
}

std::size_t ZVParseEngine::NextMarkup(std::size_t position) const {
  return std::min(m_text.find('<', position), m_text.size());
}

/// Without the white space at its end.
std::string_view ZVParseEngine::TextUpTo(std::size_t start, std::size_t end) const {
  while (end > start && zvofx::IsWhiteSpace(m_text[end - 1])) --end;
  return {m_text.data() + start, end - start};
}

/// The next item that is no comment. A comment or a CDATA section that is never closed reads as a start tag.
ZVParseEngine::ZVTagItemInfo ZVParseEngine::ReadItem(std::size_t position) {
  while ((position = SkipWhiteSpaces(position)) < m_text.size()) {
    if (m_text[position] != '<') return ReadText(position);
    const std::size_t start = SkipWhiteSpaces(position + 1);
    // White space may stand behind "<" and behind "/", so "< / STMT >" is the end tag STMT. A "<"
    // that ends the text gives a start tag with an empty name.
    const char first = start < m_text.size() ? m_text[start] : '\0';
    if (first == '/') return ReadTag(ZVTI_ENDTAG, SkipWhiteSpaces(start + 1));
    if (first != '!') return ReadTag(ZVTI_STARTTAG, start);
    if ((position = FindCommentEnd(start)) == kNotFound) return ReadCDATA(start);
  }
  return {};
}

inline ZVParseEngine::ZVTagItemInfo ZVParseEngine::ReadText(std::size_t start) const {
  const std::size_t next = NextMarkup(start);
  return {ZVTI_TEXT, start, TextUpTo(start, next).size(), next};
}

ZVParseEngine::ZVTagItemInfo ZVParseEngine::ReadTag(ZvTagItemType kind, std::size_t start) const {
  // The name ends at the first white space, and the rest up to ">" is passed over. In "<MEMO
  // <NAME>" the first ">" is at 11, so the name is MEMO, next is 12, and the "<" at 6 sets
  // swallowsTag. Without any ">" the tag runs to the end of the text.
  const std::size_t close = std::min(m_text.find('>', start), m_text.size());
  const bool swallowsTag = m_text.substr(0, close).find('<', start) != kNotFound;
  std::size_t end = start;
  while (end < close && !zvofx::IsWhiteSpace(m_text[end])) ++end;
  return {kind, start, end - start, std::min(close + 1, m_text.size()), swallowsTag};
}

/// The position behind the comment whose "!" stands at `bang`, if that is a comment.
std::size_t ZVParseEngine::FindCommentEnd(std::size_t bang) {
  if (!m_text.substr(bang).starts_with("!--")) return kNotFound;
  return m_searches.commentEnd.Behind(m_text, bang);
}

/// The section whose "!" stands at `bang`; any other markup is a start tag.
ZVParseEngine::ZVTagItemInfo ZVParseEngine::ReadCDATA(std::size_t bang) {
  std::size_t start = bang + 1;
  for (const std::string_view word : {"[", "CDATA", "["}) {
    start = SkipWhiteSpaces(start);
    if (!zvofx::EqualsIgnoringCase(m_text.substr(start, word.size()), word)) return ReadTag(ZVTI_STARTTAG, bang);
    start += word.size();
  }
  const std::size_t end = m_searches.cdataEnd.In(m_text, start);
  if (end == kNotFound) return ReadTag(ZVTI_STARTTAG, bang);
  // The item reaches to the next markup, so that GetTagData can add the text behind "]]>". For
  // example, "<![CDATA[a]]>b<X>" gives start 9, length 1 and next 14.
  return {ZVTI_CDATA, start, end - start, NextMarkup(end)};
}

ZVParseEngine::ZvTagItemType ZVParseEngine::NextTagType() {
  if (m_lookAhead.kind == ZVTI_NONE) m_lookAhead = ReadItem(m_current.next);
  return m_lookAhead.kind;
}

bool ZVParseEngine::GetZvTagItem() {
  const bool found = NextTagType() != ZVTI_NONE;
  MakeCurrent(found ? m_lookAhead : ZVTagItemInfo{.next = m_text.size()});
  return found;
}

/// Copies member by member: a copy of the whole would wait for the stores that have just made `item`.
inline void ZVParseEngine::MakeCurrent(const ZVTagItemInfo& item) {
  // This asks the item that is being left, so it must come before the assignment. A tag that ran
  // through another may have hidden a credential's tag, and the flag then stays up until a known
  // tag is read.
  m_mayBeSecret |= m_current.swallowsTag;
  m_current = {item.kind, item.start, item.length, item.next, item.swallowsTag};
  // `item` may be m_lookAhead itself, so the look-ahead is marked as used only after the copy.
  m_lookAhead.kind = ZVTI_NONE;
  m_scanPosition = m_current.next;
}

// Tag events

/// A short cut through GetTagID for nearly every tag: a known name with nothing else between its brackets. For
/// anything else it answers null and changes nothing.
inline const ZVTagDictionaryEntry* ZVParseEngine::ReadPlainTag() {
  // Bounds the search for ">", so that an unclosed tag does not cost a scan of the whole text. The
  // 64 characters include the ">", so a name of 64 or more goes the long way through GetTagID.
  constexpr std::size_t kLongestTag = 64;
  const std::size_t open = SkipWhiteSpaces(m_current.next);
  if (m_failed || m_text.size() < open + 2 || m_text[open] != '<') return nullptr;
  const bool isEnd = m_text[open + 1] == '/';
  const std::size_t start = open + 1 + isEnd;
  const std::string_view rest(m_text.data() + start, std::min(kLongestTag, m_text.size() - start));
  const std::size_t length = rest.find('>');
  const ZVTagDictionaryEntry* entry = length == kNotFound ? nullptr : m_dictionary->Find({rest.data(), length});
  if (!entry) return nullptr;
  MakeCurrent({isEnd ? ZVTI_ENDTAG : ZVTI_STARTTAG, start, length, start + length + 1});
  // Set after MakeCurrent, which can raise the flag but not lower it. A known tag settles afresh
  // whether the text behind it is a credential.
  m_mayBeSecret = zvofx::IsSecret(entry->id);
  return entry;
}

ZVTagType ZVParseEngine::GetZVTag(ZVTagDictionaryEntry& entry, ZVString& text) {
  const ZVTagDictionaryEntry* found = ReadPlainTag();
  if (!found) found = GetTagID(nullptr);
  if (!found) return ZVTT_ENDOFDATA;
  entry = *found;
  if (m_current.kind == ZVTI_ENDTAG) return ZVTT_END;

  // What follows tells an element from an aggregate. Its first two characters mostly tell what it is.
  const std::size_t next = SkipWhiteSpaces(m_current.next);
  if (next < m_text.size() && m_text[next] != '<') {
    MakeCurrent(ReadText(next));
  } else if (next + 1 < m_text.size() && zvofx::IsUpper(m_text[next + 1])) {
    return ZVTT_START;
  } else if (const ZvTagItemType following = NextTagType(); following == ZVTI_TEXT || following == ZVTI_CDATA) {
    MakeCurrent(m_lookAhead);
  } else {
    // An end tag that follows at once also gives a start event: "<MEMO></MEMO>" is reported as
    // ZVTT_START and then ZVTT_END. A start tag with nothing behind it is an error.
    return following == ZVTI_NONE ? ZVTT_ERROR : ZVTT_START;
  }
  return GetTagData(entry, text) ? ZVTT_ELEMENT : ZVTT_ERROR;
}

/// Delivers the current item, a text or a CDATA section.
bool ZVParseEngine::GetTagData(const ZVTagDictionaryEntry& owner, ZVString& text) {
  const std::string_view source = TextOf(m_current);
  if (m_current.kind == ZVTI_TEXT) {
    // Relies on the expansion of entities not making a text longer: a source within the limit
    // passes at once, and a longer one has its expanded length counted.
    const bool fits = source.size() <= ZVString::kMaxLength || Fits(zvofx::ExpandedLength(source), owner);
    m_failed = !fits || !text.AssignExpanded(source);
    text.SetEncoding(ZVSE_PLAIN);
  } else {
    const std::string_view tail =
        TextUpTo(m_current.start + m_current.length + zvofx::kCDataEnd.size(), m_current.next);
    m_failed = !Fits(source.size() + tail.size(), owner) || !text.Assign(source) || !text.Append(tail);
    text.SetEncoding(ZVSE_CDATA);
  }
  return !m_failed;
}

const ZVTagDictionaryEntry* ZVParseEngine::GetTagID(ZVTagID* id) {
  const ZVTagDictionaryEntry* entry = nullptr;
  // Each round takes one item. An unknown start tag goes together with its text or aggregate, an
  // unknown end tag goes alone, and stray texts and CDATA sections are logged. The loop ends at a
  // known tag, at a tag that cannot be skipped, at the end of the text or on a failure.
  while (!entry && !m_failed && GetZvTagItem()) {
    if (m_current.kind == ZVTI_CDATA) {
      zvofx::Warn(ZVPW_UNKNOWNTAG);
    } else if (!Fits(m_current.length)) {
      break;
    } else if (m_current.kind == ZVTI_TEXT) {
      zvofx::Warn(ZVPW_BADFORMAT, Loggable(m_current));
    } else if (entry = LookUpCurrentTag(); !entry && m_current.kind == ZVTI_STARTTAG && !SkipCurrentTag()) {
      zvofx::Warn(ZVPW_SKIPFAILED, {}, Loggable(m_current));
      break;
    }
  }
  if (entry) m_mayBeSecret = zvofx::IsSecret(entry->id);
  if (id) *id = entry ? entry->id : ZVTAG_NONE;
  return entry;
}

const ZVTagDictionaryEntry* ZVParseEngine::LookUpCurrentTag() {
  const std::string_view name = TextOf(m_current);
  const ZVTagDictionaryEntry* entry = m_dictionary->Find(name);
  if (!entry && std::ranges::any_of(name, zvofx::IsLower)) {
    entry = m_dictionary->Find(name, ZVCASE_IGNORE);
    zvofx::Warn(ZVPW_LOWERCASE, {}, entry ? name : Loggable(m_current), entry ? entry->id : ZVTAG_NONE);
  }
  if (!entry) zvofx::Warn(ZVPW_UNKNOWNTAG, {}, Loggable(m_current));
  return entry;
}

/// A credential that holds a comment, a bare "<" or a broken CDATA section falls apart into stray texts and odd tags.
/// So behind one, only the name of a regular tag is shown.
std::string_view ZVParseEngine::Loggable(const ZVTagItemInfo& item) const {
  const std::string_view text = TextOf(item);
  // The sum fits only if ">" directly follows the name: "<TAN>" has start 1, length 3 and next 5,
  // while "<TAN X>" has next 7.
  const bool regularTag = item.kind != ZVTI_TEXT && item.next == item.start + item.length + 1 && IsPlainName(text);
  return m_mayBeSecret && !regularTag ? zvofx::kHiddenSecret : text;
}

// Skipping

ZVFlag ZVParseEngine::SkipCurrentTag() {
  if (m_failed || !Fits(m_current.length)) return 0;
  const ZvTagItemType following = NextTagType();
  if (following == ZVTI_NONE) return 0;

  const bool isElement = following == ZVTI_TEXT || following == ZVTI_CDATA;
  const ZVTagItemInfo last = isElement ? m_lookAhead : FindEndTag(TextOf(m_current));
  if (last.kind == ZVTI_NONE) {
    // The unclosed tag stays the current item, so reading goes on with what follows it instead of
    // losing the rest of the text.
    zvofx::Warn(ZVPW_BADFORMAT, Loggable(m_current));
  } else {
    MakeCurrent(last);
  }
  return !m_failed;
}

/// A search that succeeds reads only what is then skipped. One that fails reads all the rest, and may do so only once:
/// from then on the index tells beforehand.
ZVParseEngine::ZVTagItemInfo ZVParseEngine::FindEndTag(std::string_view name) {
  if (m_searches.endTags.IsBuilt() && !m_searches.endTags.HasAfter(name, m_current.next)) return {};
  for (ZVTagItemInfo item = m_lookAhead; item.kind != ZVTI_NONE; item = ReadItem(item.next)) {
    if (item.kind == ZVTI_ENDTAG && zvofx::EqualsIgnoringCase(TextOf(item), name)) return item;
  }
  IndexEndTags();
  return {};
}

void ZVParseEngine::IndexEndTags() {
  const auto forEachEndTag = [this](auto visit) {
    for (ZVTagItemInfo item = m_lookAhead; item.kind != ZVTI_NONE; item = ReadItem(item.next)) {
      if (item.kind == ZVTI_ENDTAG) visit(item);
    }
  };
  std::size_t count = 0;
  // The first pass counts, so that the index can reserve its memory in one step; the second reads
  // the same items and fills it. If memory runs out, the engine stops for good.
  forEachEndTag([&count](const ZVTagItemInfo&) { ++count; });

  zvofx::EndTagIndex& index = m_searches.endTags;
  m_failed = !index.Reserve(m_text, count);
  if (m_failed) return;
  forEachEndTag([&index](const ZVTagItemInfo& item) { index.Add(item.start, item.length); });
  index.Sort();
}
