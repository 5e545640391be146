/*
 * Makes accounts from tags and from parsed text, then checks what comes back through getters,
 * required-tag checks, copying and writing. Text goes in through ParseInto and out through
 * Written, so a test can compare what an account writes with what it read. The tests share no
 * state; each builds its own accounts.
 */
#include <gtest/gtest.h>
#include <support/log.h>
#include <support/wire.h>
#include <zvofx/msgsets/signon/account.h>

#include <memory>

namespace zvofx::test {
namespace {

// Takes ownership of the account, which is deleted only after the result is worked out. A null
// account fails the cast and stops before GetType, so a refused tag gives false.
template <class Expected>
bool Is(ZVAccount* made, ZVTagID tag) {
  const std::unique_ptr<ZVAccount> account(made);
  return dynamic_cast<Expected*>(made) && made->GetType() == tag;
}

TEST(Account, IsMadeForItsTagAndDirection) {
  EXPECT_TRUE(Is<ZVPresAcct>(ZVAccount::NewAcctTo(ZVTAG_PRESACCTTO), ZVTAG_PRESACCTTO));
  EXPECT_TRUE(Is<ZVInvAcctFrom>(ZVAccount::NewAcct(ZVTAG_INVACCTTO), ZVTAG_INVACCTTO));
  EXPECT_TRUE(Is<ZVBankAccount>(ZVAccount::NewAcctFrom(ZVTAG_BANKACCTFROM), ZVTAG_BANKACCTFROM));
  EXPECT_TRUE(Is<ZVCCAccount>(ZVBankOrCCAccount::NewAcct(ZVTAG_CCACCTTO), ZVTAG_CCACCTTO));
  EXPECT_EQ(ZVAccount::NewAcctFrom(ZVTAG_BANKACCTTO), nullptr);
  EXPECT_EQ(ZVBankOrCCAccount::NewAcct(ZVTAG_INVACCTFROM), nullptr);
}

TEST(Account, IsAtEitherABankOrABroker) {
  // Completeness and missing tags are separate answers. With a broker alone the account is
  // complete although BANKID is still named; with both bank and broker nothing is missing, yet it
  // is incomplete.
  const struct {
    std::uint16_t version;
    const char* content;
    bool complete;
    Tags missing;
  } cases[] = {
      {1, "<BANKID>1<ACCTID>2<ACCTTYPE>CREDIT", true, {}},
      {1, "<BROKERID>b<ACCTID>2<ACCTTYPE>CREDIT", true, {ZVTAG_BANKID}},
      {1, "<BANKID>1<BROKERID>b<ACCTID>2<ACCTTYPE>CREDIT", false, {}},
      {1, "<ACCTKEY>k", false, {ZVTAG_ACCTID, ZVTAG_ACCTTYPE, ZVTAG_BANKID}},
      {2, "<BANKID>1<ACCTID>2<ACCTTYPE>CREDIT", false, {ZVTAG_ACCTTYPE2}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.content);
    ZVBankAccount account(test.version);
    ParseInto(account, test.content);
    EXPECT_EQ(account.AllRequiredPresent(), test.complete);
    EXPECT_EQ(MissingTags(account), test.missing);
  }
}

TEST(Account, ABrokerageAccountKeepsItsFlagsApart) {
  const std::string content = "<BROKERID>b<ACCTID>1<VELK.CANWRITECHECKS>Y<VELK.SINGLEMF>N";
  ZVInvAcctFrom account(1);
  ASSERT_EQ(ParseInto(account, content), ZVPS_OK);
  EXPECT_TRUE(account.GetVelkCanWriteChecks() && !account.GetVelkSingleMF() && !account.GetVelkNoInvBankTrans());
  account.SetVelkNoInvBankTrans(1);
  // The N is written back too, so a flag set to no differs from one that was not given, though
  // both read as zero.
  EXPECT_EQ(Written(account), content + "<VELK.NOINVBANKTRANS>Y");
}

TEST(Account, ABillersAccountIsCopiedWhole) {
  const std::string content =
      "<BILLPUB>a<BILLERID>b<BILLERNAME>c<ACCTID>d<PRESNAMEADDRESS><NAMEACCTHELD>e<BUSNAMEACCTHELD>f<ADDR1>g<ADDR2>h"
      "<ADDR3>i<CITY>j<STATE>k<POSTALCODE>l<COUNTRY>m<DAYPHONE>n<EVEPHONE>o</PRESNAMEADDRESS><USERID>p<SPNAME>q"
      "<PAYEEID2>r<PAYEELSTID2>s";
  ZVPresAcct source(1);
  ASSERT_EQ(ParseInto(source, content), ZVPS_OK);
  // Starting from another class shows that the copy has to replace the object behind the pointer,
  // not just fill its fields.
  ZVAccount* copy = new ZVCCAccount(1);
  ASSERT_EQ(ZVAccount::DeepCopyTo(&source, &copy), 1);
  EXPECT_EQ(Written(*copy), content);
  // A null source counts as success and leaves the target pointer null.
  EXPECT_EQ(ZVAccount::DeepCopyTo(nullptr, &copy), 1);
  EXPECT_EQ(copy, nullptr);
}

TEST(Account, ABillersAccountHasOneLongNumber) {
  // Thirty-two characters fit without a warning; the thirty-third, added below, draws one.
  const std::string number(32, '7');
  ZVPresAcct account(1);
  account.SetAcctId("1");
  account.SetAcctId("");
  static_cast<ZVAccount&>(account).SetAccountID(number.c_str());
  EXPECT_EQ(account.GetAcctId().View(), number);
  EXPECT_EQ(Written(account), "<ACCTID>" + number);
  EXPECT_EQ(TakeWarnings(), Warnings{});
  account.SetAcctId((number + "7").c_str());
  EXPECT_EQ(TakeWarnings(), Warnings{ZVPW_TOOLONG});
}

}  // namespace
}  // namespace zvofx::test
