/*
 * Checks bank and card statements from three sides: values read from fixtures, completeness of
 * aggregates parsed from short snippets, and the text written back. TextsOf turns getter results
 * of different types into strings so that one comparison covers many fields. RequiredIn does the
 * same service for required tags by asking an empty aggregate what it lacks. Several tests set the
 * bank and card classes side by side because they differ in tag order, in how they treat faults
 * and in how they list children.
 */
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <zvofx/msgsets/banking/statement.h>

namespace zvofx::test {
namespace {

using Texts = std::vector<std::string>;

template <class... Values>
Texts TextsOf(const Values&... values) {
  // The text is copied into a std::string while the temporary ZVString still exists, so the
  // results do not depend on it.
  const auto text = [](const auto& value) { return std::string(ZVString(value).View()); };
  return {text(values)...};
}

TEST(Statement, ARequestNamesItsAccountAndPeriod) {
  const auto file = ReadRequest("banking/statement_v1_request");
  const auto& request = Find<ZVBankStatementRq>(*file, ZVTAG_STMTRQ);
  // A cast to a reference throws std::bad_cast if the account is of another class, so a wrong type
  // fails the test here instead of giving wrong fields.
  const auto& account = dynamic_cast<ZVBankAccount&>(*request.GetAccountFrom());
  const ZVIncTransaction& period = *request.GetIncTransaction();
  EXPECT_EQ(TextsOf(account.GetBankID(), account.GetBranchID(), account.GetAccountID(), account.GetAccountKey(),
                    period.GetDtStart(), period.GetDtEnd()),
            (Texts{"990000013", "Harbour", "1001-77", "K41", "20240101", "20240131"}));
  EXPECT_EQ(account.GetAccountType(), ZVBANKACCTTYPE_CHECKING);
  EXPECT_EQ(period.GetInclude(), 1);
  EXPECT_EQ(Find<ZVBankAccount>(*file, ZVTAG_BANKACCTFROM, 2).GetBrokerID().View(), "broker.example");
  EXPECT_EQ(Find<ZVCCStatementRq>(*file, ZVTAG_CCSTMTRQ).GetIncTransaction()->GetInclude(), 0);
}

TEST(Statement, AResponseGivesItsPeriodAndBalances) {
  const auto file = ReadResponse("banking/statement_v1_response");
  // Reads both kinds of statement through their common base, so the same getters must work for a
  // bank account and for a card.
  const auto summary = [&](ZVTagID tag) {
    const auto& statement = Find<ZVGenericStatementRs>(*file, tag);
    const ZVBankTransactionList& list = *statement.GetBankTransactionList();
    return TextsOf(statement.GetCurrencyDefault(), statement.GetAccountFrom()->GetAccountID(), list.GetStartDateTime(),
                   list.GetEndDateTime(), &*statement.GetLedgerBalance()->GetBalanceAmount(),
                   statement.GetAvailableBalance()->GetDateAsOf(), statement.GetMarketingInfo());
  };
  EXPECT_EQ(summary(ZVTAG_STMTRS),
            (Texts{"USD", "1001-77", "20240101", "20240131", "2079.55", "20240201", "Ask about savings"}));
  EXPECT_EQ(summary(ZVTAG_CCSTMTRS),
            (Texts{"CAD", "4000-0002", "20240102", "20240130", "-58.4", "20240129", "No fee this year"}));
}

TEST(Statement, ATransactionGivesEachOfItsFields) {
  const auto file = ReadResponse("banking/statement_v1_response");
  const auto& tx = Find<ZVBankStatementTx>(*file, ZVTAG_STMTTRN);
  EXPECT_EQ(TextsOf(tx.GetDateTimePosted(), tx.GetDateTimeUser(), tx.GetDateTimeAvailable(), tx.GetFITId(),
                    tx.GetCorrectedFITId(), tx.GetSpName(), tx.GetServerTxId(), tx.GetCheckNum(), tx.GetReferenceNum(),
                    tx.GetSIC(), tx.GetPayeeId(), tx.GetMemo()),
            (Texts{"20240105", "20240103", "20240106120000.250[-5:EST]", "F-2", "F-1", "Clearing", "S-9", "1044",
                   "R-17", "4941", "P-3", "Water & sewer <Q4>"}));
  EXPECT_EQ(tx.GetTxType(), ZVBANKTXTYPE_CHECK);
  // The amount is a whole number with a count of decimals: -12045 with 2 decimals is -120.45.
  EXPECT_TRUE(tx.GetTxAmount() == ZVPrecisionInteger(-12045, 2));
  EXPECT_EQ(ChildTags(tx), (Tags{ZVTAG_PAYEE, ZVTAG_BANKACCTTO, ZVTAG_CURRENCY}));
  EXPECT_EQ(tx.GetPayee2(), nullptr);

  const ZVPayee& payee = *tx.GetPayee();
  EXPECT_EQ(TextsOf(payee.GetName(), payee.GetAddress1(), payee.GetAddress2(), payee.GetAddress3(), payee.GetCity(),
                    payee.GetState(), payee.GetPostalCode(), payee.GetCountry(), payee.GetPhone()),
            (Texts{"Town Water", "1 Weir Lane", "Block B", "Room 3", "Millbrook", "NY", "12545", "USA", "555-0101"}));
}

TEST(Statement, Version2HasFieldsOfItsOwn) {
  const auto file = ReadResponse("banking/statement_v2_response");
  const auto& tx = Find<ZVBankStatementTx>(*file, ZVTAG_STMTTRN);
  // In version 2 the memo is held apart from the version 1 memo: GetMemo2 gives the text and
  // GetMemo gives an empty one.
  EXPECT_EQ(
      TextsOf(tx.GetServerTxId2(), tx.GetPayeeId2(), tx.GetMemo2(), tx.GetPayee2()->GetCkfrNickName(), tx.GetMemo()),
      (Texts{"S-9", "P-3", "Water & sewer <Q4>", "Water", ""}));
  EXPECT_EQ(Find<ZVBankAccount>(*file, ZVTAG_BANKACCTFROM).GetAccountType2(), ZVBANKACCTTYPE2_CMA);
}

TEST(Statement, ATransactionHasOnePayeeAndOneTargetAtMost) {
  // The content is added to the four fields that already make a transaction complete, so a false
  // result comes from the extra tags alone. NAME counts as a payee, and two payees or two target
  // accounts spoil the transaction, while both currency tags may stand together.
  const struct {
    std::uint16_t version;
    const char* content;
    bool complete;
  } cases[] = {
      {1, "", true},
      {1, "<NAME>a<PAYEE></PAYEE>", false},
      {2, "<NAME>a<PAYEE2></PAYEE2>", false},
      {1, "<BANKACCTTO></BANKACCTTO><CCACCTTO></CCACCTTO>", false},
      {1, "<CURRENCY></CURRENCY><ORIGCURRENCY></ORIGCURRENCY>", true},
  };
  for (const auto& test : cases) {
    ZVBankStatementTx tx(test.version);
    ParseInto(tx, std::string("<TRNTYPE>FEE<DTPOSTED>20240101<TRNAMT>1<FITID>1") + test.content);
    EXPECT_EQ(tx.AllRequiredPresent(), test.complete) << test.content;
    // Even the incomplete cases name no missing tag, because their fault is a surplus. An empty
    // list is therefore no proof of completeness.
    EXPECT_EQ(MissingTags(tx), Tags{});
  }
}

TEST(Statement, ATransactionIsWrittenWithAFourLetterZone) {
  ZVBankStatementTx tx(1);
  ParseInto(tx, "<TRNTYPE>FEE<TRNAMT>-0.00<FITID>1");
  ZVDateTime posted(2024, 1, 5, 9, 30);
  posted.SetTimeZone("AEST", 10);
  EXPECT_EQ(tx.SetDateTimePosted(posted), 1);
  const std::string written = Written(tx);
  // The date was set after the parse but still lands between type and amount. The amount -0.00
  // loses its decimals and keeps its sign.
  EXPECT_EQ(written, "<TRNTYPE>FEE<DTPOSTED>20240105093000.000[10:AEST]<TRNAMT>-0<FITID>1");

  // A reader takes back the first three letters, with a warning.
  ZVBankStatementTx again(1);
  EXPECT_EQ(ParseInto(again, written), ZVPS_WARNINGS);
  EXPECT_EQ(ZVString(again.GetDateTimePosted()).View(), "20240105093000.000[10:AES]");
  // The dates compare equal although one zone is named AEST and the other AES, and the zero amount
  // is still negative after the round trip.
  EXPECT_TRUE(again.GetDateTimePosted() == posted && again.GetTxAmount().IsNegative());
  ClearLog();
}

// Nothing is set on the new aggregate, so the result is the full list of tags it asks for in that
// version.
template <class Aggregate>
Tags RequiredIn(std::uint16_t version) {
  Aggregate aggregate(version);
  return MissingTags(aggregate);
}

// The order is part of what is checked: a bank response names CURDEF first, a card response names
// it last.
TEST(Statement, MissingTagsAreNamedInOrder) {
  EXPECT_EQ(RequiredIn<ZVBankStatementRq>(1), Tags{ZVTAG_BANKACCTFROM});
  EXPECT_EQ(RequiredIn<ZVBankStatementRs>(1), (Tags{ZVTAG_CURDEF, ZVTAG_BANKACCTFROM, ZVTAG_LEDGERBAL}));
  EXPECT_EQ(RequiredIn<ZVCCStatementRs>(1), (Tags{ZVTAG_CCACCTFROM, ZVTAG_LEDGERBAL, ZVTAG_CURDEF}));
  EXPECT_EQ(RequiredIn<ZVCurrency>(1), (Tags{ZVTAG_CURSYM, ZVTAG_CURRATE}));
  EXPECT_EQ(RequiredIn<ZVPayee>(2),
            (Tags{ZVTAG_NAME, ZVTAG_ADDR1, ZVTAG_CITY, ZVTAG_STATE, ZVTAG_POSTALCODE, ZVTAG_PHONE}));
  EXPECT_EQ(RequiredIn<ZVPayee2>(2), Tags{ZVTAG_NAME});
  EXPECT_EQ(RequiredIn<ZVPayee2>(1), Tags{});
}

TEST(Statement, OnlySomeFaultsEndTheParse) {
  ZVBankTransactionList list(1);
  ZVLedgerBalance balance(1);
  ZVBankStatementRs bank(1);
  ZVCCStatementRs card(1);
  // The same bad date ends the parse in a transaction list but is a mere warning in a balance.
  // Likewise LEDGERBAL given as a plain element with the value 5 stops a bank statement, while a
  // card statement goes on.
  EXPECT_EQ(ParseInto(list, "<DTSTART>soon"), ZVPS_NOTHANDLED);
  EXPECT_EQ(ParseInto(balance, "<DTASOF>soon"), ZVPS_WARNINGS);
  EXPECT_EQ(ParseInto(bank, "<LEDGERBAL>5"), ZVPS_NOTHANDLED);
  EXPECT_EQ(ParseInto(card, "<LEDGERBAL>5"), ZVPS_WARNINGS);
}

TEST(Statement, EveryHeldChildIsReached) {
  ZVBankStatementRs bank(1);
  ZVCCStatementRs card(1);
  ParseInto(bank, "<BANKACCTFROM></BANKACCTFROM><LEDGERBAL></LEDGERBAL>");
  ParseInto(card, "<CCACCTFROM></CCACCTFROM><LEDGERBAL></LEDGERBAL>");
  EXPECT_EQ(ChildTags(bank), (Tags{ZVTAG_BANKACCTFROM, ZVTAG_LEDGERBAL}));
  // A card statement also lists places for children it does not hold, as ZVTAG_NONE, where a bank
  // statement leaves them out. Code that walks the children has to expect both.
  EXPECT_EQ(ChildTags(card), (Tags{ZVTAG_CCACCTFROM, ZVTAG_NONE, ZVTAG_LEDGERBAL, ZVTAG_NONE}));
}

TEST(Statement, AnAccountOfTheOtherKindIsHeldButNeitherMarkedNorWritten) {
  ZVBankStatementRq request(1);
  auto* card = new ZVCCAccount(1);
  // A result of 0 does not mean that the account was turned away: the request keeps the pointer,
  // yet writes nothing for it and stays incomplete.
  EXPECT_EQ(request.SetAccountFrom(card), 0);
  EXPECT_EQ(request.GetAccountFrom(), card);
  EXPECT_EQ(card->GetType(), ZVTAG_CCACCTFROM);
  EXPECT_EQ(Written(request), "");
  EXPECT_FALSE(request.AllRequiredPresent());
}

}  // namespace
}  // namespace zvofx::test
