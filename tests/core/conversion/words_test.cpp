/*
 * Checks the tables that turn words into enumeration values and back. Reading goes through
 * ReadWord or a StringTo function, writing through the table's Write or a ToString function, and
 * the enumeration type selects the table. Failures are judged by the returned flag, by what is
 * left in the caller's variable and by the log, which the fixture clears before each test.
 */
#include <gtest/gtest.h>
#include <support/log.h>

// A host's macros that are spelled like words do no harm.
#define IN
// The macros must stand above the conversion headers to have an effect on them. Names such as
// ZVSTATUSSEVERITY_ERROR are single tokens, so their use in the tests below is not affected.
#define ERROR 0
#define DELETE (1, 2)
#include <zvofx/core/conversion/checkfree_enumerations.h>
#include <zvofx/core/conversion/data_conversion.h>
#include <zvofx/core/conversion/retirement_enumerations.h>
#include <zvofx/core/conversion/vendor_enumerations.h>

namespace {

using namespace zvofx::test;
using zvofx::kWords;

class WordConversion : public testing::Test {
  void SetUp() override { ClearLog(); }
};

/// `text` converts to `value`, which is numbered `number` and is written as `word`.
template <class E>
void ExpectWord(const char* text, E value, int number, std::string_view word) {
  SCOPED_TRACE(text);
  EXPECT_EQ(value, number);
  // Starts at a number that no expected value has, so a reader that reports success without
  // storing anything is caught.
  auto read = static_cast<E>(99);
  EXPECT_EQ(zvofx::ReadWord(text, read), 1);
  EXPECT_EQ(read, value);
  ZVString written("earlier text");
  EXPECT_TRUE(kWords<E>.Write(value, written));
  EXPECT_EQ(written.View(), word);
}

TEST_F(WordConversion, ReadsAnyCaseAndWritesTheListedSpelling) {
  ExpectWord("Credit", ZVBANKTXTYPE_CREDIT, 0, "CREDIT");
  ExpectWord("other", ZVBANKTXTYPE_OTHER, 16, "OTHER");
  // The same word has number 16 among the bank transactions and 4 here.
  ExpectWord("OTHER", ZVUSPRODUCTTYPE_OTHER, 4, "OTHER");
  ExpectWord("401k", ZVUSPRODUCTTYPE_401K, 0, "401K");
  ExpectWord("buy", ZVFIDELITYOPTBUYTYPE_BUY, 0, "BUY");
  ExpectWord("in", ZVTFERACTION_IN, 0, "IN");
  ExpectWord("error", ZVSTATUSSEVERITY_ERROR, 2, "ERROR");
  ExpectWord("delete", ZVBANKACTION_DELETE, 1, "DELETE");
  ExpectWord("Content-Length", ZVHEADERTAG_CONTENT_LENGTH, 1, "CONTENT-LENGTH");
  ExpectWord("standalone", ZVHEADERTAG_STANDALONE, 11, "STANDALONE");
  ExpectWord("utf-8", ZVOFXENCODING_UTF_8, 1, "UTF-8");
  // The listed spelling is not always in capitals: this one is written in lower case.
  ExpectWord("NO", ZVOFXSTANDALONE_NO, 1, "no");
  ExpectWord("OtherNonVest", ZVSOURCE401K_OTHERNONVEST, 6, "OTHERNONVEST");
  ExpectWord("Weekly", ZVLOANPMTFREQ_WEEKLY, 8, "WEEKLY");
  ExpectWord("notposted", ZVCKFRPOSTEDSTATUS_NOTPOSTED, 3, "NOTPOSTED");
  ExpectWord("ccsvc", ZVVELKSERVICE_CCSVC, 1, "CCSVC");
  ExpectWord("credit card", ZVVELKBRANDCATEGORY_CREDITCARD, 1, "CREDIT CARD");
  EXPECT_EQ(TakeLog(), Records{});
}

TEST_F(WordConversion, RefusesAnythingButAWholeWordWithOneWarning) {
  // Besides spaces, longer and shortened forms, the list has WEEKLY, which is a word of another
  // enumeration, and XML, which only some headers accept.
  for (const char* text : {"", " CREDIT", "CREDIT ", "CREDITS", "CRED", "WEEKLY", "XML"}) {
    ZVBankTxType value = ZVBANKTXTYPE_FEE;
    EXPECT_EQ(kWords<ZVBankTxType>.ValueOf(text), std::nullopt);
    EXPECT_EQ(ZVDataConversion::StringToBankTx(text, value), 0);
    EXPECT_EQ(value, ZVBANKTXTYPE_FEE);
    // Two lookups leave one warning, because ValueOf itself does not log.
    EXPECT_EQ(TakeLog(), (Records{{ZVPW_BADFORMAT, text}}));
  }
}

TEST_F(WordConversion, SomeHeadersAcceptXmlAndKeepTheirValue) {
  ZVOFXEncoding encoding = ZVOFXENCODING_UTF_8;
  ZVOFXSecurity security{};
  // XML is reported as success without a value of its own, so the encoding stays at UTF-8. Only
  // the capital spelling counts, and the security header does not accept it at all.
  EXPECT_EQ(ZVDataConversion::StringToOFXEncoding("XML", encoding), 1);
  EXPECT_EQ(encoding, ZVOFXENCODING_UTF_8);
  EXPECT_EQ(ZVDataConversion::StringToOFXEncoding("xml", encoding), 0);
  EXPECT_EQ(ZVDataConversion::StringToOFXSecurity("XML", security), 0);
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_BADFORMAT, "xml"}, {ZVPW_BADFORMAT, "XML"}}));
}

