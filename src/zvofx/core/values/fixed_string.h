/*
 * Gives strings a limit on their length as part of their type. The text and its assignment belong
 * to ZVMultiLenString, and the limit decides only whether the text is valid, so a caller has to
 * ask IsValid after assigning. ZVUserPassword is such a string whose limit can change while it
 * lives, and ZVLanguage holds one instead of being one.
 */
#pragma once

#include <zvofx/core/types.h>
#include <zvofx/core/values/string.h>

#include <cstdint>

/// The text of an element of at most N characters. A longer text is kept whole, and is not valid.
template <std::uint16_t N>
class ZVFixedString : public ZVMultiLenString {
 public:
  // Passes the limit to the base. The other constructors go through this one, so the limit is set
  // before a text arrives.
  constexpr ZVFixedString() : ZVMultiLenString(Limit{N}) {}
  ZVFixedString(const char* text) : ZVFixedString() { *this = text; }
  ZVFixedString(const ZVString& other) : ZVFixedString() { ZVMultiLenString::operator=(other); }

  // Overrides the assignment of the base, so assigning through a reference to the base arrives
  // here too. It returns the derived type, which lets calls be chained without losing it.
  ZVFixedString& operator=(const ZVString& other) override {
    ZVMultiLenString::operator=(other);
    return *this;
  }
  ZVFixedString& operator=(const char* text) {
    ZVMultiLenString::operator=(text);
    return *this;
  }
};

using ZVString1 = ZVFixedString<1>;
using ZVString2 = ZVFixedString<2>;
using ZVString3 = ZVFixedString<3>;
using ZVString4 = ZVFixedString<4>;
using ZVString5 = ZVFixedString<5>;
using ZVString6 = ZVFixedString<6>;
using ZVString7 = ZVFixedString<7>;
using ZVString8 = ZVFixedString<8>;
using ZVString9 = ZVFixedString<9>;
using ZVString10 = ZVFixedString<10>;
using ZVString11 = ZVFixedString<11>;
using ZVString12 = ZVFixedString<12>;
using ZVString16 = ZVFixedString<16>;
using ZVString20 = ZVFixedString<20>;
using ZVString22 = ZVFixedString<22>;
using ZVString32 = ZVFixedString<32>;
using ZVString36 = ZVFixedString<36>;
using ZVString40 = ZVFixedString<40>;
using ZVString50 = ZVFixedString<50>;
using ZVString60 = ZVFixedString<60>;
using ZVString64 = ZVFixedString<64>;
using ZVString80 = ZVFixedString<80>;
using ZVString96 = ZVFixedString<96>;
using ZVString100 = ZVFixedString<100>;
using ZVString120 = ZVFixedString<120>;
using ZVString171 = ZVFixedString<171>;
using ZVString255 = ZVFixedString<255>;
using ZVString360 = ZVFixedString<360>;
using ZVString390 = ZVFixedString<390>;
using ZVString512 = ZVFixedString<512>;
using ZVString1000 = ZVFixedString<1000>;
using ZVString1024 = ZVFixedString<1024>;
using ZVString1280 = ZVFixedString<1280>;
using ZVString2000 = ZVFixedString<2000>;
using ZVString2048 = ZVFixedString<2048>;
using ZVString10000 = ZVFixedString<10000>;

/// A password of at most 171 characters, or 32 on request. Its text is wiped when it is replaced or destroyed.
class ZVUserPassword : public ZVString171 {
 public:
  using ZVFixedString::ZVFixedString;

  // Declared again at this level so that the result is a ZVUserPassword and not the fixed string
  // it derives from.
  ZVUserPassword& operator=(const ZVString& other) override {
    ZVFixedString::operator=(other);
    return *this;
  }
  ZVUserPassword& operator=(const char* text) {
    ZVFixedString::operator=(text);
    return *this;
  }

  void SetSpecLength32() { SetSpecLength(32); }
  void SetSpecLength171() { SetSpecLength(171); }
};

/// LANGUAGE: a language code such as "ENG".
class ZVLanguage {
 public:
  // Has to be written out, because declaring the copy constructor suppresses the implicit default
  // one.
  ZVLanguage() = default;
  ZVLanguage(const ZVLanguage&) = default;
  virtual ~ZVLanguage() = default;

  ZVLanguage& operator=(const ZVLanguage&) = default;
  // Takes a code of any length without complaint. One that is too long shows only in IsValid.
  ZVLanguage& operator=(const ZVString& code) {
    m_code = code;
    return *this;
  }

  const ZVString3& GetString() const { return m_code; }
  /// 1 when the code has at most three characters, whichever they are.
  virtual ZVFlag IsValid() const { return m_code.IsValid(); }

 private:
  // Lets the mark reach the private members of the object that holds it.
  friend class zvofx::HeldMark;

  // The limit of three is that of the member's type, and IsValid relies on it.
  ZVString3 m_code;
  zvofx::HeldMark m_heldMark;
};
