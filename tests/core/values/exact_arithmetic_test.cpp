/*
 * Compares amounts with native 128-bit integers over random operands. Each round builds two
 * amounts from their binary records, works out the same results on the integers and compares
 * digits, decimal places and text. The tests are compiled just where the compiler offers such
 * integers.
 */
#include <zvofx/core/values/precision_integer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

// Checks amounts against the compiler's own 128-bit integers.
#ifdef __SIZEOF_INT128__

namespace {

// The prefix keeps the compiler from warning about a type outside the standard.
__extension__ using Int128 = __int128;

// An amount's digits must stay below this bound; a result that reaches it is expected as an
// overflow.
constexpr Int128 kLimit = Int128{1} << 96;

Int128 Abs(Int128 value) { return value < 0 ? -value : value; }

// Multiplies by ten once per place. Zero or negative places give the value back unchanged.
Int128 Scaled(Int128 value, int places) { return places > 0 ? Scaled(value * 10, places - 1) : value; }

/// Goes through the binary record, so that no arithmetic under test has a part in it.
ZVPrecisionInteger Make(Int128 digits, int places) {
  // The record holds version 1 in two bytes, twelve bytes of digits with the lowest first, the
  // sign as 1 or -1 in two bytes, and then the places.
  unsigned char record[ZVPrecisionInteger::m_binaryLen] = {1};
  for (int i = 0; i < 12; ++i) record[2 + i] = static_cast<unsigned char>(Abs(digits) >> 8 * i);
  record[14] = digits < 0 ? 0xFF : 1;
  record[15] = digits < 0 ? 0xFF : 0;
  record[16] = static_cast<unsigned char>(places);
  ZVPrecisionInteger amount;
  amount.ImportBinary(record);
  return amount;
}

bool Holds(const ZVPrecisionInteger& amount, Int128 digits, int places) {
  // An overflow must be invalid and must not show the places that a good result would have.
  if (Abs(digits) >= kLimit) return !amount.IsValid() && amount.Decimal() != places;
  const Int128 magnitude = Int128{amount.GetMSBytes()} << 64 | Int128{amount.GetSSBytes()} << 32 | amount.GetLSBytes();
  return magnitude * amount.Sign() == digits && amount.Decimal() == places;
}

// Builds the text from the right and drops zeros until the first digit that counts. With 1250 and
// two places the 0 is skipped, 5 is put in, the point follows, and then 2 and 1 give "12.5".
std::string TextOf(Int128 digits, int places) {
  std::string text;
  for (Int128 rest = Abs(digits); rest != 0 || places > 0; rest /= 10) {
    if (places <= 0 || rest % 10 != 0 || !text.empty()) text.insert(0, std::to_string(static_cast<int>(rest % 10)));
    if (--places == 0 && !text.empty()) text.insert(0, ".");
  }
  return digits == 0 ? "0" : digits < 0 ? "-" + text : text;
}

/// Of any length up to 96 bits, and often with words that make a carry or a borrow run through.
Int128 RandomDigits(std::mt19937& random) {
  Int128 value = 0;
  // About a third of the 32-bit words are all zeros or all ones.
  for (int i = 0; i < 3; ++i) value = value << 32 | (random() % 3 ? random() : random() % 2 * UINT32_MAX);
  if (random() % 4) value >>= random() % 96;
  return random() % 2 ? value : -value;
}

TEST(ExactArithmetic, AgreesWithNativeIntegers) {
  // The fixed seed makes a failing round come back in the next run.
  std::mt19937 random(1);
  for (int round = 0; round < 10000; ++round) {
    // Nine places apart at most, so that the aligned operands fit 127 bits.
    const int aPlaces = static_cast<int>(random() % 30);
    const int bPlaces = std::clamp(aPlaces + static_cast<int>(random() % 19) - 9, 0, 29);
    const int places = std::max(aPlaces, bPlaces);
    const Int128 a = RandomDigits(random);
    // Every sixteenth round derives b from a, since random operands would hardly ever be equal.
    // The remainder keeps it within 96 bits.
    const Int128 b = round % 16 ? RandomDigits(random) : Scaled(a, bPlaces - aPlaces) % kLimit;
    const Int128 aAligned = Scaled(a, places - aPlaces);
    const Int128 bAligned = Scaled(b, places - bPlaces);
    const ZVPrecisionInteger x = Make(a, aPlaces);
    const ZVPrecisionInteger y = Make(b, bPlaces);
    const std::string text = TextOf(a, aPlaces);
    SCOPED_TRACE(text + " and " + TextOf(b, bPlaces));

    ASSERT_EQ(static_cast<char*>(x), text);
    // Longer texts are skipped because the reader takes no more than 28 digits.
    ASSERT_TRUE(text.size() > 28 || ZVPrecisionInteger(text.c_str()) == x);
    ASSERT_TRUE(Holds(x + y, aAligned + bAligned, places));
    ASSERT_TRUE(Holds(x - y, aAligned - bAligned, places));
    // Dividing first shows whether the product is too large, so that the native multiplication
    // cannot overflow; kLimit then stands for the expected overflow.
    ASSERT_TRUE(Holds(x * y, b != 0 && Abs(a) > kLimit / Abs(b) ? kLimit : a * b, aPlaces + bPlaces));
    // The quotient is cut toward zero. For 10.00 / 3 this is 1000 / 3 = 333 with two places.
    ASSERT_TRUE(a == 0 || b == 0 || Holds(x / y, aAligned / b, places - bPlaces));
    ASSERT_TRUE(Holds(x.Integer(), a / Scaled(1, aPlaces), 0));
    ASSERT_TRUE(Holds(x.Fraction(), a % Scaled(1, aPlaces), aPlaces));
    ASSERT_EQ(x == y, aAligned == bAligned);
    ASSERT_EQ(x != y, aAligned != bAligned);
    ASSERT_EQ(x < y, aAligned < bAligned);
    ASSERT_EQ(x <= y, aAligned <= bAligned);
    ASSERT_EQ(x > y, aAligned > bAligned);
    ASSERT_EQ(x >= y, aAligned >= bAligned);
  }
}

}  // namespace

#endif
