#pragma once

#include <zvofx/core/types.h>
#include <zvofx/core/values/date_time.h>
#include <zvofx/core/values/precision_integer.h>
#include <zvofx/core/values/string.h>

#include <cstdint>

class ZVDataObj;

enum ZVVariantKind : std::int32_t {
  ZVVARIANT_EMPTY,
  ZVVARIANT_BOOL,
  ZVVARIANT_CHAR,
  ZVVARIANT_SSHORT,
  ZVVARIANT_USHORT,
  ZVVARIANT_SLONG,
  ZVVARIANT_ULONG,
  ZVVARIANT_AMOUNT,
  ZVVARIANT_DATETIME,
  ZVVARIANT_STRING,
  ZVVARIANT_DATAOBJ,
};

/// One value of any of ten kinds. Reading it as another kind converts it in place: a number read as a string is a
/// string afterwards. Numbers narrow to their low bits, and an amount gives its digits without the point (12.50 is
/// 1250).
///
/// A conversion that makes no sense, or for which memory runs out, leaves the variant invalid, and it converts no
/// further until it is assigned. A kind that it does not hold then reads as 0, null or an empty value.
///
/// Pointers and references stay the variant's, and last until the next conversion or assignment.
class ZVVariant {
 public:
  ZVVariant() = default;
  ZVVariant(char value) { *this = value; }
  ZVVariant(std::int16_t value) { *this = value; }
  ZVVariant(std::uint16_t value) { *this = value; }
  ZVVariant(std::int32_t value) { *this = value; }
  ZVVariant(std::uint32_t value) { *this = value; }
  ZVVariant(long value) { *this = value; }
  ZVVariant(unsigned long value) { *this = value; }
  ZVVariant(const ZVPrecisionInteger& amount) { *this = amount; }
  ZVVariant(const ZVDateTime& dateTime) { *this = dateTime; }
  ZVVariant(const ZVString& string) { *this = string; }
  ZVVariant(const char* text) { *this = text; }
  /// Takes ownership, as the assignment does.
  explicit ZVVariant(ZVDataObj* object) { *this = object; }
  ZVVariant(const ZVVariant&) = delete;
  virtual ~ZVVariant() { Clear(); }

  ZVVariant& operator=(char value) { return HoldNumber(ZVVARIANT_CHAR, value); }
  ZVVariant& operator=(std::int16_t value) { return HoldNumber(ZVVARIANT_SSHORT, value); }
  ZVVariant& operator=(std::uint16_t value) { return HoldNumber(ZVVARIANT_USHORT, value); }
  ZVVariant& operator=(std::int32_t value) { return HoldNumber(ZVVARIANT_SLONG, value); }
  ZVVariant& operator=(std::uint32_t value) { return HoldNumber(ZVVARIANT_ULONG, value); }
  /// These two keep the low 32 bits, however wide the platform's `long` is.
  ZVVariant& operator=(long value) { return HoldNumber(ZVVARIANT_SLONG, value); }
  ZVVariant& operator=(unsigned long value) { return *this = static_cast<std::uint32_t>(value); }
  /// These four leave the variant empty when memory runs out.
  ZVVariant& operator=(const ZVPrecisionInteger& amount);
  ZVVariant& operator=(const ZVDateTime& dateTime);
  ZVVariant& operator=(const ZVString& string);
  ZVVariant& operator=(const char* text);
  /// Takes ownership. An object that a parent holds stays there: the variant refuses it and keeps what it had.
  ZVVariant& operator=(ZVDataObj* object);
  ZVVariant& operator=(const ZVVariant&) = delete;

  /// Deletes what the variant holds.
  void Clear();
  /// Empties the variant without deleting anything: an object that it held is now the caller's, and no parent or list
  /// refuses it any longer.
  void Init();

  virtual operator const char*() { return CharPtr(); }
  virtual operator char() { return Char(); }
  virtual operator std::int16_t() { return SShort(); }
  virtual operator std::uint16_t() { return UShort(); }
  virtual operator std::int32_t() { return SLong(); }
  virtual operator std::uint32_t() { return ULong(); }
  virtual operator long() { return SLong(); }
  virtual operator unsigned long() { return ULong(); }
  virtual operator ZVPrecisionInteger*();
  virtual operator ZVDateTime*();
  virtual operator ZVString&();
  virtual operator ZVString*();
  /// Converts nothing: null unless a valid data object is held.
  virtual operator ZVDataObj*();

  virtual ZVFlag Bool();
  virtual char Char();
  virtual std::int16_t SShort();
  virtual std::uint16_t UShort();
  virtual std::int32_t SLong();
  virtual std::uint32_t ULong();
  virtual ZVPrecisionInteger Amount();
  virtual ZVDateTime DateTime();
  virtual ZVString String();
  virtual const char* CharPtr();

  virtual void ToBool() { ToNumber(ZVVARIANT_BOOL); }
  virtual void ToChar() { ToNumber(ZVVARIANT_CHAR); }
  virtual void ToSShort() { ToNumber(ZVVARIANT_SSHORT); }
  virtual void ToUShort() { ToNumber(ZVVARIANT_USHORT); }
  virtual void ToSLong() { ToNumber(ZVVARIANT_SLONG); }
  virtual void ToULong() { ToNumber(ZVVARIANT_ULONG); }
  virtual void ToAmount();
  /// A 32-bit number or an amount counts the seconds since 1970.
  virtual void ToDateTime();
  virtual void ToString();

 protected:
  ZVVariantKind m_kind = ZVVARIANT_EMPTY;
  ZVFlag m_valid = 0;

 private:
  ZVVariant& HoldNumber(ZVVariantKind kind, std::int64_t number);
  ZVVariant& HoldObject(ZVVariantKind kind, void* object, bool valid);
  /// Marks the data object or text that the variant holds, which no parent or list may then take.
  void MarkHeld(bool held);
  void Forget();
  template <class T>
  T* Held() const;
  template <class T>
  T Number(ZVVariantKind kind) const;

  bool NeedsConversion(ZVVariantKind kind) const { return m_valid && m_kind != kind; }
  void ToNumber(ZVVariantKind kind);
  template <class T>
  void ToObject(bool possible, bool (ZVVariant::*fill)(T&) const);
  bool FillAmount(ZVPrecisionInteger& amount) const;
  bool FillDateTime(ZVDateTime& dateTime) const;
  bool FillString(ZVString& string) const;

  std::int64_t m_number = 0;  // Always within the range of its kind.
  void* m_object = nullptr;
  ZVString m_noString;
};
