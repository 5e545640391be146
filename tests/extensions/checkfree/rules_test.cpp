/*
 * Checks how the CheckFree aggregates judge their own completeness, keep secrets out of the log
 * and travel inside transaction wrappers. The completeness tests put two questions side by side:
 * AllRequiredPresent gives the verdict, and MissingTags names what could still be added. The two
 * part ways when something is held in excess. Log records gather until they are taken, so a test
 * clears the log before the step whose records it compares.
 */
#include <gtest/gtest.h>
#include <support/log.h>
#include <support/wire.h>
#include <zvofx/extensions/checkfree/holders.h>
#include <zvofx/framework/message_set.h>

#include <string>

namespace zvofx::test {
namespace {

// Nothing in this file deletes the result; the order that takes it through SetAction owns it from
// then on.
ZVAction* NewAction(ZVTagID tag) {
  auto* action = new ZVAction(2);
  action->SetType(tag);
  return action;
}

TEST(CheckFreeOrder, IsOneConfirmationOrOneAction) {
  ZVCkfrPressVCOrderInfo order(2);
  EXPECT_FALSE(order.AllRequiredPresent());
  EXPECT_EQ(MissingTags(order), (Tags{ZVTAG_CKFR_PRESSVCCONF, ZVTAG_SVCADD, ZVTAG_SVCCHG}));

  order.SetAction(NewAction(ZVTAG_SVCDEL));
  EXPECT_TRUE(order.AllRequiredPresent());
  // Both alternatives are held now. That is one too many, so the verdict turns false, yet
  // MissingTags is empty because no further element could mend it.
  order.SetCkfrPressVCConf(new ZVCkfrPressVCConf(2));
  EXPECT_FALSE(order.AllRequiredPresent());
  EXPECT_EQ(MissingTags(order), Tags{});
  EXPECT_EQ(ChildTags(order), (Tags{ZVTAG_CKFR_PRESSVCCONF, ZVTAG_SVCDEL, ZVTAG_NONE, ZVTAG_NONE}));

  order.SetAction(nullptr);
  EXPECT_TRUE(order.AllRequiredPresent());
}

TEST(CheckFreeOrder, AHostMayReplaceTheActionButAFileMayNotBringTwo) {
  ZVCkfrPressVCOrderInfo order(2);
  order.SetAction(NewAction(ZVTAG_SVCADD));
  ClearLog();
  order.SetAction(NewAction(ZVTAG_SVCCHG));
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_EXTRAAGG, "", "", ZVTAG_SVCCHG, &order}}));
  EXPECT_TRUE(order.AllRequiredPresent());

  ZVCkfrPressVCOrderInfo parsed(2);
  // The second element replaces the first in the one slot, so SVCDEL alone is written. A parse
  // leaves the marks of both tags, though, and two marked actions fail the check.
  ParseInto(parsed, "<SVCADD></SVCADD><SVCDEL></SVCDEL>");
  EXPECT_EQ(Written(parsed), "<SVCDEL></SVCDEL>");
  EXPECT_FALSE(parsed.AllRequiredPresent());
}

TEST(CheckFreeAccount, TakesAtMostOneFormOfTheAddress) {
  ZVCkfrPresAcctFrom account(1);
  EXPECT_EQ(MissingTags(account), (Tags{ZVTAG_BILLPUB, ZVTAG_BILLERID}));
  account.SetBillPub("P");
  account.SetBillerId("B");
  EXPECT_TRUE(account.AllRequiredPresent());
  account.SetCkfrPresNameAddress(new ZVCkfrPresNameAddress(1));
  EXPECT_TRUE(account.AllRequiredPresent());
  account.SetPresNameAddress(new ZVPresNameAddress(1));
  EXPECT_FALSE(account.AllRequiredPresent());
  EXPECT_EQ(MissingTags(account), Tags{});

  // The factory has no creator for this class, which a copy must not need.
  ZVCkfrPresAcctFrom copy(account);
  EXPECT_EQ(copy.GetType(), ZVTAG_CKFR_PRESACCTFROM);
  EXPECT_EQ(Written(copy), Written(account));
}

TEST(CheckFreeSecrets, NeverEnterTheLog) {
  ClearLog();
  ZVCkfrPacSetRq request(2);
  EXPECT_EQ(request.SetCkfrPac("123456789"), 1);
  ZVCkfrSubscriberInfo info(2);
  // The answer is 1 although a warning is logged. The record carries a fixed phrase in the place
  // where other records carry the offending value.
  EXPECT_EQ(info.SetUserPass(std::string(172, 'p').c_str()), 1);
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_TOOLONG, "Password too long", "", ZVTAG_CKFR_PAC},
                                {ZVPW_TOOLONG, "Password too long", "", ZVTAG_USERPASS}}));
}

TEST(CheckFreeTransactions, RequestsOutsideEveryMessageSetTravelInTheirWrapper) {
  const struct {
    ZVTagID wrapper;
    std::string body;
  } cases[] = {
      {ZVTAG_CKFR_CERTTRNRQ, "<CKFR.CERTRQ><CKFR.CERTIFICATE>abc</CKFR.CERTRQ>"},
      {ZVTAG_CKFR_CERTINQTRNRQ, "<CKFR.CERTINQRQ><CKFR.ENTITYID>E-9<CKFR.ENTITYTYPE>CKFR</CKFR.CERTINQRQ>"},
      {ZVTAG_CKFR_AUTHNOTIFYTRNRQ,
       "<CKFR.AUTHNOTIFYRQ><CKFR.AUTHTYPE>INTEGRITY<CKFR.AUTHERRCODE>SUCCESS<CKFR.DTEVENT>20240229<CKFR.IMAGEURL>seal</"
       "CKFR.AUTHNOTIFYRQ>"},
  };
  for (const auto& [tag, body] : cases) {
    ZVTransRq wrapper(1);
    wrapper.SetType(tag);
    ASSERT_EQ(ParseInto(wrapper, "<TRNUID>1" + body), ZVPS_OK) << body;
    EXPECT_TRUE(wrapper.GetActualTrans()->AllRequiredPresent()) << body;
    EXPECT_EQ(Written(wrapper), "<TRNUID>1" + body);
  }
}

TEST(CheckFreeTransactions, SignUpOfVersion1SkipsThem) {
  ZVMessageSetRq set(1);
  set.SetType(ZVTAG_SIGNUPMSGSRQV1);
  ClearLog();
  ParseInto(set, "<CKFR.PACTRNRQ><TRNUID>1<CKFR.PACSETRQ><CKFR.PAC>4815</CKFR.PACSETRQ></CKFR.PACTRNRQ>");
  EXPECT_EQ(set.GetNumTrans(), 0);
  const Records log = TakeLog();
  // With an empty log the loop below would pass without having looked at a single record.
  EXPECT_FALSE(log.empty());
  for (const Record& record : log) EXPECT_EQ((record.text + record.context).find("4815"), std::string::npos);
}

}  // namespace
}  // namespace zvofx::test
