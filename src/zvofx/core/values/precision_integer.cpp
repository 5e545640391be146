/*
 * Implements a signed decimal number as a whole magnitude of up to 96 bits, a count of decimal
 * places and a sign: 12.50 is 1250 with two places. Text, records and results of arithmetic pass
 * through Wide into Store, which replaces whatever does not fit by the overflow value. An overflow
 * carries on through later arithmetic and is unordered in comparisons, so a caller may check once
 * at the end of a calculation. Numbers with different places are brought to the larger count by
 * MagnitudeAt before they are added or compared.
 */
#include <zvofx/core/values/precision_integer.h>

#include <zvofx/core/containers/packing.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/runtime/warning.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// The largest 96-bit number is about 7.9 * 10^28, which has 29 digits.
constexpr std::size_t kMaxDigitsWritten = 29;
// Nineteen nines are still below 2^64, which is about 1.8 * 10^19, whereas twenty digits may not
// fit.
constexpr std::size_t kDigitsIn64Bits = 19;
constexpr std::uint16_t kMagnitudeBits = 96;
constexpr std::uint16_t kBinaryVersion = 1;

std::size_t SignificantLength(const ZVPrecisionInteger& value) {
  char buffer[ZVPrecisionInteger::kMaxTextLength];
  const std::string_view text(buffer, value.Format(buffer));
  const std::size_t first = text.find_first_not_of("0.");
  return first == text.npos ? 0 : text.find_last_not_of("0.") + 1 - first;
}

}  // namespace

/// The unsigned integer that all arithmetic is done in. Its 224 bits hold every intermediate of a result that fits 96;
/// beyond them it saturates, which keeps a number too large through any later subtraction or division.
class ZVPrecisionInteger::Wide {
 public:
  explicit Wide(std::uint64_t low = 0, std::uint32_t high = 0) : m_words{Word(low), Word(low >> 32), high} {}

  std::uint64_t Low() const { return std::uint64_t{m_words[1]} << 32 | m_words[0]; }
  std::uint32_t High() const { return m_words[2]; }
  // Counts in whole words, so `bits` has to be a multiple of 32.
  bool FitsIn(std::size_t bits) const {
    return std::all_of(m_words.begin() + bits / 32, m_words.end(), [](std::uint32_t word) { return word == 0; });
  }
  bool IsZero() const { return FitsIn(0); }

  std::strong_ordering operator<=>(const Wide& other) const {
    // The words are stored from the lowest up, so the comparison runs backwards to let the highest
    // decide.
    return std::lexicographical_compare_three_way(m_words.rbegin(), m_words.rend(), other.m_words.rbegin(),
                                                  other.m_words.rend());
  }

