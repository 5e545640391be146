/*
 * Checks how an aggregate's fields take, keep and write their values, whether these arrive through
 * setters or parsed text. ZVEveryValue gathers the field kinds in one class, and library
 * aggregates cover nested objects, secrets and parse endings. Tests typically fill an object, then
 * compare what Written renders with an expected string, while TakeLog yields the warnings raised
 * on the way. Two states matter throughout: the stored value and the mark saying that the field
 * was set, which can change separately.
 */
#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/log.h>
#include <support/wire.h>
#include <zvofx/core/containers/buffer.h>
#include <zvofx/framework/define.h>
#include <zvofx/framework/file.h>
#include <zvofx/msgsets/banking/statement.h>
#include <zvofx/msgsets/signon/sign_on.h>

#include <string>

/// A host's own aggregate, with one field of each kind of value.
class ZVEveryValue : public ZVDataObj {
  ZV_AGGREGATE(ZVEveryValue, ZVDataObj, OTHER);

  ZV_TEXT(NAME, Name, 4);
  // Version2 ties the field to message set version 2, so under version 1 a value is stored but
  // left out of the output.
  ZV_TEXT(MEMO2, Memo2, 9, Version2);
  ZV_ELEMENT(TRNAMT, Amount, ZVPrecisionInteger);
  ZV_ELEMENT(UNITPRICE, Price, ZVPosPrecisionInteger);
  ZV_ELEMENT(DTPOSTED, Date, ZVDateTime);
  ZV_ELEMENT(PROCENDTM, Time, ZVTime);
  ZV_ELEMENT(CODE, Code, std::int32_t, SixCharacters);
  ZV_ELEMENT(APPVER, Count, std::uint16_t, FourDigits);
  ZV_ELEMENT(TRNTYPE, Word, ZVBankTxType);
  ZV_ELEMENT(LANGUAGE, Language, ZVLanguage);
  ZV_FLAG(INCLUDE, Flag);
  // The one required field. Written still renders an object without it; the gap shows in
  // AllRequiredPresent and MissingTags.
  ZV_TEXT_LIST(COUNTRY, Country, 3, Required);
  ZV_WORD_LIST(PROCDAYSOFF, Day, ZVDayOfWeek);
};
ZV_DEFINE_BASE(EveryValue);

namespace zvofx::test {
namespace {

// Elements stand in declaration order, the order in which they are written back. MEMO2 is absent
// because the objects that parse this use version 1.
constexpr char kEveryValue[] =
    "<NAME>Ann<TRNAMT>-12.5<UNITPRICE>3<DTPOSTED>20240229<PROCENDTM>171500<CODE>999999<APPVER>0042<TRNTYPE>FEE"
    "<LANGUAGE>ENG<INCLUDE>Y<COUNTRY>USA<COUNTRY>CAN<PROCDAYSOFF>SUNDAY<PROCDAYSOFF>MONDAY";

TEST(Elements, StartAtZeroAndUnmarked) {
  alignas(ZVEveryValue) unsigned char storage[sizeof(ZVEveryValue)];
  // Dirty bytes make a field that the constructor forgets show up as nonzero; fresh memory might
  // happen to be zero and hide it.
  std::fill(std::begin(storage), std::end(storage), 0xA5);
  auto* object = new (storage) ZVEveryValue;
  EXPECT_EQ(object->GetCode() + object->GetCount() + object->GetWord() + object->GetFlag(), 0);
  object->SetMsgSetVersion(1);
  EXPECT_FALSE(object->AnyValidPresent());
  object->~ZVEveryValue();
}

TEST(Elements, ARefusedTextChangesNeitherValueNorMark) {
  const struct {
    ZVTagID tag;
    const char* element;
    const char* text;
    // Rows that name no warning expect ZVPW_BADFORMAT; only CODE, whose seven digits exceed six,
    // overrides it.
    ZVParseWarning warning = ZVPW_BADFORMAT;
  } kCases[] = {
      {ZVTAG_TRNAMT, "<TRNAMT>", "7.x"},
      {ZVTAG_UNITPRICE, "<UNITPRICE>", "-1"},
      {ZVTAG_DTPOSTED, "<DTPOSTED>", "20230229"},
      {ZVTAG_PROCENDTM, "<PROCENDTM>", "256100"},
      {ZVTAG_CODE, "<CODE>", "1000000", ZVPW_TOOLONG},
      {ZVTAG_APPVER, "<APPVER>", "65536"},
      {ZVTAG_TRNTYPE, "<TRNTYPE>", "DEBT"},
      {ZVTAG_LANGUAGE, "<LANGUAGE>", "ENGL"},
      {ZVTAG_INCLUDE, "<INCLUDE>", "n"},
      {ZVTAG_PROCDAYSOFF, "<PROCDAYSOFF>", "PAYDAY"},
  };
  for (const auto& [tag, element, text, warning] : kCases) {
    SCOPED_TRACE(element);
    ZVEveryValue filled(1), empty(1);
    ASSERT_EQ(ParseInto(filled, kEveryValue), ZVPS_OK);
    // The text from before the refusal is the reference: 20230229 is no leap day, so DTPOSTED must
    // still read 20240229.
    const std::string before = Written(filled);

    EXPECT_EQ(ParseInto(filled, std::string(element) + text), ZVPS_WARNINGS);
    EXPECT_EQ(TakeLog().back(), (Record{warning, text, "", tag, &filled}));
    EXPECT_EQ(Written(filled), before);
    // The same text goes into an object with nothing set, since a wrongly set mark would not show
    // on the filled one.
    ParseInto(empty, std::string(element) + text);
    EXPECT_FALSE(empty.AnyValidPresent());
  }
}

TEST(Elements, ATextIsKeptWholeAndAnEmptyOneLeavesTheMark) {
  ZVEveryValue object(1);
  EXPECT_EQ(object.SetName(""), kEmptyText);
  EXPECT_FALSE(object.ValidateTag(ZVTAG_NAME));

  // Seven characters exceed the limit of 4, yet the setter succeeds with a warning and keeps the
  // whole text. Only writing fails.
  EXPECT_EQ(object.SetName("Annabel"), 1);
  EXPECT_STREQ(object.GetName(), "Annabel");
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_TOOLONG, "Annabel", "", ZVTAG_NAME}}));
  EXPECT_EQ(Written(object), "failed: 5");

  // Emptying the text does not clear the mark left by the earlier call, so writing still attempts
  // the field and fails, now with a different status.
  EXPECT_EQ(object.SetName(""), kEmptyText);
  EXPECT_EQ(Written(object), "failed: 4");
}

