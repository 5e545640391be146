/*
 * Tests which kinds of value each typed setter accepts, first at compile time and then at run
 * time. The ZV_TAKES traits ask whether a setter call would compile, and the static_asserts pin
 * the answers, so a changed set of overloads stops the build. The tests below them store values,
 * read or write them back and compare the log. Taking the log also empties it, so each check of it
 * sees only what happened since the one before.
 */
#include <gtest/gtest.h>
#include <support/log.h>
#include <support/wire.h>
#include <zvofx/extensions/vendor/registration.h>
#include <zvofx/extensions/vendor/usage_log.h>
#include <zvofx/framework/define.h>
#include <zvofx/framework/status.h>
#include <zvofx/msgsets/banking/mail.h>
#include <zvofx/msgsets/billpay/payment.h>
#include <zvofx/msgsets/signon/description.h>
#include <zvofx/msgsets/tax/form_1099.h>
#include <zvofx/msgsets/tax/form_w2.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

/// A host's aggregate with an element of every type of value.
class ZVEveryType : public ZVDataObj {
  ZV_AGGREGATE(ZVEveryType, ZVDataObj, OTHER);

  // The first argument names the tag that a refusal reports, the second the accessors: DAYSWITH
  // with Short gives ZVTAG_DAYSWITH and SetShort.
  ZV_ELEMENT(TRNAMT, Amount, ZVPrecisionInteger);
  ZV_ELEMENT(UNITPRICE, Price, ZVPosPrecisionInteger);
  ZV_ELEMENT(DSCRATE, Rate, ZVPercent);
  ZV_ELEMENT(UNITS, Wide, ZVWideInteger);
  ZV_ELEMENT(MARKUP, Comma, ZVCommaSepPrecisionInteger);
  ZV_ELEMENT(DTPOSTED, Date, ZVDateTime);
  ZV_ELEMENT(DTDUE, Recurring, ZVRecurringDate);
  ZV_ELEMENT(PROCENDTM, Time, ZVTime);
  ZV_ELEMENT(LANGUAGE, Language, ZVLanguage);
  // The next four elements cover signed and unsigned integers of 16 and 32 bits, whose limits are
  // tried in AWholeNumberThatTheTypeCannotHoldIsRefused.
  ZV_ELEMENT(DAYSWITH, Short, std::int16_t);
  ZV_ELEMENT(APPVER, Count, std::uint16_t);
  ZV_ELEMENT(CODE, Code, std::int32_t);
  ZV_ELEMENT(NINSTS, Long, std::uint32_t);
  ZV_FLAG(INCLUDE, Flag);
  ZV_ELEMENT(TRNTYPE, Word, ZVBankTxType);
  ZV_TEXT(NAME, Name, 32);
  ZV_TEXT_LIST(COUNTRY, Country, 3);
  ZV_WORD_LIST(PROCDAYSOFF, Day, ZVDayOfWeek);
};
ZV_DEFINE_BASE(EveryType);

