#pragma once

#include <zvofx/core/types.h>
#include <zvofx/core/values/ascii.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

/// How the builder puts a text on the wire.
enum ZVStringEncode : std::int32_t {
  ZVSE_PLAIN = 0,         ///< As it stands, or with entities when the builder's option asks for them.
  ZVSE_CDATA = 2,         ///< As a CDATA section.
  ZVSE_BUILDDECIDES = 3,  ///< With entities when it holds fewer than 19 of > < &, else as a CDATA section.
};

/// The text of an OFX element: owned bytes ended by a zero byte, with a length limit and an encoding mark.
///
/// A text over the limit is kept whole; the string only reports itself invalid. An operation that would pass
/// kMaxLength changes nothing and raises the fire alarm. One that finds no memory for this string resets it and raises
/// the fire alarm. A reset string is null, plain and, unless it is a ZVMultiLenString, unlimited.
///
/// Any string may come to hold a password, so text that is replaced, cut off or released is overwritten with zeros.
/// Every operation accepts the string's own text as its argument, and a null C text counts as empty.
class ZVString {
 public:
  static constexpr std::uint16_t kMaxLength = 65534;
  static constexpr std::uint16_t kUnlimited = 0xFFFF;

  constexpr ZVString() = default;
  ZVString(const char* text) : ZVString(zvofx::ViewOf(text)) {}
  explicit ZVString(std::string_view text) { Assign(text); }
  ZVString(const ZVString& other);
  ZVString(ZVString&& other) noexcept;
  virtual ~ZVString() {
    if (m_data) Release();
  }

  /// Takes the other's text, mark and limit.
  virtual ZVString& operator=(const ZVString& other);
  ZVString& operator=(ZVString&& other) noexcept;
  /// Keeps mark and limit, except that empty text resets a string that is not null.
  ZVString& operator=(const char* text);
  ZVString& operator+=(const char* text);
  ZVString& operator+=(char character);

  // These keep mark and limit, allocate once at most, and answer false when they raise the fire alarm. The text must
  // hold no zero byte.
  bool Assign(std::string_view text);
  bool Append(std::string_view text);
  /// Assigns the text with its entities expanded. Only the result has to fit.
  bool AssignExpanded(std::string_view text);
  /// Assigns the text with each CDATA section replaced by its content. Only the result has to fit.
  bool AssignUnwrapped(std::string_view text);

  /// Never null.
  operator const char*() const { return m_data ? m_data : ""; }
  std::string_view View() const { return {static_cast<const char*>(*this), m_length}; }
  std::uint16_t GetStrLength() const { return m_length; }
  std::int32_t BufferSize() const { return m_capacity; }
  /// Whether the string has no storage. A null string is empty.
  ZVFlag IsNull() const { return m_data == nullptr; }
  ZVFlag IsEmpty() const { return m_length == 0; }
  /// Whether it holds nothing but blanks, tabs and line ends.
  ZVFlag IsWhiteSpace() const {
    for (const char character : View()) {
      if (!zvofx::IsWhiteSpace(character)) return 0;
    }
    return 1;
  }

  /// The length limit.
  std::uint16_t SpecLength() const { return m_limit; }
  virtual void SetSpecLength(std::uint16_t limit);
  ZVFlag ExceedsSpecLength() const { return m_length > m_limit; }
  virtual ZVFlag IsValid() const;
  /// A string is the same in every version: does nothing and answers 1.
  virtual ZVFlag SetMsgSetVersion(std::uint16_t version);

  ZVStringEncode GetEncoding() const { return static_cast<ZVStringEncode>(m_encoding); }
  void SetEncoding(ZVStringEncode encoding) { m_encoding = static_cast<std::uint8_t>(encoding); }

  ZVFlag operator==(const char* text) const { return Equal(text); }
  ZVFlag operator==(const ZVString& other) const { return Equal(other); }
  ZVFlag operator!=(const char* text) const { return !Equal(text); }
  ZVFlag operator!=(const ZVString& other) const { return !Equal(other); }
  /// 1 when the texts are equal without regard to case.
  ZVFlag strcmpi(const char* text) const { return zvofx::EqualsIgnoringCase(View(), zvofx::ViewOf(text)); }