  Wide& MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0) {
    std::uint64_t carry = addend;
    // Each step adds a product to the carry and keeps the upper half as the next carry. The
    // largest product of two words plus the largest carry is still below 2^64.
    for (std::uint32_t& word : m_words) word = TakeWord(carry += std::uint64_t{word} * factor);
    return SaturateOn(carry);
  }

  /// Answers the remainder.
  std::uint32_t DivideBy(std::uint32_t divisor) {
    // The rest is always smaller than the divisor, so each partial quotient fits one word.
    std::uint64_t rest = 0;
    for (std::size_t i = kWords; i-- > 0;) {
      rest = rest << 32 | m_words[i];
      m_words[i] = Word(rest / divisor);
      rest %= divisor;
    }
    return Word(rest);
  }

  Wide& operator+=(const Wide& other) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < kWords; ++i) {
      m_words[i] = TakeWord(carry += std::uint64_t{m_words[i]} + other.m_words[i]);
    }
    return SaturateOn(carry);
  }

  // The argument must not be greater than this number, since a borrow out of the top word is
  // dropped.
  Wide& operator-=(const Wide& smaller) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < kWords; ++i) {
      const std::uint64_t difference = m_words[i] - borrow - smaller.m_words[i];
      m_words[i] = Word(difference);
      // A difference below zero wraps around in 64 bits and has its top bit set, while one that
      // needs no borrow is below 2^32.
      borrow = difference >> 63;
    }
    return *this;
  }

  /// Both factors fit 96 bits.
  Wide operator*(const Wide& other) const {
    constexpr std::size_t kFactorWords = kMagnitudeBits / 32;
    Wide product;
    for (std::size_t i = 0; i < kFactorWords; ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < kFactorWords; ++j) {
        std::uint32_t& word = product.m_words[i + j];
        word = TakeWord(carry += std::uint64_t{m_words[i]} * other.m_words[j] + word);
      }
      // No earlier round has reached this word, so the carry is stored and not added. Three words
      // by three fill six of the seven, and the product therefore never saturates.
      product.m_words[i + kFactorWords] = Word(carry);
    }
    return product;
  }

  /// The divisor fits 96 bits and is not zero.
  Wide operator/(const Wide& divisor) const {
    // Numbers that fit 64 bits take a single machine division instead of 224 steps.
    if (FitsIn(64) && divisor.FitsIn(64)) return Wide(Low() / divisor.Low());
    Wide quotient;
    Wide rest;
    for (std::size_t bit = kWords * 32; bit-- > 0;) {
      // Long division in binary: the next bit of the dividend is appended to the rest, and the
      // quotient gets a 1 wherever the divisor fits. The rest stays below twice the divisor, so it
      // cannot saturate.
      if (rest.MultiplyAdd(2, m_words[bit / 32] >> bit % 32 & 1) < divisor) continue;
      rest -= divisor;
      quotient.m_words[bit / 32] |= 1u << bit % 32;
    }
    return quotient;
  }

 private:
  static constexpr std::size_t kWords = 7;

  static std::uint32_t Word(std::uint64_t value) { return static_cast<std::uint32_t>(value); }
  static std::uint32_t TakeWord(std::uint64_t& carry) { return Word(std::exchange(carry, carry >> 32)); }
  Wide& SaturateOn(std::uint64_t carry) {
    // All ones is about 2^224. Even divided by the largest divisor of 96 bits it stays above
    // 2^127, so Store still sees that it does not fit.
    if (carry) m_words.fill(UINT32_MAX);
    return *this;
  }

  std::array<std::uint32_t, kWords> m_words;  // Least significant first.
};

ZVPrecisionInteger::Wide ZVPrecisionInteger::Magnitude() const { return Wide(m_value.low, m_value.high); }

ZVPrecisionInteger::Wide ZVPrecisionInteger::MagnitudeAt(std::uint16_t decimals) const {
  // More places multiply and fewer places cut off without rounding: 12.5 at three places is 12500,
  // and 12.59 at one place is 125. Lowering stops at zero, where further divisions change nothing.
  Wide magnitude = Magnitude();
  for (std::uint16_t places = m_value.decimals; places < decimals; ++places) magnitude.MultiplyAdd(10);
  for (std::uint16_t places = m_value.decimals; places > decimals && !magnitude.IsZero(); --places) {
    magnitude.DivideBy(10);
  }
  return magnitude;
}

// An overflow has the largest count of places, so it carries over into every result that keeps or adds to the count.
// The sign is kept as given, also on a zero: "-0", 0 * -3 and a record with a minus sign are negative zeros.
void ZVPrecisionInteger::Store(const Wide& magnitude, std::size_t decimals, bool negative) {
  // The count of places arrives as std::size_t, so a sum of two counts or the length of a long
  // text is compared before it is narrowed to 16 bits.
  const bool fits = magnitude.FitsIn(kMagnitudeBits) && decimals < kOverflow.decimals;
  m_value = fits ? Value{magnitude.Low(), magnitude.High(), static_cast<std::uint16_t>(decimals), negative} : kOverflow;
}

// Reading

ZVPrecisionInteger& ZVPrecisionInteger::operator=(double value) {
  if (!ConvertDoubleToZVPrecisionInteger(value)) m_value = kOverflow;
  return *this;
}

ZVPrecisionInteger& ZVPrecisionInteger::operator=(float value) { return *this = static_cast<double>(value); }

ZVPrecisionInteger& ZVPrecisionInteger::operator=(const char* text) {
  ConvertStringToZVPrecisionInteger(text);
  return *this;
}

