/*
 * Checks how mail aggregates are read, judged and written: some values come from a parsed response
 * fixture, the rest from objects filled through their setters. Written shows what would be sent,
 * while TakeLog and TakeWarnings show what the setters or the parser complained about. The tests
 * of the body turn on the tie between its length limit, 2000 or 10000, and the HTML flag.
 */
#include <zvofx/msgsets/banking/mail.h>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/joined.h>
#include <support/log.h>

namespace zvofx::test {
namespace {

TEST(Mail, GettersGiveWhatWasRead) {
  const auto file = ReadResponse("banking/mail_v1_response");
  const auto& check = Find<ZVCheckMailRs>(*file, ZVTAG_CHKMAILRS);
  EXPECT_EQ(Joined(check.GetCheckNumber(), check.GetTransactionAmount(), check.GetDateTimeUser(), check.GetFee()),
            "1044|120.45|20240226|25");
  const auto& deposit = Find<ZVDepositMailRs>(*file, ZVTAG_DEPMAILRS);
  EXPECT_EQ(Joined(deposit.GetTransactionAmount(), deposit.GetFee()), "310.5|7.5");

  const ZVMail& mail = *Find<ZVMailRs>(*file, ZVTAG_MAILRS).GetMail();
  EXPECT_EQ(Joined(mail.GetUserId(), mail.GetFrom(), mail.GetTo(), mail.GetSubject(), mail.GetMessageBody()),
            "ada|Support|Ada|Opening hours|<p>Good morning</p>");
  EXPECT_FALSE(mail.GetIncludeImages());
  EXPECT_TRUE(mail.GetUseHTML());
}

TEST(Mail, BodyHasOneEndTagInEitherForm) {
  ZVMail mail(1);
  mail.SetIncludeImages("N");
  EXPECT_EQ(Written(mail), "<INCIMAGES>N");
  mail.SetMessageBody("Hi");
  // The body comes first although it was set last: the output has a fixed order, whatever the
  // order of the calls.
  EXPECT_EQ(Written(mail), "<MSGBODY>Hi</MSGBODY><INCIMAGES>N");
  EXPECT_EQ(Written(mail, Form::kXml), "<MSGBODY>Hi</MSGBODY><INCIMAGES>N</INCIMAGES>");
}

TEST(Mail, BodyIsJudgedWhenTheFlagIsSet) {
  // Plain text over 2000 is logged yet still written up to 2160; at 2161 it stays marked and the
  // whole write fails. With HTML the limit is 10000, and a body of 10001 is not marked, so the
  // write succeeds without it.
  const struct {
    std::size_t length;
    ZVFlag html;
    bool marked, logged, writable;
  } cases[] = {{2000, 0, true, false, true}, {2001, 0, true, true, true},   {2160, 0, true, true, true},
               {2161, 0, true, true, false}, {10000, 1, true, false, true}, {10001, 1, false, true, true}};
  for (const auto& [length, html, marked, logged, writable] : cases) {
    SCOPED_TRACE(length);
    const std::string body(length, 'x');
    ZVMail mail(1);
    EXPECT_EQ(mail.SetMessageBody(body.c_str()), marked);
    EXPECT_EQ(mail.SetUseHTML(html), 1);
    EXPECT_EQ(TakeLog(), (logged ? Records{{ZVPW_TOOLONG, body, "", ZVTAG_MSGBODY, &mail}} : Records{}));
    const std::string written = Written(mail);
    EXPECT_EQ(written.starts_with("failed"), !writable);
    EXPECT_EQ(written.find(body) != std::string::npos, marked && writable);
  }
}

TEST(Mail, LimitFollowsTheFlagInAnyOrder) {
  ZVMail mail(1);
  EXPECT_EQ(mail.SetUseHTML(1), 0);
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_BADFORMAT, "", "", ZVTAG_MSGBODY, &mail}}));
  EXPECT_FALSE(mail.ValidateTag(ZVTAG_USEHTML));

  mail.SetMessageBody("<p>Hi</p>");
  EXPECT_EQ(mail.GetMessageBody().SpecLength(), 10000);
  // A flag that cannot be read is refused and leaves the limit as it was, here 10000.
  EXPECT_EQ(mail.SetUseHTML("maybe"), 0);
  EXPECT_EQ(TakeWarnings(), (Warnings{ZVPW_BADFORMAT, ZVPW_BADFORMAT}));
  EXPECT_EQ(ZVMail(mail).GetMessageBody().SpecLength(), 10000);

  mail.SetUseHTML(0);
  EXPECT_EQ(mail.GetMessageBody().SpecLength(), 2000);
  // The flag outranks the argument's type: with HTML off, even a ZVString10000 ends up under the
  // limit of 2000.
  mail.SetMessageBody(ZVString10000("Hi"));
  EXPECT_EQ(mail.GetMessageBody().SpecLength(), 2000);
}

TEST(Mail, BodyTakesOnlyItsTwoLimits) {
  ZVEMailMsgBody body;
  EXPECT_FALSE(body.IsValid());
  body = ZVString10000("a");
  EXPECT_EQ(body.SpecLength(), 10000);
  body = ZVString32("b");
  EXPECT_EQ(body.SpecLength(), 2000);
  body = "";
  EXPECT_EQ(body.SpecLength(), 2000);
}

TEST(BankMail, NeedsExactlyOneAccount) {
  ZVBankMailRq request(1);
  EXPECT_EQ(MissingTags(request), (Tags{ZVTAG_MAIL, ZVTAG_BANKACCTFROM, ZVTAG_CCACCTFROM}));
  request.SetMail(new ZVMail);
  EXPECT_FALSE(request.AllRequiredPresent());
  request.SetBankAccountFrom(new ZVCCAccount);
  EXPECT_TRUE(request.AllRequiredPresent());

  // The parsed bank account takes the place of the card account set above, with a warning. The
  // request then holds one account but no longer counts as complete, so ChildTags alone does not
  // tell whether it is.
  ParseInto(request, "<BANKACCTFROM><ACCTID>1</BANKACCTFROM>");
  EXPECT_EQ(TakeWarnings(), Warnings{ZVPW_EXTRAAGG});
  EXPECT_EQ(ChildTags(request), (Tags{ZVTAG_BANKACCTFROM, ZVTAG_MAIL}));
  EXPECT_FALSE(request.AllRequiredPresent());
}

}  // namespace
}  // namespace zvofx::test