TEST(Setters, AnswerZeroWhenTheyFail) {
  ZVSyncRq untyped(1);
  EXPECT_EQ(untyped.SetRejectIfMissing(1), 0);
  ZVSignOnRq versionless;
  EXPECT_EQ(versionless.SetFI(new ZVFI), 0);

  ZVSignOnRq signOn(1);
  ZVFileRq file;
  // Built before the allocator starts failing, as are the two objects, so that only the setters'
  // own allocations fail. A hundred characters make the copy unlikely to fit without allocating.
  const ZVString text(std::string(100, 'x').c_str());
  const FailingAllocator allocator(1, FailingAllocator::kFromThenOn);
  EXPECT_EQ(signOn.SetUserPass(text), 0);
  EXPECT_EQ(file.AddDefaultOFXHeaders(), 0);
  ZVSetFireAlarm(ZVFA_NONE);
}

TEST(Elements, WhatTheVersionLacksIsStoredButNotWritten) {
  ZVEveryValue object(1);
  // Zero here does not mean that nothing was stored, unlike a refused text.
  EXPECT_EQ(object.SetMemo2("later"), 0);
  EXPECT_STREQ(object.GetMemo2(), "later");
  EXPECT_EQ(Written(object), "");

  object.SetMsgSetVersion(2);
  EXPECT_EQ(object.SetMemo2("now"), 1);
  EXPECT_EQ(Written(object), "<MEMO2>now");
  object.SetMsgSetVersion(1);
  EXPECT_EQ(Written(object), "");
}

TEST(Elements, ALiteralPicksTheSetterThatItLooksLike) {
  ZVEveryValue object(1);
  // A literal 0 could also convert to a null text pointer, so these calls must resolve to the
  // numeric setters. Texts are normalised on output: "12.50" becomes 12.5 and "7" becomes 0007.
  EXPECT_TRUE(object.SetAmount(0) && object.SetPrice("12.50") && object.SetCode(0) && object.SetCount("7"));
  EXPECT_TRUE(object.SetFlag(2) && object.SetLanguage("FRA"));
  EXPECT_EQ(Written(object), "<TRNAMT>0<UNITPRICE>12.5<CODE>0<APPVER>0007<LANGUAGE>FRA<INCLUDE>Y");
  EXPECT_EQ(object.SetAmount("lots"), 0);
}

TEST(Elements, EveryKindIsClosedInXmlAndSurvivesACopy) {
  ZVEveryValue object(1);
  ASSERT_EQ(ParseInto(object, kEveryValue), ZVPS_OK);
  ZVEveryValue copy = object;
  EXPECT_EQ(Written(copy, Form::kXml),
            "<NAME>Ann</NAME><TRNAMT>-12.5</TRNAMT><UNITPRICE>3</UNITPRICE><DTPOSTED>20240229</DTPOSTED>"
            "<PROCENDTM>171500</PROCENDTM><CODE>999999</CODE><APPVER>0042</APPVER><TRNTYPE>FEE</TRNTYPE>"
            "<LANGUAGE>ENG</LANGUAGE><INCLUDE>Y</INCLUDE><COUNTRY>USA</COUNTRY><COUNTRY>CAN</COUNTRY>"
            "<PROCDAYSOFF>SUNDAY</PROCDAYSOFF><PROCDAYSOFF>MONDAY</PROCDAYSOFF>");
}