ZVFlag ZVPrecisionInteger::ConvertStringToZVPrecisionInteger(const char* text) {
  // Null reads like an empty text: the value becomes 0, a warning goes out and the answer is 0.
  if (!text) text = "";
  std::uint64_t leading = 0;  // The digits that surely fit 64 bits, which are all of an everyday amount.
  std::optional<Wide> magnitude;
  std::size_t digits = 0;
  const char* point = nullptr;
  bool negative = false;
  bool malformed = false;

  const char* at = text;
  for (; *at; ++at) {
    if (const auto digit = static_cast<std::uint32_t>(*at - '0'); digit < 10) {
      // Leading zeros count as digits too. From the twentieth digit on, the number moves from
      // `leading` into a Wide, which takes over the digits so far.
      if (++digits <= kDigitsIn64Bits) {
        leading = leading * 10 + digit;
        continue;
      }
      // A text that is already malformed is read on to its end, so that it is reported as
      // malformed and not as too long.
      if (digits > kMaxDigitsRead && !malformed) break;
      if (!magnitude) magnitude.emplace(leading);
      magnitude->MultiplyAdd(10, digit);
    } else if ((*at == '.' || *at == ',') && !point) {
      // The first point or comma marks the decimals, and a second one makes the text malformed.
      // "1,234.5" is therefore refused here, while ZVCommaSepPrecisionInteger removes its commas
      // first.
      point = at;
    } else {
      negative |= *at == '-';
      // A sign is accepted only as the very first character.
      malformed |= at != text || (*at != '-' && *at != '+');
    }
  }
  const bool tooLong = *at != '\0';
  // The warning shows the whole text, also when reading stopped early.
  const char* end = tooLong ? at + std::strlen(at) : at;
  // The number is stored even when the text is refused: "12a" leaves 12 and answers 0.
  Store(magnitude.value_or(Wide(leading)), point ? static_cast<std::size_t>(end - point - 1) : 0, negative);

  if (!tooLong && !malformed && digits > 0 && IsValid()) return 1;
  zvofx::Warn(tooLong ? ZVPW_TOOLONG : ZVPW_BADFORMAT, {text, end});
  return 0;
}

// Goes through text with six decimals, so smaller parts are rounded away. The loop that drops
// trailing zeros stops at the point at the latest: 1.5 is written as "1.500000" and read as "1.5",
// and 2 is read as "2." with no places.
ZVFlag ZVPrecisionInteger::ConvertDoubleToZVPrecisionInteger(double value) {
  char text[kMaxTextLength + 1];
  auto [end, error] = std::to_chars(text, text + kMaxTextLength, value, std::chars_format::fixed, 6);
  // Infinity and NaN are written as words without an error, so they need a test of their own. The
  // error means that the number was too long for the buffer.
  if (error != std::errc() || !std::isfinite(value)) {
    m_value = kOverflow;
    return 0;
  }
  while (end[-1] == '0') --end;
  *end = '\0';
  *this = text;
  return 1;
}

// Writing

char* ZVPrecisionInteger::Format(char* out) const {
  // Writes no zero byte and returns the end. Too many places, as in an overflow, give a plain "0"
  // without a sign.
  const bool tooManyPlaces = m_value.decimals > kMaxDecimals;
  if (m_value.negative && !tooManyPlaces) *out++ = '-';
  if (tooManyPlaces || MagnitudeIsAtMost(0)) {
    *out = '0';
    return out + 1;
  }

  char digits[kMaxDigitsWritten];
  char* end = std::end(digits);
  char* first = end;
  std::uint64_t rest = m_value.low;
  // Only digits above 64 bits need the slower division by words. The rest fits a machine integer.
  if (m_value.high != 0) {
    Wide magnitude = Magnitude();
    while (magnitude.High() != 0) *--first = static_cast<char>('0' + magnitude.DivideBy(10));
    rest = magnitude.Low();
  }
  for (; rest != 0; rest /= 10) *--first = static_cast<char>('0' + rest % 10);

  // Digits are made from the right, so the point's position follows from the end. Zeros fill up to
  // it and trailing ones behind it are dropped: 5 with two places gives ".05", 1250 gives "12.5",
  // and 1200 gives "12", where the end meets the point and no point is written.
  char* const point = end - m_value.decimals;
  while (first > point) *--first = '0';
  while (end > point && end[-1] == '0') --end;
  for (; first != end; ++first) {
    if (first == point) *out++ = '.';
    *out++ = *first;
  }
  return out;
}

