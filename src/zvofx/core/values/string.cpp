/*
 * Keeps a text in one owned, zero-terminated heap block and edits it in place whenever the result
 * fits. Plain assignment and appending go through ReplaceFrom, while rewriting conversions go
 * through AssignPieces and Reserve. Both ways take new storage from Allocate, hand it to Adopt,
 * which wipes and frees the old block, and finish in EndAt. A capacity of 0 means a null string;
 * otherwise the capacity is at least the length plus one. Writing through LockBuffer leaves the
 * length stale until UnlockBuffer measures the text again.
 */
#include <zvofx/core/values/string.h>

#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/runtime/wipe.h>
#include <zvofx/core/values/entities.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

ZVString::ZVString(const ZVString& other) {
  if (!other.IsEmpty()) Assign(other.View());
  m_limit = other.m_limit;
  m_encoding = other.m_encoding;
}

ZVString::ZVString(ZVString&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)),
      m_length(std::exchange(other.m_length, {})),
      m_capacity(std::exchange(other.m_capacity, {})),
      m_limit(other.m_limit),
      m_encoding(other.m_encoding) {}

ZVString& ZVString::operator=(const ZVString& other) {
  if (this == &other) return *this;
  // The text goes first: an empty one may reset this string, which would undo a limit and mark set
  // earlier.
  AssignOrReset(other.View());
  m_limit = other.m_limit;
  m_encoding = other.m_encoding;
  return *this;
}

ZVString& ZVString::operator=(ZVString&& other) noexcept {
  if (this == &other) return *this;
  Adopt(std::exchange(other.m_data, nullptr), std::exchange(other.m_capacity, {}));
  m_length = std::exchange(other.m_length, {});
  // This operator is not virtual, so it can run on a ZVMultiLenString through a base reference,
  // whose own limit must survive.
  if (!OwnsLimit()) m_limit = other.m_limit;
  m_encoding = other.m_encoding;
  return *this;
}

ZVString& ZVString::operator=(const char* text) {
  AssignOrReset(zvofx::ViewOf(text));
  return *this;
}

ZVString& ZVString::operator+=(const char* text) {
  Append(zvofx::ViewOf(text));
  return *this;
}

ZVString& ZVString::operator+=(char character) {
  // A stored zero byte would count in the length, yet end the text for every C string reader.
  if (character != '\0') Append({&character, 1});
  return *this;
}

ZVString operator+(const ZVString& a, const ZVString& b) {
  ZVString sum(a);
  sum.Append(b.View());
  if (b.GetEncoding() == ZVSE_CDATA) sum.SetEncoding(ZVSE_CDATA);
  return sum;
}

const char* operator+(const ZVString& string, std::ptrdiff_t offset) {
  const std::string_view text = string.View();
  // A negative offset turns into a huge unsigned number, so -1 is clamped to the size and yields
  // the terminator.
  return text.data() + std::min(static_cast<std::size_t>(offset), text.size());
}

bool ZVString::Assign(std::string_view text) { return ReplaceFrom(0, text); }

bool ZVString::Append(std::string_view text) { return ReplaceFrom(m_length, text); }

// Runs `write` once to measure and once to store. It may read this string's own text if it never lengthens it.
template <class Writer>
bool ZVString::AssignPieces(Writer write) {
  std::size_t length = 0;
  write([&length](std::string_view piece) {
    length += piece.size();
    return true;
  });
  if (length == 0) return Assign({});
  // When the pieces come from this string's own text, the result is no longer than that text, so
  // this keeps the block and the views into it stay valid.
  if (!Reserve(length)) return false;
  write([out = m_data](std::string_view piece) mutable {
    out = std::string_view::traits_type::move(out, piece.data(), piece.size()) + piece.size();
    return true;
  });
  EndAt(length);
  return true;
}

bool ZVString::AssignExpanded(std::string_view text) {
  if (text.find('&') == text.npos) return Assign(text);
  return AssignPieces([text](auto sink) { zvofx::WriteExpanded(text, sink); });
}

bool ZVString::AssignUnwrapped(std::string_view text) {
  return AssignPieces([text](auto sink) { zvofx::WriteUnwrapped(text, sink); });
}

void ZVString::SetSpecLength(std::uint16_t limit) { m_limit = limit; }

ZVFlag ZVString::IsValid() const { return !ExceedsSpecLength(); }

ZVFlag ZVString::SetMsgSetVersion(std::uint16_t) { return 1; }

void ZVString::Truncate(std::uint16_t length) {
  // Also covers the null string, whose capacity is 0, and kUnlimited, since no capacity exceeds
  // 65535.
  if (length >= m_capacity) return;
  UnlockBuffer();
  EndAt(std::min(length, m_length));
}

void ZVString::TruncateToSpec() { Truncate(m_limit); }

void ZVString::MakeUpper() { std::transform(m_data, m_data + m_length, m_data, zvofx::ToUpper); }

void ZVString::MakeLower() { std::transform(m_data, m_data + m_length, m_data, zvofx::ToLower); }

