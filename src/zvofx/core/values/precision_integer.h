#pragma once

#include <zvofx/core/types.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zvofx {

template <class T>
concept WholeNumber = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
concept NumberOrText = std::is_arithmetic_v<T> || std::is_pointer_v<T>;

}  // namespace zvofx

/// An amount, price, unit count or rate: a 96-bit magnitude, a sign and up to 29 decimal places, so that no binary
/// rounding ever touches money.
///
/// Arithmetic is exact, except that division truncates. A result that does not fit 96 bits is an *overflow*: it is not
/// valid, is neither equal to nor less or greater than anything, and makes every result computed from it an overflow
/// too, so one IsValid at the end of a calculation is enough.
///
/// The text "-0", and a negative product or quotient of magnitude 0, give a negative zero: it is negative, less than
/// zero, writes as "-0", and is neither a valid price nor a valid rate. A sum or difference of zero is never negative.
class ZVPrecisionInteger {
 public:
  static constexpr std::uint16_t kMaxDecimals = 29;
  static constexpr std::size_t kMaxTextLength = 31;
  /// The most digits that the text reader takes. A text of more, which Format writes for a magnitude from 10^28 on or
  /// for 29 places, does not read back, and the builder refuses the value.
  static constexpr std::size_t kMaxDigitsRead = 28;
  /// The size of the buffer that LockBuffer lends, and the length that ExportBinary reports: the 18 bytes of the
  /// record and two reserved bytes.
  static constexpr std::uint16_t m_binaryLen = 20;