ZVPrecisionInteger::operator char*() const {
  // The text belongs to this object, and the next conversion overwrites it. Null means that there
  // was no memory for it.
  if (!GetBuffers()) return nullptr;
  *Format(m_buffers->text) = '\0';
  return m_buffers->text;
}

ZVFlag ZVPrecisionInteger::FitInAFloat() const { return !IsOverflow() && SignificantLength(*this) <= 6; }

ZVFlag ZVPrecisionInteger::FitInADouble() const { return !IsOverflow() && SignificantLength(*this) <= 15; }

double ZVPrecisionInteger::GetDouble() const {
  if (IsOverflow()) return std::numeric_limits<double>::quiet_NaN();
  // The three words are joined from the top, each step moving the sum up by 32 bits. The result is
  // rounded to what a double can hold.
  const double magnitude = (GetMSBytes() * 0x1p32 + GetSSBytes()) * 0x1p32 + GetLSBytes();
  return (m_value.negative ? -magnitude : magnitude) / std::pow(10.0, m_value.decimals);
}

// Arithmetic

std::partial_ordering ZVPrecisionInteger::Compare(const ZVPrecisionInteger& other) const {
  if (IsOverflow() || other.IsOverflow()) return std::partial_ordering::unordered;
  // Different signs decide by themselves: for a negative number this compares 0 with 1 and gives
  // "less".
  if (m_value.negative != other.m_value.negative) return other.m_value.negative <=> m_value.negative;
  const std::uint16_t decimals = std::max(m_value.decimals, other.m_value.decimals);
  const std::strong_ordering order = MagnitudeAt(decimals) <=> other.MagnitudeAt(decimals);
  // Between two negative numbers the greater magnitude is the smaller number, so the order is
  // turned round.
  return m_value.negative ? 0 <=> order : order;
}

ZVPrecisionInteger& ZVPrecisionInteger::operator<<=(std::uint16_t bits) {
  Wide magnitude = Magnitude();
  // Ninety-six steps are enough, since they already push any magnitude but zero out of range. The
  // count of places stays, so each step doubles the number.
  for (bits = std::min(bits, kMagnitudeBits); bits > 0; --bits) magnitude.MultiplyAdd(2);
  Store(magnitude, m_value.decimals, m_value.negative);
  return *this;
}

ZVPrecisionInteger& ZVPrecisionInteger::operator>>=(std::uint16_t bits) {
  Wide magnitude = Magnitude();
  for (bits = std::min(bits, kMagnitudeBits); bits > 0; --bits) magnitude.DivideBy(2);
  Store(magnitude, m_value.decimals, m_value.negative);
  return *this;
}

ZVPrecisionInteger& ZVPrecisionInteger::operator+=(const ZVPrecisionInteger& other) {
  if (IsOverflow() || other.IsOverflow()) {
    m_value = kOverflow;
    return *this;
  }
  const std::uint16_t decimals = std::max(m_value.decimals, other.m_value.decimals);
  Wide larger = MagnitudeAt(decimals);
  Wide smaller = other.MagnitudeAt(decimals);
  bool negative = m_value.negative;
  // operator-= of Wide needs the larger magnitude on the left, and its sign is the sign of the
  // result. For 5 plus -7.5 the magnitudes 50 and 75 change places, and 25 with a minus sign gives
  // -2.5.
  if (larger < smaller) {
    std::swap(larger, smaller);
    negative = other.m_value.negative;
  }
  const Wide& sum = m_value.negative == other.m_value.negative ? larger += smaller : larger -= smaller;
  // A sum of zero has no minus sign, whatever the operands had.
  Store(sum, decimals, negative && !sum.IsZero());
  return *this;
}