/// A warning names the value, not the text that the caller's string held before.
template <class E>
void ExpectNoWord(ZVFlag (*toString)(E, ZVString&), int firstWithoutWord, bool warns) {
  // A table index cut to 16 bits would turn 65536 into 0 and wrongly find the first word.
  for (const int value : {firstWithoutWord, -1, 65536}) {
    ZVString text("before");
    EXPECT_EQ(toString(static_cast<E>(value), text), 0);
    // A conversion that warns empties the text, and a silent one leaves it as it was.
    EXPECT_EQ(text.View(), warns ? "" : "before");
    EXPECT_EQ(TakeLog(), (warns ? Records{{ZVPW_BADFORMAT, std::to_string(value)}} : Records{}));
  }
}

TEST_F(WordConversion, ValueWithoutAWordFailsSilentlyOrWarnsAndEmptiesTheText) {
  // The number is the first one past the table; the last bank transaction word, OTHER, is 16.
  ExpectNoWord(ZVDataConversion::BankTxToString, 17, false);
  ExpectNoWord(ZVDataConversion::HeaderTagToString, 12, false);
  ExpectNoWord(ZVDataConversion::ExtdPmtForToString, 2, true);
  ExpectNoWord(ZVLoanPmtFreqTypeDataConversion::LoanPmtFreqTypeToString, 10, true);
  ExpectNoWord(ZVCkfrMailTypeDataConversion::CkfrMailTypeToString, 2, true);
  ExpectNoWord(ZVVelkBrandDataConversion::VelkBrandCategoryToString, 4, true);
}

TEST_F(WordConversion, HostsTableIsUsedOnlyBetweenItsBounds) {
  // The bounds 1 and 2 leave the first and last entries outside, so ZERO and THREE must be refused
  // although the table has them.
  const char* const table[] = {"ZERO", "ONE", "TWO", "THREE"};
  std::uint16_t value = 0;
  EXPECT_EQ(ZVDataConversion::StringToEnum("two", value, 1, 2, table), 1);
  EXPECT_EQ(ZVDataConversion::StringToEnum("ZERO", value, 1, 2, table), 0);
  EXPECT_EQ(ZVDataConversion::StringToEnum("THREE", value, 1, 2, table), 0);
  // Still the 2 from the successful call, since the refused words do not change it.
  EXPECT_EQ(value, 2);
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_BADFORMAT, "ZERO"}, {ZVPW_BADFORMAT, "THREE"}}));

  ZVString text;
  EXPECT_EQ(ZVDataConversion::EnumToString(2, text, 1, 2, table), 1);
  EXPECT_EQ(ZVDataConversion::EnumToString(3, text, 1, 2, table), 0);
  EXPECT_EQ(ZVDataConversion::EnumToString(0, text, 1, 2, table), 0);
  // Without a word to name, the warning gives the number as text.
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_BADFORMAT, "3"}, {ZVPW_BADFORMAT, "0"}}));
}

}  // namespace
