/*
 * Checks sign-up requests and responses: actions with their accounts, enrollment, and the account
 * information that lists services. An action's kind decides which accounts it needs, accepts and
 * writes, so most tests set the kind first and then add accounts by parsing or through setters.
 * The results are read from completeness, missing tags, child tags, the log and the written form.
 * The tests also follow who holds an account that is refused or replaced.
 */
#include <gtest/gtest.h>
#include <support/log.h>
#include <support/wire.h>
#include <zvofx/msgsets/signon/account_info.h>
#include <zvofx/msgsets/signon/account_service.h>
#include <zvofx/msgsets/signon/enrollment.h>

#include <tuple>

namespace zvofx::test {
namespace {

ZVAction ActionOf(ZVTagID kind) {
  ZVAction action(1);
  action.SetType(kind);
  return action;
}

TEST(Action, NeedsTheAccountsOfItsKind) {
  const std::string to = "<CCACCTTO></CCACCTTO>";
  const std::string from = "<CCACCTFROM></CCACCTFROM>";
  // Adding needs one account to go to, changing needs both directions, and deleting needs one
  // account to take from. A second account in the same direction makes an addition incomplete.
  const struct {
    ZVTagID kind;
    std::string content;
    ZVFlag complete;
  } cases[] = {
      {ZVTAG_SVCADD, "", 0},   {ZVTAG_SVCADD, to, 1},   {ZVTAG_SVCADD, to + "<INVACCTTO></INVACCTTO>", 0},
      {ZVTAG_SVCCHG, from, 0}, {ZVTAG_SVCCHG, to, 0},   {ZVTAG_SVCCHG, to + from, 1},
      {ZVTAG_SVCDEL, "", 0},   {ZVTAG_SVCDEL, from, 1},
  };
  for (const auto& [kind, content, complete] : cases) {
    ZVAction action = ActionOf(kind);
    ParseInto(action, content);
    EXPECT_EQ(action.AllRequiredPresent(), complete) << kind << content;
  }
  // Without a kind an action is incomplete.
  EXPECT_FALSE(ZVAction(1).AllRequiredPresent());
}

TEST(Action, NamesEveryAbsentAccountTag) {
  ZVAction action = ActionOf(ZVTAG_SVCCHG);
  action.SetAccountFrom(ZVAccount::NewAcct(ZVTAG_CCACCTFROM));
  // Only the tag of the account that is held drops out. The other three in its direction are still
  // named, although one account per direction is enough.
  EXPECT_EQ(MissingTags(action), (Tags{ZVTAG_BANKACCTTO, ZVTAG_CCACCTTO, ZVTAG_INVACCTTO, ZVTAG_PRESACCTTO,
                                       ZVTAG_BANKACCTFROM, ZVTAG_INVACCTFROM, ZVTAG_PRESACCTFROM}));
  // The same action now names no account to go to, because the list follows the current kind.
  action.SetType(ZVTAG_SVCDEL);
  EXPECT_EQ(MissingTags(action), (Tags{ZVTAG_BANKACCTFROM, ZVTAG_INVACCTFROM, ZVTAG_PRESACCTFROM}));
}

TEST(Action, NeitherTakesNorWritesAnAccountThatItsKindLacks) {
  // It is passed over as a tag that the action does not list, logged with an empty context, and the parse goes on.
  const std::tuple<ZVTagID, const char*, ZVTagID, Tags> cases[] = {
      {ZVTAG_SVCDEL, "<CCACCTTO></CCACCTTO><CCACCTFROM></CCACCTFROM>", ZVTAG_CCACCTTO, {ZVTAG_NONE, ZVTAG_CCACCTFROM}},
      {ZVTAG_SVCADD,
       "<BANKACCTFROM><BANKID>1</BANKACCTFROM><CCACCTTO></CCACCTTO>",
       ZVTAG_BANKACCTFROM,
       {ZVTAG_CCACCTTO, ZVTAG_NONE}},
  };
  for (const auto& [kind, content, passedOver, children] : cases) {
    ZVAction read = ActionOf(kind);
    EXPECT_EQ(ParseInto(read, content), ZVPS_WARNINGS) << content;
    EXPECT_EQ(TakeLog(), (Records{{ZVPW_INVALIDAGG, "", "", passedOver, &read}})) << content;
    // The children are two places, the account to go to first and the account to take from second.
    // ZVTAG_NONE marks an empty place.
    EXPECT_EQ(ChildTags(read), children) << content;
  }

  ZVAction action = ActionOf(ZVTAG_SVCDEL);
  ASSERT_EQ(ParseInto(action, "<CCACCTFROM></CCACCTFROM>"), ZVPS_OK);
  // This account lives on the stack, so the action must not keep it: a refusal leaves ownership
  // with the caller.
  ZVCCAccount mine;
  EXPECT_EQ(action.SetAccountTo(&mine), 0);
  EXPECT_EQ(ChildTags(action), (Tags{ZVTAG_NONE, ZVTAG_CCACCTFROM}));

  // The kind changes while the card account from the deletion is still held. It no longer belongs
  // to the kind, so the written form below leaves it out.
  action.SetType(ZVTAG_SVCADD);
  EXPECT_EQ(action.SetAccountFrom(&mine), 0);
  EXPECT_EQ(action.SetAccountTo(ZVAccount::NewAcct(ZVTAG_BANKACCTTO)), 1);
  // The second account replaces the first, which is why only the investment account is written.
  EXPECT_EQ(action.SetAccountTo(ZVAccount::NewAcct(ZVTAG_INVACCTTO)), 1);
  EXPECT_EQ(TakeLog(), Records{});
  EXPECT_EQ(Written(action), "<INVACCTTO></INVACCTTO>");
}

TEST(Action, KeepsNoMarkOfAReplacedAccountThatHadTheWrongDirection) {
  ZVAction action = ActionOf(ZVTAG_SVCCHG);
  // Both accounts are set on the same side, so the change still lacks an account to take from. A
  // mark left by the first one would wrongly make it complete.
  action.SetAccountTo(new ZVBankAccount(1));
  action.SetAccountTo(ZVAccount::NewAcct(ZVTAG_BANKACCTTO));
  EXPECT_FALSE(action.AllRequiredPresent());

  // Here the other side really holds an account. Replacing its wrongly directed neighbour must not
  // remove the mark that this account needs.
  action.SetAccountFrom(new ZVBankAccount(1));
  action.SetAccountTo(new ZVBankAccount(1));
  action.SetAccountTo(ZVAccount::NewAcct(ZVTAG_BANKACCTTO));
  EXPECT_TRUE(action.AllRequiredPresent());
}

TEST(AccountService, NeedsExactlyOneAction) {
  ZVAccountServiceRq request(1);
  request.SetService(ZVSERVICE_BPSVC);
  EXPECT_FALSE(request.AllRequiredPresent());
  // With no action at all only SVCCHG is named, although any one of the three kinds would do.
  EXPECT_EQ(MissingTags(request), Tags{ZVTAG_SVCCHG});
  request.SetAction(new ZVAction(ActionOf(ZVTAG_SVCADD)));
  EXPECT_TRUE(request.AllRequiredPresent());
  // A second action of another kind takes completeness away again.
  ParseInto(request, "<SVCDEL></SVCDEL>");
  EXPECT_FALSE(request.AllRequiredPresent());
}

TEST(Enrollment, RequiresAllButTheAccountTwoAddressLinesAndTheUser) {
  ZVEnrollRq request(1);
  EXPECT_EQ(MissingTags(request), (Tags{ZVTAG_FIRSTNAME, ZVTAG_MIDDLENAME, ZVTAG_LASTNAME, ZVTAG_ADDR1, ZVTAG_CITY,
                                        ZVTAG_STATE, ZVTAG_POSTALCODE, ZVTAG_COUNTRY, ZVTAG_DAYPHONE, ZVTAG_EVEPHONE,
                                        ZVTAG_EMAIL, ZVTAG_TAXID, ZVTAG_SECURITYNAME, ZVTAG_DATEBIRTH}));
}

// Builds a fresh Info, gives it an account made for the tag and returns its child tags. The cast
// is unchecked, so the tag has to be one for which NewAcct makes the class Account.
template <class Info, class Account>
Tags TagsAfterSetting(ZVFlag (Info::*set)(Account*), ZVTagID tag) {
  Info info(1);
  EXPECT_EQ((info.*set)(static_cast<Account*>(ZVAccount::NewAcct(tag))), 1);
  return ChildTags(info);
}

TEST(AccountInfo, GivesItsAccountTheFromTag) {
  EXPECT_EQ(TagsAfterSetting(&ZVBankAccountInfo::SetBankAccountFrom, ZVTAG_BANKACCTTO), Tags{ZVTAG_BANKACCTFROM});
  EXPECT_EQ(TagsAfterSetting(&ZVBillPayAccountInfo::SetBankAccountFrom, ZVTAG_BANKACCTTO), Tags{ZVTAG_BANKACCTFROM});
  EXPECT_EQ(TagsAfterSetting(&ZVCCAccountInfo::SetCCAccountFrom, ZVTAG_CCACCTTO), Tags{ZVTAG_CCACCTFROM});
  EXPECT_EQ(TagsAfterSetting(&ZVInvAcctInfo::SetInvAcctFrom, ZVTAG_INVACCTTO), Tags{ZVTAG_INVACCTFROM});
  EXPECT_EQ(TagsAfterSetting(&ZVPresAcctInfo::SetPresAcctFrom, ZVTAG_PRESACCTTO), Tags{ZVTAG_PRESACCTFROM});
}

TEST(AccountInfo, WritesItsServicesInTheOrderOfTheList) {
  ZVAccountInfo info(1);
  EXPECT_EQ(ZVAccountInfo::NewAcctInfoBase(ZVTAG_DESC), nullptr);
  EXPECT_EQ(info.AppendAccountInfoBase(ZVAccountInfo::NewAcctInfoBase(ZVTAG_INVACCTINFO)), 1);
  // Index 2 leaves index 1 empty. Unlike the service list of a request, this list accepts the gap
  // and skips it when writing.
  EXPECT_EQ(info.SetAccountInfoBase(2, ZVAccountInfo::NewAcctInfoBase(ZVTAG_CCACCTINFO)), 1);
  // The phone is set last but written first, so only the services follow the order in which they
  // were added.
  info.SetPhone("555");
  EXPECT_EQ(Written(info), "<PHONE>555<INVACCTINFO></INVACCTINFO><CCACCTINFO></CCACCTINFO>");
}

TEST(AccountInfo, RequestRefusesAGapInItsServices) {
  ZVAccountInfoRq request(2);
  // The list is empty, so index 1 would leave a gap and is refused. The next line confirms that
  // index 0 holds no service yet.
  EXPECT_EQ(request.SetService2(1, ZVSERVICE2_BPSVC), 0);
  EXPECT_EQ(request.GetService2(0), 4);
  // The word is accepted in lower case and written in capitals.
  EXPECT_EQ(request.SetService2(0, "invsvc"), 1);
  EXPECT_EQ(Written(request), "<SVC2>INVSVC");
}

TEST(AccountInfo, ResponseWritesAnAccountThatItCouldNotMark) {
  // A response of version 0 marks nothing, but it writes the account that it holds.
  ZVAccountInfoRs response;
  EXPECT_EQ(response.AppendAccountInfo(new ZVAccountInfo(1)), 0);
  EXPECT_EQ(response.GetNumAccountInfo(), 1);
  EXPECT_EQ(Written(response), "<ACCTINFO></ACCTINFO>");
}

TEST(AccountInfo, ResponseKeepsTheBillingFlagOffTheWire) {
  ZVAccountInfoRs response(2);
  // The setter returns 0 but still stores the value, as the getter shows.
  EXPECT_EQ(response.SetCkfrBillingAcct("Y"), 0);
  EXPECT_EQ(response.GetCkfrBillingAcct(), 1);
  EXPECT_EQ(Written(response), "");
}

}  // namespace
}  // namespace zvofx::test