void ZVString::TrimLeadingSpaces() {
  const std::string_view text = View();
  // For nothing but blanks the search gives npos, which substr would reject with an exception; the
  // clamp makes it an empty text.
  Assign(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

void ZVString::TrimTrailingSpaces() {
  if (m_data) EndAt(View().find_last_not_of(' ') + 1);  // npos + 1 is 0.
}

void ZVString::Clear(char fill) {
  std::fill_n(m_data, m_capacity, fill);
  UnlockBuffer();
}

char* ZVString::LockBuffer(std::uint16_t size) {
  // The size counts the terminator, Reserve does not. Even 65535 asks for just kMaxLength
  // characters, so only a lack of memory can fail, and that has reset the string to null.
  if (size != 0) Reserve(size - 1U);
  return m_data;
}

void ZVString::UnlockBuffer() {
  if (!m_data) return;
  // Bounds strlen even if the caller filled the whole storage.
  m_data[m_capacity - 1] = '\0';
  m_length = static_cast<std::uint16_t>(std::strlen(m_data));
}

ZVFlag ZVString::ToCDATA() {
  if (zvofx::FitsInCData(View())) {
    // Wrapping lengthens the text, so it is built in a second string while this one is still being
    // read.
    ZVString section;
    if (!section.AssignPieces([this](auto sink) { zvofx::WriteCData(View(), sink); })) return 0;
    *this = section;
  }
  // Set after the assignment, which copies the plain mark of the temporary.
  m_encoding = ZVSE_CDATA;
  return zvofx::IsCDataSection(View());
}

void ZVString::FromCDATA() {
  AssignUnwrapped(View());
  m_encoding = ZVSE_PLAIN;
}

ZVFlag ZVString::ExpandSgmlMacros() {
  ZVString expanded;
  if (!ExpandSgmlMacros(*this, expanded)) return 0;
  *this = expanded;
  return !IsNull();
}

ZVFlag ZVString::CollapseSgmlMacros() {
  ZVString collapsed;
  if (!ZVContainsMacro(*this) || !CollapseSgmlMacros(*this, collapsed)) return 0;
  *this = collapsed;
  // A copy that finds no memory resets this string, so null is the sign of failure.
  return !IsNull();
}

ZVFlag ZVString::ExpandSgmlMacros(const ZVString& source, ZVString& destination) const {
  const std::string_view text = source.View();
  // Resets a destination that has storage, dropping its old mark and, unless it owns it, its
  // limit. Doing so to the source itself would destroy the text.
  if (&source != &destination) destination = "";
  // Conversion shows as a change of length: "a&amp;b" shrinks from 7 to 3 characters.
  return destination.AssignExpanded(text) && destination.m_length != text.size();
}

ZVFlag ZVString::CollapseSgmlMacros(const ZVString& source, ZVString& destination) const {
  if (!ZVContainsMacro(source)) {
    destination = source;
    return 0;
  }
  // Entities are longer than their characters, and source and destination may be the same string,
  // so the result is built apart.
  ZVString collapsed;
  return collapsed.AssignPieces([&source](auto sink) { zvofx::WriteEscaped(source.View(), sink); }) &&
         destination.Assign(collapsed.View());
}

bool ZVString::OwnsLimit() const { return false; }

// The old storage outlives the copy, since `text` may lie in it.
bool ZVString::ReplaceFrom(std::size_t position, std::string_view text) {
  const std::size_t length = position + text.size();
  // Strictly less, to leave a byte for the terminator: capacity 8 takes 7 characters. The move
  // allows text that overlaps the target.
  if (length < m_capacity) {
    std::string_view::traits_type::move(m_data + position, text.data(), text.size());
  } else if (length == 0) {
    return true;
  } else if (char* data = Allocate(length)) {
    std::copy(text.begin(), text.end(), std::copy_n(m_data, position, data));
    Adopt(data, length + 1);
  } else {
    return false;
  }
  EndAt(length);
  return true;
}

void ZVString::AssignOrReset(std::string_view text) {
  if (!text.empty()) {
    Assign(text);
  } else if (m_data) {
    Reset();
  }
}

// Makes room for `length` characters. Every byte of the storage is kept, and the new ones are zero.
bool ZVString::Reserve(std::size_t length) {
  if (length < m_capacity) return true;
  char* data = Allocate(length);
  if (!data) return false;
  std::fill(std::copy_n(m_data, m_capacity, data), data + length + 1, '\0');
  Adopt(data, length + 1);
  return true;
}

char* ZVString::Allocate(std::size_t length) {
  // Too long a text leaves the string as it was; its capacity would not fit 16 bits. A failed
  // allocation resets the string instead.
  if (length <= kMaxLength) {
    if (char* data = new (std::nothrow) char[length + 1]) return data;
    Reset();
  }
  ZVSetFireAlarm(ZVFA_NOMEMORY);
  return nullptr;
}

void ZVString::Adopt(char* data, std::size_t capacity) {
  if (m_data) Release();
  m_data = data;
  m_capacity = static_cast<std::uint16_t>(capacity);
}

void ZVString::EndAt(std::size_t length) {
  // Zeroes the cut-off tail before the length forgets it. The storage must exist and be longer
  // than the new length.
  if (length < m_length) std::memset(m_data + length, 0, m_length - length);
  m_data[length] = '\0';
  m_length = static_cast<std::uint16_t>(length);
}

void ZVString::Release() {
  zvofx::Wipe(m_data, m_capacity);
  delete[] m_data;
}

void ZVString::Reset() {
  Adopt(nullptr, 0);
  m_length = 0;
  m_encoding = ZVSE_PLAIN;
  if (!OwnsLimit()) m_limit = kUnlimited;
}

ZVMultiLenString& ZVMultiLenString::operator=(const ZVString& other) {
  // The base operator copies the other's limit, so this string's own is saved and put back.
  const std::uint16_t limit = m_limit;
  ZVString::operator=(other);
  m_limit = limit;
  return *this;
}

bool ZVMultiLenString::OwnsLimit() const { return true; }
