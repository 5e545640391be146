/*
 * Reads sample requests and responses and checks that each sign-on getter returns its own element,
 * then tests which elements a request, a response and a status need or accept. The sample tests
 * look up an aggregate by tag in a parsed file. The others build objects directly and compare
 * completeness, missing tags and warnings.
 */
#include <zvofx/msgsets/signon/sign_on.h>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log.h>

namespace zvofx::test {
namespace {

TEST(SignOn, EachCredentialOfARequestHasItsOwnGetter) {
  // The requests found below are references into this file, so it has to stay alive until the last
  // check.
  const auto file = ReadRequest("signon/sign_on_v2_request");
  const auto& request = Find<ZVSignOnRq>(*file, ZVTAG_SONRQ);
  EXPECT_EQ(request.GetUserId(), "ada");
  EXPECT_EQ(request.GetCkfrExtUserId(), "ada-outside");
  EXPECT_EQ(request.GetUserPass(), "old-secret");
  EXPECT_EQ(request.GetOneTimePass(), "once-77");
  EXPECT_EQ(request.GetUserKey(), "key-1");
  EXPECT_EQ(request.GetCkfrAuthRec(), "record-1");
  EXPECT_EQ(request.GetSessCookie(), "session-1");
  EXPECT_EQ(request.GetCkfrCertificate(), "certificate-1");
  EXPECT_EQ(Find<ZVPinChangeRq>(*file, ZVTAG_PINCHRQ).GetNewUserPass(), "new-secret");
}

TEST(SignOn, EachDateAndTextOfAResponseHasItsOwnGetter) {
  const auto file = ReadResponse("signon/sign_on_v1_response");
  const auto& response = Find<ZVSignOnRs>(*file, ZVTAG_SONRS);
  // Each date has a different year, so two swapped dates would show without comparing them in
  // full.
  EXPECT_EQ(response.GetDtProfUp().GetYear(), 2022);
  EXPECT_EQ(response.GetDtAcctUp().GetYear(), 2023);
  EXPECT_EQ(response.GetDtServer().GetYear(), 2024);
  EXPECT_EQ(response.GetTsKeyExpire().GetYear(), 2025);
  EXPECT_EQ(response.GetUserKey(), "key-2");
  EXPECT_EQ(response.GetSessCookie(), "session-2");
  EXPECT_EQ(response.GetVelkMktCookie(), "market-1");
  EXPECT_EQ(response.GetVelkUserId(), "vendor-user");
  EXPECT_EQ(response.GetFI()->GetFId(), "4321");
  EXPECT_EQ(Find<ZVChallengeRs>(*file, ZVTAG_CHALLENGERS).GetNonce(), "0123456789ABCDEF");
}

TEST(SignOn, ARequestNeedsCredentialsThatItsVersionKnows) {
  // A user needs a password, and a one-time password does not replace it. A user key is enough
  // alone. The two CKFR forms count only from version 2.
  const struct {
    std::string credentials;
    bool inVersion1, inVersion2;
  } cases[] = {
      {"", false, false},
      {"<USERID>a", false, false},
      {"<USERPASS>p", false, false},
      {"<USERID>a<ONETIMEPASS>p", false, false},
      {"<USERID>a<USERPASS>p", true, true},
      {"<USERKEY>k", true, true},
      {"<CKFR.EXTUSERID>a<USERPASS>p", false, true},
      {"<CKFR.AUTHREC>r", false, true},
  };
  for (const auto& [credentials, inVersion1, inVersion2] : cases) {
    ZVSignOnRq first(1), second(2), bare(2);
    const std::string content = "<DTCLIENT>20240301" + credentials + "<LANGUAGE>ENG<APPID>DEMO<APPVER>1</APPVER>";
    ParseInto(first, content);
    ParseInto(second, content);
    // The date, language and application are left out here, so even good credentials must not make
    // the request complete.
    ParseInto(bare, credentials + "<APPVER>1</APPVER>");
    EXPECT_EQ(first.AllRequiredPresent(), inVersion1) << credentials;
    EXPECT_EQ(second.AllRequiredPresent(), inVersion2) << credentials;
    EXPECT_FALSE(bare.AllRequiredPresent()) << credentials;
  }
}

TEST(SignOn, TheInitialLanguageOfAResponseDoesNotCountAsSet) {
  ZVSignOnRs response(1);
  // The getter returns a value before anything was set, but it is neither written nor taken off
  // the missing tags.
  EXPECT_EQ(response.GetLanguage().GetString(), "USD");
  EXPECT_EQ(Written(response), "");
  EXPECT_EQ(MissingTags(response), (Tags{ZVTAG_STATUS, ZVTAG_DTSERVER, ZVTAG_LANGUAGE}));
}

TEST(SignOn, AStatusCodeHasAtMostSixCharacters) {
  ZVStatus status(1);
  ClearLog();
  // The minus sign counts as a character: -99999 has six and fits, -100000 has seven and is
  // refused. A refused code leaves the last accepted one in place.
  EXPECT_EQ(status.SetCode("-99999"), 1);
  EXPECT_EQ(status.SetCode("999999"), 1);
  EXPECT_EQ(status.SetCode("-100000"), 0);
  EXPECT_EQ(status.SetCode("1000000"), 0);
  EXPECT_EQ(TakeWarnings(), (Warnings{ZVPW_TOOLONG, ZVPW_TOOLONG}));
  EXPECT_EQ(status.GetCode(), 999999);
}

}  // namespace
}  // namespace zvofx::test