ZVPrecisionInteger& ZVPrecisionInteger::operator-=(const ZVPrecisionInteger& other) {
  // The copy also makes it possible to subtract a number from itself.
  ZVPrecisionInteger negated(other);
  negated.Negate();
  return *this += negated;
}

ZVPrecisionInteger ZVPrecisionInteger::operator+(const ZVPrecisionInteger& other) const {
  return ZVPrecisionInteger(*this) += other;
}

ZVPrecisionInteger ZVPrecisionInteger::operator-(const ZVPrecisionInteger& other) const {
  return ZVPrecisionInteger(*this) -= other;
}

ZVPrecisionInteger ZVPrecisionInteger::operator*(const ZVPrecisionInteger& other) const {
  ZVPrecisionInteger product;
  // The places of the factors add up: 1.5 * 0.25 is 15 * 25 = 375 with three places, 0.375.
  product.Store(Magnitude() * other.Magnitude(), std::size_t{m_value.decimals} + other.m_value.decimals,
                m_value.negative != other.m_value.negative);
  return product;
}

// The quotient has as many places as the dividend, raised to the divisor's count if that is
// larger, has beyond the divisor, and the rest is cut off. 7.5 / 0.25 is 750 / 25 = 30 without
// places, 7 / 2 is 3, and 7.00 / 2 is 3.50. A zero divisor gives back the dividend.
ZVPrecisionInteger ZVPrecisionInteger::operator/(const ZVPrecisionInteger& divisor) const {
  if (divisor.IsOverflow()) return divisor;
  if (IsOverflow() || MagnitudeIsAtMost(0) || divisor.MagnitudeIsAtMost(0)) return *this;
  const std::uint16_t decimals = std::max(m_value.decimals, divisor.m_value.decimals);
  ZVPrecisionInteger quotient;
  quotient.Store(MagnitudeAt(decimals) / divisor.Magnitude(), std::size_t{decimals} - divisor.m_value.decimals,
                 m_value.negative != divisor.m_value.negative);
  return quotient;
}

ZVPrecisionInteger ZVPrecisionInteger::Mul10() const { return *this * 10; }

void ZVPrecisionInteger::Mul10InPlace() { Store(Magnitude().MultiplyAdd(10), m_value.decimals, m_value.negative); }

// No place is added, so the last digit is lost: 1.25 gives 0.12.
ZVPrecisionInteger ZVPrecisionInteger::Div10() const { return *this / 10; }

ZVPrecisionInteger ZVPrecisionInteger::abs() const {
  ZVPrecisionInteger result(*this);
  result.m_value.negative = false;
  return result;
}

// Zero never gains a minus sign here, and a negative zero loses the one it has.
void ZVPrecisionInteger::Negate() { m_value.negative = !m_value.negative && !MagnitudeIsAtMost(0); }

ZVPrecisionInteger ZVPrecisionInteger::Integer() const {
  ZVPrecisionInteger result(*this);
  // Cuts towards zero and keeps the sign, so -2.7 splits into -2 here and -0.7 in Fraction.
  result.Decimal(0);
  return result;
}

ZVPrecisionInteger ZVPrecisionInteger::Fraction() const { return *this - Integer(); }

void ZVPrecisionInteger::Decimal(std::uint16_t decimals) {
  // Keeps the number and changes its scale: 12.50 at three places becomes 12.500. Fewer places cut
  // digits off, and more can make the magnitude overflow.
  if (!IsOverflow()) Store(MagnitudeAt(decimals), decimals, m_value.negative);
}

ZVFlag ZVPrecisionInteger::SetDecimal(std::uint16_t decimals) {
  if (decimals > kMaxDecimals || IsOverflow()) return 0;
  // Keeps the digits and moves the point instead: 12.50 with three places becomes 1.250.
  m_value.decimals = decimals;
  return 1;
}

std::uint32_t ZVPrecisionInteger::Bit(std::uint16_t bit) const {
  // The answer is the bit in its place within the word, not 1: bit 35 gives 8 when it is set.
  return (bit < 32 ? GetLSBytes() : bit < 64 ? GetSSBytes() : GetMSBytes()) & 1u << bit % 32;
}