TEST(Elements, TheInnermostAggregateAnswersForAValueThatCannotBeWritten) {
  ZVBankTransactionList list(1);
  auto* transaction = new ZVBankStatementTx(1);
  transaction->SetInv401KSource(static_cast<ZVSource401kType>(99));
  list.AppendStatementTx(transaction);

  ZVBuffer buffer;
  ZVBuilder builder;
  EXPECT_EQ(builder.Build(&buffer, &list), ZVBS_BADVALUE);
  // The error names the nested transaction holding the value 99, not the list that was handed to
  // Build.
  EXPECT_EQ(builder.m_errorObject, transaction);
}

TEST(Elements, ARefusalEndsTheParseOnlyWhereTheClassSaysSo) {
  ZVBankTransactionList list(1);
  // A bad date ends this parse at once, whereas the balance below only warns and goes on to read
  // BALAMT.
  EXPECT_EQ(ParseInto(list, "<DTSTART>soon<DTEND>20240101"), ZVPS_NOTHANDLED);
  ZVLedgerBalance balance(1);
  EXPECT_EQ(ParseInto(balance, "<DTASOF>soon<BALAMT>5"), ZVPS_WARNINGS);
  EXPECT_EQ(Written(balance), "<BALAMT>5");
}

TEST(Elements, TextThatAHandlerPassesOverIsLogged) {
  ZVCCStatementRs statement(1);
  EXPECT_EQ(ParseInto(statement, "<LEDGERBAL>12<CURDEF>USD"), ZVPS_WARNINGS);
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_INVALIDELEM, "12", "LEDGERBAL", ZVTAG_LEDGERBAL, &statement}}));
  EXPECT_STREQ(statement.GetCurrencyDefault(), "USD");
}

TEST(Elements, ASecretThatIsTooLongIsNotQuoted) {
  const ZVString secret(std::string(1001, 's').c_str());
  ZVSignOnRq signOn(2);
  EXPECT_TRUE(signOn.SetUserPass(secret) && signOn.SetSessCookie(secret));
  // The log carries a fixed phrase in place of the value, unlike the overlong name above, which is
  // quoted in full. The secret itself is still stored whole.
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_TOOLONG, "Password too long", "", ZVTAG_USERPASS, &signOn},
                                {ZVPW_TOOLONG, "Password too long", "", ZVTAG_SESSCOOKIE}}));
  EXPECT_EQ(signOn.GetUserPass(), secret);
}

TEST(ValueLists, TakeAnIndexUpToTheirCount) {
  ZVEveryValue object(1);
  // An index equal to the count appends, a smaller one replaces, and a larger one is refused:
  // index 1 fails on an empty list.
  EXPECT_EQ(object.SetCountry(1, "USA"), 0);
  EXPECT_EQ(object.SetDay(1, ZVDAYOFWEEK_FRIDAY), 0);
  EXPECT_TRUE(object.SetCountry(0, "USA") && object.AppendCountry("MEX") && object.SetCountry(0, "CAN"));
  EXPECT_TRUE(object.AppendDay("friday") && object.SetDay(1, ZVDAYOFWEEK_MONDAY));
  EXPECT_EQ(Written(object), "<COUNTRY>CAN<COUNTRY>MEX<PROCDAYSOFF>FRIDAY<PROCDAYSOFF>MONDAY");
  EXPECT_STREQ(object.GetCountry(2), "");
  EXPECT_EQ(object.GetDay(2), 7);

  // The low 16 bits of 0x10000 are zero, so plain narrowing to 16 bits would turn it into a
  // valid-looking 0. The failed write shows that it is not mistaken for one.
  object.AppendDay(static_cast<ZVDayOfWeek>(0x10000));
  EXPECT_EQ(Written(object), "failed: 2");
}

TEST(ValueLists, AnEmptiedListKeepsItsMarkButIsMissing) {
  ZVEveryValue object(1);
  object.AppendCountry("USA");
  EXPECT_TRUE(object.AllRequiredPresent());
  object.DeleteAllCountry();
  // Deleting the entries leaves the mark set, so the required check has to look at the count as
  // well.
  EXPECT_TRUE(object.ValidateTag(ZVTAG_COUNTRY));
  EXPECT_FALSE(object.AllRequiredPresent());
  EXPECT_EQ(MissingTags(object), Tags{ZVTAG_COUNTRY});
}

TEST(ValueLists, AValueThatAFullListCannotTakeIsReported) {
  ZVEveryValue object(1);
  while (object.GetNumCountry() < 65535) ASSERT_EQ(object.AppendCountry("USA"), 1);
  // The list stops at 65535 entries, the largest 16-bit count; one more is dropped with a warning
  // and the count does not wrap to 0.
  EXPECT_EQ(ParseInto(object, "<COUNTRY>CAN"), ZVPS_WARNINGS);
  EXPECT_EQ(object.GetNumCountry(), 65535);
}

}  // namespace
}  // namespace zvofx::test