  constexpr ZVPrecisionInteger() = default;
  /// (1234, 2) is 12.34.
  template <zvofx::WholeNumber T>
  constexpr ZVPrecisionInteger(T value, std::uint16_t decimals = 0)
      : m_value{value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value), 0, decimals,
                value < 0} {}
  /// Reads the text by the rules of this class, also when a derived class is being constructed.
  ZVPrecisionInteger(const char* text) { ZVPrecisionInteger::ConvertStringToZVPrecisionInteger(text); }
  constexpr ZVPrecisionInteger(const ZVPrecisionInteger& other) : m_value(other.m_value) {}
  virtual ~ZVPrecisionInteger() { delete m_buffers; }

  virtual ZVPrecisionInteger& operator=(double value);
  virtual ZVPrecisionInteger& operator=(float value);
  virtual ZVPrecisionInteger& operator=(const char* text);
  virtual ZVPrecisionInteger& operator=(std::uint16_t value) { return *this = ZVPrecisionInteger(value); }
  virtual ZVPrecisionInteger& operator=(std::int16_t value) { return *this = ZVPrecisionInteger(value); }
  virtual ZVPrecisionInteger& operator=(std::uint32_t value) { return *this = ZVPrecisionInteger(value); }
  virtual ZVPrecisionInteger& operator=(std::int32_t value) { return *this = ZVPrecisionInteger(value); }
  template <zvofx::WholeNumber T>
  ZVPrecisionInteger& operator=(T value) {
    return *this = ZVPrecisionInteger(value);
  }
  virtual ZVPrecisionInteger& operator=(const ZVPrecisionInteger& other) {
    m_value = other.m_value;
    return *this;
  }

  /// Reads an optional sign and 1 to 28 digits, with "." or "," as the point. Any other text, or a value that IsValid
  /// refuses, logs one warning, answers 0 and leaves what could be read.
  virtual ZVFlag ConvertStringToZVPrecisionInteger(const char* text);
  /// Rounds to six places. Answers 0 and leaves an overflow for more than 24 digits before the point (23 when
  /// negative), for an infinity and for what is not a number.
  virtual ZVFlag ConvertDoubleToZVPrecisionInteger(double value);

  virtual ZVFlag operator==(const ZVPrecisionInteger& other) const { return std::is_eq(Compare(other)); }
  virtual ZVFlag operator!=(const ZVPrecisionInteger& other) const { return std::is_neq(Compare(other)); }
  virtual ZVFlag operator>(const ZVPrecisionInteger& other) const { return std::is_gt(Compare(other)); }
  virtual ZVFlag operator>=(const ZVPrecisionInteger& other) const { return std::is_gteq(Compare(other)); }
  virtual ZVFlag operator<(const ZVPrecisionInteger& other) const { return std::is_lt(Compare(other)); }
  virtual ZVFlag operator<=(const ZVPrecisionInteger& other) const { return std::is_lteq(Compare(other)); }

  /// All four shift the magnitude of this very object.
  virtual ZVPrecisionInteger& operator<<(std::uint16_t bits) { return *this <<= bits; }
  virtual ZVPrecisionInteger& operator>>(std::uint16_t bits) { return *this >>= bits; }
  virtual ZVPrecisionInteger& operator<<=(std::uint16_t bits);
  virtual ZVPrecisionInteger& operator>>=(std::uint16_t bits);

  /// A sum or difference has the places of the operand with more.
  virtual ZVPrecisionInteger& operator+=(const ZVPrecisionInteger& other);
  virtual ZVPrecisionInteger& operator-=(const ZVPrecisionInteger& other);
  virtual ZVPrecisionInteger operator+(const ZVPrecisionInteger& other) const;
  virtual ZVPrecisionInteger operator-(const ZVPrecisionInteger& other) const;
  /// Truncates toward zero, to the places that the dividend has beyond the divisor's: 10.00 / 3 is 3.33, 10 / 3 is 3.
  /// Dividing by zero gives the dividend.
  virtual ZVPrecisionInteger operator/(const ZVPrecisionInteger& divisor) const;
  /// The places add up; a product with more than 29 is not valid until Decimal has dropped some.
  virtual ZVPrecisionInteger operator*(const ZVPrecisionInteger& other) const;

  // Without these, the conversion to text would make pointer operations of `amount + 1` and `amount == 0`.
  bool operator==(zvofx::NumberOrText auto other) const { return std::is_eq(Compare(other)); }
  std::partial_ordering operator<=>(zvofx::NumberOrText auto other) const { return Compare(other); }
  ZVPrecisionInteger operator+(zvofx::NumberOrText auto other) const { return *this + ZVPrecisionInteger(other); }
  ZVPrecisionInteger operator-(zvofx::NumberOrText auto other) const { return *this - ZVPrecisionInteger(other); }
  friend ZVPrecisionInteger operator+(zvofx::NumberOrText auto a, const ZVPrecisionInteger& b) { return b + a; }

  virtual ZVPrecisionInteger Mul10() const;
  virtual void Mul10InPlace();
  /// Keeps the places: 1.25 gives 0.12.
  virtual ZVPrecisionInteger Div10() const;
  virtual ZVPrecisionInteger abs() const;
  virtual void Negate();
  /// Of -7.8, Integer is -7 and Fraction is -0.8.
  virtual ZVPrecisionInteger Integer() const;
  virtual ZVPrecisionInteger Fraction() const;

  /// The shortest OFX text ("12.5", "-.05"; "0" for an overflow and for more than 29 places), or null when memory runs
  /// out. The object owns the text and rewrites it at each call, so threads that share a value use Format instead.
  virtual operator char*() const;
  /// Writes the same text, at most kMaxTextLength characters and no terminator, and answers its end.
  char* Format(char* out) const;

  /// Changes the places and keeps the value, truncating toward zero.
  virtual void Decimal(std::uint16_t decimals);
  virtual std::uint16_t Decimal() const { return m_value.decimals; }
  /// Moves the point and keeps the digits: 1234 becomes 12.34. Answers 0 for more than 29 places and for an overflow.
  ZVFlag SetDecimal(std::uint16_t decimals);

  /// Whether the magnitude fits; neither sign nor places are looked at.
  virtual ZVFlag FitInASLong() const { return MagnitudeIsAtMost(INT32_MAX); }
  virtual ZVFlag FitInAULong() const { return MagnitudeIsAtMost(UINT32_MAX); }
  virtual ZVFlag FitInASShort() const { return MagnitudeIsAtMost(INT16_MAX); }
  virtual ZVFlag FitInAUShort() const { return MagnitudeIsAtMost(UINT16_MAX); }
  /// Whether the text, without the zeros and the point at its ends, has at most 6 (float) or 15 (double) characters.
  virtual ZVFlag FitInAFloat() const;
  virtual ZVFlag FitInADouble() const;

  virtual std::int16_t Sign() const { return m_value.negative ? -1 : 1; }
  virtual ZVFlag IsZero() const { return MagnitudeIsAtMost(0); }
  /// Zero counts as positive.
  virtual ZVFlag IsPositive() const { return !m_value.negative; }
  virtual ZVFlag IsNegative() const { return m_value.negative; }
  virtual ZVFlag IsValid() const { return m_value.decimals <= kMaxDecimals; }

  /// The low bits of the magnitude, without regard to the places: 12.34 gives 1234. The signed forms apply the sign.
  virtual std::uint32_t GetZVULong() const { return static_cast<std::uint32_t>(m_value.low); }
  virtual std::int32_t GetZVSLong() const { return static_cast<std::int32_t>(SignedLowBits()); }
  virtual std::uint16_t GetZVUShort() const { return static_cast<std::uint16_t>(m_value.low); }
  virtual std::int16_t GetZVSShort() const { return static_cast<std::int16_t>(SignedLowBits()); }
  /// Not a number for an overflow.
  virtual float GetFloat() const { return static_cast<float>(GetDouble()); }
  virtual double GetDouble() const;
  /// The low, middle and high 32 bits of the magnitude.
  virtual std::uint32_t GetLSBytes() const { return static_cast<std::uint32_t>(m_value.low); }
  virtual std::uint32_t GetSSBytes() const { return static_cast<std::uint32_t>(m_value.low >> 32); }
  virtual std::uint32_t GetMSBytes() const { return m_value.high; }

  /// Lends m_binaryLen bytes until UnLockBuffer or the object's end; null when memory runs out.
  char* LockBuffer();
  void UnLockBuffer();
  /// Writes a portable record of 18 bytes and reports m_binaryLen, which also counts two reserved bytes after it; those
  /// are left as they are. Does nothing with a null buffer.
  void ExportBinary(void* buffer, std::uint16_t* length) const;
  /// Does nothing with a null buffer or a record of another format version.
  void ImportBinary(const void* buffer);

 protected:
  /// Not 0 when that bit of the magnitude is set.
  std::uint32_t Bit(std::uint16_t bit) const;
  /// The number of digits before the point; 0 for a negative value and from 10^28 on.
  std::uint16_t MSD() const;
  /// Gives both the places of the one with more.
  static void RightAlign(ZVPrecisionInteger& a, ZVPrecisionInteger& b);

 private:
  class Wide;

  struct Value {
    std::uint64_t low = 0;
    std::uint32_t high = 0;
    std::uint16_t decimals = 0;
    bool negative = false;
  };
  /// Allocated on first use, so that the values of a parsed file pay one pointer for both.
  struct Buffers {
    char text[kMaxTextLength + 1] = {};
    char binary[m_binaryLen] = {};
  };

  static constexpr Value kOverflow{UINT64_MAX, UINT32_MAX, UINT16_MAX, false};

  bool IsOverflow() const { return m_value.decimals == kOverflow.decimals; }
  bool MagnitudeIsAtMost(std::uint64_t limit) const { return m_value.high == 0 && m_value.low <= limit; }
  std::uint64_t SignedLowBits() const { return m_value.negative ? 0 - m_value.low : m_value.low; }
  Wide Magnitude() const;
  Wide MagnitudeAt(std::uint16_t decimals) const;
  void Store(const Wide& magnitude, std::size_t decimals, bool negative);
  std::partial_ordering Compare(const ZVPrecisionInteger& other) const;
  Buffers* GetBuffers() const;

  Value m_value;
  mutable Buffers* m_buffers = nullptr;
};