namespace zvofx::test {
namespace {

// Which values each form of setter takes. A value of the library reaches the setter of its own type, through a base
// class or a conversion of its type; with neither, the call does not compile, rather than pass the value's text to be
// read by the rules of another type. A text element takes the text of any value that has one.

// clang-format off
#define ZV_TAKES(Name, Class, ...) \
  template <class Value>           \
  struct Name : std::bool_constant<requires(Class& object, const Value& value) { __VA_ARGS__; }> {}
// clang-format on
ZV_TAKES(ByAmount, ZVEveryType, object.SetAmount(value), object.SetPrice(value), object.SetRate(value),
         object.SetWide(value), object.SetComma(value));
// Calls listed together, as in ByAmount, form one comma expression in a single requirement: the
// trait is true only if all of them compile.
ZV_TAKES(ByDate, ZVEveryType, object.SetDate(value));
ZV_TAKES(ByRecurringDate, ZVEveryType, object.SetRecurring(value));
ZV_TAKES(ByTime, ZVEveryType, object.SetTime(value));
ZV_TAKES(ByLanguage, ZVEveryType, object.SetLanguage(value));
ZV_TAKES(ByNumber, ZVEveryType, object.SetShort(value), object.SetCode(value), object.SetFlag(value));
ZV_TAKES(ByWord, ZVEveryType, object.SetWord(value), object.SetDay(0, value), object.AppendDay(value));
ZV_TAKES(ByText, ZVEveryType, object.SetName(value), object.AppendCountry(value), object.SetCountry(0, value));
// Accessors that a class writes by hand.
ZV_TAKES(ByCustomLanguage, ZVVelkCustInfo, object.SetLanguage(value));
ZV_TAKES(ByCustomFlag, ZVMail, object.SetUseHTML(value));
ZV_TAKES(ByCustomWord, ZVVelkCustInfo, object.SetVelkCustType(value));
ZV_TAKES(ByLanguageList, ZVMessageSetCore, object.AppendLanguage(value));
#undef ZV_TAKES

template <template <class> class Takes, class... Values>
constexpr bool kTakesAll = (Takes<Values>::value && ...);
// Negates each answer before folding, so one accepted value makes it false; a plain !kTakesAll
// would already hold after a single refusal.
template <template <class> class Takes, class... Values>
constexpr bool kTakesNone = (!Takes<Values>::value && ...);

using Amounts =
    std::tuple<ZVPrecisionInteger, ZVPosPrecisionInteger, ZVPercent, ZVWideInteger, ZVCommaSepPrecisionInteger>;

static_assert(kTakesAll<ByAmount, ZVPrecisionInteger, ZVPosPrecisionInteger, ZVPercent, ZVWideInteger,
                        ZVCommaSepPrecisionInteger, ZVString, ZVString3, const char*, int, std::uint64_t>);
static_assert(kTakesNone<ByAmount, ZVDateTime, ZVRecurringDate, ZVTime, ZVLanguage>);

// An amount is a count of seconds, which a date-time converts.
static_assert(kTakesAll<ByDate, ZVDateTime, ZVRecurringDate, ZVPrecisionInteger, ZVString, const char*>);
static_assert(kTakesNone<ByDate, ZVTime, ZVLanguage>);
static_assert(kTakesAll<ByRecurringDate, ZVRecurringDate, ZVString, const char*>);
// The conversion goes one way: SetDate takes a ZVRecurringDate, but SetRecurring does not take a
// ZVDateTime.
static_assert(kTakesNone<ByRecurringDate, ZVDateTime, ZVTime, ZVPrecisionInteger, ZVLanguage>);
static_assert(kTakesAll<ByTime, ZVTime, ZVString, const char*>);
static_assert(kTakesNone<ByTime, ZVDateTime, ZVRecurringDate, ZVPrecisionInteger, ZVLanguage>);

static_assert(kTakesAll<ByLanguage, ZVLanguage, ZVString, ZVString3, const char*>);
static_assert(kTakesNone<ByLanguage, ZVPrecisionInteger, ZVDateTime, ZVTime>);
static_assert(kTakesAll<ByCustomLanguage, ZVLanguage, ZVString, const char*>);
static_assert(kTakesNone<ByCustomLanguage, ZVPrecisionInteger, ZVDateTime, ZVTime>);

// Even the 16-bit element accepts 64-bit integers here, because the range is checked when the
// setter runs, not by the overloads.
static_assert(kTakesAll<ByNumber, int, std::int64_t, std::uint64_t, char, bool, ZVString, const char*>);
static_assert(kTakesNone<ByNumber, ZVPrecisionInteger, ZVPercent, ZVDateTime, ZVTime, ZVLanguage>);
static_assert(kTakesAll<ByCustomFlag, int, bool, ZVString, const char*>);
static_assert(kTakesNone<ByCustomFlag, ZVPrecisionInteger, ZVDateTime, ZVTime, ZVLanguage>);

// ByWord joins setters of two word types, ZVBankTxType and ZVDayOfWeek, so it is tried with text
// alone; ByCustomWord has one type and also takes its own ZVVelkCustType.
static_assert(kTakesAll<ByWord, ZVString, const char*> && kTakesAll<ByCustomWord, ZVVelkCustType, ZVString>);
static_assert(kTakesNone<ByWord, ZVPrecisionInteger, ZVDateTime, ZVTime, ZVLanguage>);
static_assert(kTakesNone<ByCustomWord, ZVPrecisionInteger, ZVDateTime, ZVTime, ZVLanguage>);
static_assert(kTakesAll<ByLanguageList, ZVLanguage*, ZVString, const char*>);
// The list takes a language by pointer, so the object itself is refused here although SetLanguage
// accepts it.
static_assert(kTakesNone<ByLanguageList, ZVLanguage, ZVPrecisionInteger, ZVDateTime, ZVTime>);

static_assert(kTakesAll<ByText, ZVString, ZVString3, ZVUserPassword, ZVDateTime, ZVTime, const char*>);
static_assert(kTakesNone<ByText, ZVPrecisionInteger, ZVLanguage>);

/// `amount`, as a value of class A.
template <class A>
A As(const ZVPrecisionInteger& amount) {
  // Assigning after default construction asks of A only that it can be assigned from a
  // ZVPrecisionInteger, and carries over the amount's decimal places.
  A value;
  value = amount;
  return value;
}

// Multiplies two numbers of 28 digits, which gives 56 digits; the tests use the result as the
// amount that is too large to be written.
ZVPrecisionInteger Overflow() {
  const ZVPrecisionInteger big("9999999999999999999999999999");
  return big * big;
}

/// Each amount element takes an amount of class A as it is, whatever the element's class would refuse: the value is
/// judged when it is written.
template <class A>
void ExpectEveryAmountElementKeeps(const ZVPrecisionInteger& amount) {
  const A value = As<A>(amount);
  ZVEveryType object(1);
  // A setter answers 1 when it stores the value, so a sum of 5 means that none of the five
  // refused.
  EXPECT_EQ(object.SetAmount(value) + object.SetPrice(value) + object.SetRate(value) + object.SetWide(value) +
                object.SetComma(value),
            5);
  // Taking these addresses works because the getters return references to stored values whose
  // classes derive from ZVPrecisionInteger.
  const ZVPrecisionInteger* const keptValues[] = {&object.GetAmount(), &object.GetPrice(), &object.GetRate(),
                                                  &object.GetWide(), &object.GetComma()};
  for (const ZVPrecisionInteger* kept : keptValues) {
    EXPECT_EQ(kept->Decimal(), amount.Decimal());
    // An amount that is not valid is not compared by value; the stored one must just be invalid
    // too.
    EXPECT_TRUE(amount.IsValid() ? *kept == amount : !kept->IsValid());
  }
  // An empty log shows that no setter warned, not even SetRate for 150.
  EXPECT_EQ(TakeLog(), Records{});
}

TEST(TypedSetters, AnAmountOfAnyClassReachesTheSetterOfItsValue) {
  ClearLog();
  for (const ZVPrecisionInteger& amount :
       {ZVPrecisionInteger(1250, 2), ZVPrecisionInteger(150), ZVPrecisionInteger(-300, 2), Overflow()}) {
    SCOPED_TRACE(static_cast<char*>(amount));
    // The tuple's values serve only to name their types: std::apply unpacks them and the fold runs
    // the check once per class, so four amounts and five classes give 20 runs.
    std::apply(
        [&](const auto&... classes) { (ExpectEveryAmountElementKeeps<std::decay_t<decltype(classes)>>(amount), ...); },
        Amounts{});
  }
}

TEST(TypedSetters, ARateCopiedBetweenFormsKeepsItsPlacesAndIsJudgedWhenWritten) {
  ClearLog();
  // 1250 with 2 places is 12.50, which is written as 12.5 although the stored value still reports
  // 2 places. The other two rates are stored as well, and fail only on writing, with
  // ZVBS_BADVALUE.
  const struct {
    ZVPrecisionInteger rate;
    std::string written;
  } kCases[] = {
      {ZVPrecisionInteger(1250, 2), "<ANNCTRCTPER>12.5"},
      {ZVPrecisionInteger(150), "failed: " + std::to_string(ZVBS_BADVALUE)},
      {Overflow(), "failed: " + std::to_string(ZVBS_BADVALUE)},
  };
  for (const auto& [rate, written] : kCases) {
    ZVTax1099R source(1), target(1);
    ASSERT_EQ(source.SetAnnCtrctPer(rate), 1);
    EXPECT_EQ(target.SetAnnCtrctPer(source.GetAnnCtrctPer()), 1);
    EXPECT_EQ(target.GetAnnCtrctPer().Decimal(), rate.Decimal());
    EXPECT_EQ(TakeLog(), Records{});
    EXPECT_EQ(Written(target), written);
  }
}

TEST(TypedSetters, AnAmountGivesADateItsSeconds) {
  ZVEveryType object(1);
  // Seconds count from the start of 1970 in UTC, so 1,000,000,000 of them end at 01:46:40 on 9
  // September 2001.
  EXPECT_EQ(object.SetDate(ZVPrecisionInteger(1'000'000'000)), 1);
  EXPECT_EQ(object.GetDate(), ZVDateTime(2001, 9, 9, 1, 46, 40));
}

TEST(TypedSetters, ALiteralStillPicksTheSetterThatItLooksLike) {
  ClearLog();
  ZVTaxW2 form(1);
  EXPECT_EQ(form.SetWages("12.50"), 1);
  EXPECT_EQ(form.GetWages().Decimal(), 2);
  ZVVelkCuUsage usage(1);
  // A literal 0 is also a null pointer constant, so it could match an overload for text; the call
  // must stay unambiguous and leave the element present.
  EXPECT_EQ(usage.SetVelkStatus(0), 1);
  EXPECT_TRUE(usage.ValidateTag(ZVTAG_VELK_HTTPSTATUS));
  EXPECT_EQ(TakeLog(), Records{});
}

TEST(TypedSetters, AWholeNumberThatTheTypeCannotHoldIsRefused) {
  ClearLog();
  ZVEveryType object(1);
  // The setter runs while the arguments are evaluated, so its warning is already logged when the
  // body starts. Exactly one record must be there, with the number in full, the element's tag and
  // this object.
  const auto refuses = [&](ZVFlag answer, const char* number, ZVTagID tag) {
    EXPECT_EQ(answer, 0) << number;
    EXPECT_EQ(TakeLog(), (Records{{ZVPW_OUTOFRANGE, number, "", tag, &object}}));
  };
  refuses(object.SetShort(32768), "32768", ZVTAG_DAYSWITH);
  refuses(object.SetShort(-32769), "-32769", ZVTAG_DAYSWITH);
  // Converted without a check, -1 would become 65535, a value that the element can hold.
  refuses(object.SetCount(-1), "-1", ZVTAG_APPVER);
  refuses(object.SetCount(65536), "65536", ZVTAG_APPVER);
  refuses(object.SetCode(5'000'000'000), "5000000000", ZVTAG_CODE);
  refuses(object.SetCode(-2'147'483'649), "-2147483649", ZVTAG_CODE);
  refuses(object.SetLong(-1), "-1", ZVTAG_NINSTS);
  // Read as signed, this number would be -1; the record must show it as unsigned.
  refuses(object.SetLong(UINT64_MAX), "18446744073709551615", ZVTAG_NINSTS);
  // Cut to 16 bits, 65537 would be 1 and pass for a set flag.
  refuses(object.SetFlag(65537), "65537", ZVTAG_INCLUDE);
  EXPECT_FALSE(object.AnyValidPresent());

  // These are limits that still fit, in signed and unsigned argument types. The && stops at the
  // first refusal, and the written text below then confirms each stored value.
  EXPECT_TRUE(object.SetShort(-32768) && object.SetCount(std::uint64_t{65535}) &&
              object.SetCode(INT64_C(-2147483648)) && object.SetLong(4'294'967'295) && object.SetFlag(1));
  EXPECT_EQ(Written(object), "<DAYSWITH>-32768<APPVER>65535<CODE>-2147483648<NINSTS>4294967295<INCLUDE>Y");

  // ZVStatus and ZVMail must apply the same range check: each refusal leaves the value at 0 and
  // adds one warning.
  ZVStatus status(1);
  EXPECT_EQ(status.SetCode(5'000'000'000), 0);
  EXPECT_EQ(status.GetCode(), 0);
  ZVMail mail(1);
  mail.SetMessageBody("Hello");
  EXPECT_EQ(mail.SetUseHTML(65537), 0);
  EXPECT_EQ(mail.GetUseHTML(), 0);
  EXPECT_EQ(TakeWarnings(), (Warnings{ZVPW_OUTOFRANGE, ZVPW_OUTOFRANGE}));
}

TEST(TypedSetters, AnIdentifierOfADerivedClassIsStoredAsIt) {
  // HostId adds nothing to ZVString36, so it must reach the setter as its base class.
  struct HostId : ZVString36 {};
  ZVPaymentCancelRq request(1);
  EXPECT_EQ(request.SetServerTransactionID(HostId()), 1);
  EXPECT_TRUE(request.ValidateTag(ZVTAG_SRVRTID));
}

}  // namespace
}  // namespace zvofx::test