std::uint16_t ZVPrecisionInteger::MSD() const {
  // Looks for the first power of ten above the number: 250 is below 1000, so it has 3 digits, and
  // anything below 1 has 0. An overflow is not less than any power and leaves the loop for the 0
  // at the end.
  ZVPrecisionInteger power(1);
  for (std::uint16_t digits = 0; digits < kMaxDigitsWritten; ++digits, power.Mul10InPlace()) {
    if (*this < power) return digits;
  }
  return 0;
}

void ZVPrecisionInteger::RightAlign(ZVPrecisionInteger& a, ZVPrecisionInteger& b) {
  // Taking the larger count means that neither number loses digits.
  const std::uint16_t decimals = std::max(a.Decimal(), b.Decimal());
  a.Decimal(decimals);
  b.Decimal(decimals);
}

// Binary form

ZVPrecisionInteger::Buffers* ZVPrecisionInteger::GetBuffers() const {
  // Made at the first request and then kept, so a number that is never written or exported holds
  // no buffers. The result can be null, which callers have to check.
  if (!m_buffers) m_buffers = zvofx::New<Buffers>();
  return m_buffers;
}

char* ZVPrecisionInteger::LockBuffer() { return GetBuffers() ? m_buffers->binary : nullptr; }

void ZVPrecisionInteger::UnLockBuffer() {
  // A text that was handed out has to stay.
  if (m_buffers && m_buffers->text[0] == '\0') delete std::exchange(m_buffers, nullptr);
}

void ZVPrecisionInteger::ExportBinary(void* buffer, std::uint16_t* length) const {
  auto* record = static_cast<char*>(buffer);
  if (!record) return;
  // The record has 18 bytes: the version at 0, the magnitude from its lowest word at 2, 6 and 10,
  // the sign at 14 and the places at 16. ImportBinary reads the same positions, so the two have to
  // change together.
  ZVPackShort(record, kBinaryVersion);
  ZVPackLong(record + 2, GetLSBytes());
  ZVPackLong(record + 6, GetSSBytes());
  ZVPackLong(record + 10, GetMSBytes());
  ZVPackShort(record + 14, static_cast<std::uint16_t>(Sign()));
  ZVPackShort(record + 16, m_value.decimals);
  // The length counts two reserved bytes after the record, which are not written: a host may size its buffer for the
  // record alone.
  if (length) *length = m_binaryLen;
}

void ZVPrecisionInteger::ImportBinary(const void* buffer) {
  const auto* record = static_cast<const char*>(buffer);
  // A null buffer or a record of another version leaves the number as it was.
  if (!record || ZVUnPackShort(record) != kBinaryVersion) return;
  const std::uint64_t low = std::uint64_t{ZVUnPackLong(record + 6)} << 32 | ZVUnPackLong(record + 2);
  const auto sign = static_cast<std::int16_t>(ZVUnPackShort(record + 14));
  // Store checks the places as well, so an exported overflow is an overflow again after the
  // import.
  Store(Wide(low, ZVUnPackLong(record + 10)), ZVUnPackShort(record + 16), sign < 0);
}

// Derived types

ZVFlag ZVPosPrecisionInteger::IsValid() const { return ZVPrecisionInteger::IsValid() && IsPositive(); }

ZVFlag ZVPercent::IsValid() const { return ZVPrecisionInteger::IsValid() && IsPositive() && *this <= 100; }

// An overflow fails this too, because its count of places is the largest there is.
ZVFlag ZVWideInteger::IsValid() const { return Decimal() == 0; }

ZVFlag ZVCommaSepPrecisionInteger::ConvertStringToZVPrecisionInteger(const char* text) {
  const std::string_view source = text ? text : "";
  // The copy leaves room for the zero byte. Without memory the number stays unchanged and the
  // answer is 0.
  const std::unique_ptr<char[]> plain(new (std::nothrow) char[source.size() + 1]);
  if (!plain) {
    ZVSetFireAlarm(ZVFA_NOMEMORY);
    return 0;
  }
  *std::remove_copy(source.begin(), source.end(), plain.get(), ',') = '\0';
  return ZVPrecisionInteger::ConvertStringToZVPrecisionInteger(plain.get());
}