/// A unit price: valid only when it is not negative.
class ZVPosPrecisionInteger : public ZVPrecisionInteger {
 public:
  using ZVPrecisionInteger::ZVPrecisionInteger;
  using ZVPrecisionInteger::operator=;
  ZVPosPrecisionInteger() = default;
  ZVPosPrecisionInteger(const ZVPrecisionInteger& other) : ZVPrecisionInteger(other) {}

  ZVFlag IsValid() const override;
};

/// A rate: valid only from 0 to 100.
class ZVPercent : public ZVPrecisionInteger {
 public:
  using ZVPrecisionInteger::ZVPrecisionInteger;
  using ZVPrecisionInteger::operator=;
  ZVPercent() = default;
  ZVPercent(const ZVPrecisionInteger& other) : ZVPrecisionInteger(other) {}

  ZVFlag IsValid() const override;
};

/// A whole number of up to 96 bits: valid only without decimal places.
class ZVWideInteger : public ZVPrecisionInteger {
 public:
  using ZVPrecisionInteger::operator=;
  ZVWideInteger() = default;
  ZVWideInteger(const ZVPrecisionInteger& other) : ZVPrecisionInteger(other) {}

  ZVFlag IsValid() const override;
};

/// Reads commas as thousands separators ("1,234.50") and writes none.
class ZVCommaSepPrecisionInteger : public ZVPrecisionInteger {
 public:
  using ZVPrecisionInteger::operator=;

  ZVFlag ConvertStringToZVPrecisionInteger(const char* text) override;
};