  virtual void Truncate(std::uint16_t length);
  virtual void TruncateToSpec();
  void MakeUpper();
  void MakeLower();
  /// The trims remove blanks only, not tabs or line ends.
  void TrimLeadingSpaces();
  void TrimTrailingSpaces();
  /// Fills the whole storage, not only the text: the length becomes BufferSize() - 1, or 0 for a zero `fill`.
  void Clear(char fill);

  /// At least `size` bytes of storage for the caller to write into, or null. UnlockBuffer then finds the new length.
  char* LockBuffer(std::uint16_t size);
  void UnlockBuffer();

  // A conversion in place that wraps, expands or collapses the text leaves a plain ZVString unlimited.

  /// Wraps the text as a CDATA section unless it is one, and marks it ZVSE_CDATA. Any other text that holds "]]>"
  /// cannot be wrapped: it is only marked, and the builder writes it with entities. 1 when the text is now a section.
  ZVFlag ToCDATA();
  /// Replaces each CDATA section by its content, and marks the text ZVSE_PLAIN.
  void FromCDATA();

  // Entities to characters, and > < & to entities: 1 when something was converted. In the forms with arguments this
  // string plays no part.
  ZVFlag ExpandSgmlMacros();
  ZVFlag CollapseSgmlMacros();
  ZVFlag ExpandSgmlMacros(const ZVString& source, ZVString& destination) const;
  ZVFlag CollapseSgmlMacros(const ZVString& source, ZVString& destination) const;

 protected:
  ZVFlag Equal(const char* text) const { return View() == zvofx::ViewOf(text); }
  ZVFlag Equal(const ZVString& other) const { return View() == other.View(); }

 private:
  friend class ZVMultiLenString;
  friend class zvofx::HeldMark;

  /// Whether the limit belongs to the string rather than to the text that it holds.
  virtual bool OwnsLimit() const;

  template <class Writer>
  bool AssignPieces(Writer write);
  bool ReplaceFrom(std::size_t position, std::string_view text);
  void AssignOrReset(std::string_view text);
  bool Reserve(std::size_t length);
  char* Allocate(std::size_t length);
  void Adopt(char* data, std::size_t capacity);
  void EndAt(std::size_t length);
  void Release();
  void Reset();

  char* m_data = nullptr;
  std::uint16_t m_length = 0;
  std::uint16_t m_capacity = 0;
  std::uint16_t m_limit = kUnlimited;
  std::uint8_t m_encoding = ZVSE_PLAIN;
  zvofx::HeldMark m_heldMark;
};

inline ZVFlag operator==(const char* text, const ZVString& string) { return string == text; }
inline ZVFlag operator!=(const char* text, const ZVString& string) { return string != text; }

/// A copy of `a` with the text of `b` appended, marked ZVSE_CDATA when either is.
ZVString operator+(const ZVString& a, const ZVString& b);
/// The text from `offset` on; empty when that lies outside it.
const char* operator+(const ZVString& string, std::ptrdiff_t offset);

/// A string that keeps its length limit whatever text it is given. The limit is chosen with SetSpecLength; only a copy
/// from a string of the same class brings another.
class ZVMultiLenString : public ZVString {
 public:
  constexpr ZVMultiLenString() = default;
  ZVMultiLenString(const char* text) : ZVString(text) {}
  /// Takes text and mark, and is unlimited.
  ZVMultiLenString(const ZVString& other) : ZVString(other) { m_limit = kUnlimited; }
  ZVMultiLenString(const ZVMultiLenString&) = default;
  ZVMultiLenString(ZVMultiLenString&&) = default;

  ZVMultiLenString& operator=(const ZVMultiLenString&) = default;
  /// Takes text and mark.
  ZVMultiLenString& operator=(const ZVString& other) override;
  ZVMultiLenString& operator=(const char* text) {
    ZVString::operator=(text);
    return *this;
  }

 protected:
  struct Limit {
    std::uint16_t length;
  };
  constexpr explicit ZVMultiLenString(Limit limit) { m_limit = limit.length; }

 private:
  bool OwnsLimit() const final;
};
