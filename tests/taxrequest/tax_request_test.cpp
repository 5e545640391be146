/*
 * Tests the requests that TaxOFX builds, by comparing whole files and by making the calls fail. A
 * Call holds the arguments and picks the operation by kind: Get hands buffer and tree to the
 * caller, while Make lets the TaxOFX object keep them. Successful output is read back, stripped of
 * values that change from run to run and compared with Expected. Failing calls go through
 * Complaint, which also counts live allocations. Tests that need other classes install a factory
 * for the length of a scope.
 */
#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/fixtures.h>
#include <support/log.h>
#include <support/scoped_factory.h>
#include <support/text_buffer.h>
#include <zvofx/framework/file.h>
#include <zvofx/msgsets/signon/sign_on.h>
#include <zvofx/taxrequest/tax_ofx.h>

#include <ctime>

namespace zvofx::test {
namespace {

// The values index the table in Expected, so the order here and there has to agree.
enum Kind { k1099, kW2, k1098, kUsageLog };
constexpr Kind kKinds[] = {k1099, kW2, k1098, kUsageLog};

/// The arguments of all eight operations.
struct Call {
  // The defaults make a valid request of every kind, so a test names just the arguments it
  // changes. Designated initializers have to follow the order of these fields.
  Kind kind = k1099;
  const char* user = "ada";
  const char* password = "made-up";
  const char* appId = "DEMO";
  std::uint16_t appVersion = 100;
  const char* person = "000-12-3456";
  const char* account = "1001-77 of the Marsh family";
  const char* org = "Harbour";
  const char* id = "T-1";
  const char* messageSet = "TAXW2MSGSRSV1";
  ZVFlag xml = 0;

  // With a null `request` the caller gets the text alone; otherwise a success also hands over the
  // tree, which the caller must delete.
  ZvTxErrCode Get(ZVBuffer* out, ZVFileRq** request = nullptr) const {
    const TaxOFX tax;
    switch (kind) {
      case k1099:
        return tax.Get1099OFXRQBuffer(out, request, user, password, "2024", appId, appVersion, person, account, org,
                                      "41", id, xml);
      case kW2:
        return tax.GetW2OFXRQBuffer(out, request, user, password, "2024", appId, appVersion, person, account, org, "41",
                                    id, xml);
      case k1098:
        return tax.Get1098OFXRQBuffer(out, request, user, password, "2024", appId, appVersion, person, org, "41", id,
                                      xml);
      default:
        // INT32_MIN has the longest text of any 32-bit number, and Expected shows it whole as
        // -2147483648. The person, account, org and id of the Call play no part here.
        return tax.GetUsageLogRQBuffer(out, request, user, password, appId, appVersion, "U-1", "https://tax.example/",
                                       messageSet, INT32_MIN, "Keel", "unused", xml);
    }
  }

  // Takes the TaxOFX from the caller, because the result can outlive the call inside it: with a
  // null `out` the text is read from tax.GetBuffer().
  ZvTxErrCode Make(TaxOFX& tax, ZVBuffer* out = nullptr) const {
    switch (kind) {
      case k1099:
        return tax.Make1099OFXRequestBuffer(out, user, password, "2024", appId, appVersion, person, account, org, "41",
                                            id, xml);
      case kW2:
        return tax.MakeW2OFXRequestBuffer(out, user, password, "2024", appId, appVersion, person, account, org, "41",
                                          id, xml);
      case k1098:
        return tax.Make1098OFXRequestBuffer(out, user, password, "2024", appId, appVersion, person, org, "41", id, xml);
      default:
        return tax.MakeUsageLogRequestBuffer(out, user, password, appId, appVersion, "U-1", "https://tax.example/",
                                             messageSet, INT32_MIN, "Keel", "unused", xml);
    }
  }
};

/// What a file holds, read back and in SGML form, with "*" for the dates and for a generated identifier.
std::string Content(const ZVBuffer& buffer) {
  ZVFileRq file;
  ParseCleanly(buffer.View(), file);
  std::string text = Written(*file.GetRequest(0));
  for (const std::string tag : {"<DTCLIENT>", "<DTSTART>", "<DTEND>", "<TRNUID>"}) {
    if (text.find(tag) == text.npos) continue;
    // In SGML form a value has no end tag, so it runs up to the next "<".
    const std::size_t start = text.find(tag) + tag.size();
    const std::size_t length = text.find('<', start) - start;
    // A generated identifier has 36 characters, the length of a UUID in text, and is masked. One
    // that the test passed, such as "T-1" with 3, stays visible and is compared.
    if (tag != "<TRNUID>" || length == 36) text.replace(start, length, "*");
  }
  return text;
}

std::string Content(const Call& call) {
  ZVBuffer buffer;
  EXPECT_EQ(call.Get(&buffer), ZVTX_SUCCESS);
  return Content(buffer);
}

std::string Expected(Kind kind) {
  // One entry for each Kind, in the order of the enum.
  const char* const sets[] = {
      "<TAX1099MSGSRQV1><TAX1099TRNRQ><TRNUID>T-1<TAX1099RQ><ACCTNUM>1001-77 of the Marsh family<RECID>000-12-3456"
      "<TAXYEAR>2024</TAX1099RQ></TAX1099TRNRQ></TAX1099MSGSRQV1>",
      "<TAXW2MSGSRQV1><TAXW2TRNRQ><TRNUID>T-1<TAXW2RQ><SSN>000-12-3456<TAXYEAR>2024</TAXW2RQ></TAXW2TRNRQ>"
      "</TAXW2MSGSRQV1>",
      "<TAX1098MSGSRQV1><TAX1098TRNRQ><TRNUID>T-1<TAX1098RQ><SSN>000-12-3456<TAXYEAR>2024</TAX1098RQ></TAX1098TRNRQ>"
      "</TAX1098MSGSRQV1>",
      "<VELK.USLFIMSGSRQV1><VELK.FIUSAGELOGTRNRQ><TRNUID>*<VELK.FIUSAGELOGRQ><VELK.FIUSAGE><VELK.UID2>U-1<VELK.BID>0"
      "<URL>https://tax.example/<VELK.HTTPSTATUS>0<DTSTART>*<DTEND>*<VELK.SESSIONID>0<VELK.PLATFORMINFO><VELK.SWINFO>"
      "<VELK.PDTCODE>Brimwell<VELK.SWVERSION>-2147483648<VELK.SWPLATFORM>Keel</VELK.SWINFO></VELK.PLATFORMINFO>"
      "<VELK.OFXMSGSETINFO><VELK.OFXMSGSET>TAXW2MSGSRSV1<VELK.VERSION>100<VELK.OFXMESSAGE><VELK.MESSAGE>TAXW2RS"
      "<VELK.MSGSTATUS>0</VELK.OFXMESSAGE></VELK.OFXMSGSETINFO></VELK.FIUSAGE></VELK.FIUSAGELOGRQ>"
      "</VELK.FIUSAGELOGTRNRQ></VELK.USLFIMSGSRQV1>"};
  // The usage log operation is given no org, so its sign-on carries no FI aggregate.
  const std::string fi = kind == kUsageLog ? "" : "<FI><ORG>Harbour<FID>41</FI>";
  // An application version of 100 is expected with four digits, as 0100.
  return "<SIGNONMSGSRQV1><SONRQ><DTCLIENT>*<USERID>ada<USERPASS>made-up<LANGUAGE>ENG" + fi +
         "<APPID>DEMO<APPVER>0100</SONRQ></SIGNONMSGSRQV1>" + sets[kind];
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

TEST(TaxRequest, EveryOperationReplacesTheContentByAFileThatReadsBack) {
  for (const Kind kind : kKinds) {
    // The value 2 checks that any flag other than 0 means XML, not just 1.
    for (ZVFlag xml = 0; xml <= 2; ++xml) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << ", xml " << xml);
      const Call call{.kind = kind, .xml = xml};
      TaxOFX tax;
      // Leaves 5000 bytes of old text in the buffer, more than enough to show whether it is
      // replaced or appended to.
      const auto got = BufferOf(Repeated("stale", 1000));
      const auto made = BufferOf(Repeated("stale", 1000));
      ASSERT_EQ(call.Get(got.get()), ZVTX_SUCCESS);
      ASSERT_EQ(call.Make(tax, made.get()), ZVTX_SUCCESS);
      EXPECT_EQ(Content(*got), Expected(kind));
      EXPECT_EQ(Content(*made), Expected(kind));

      EXPECT_TRUE(Contains(got->View(), xml ? "<?OFX OFXHEADER=\"200\" VERSION=\"202\""
                                            : "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:202\r\n"));
      // SGML leaves out the end tag of an element, so its presence tells the two forms apart.
      EXPECT_EQ(Contains(got->View(), "</USERID>"), xml != 0);
      // Looks at the whole allocation and not just the used part, so old text left behind the new
      // end would be found too.
      EXPECT_FALSE(Contains({made->GetBufferPtr(), made->GetBufferAllocation()}, "stale"));
      // When the caller brings a buffer, the object keeps none of its own.
      EXPECT_EQ(tax.GetBuffer(), nullptr);
    }
  }
}

TEST(TaxRequest, OptionalArgumentsShapeTheFile) {
  EXPECT_FALSE(Contains(Content({.account = nullptr}), "ACCTNUM"));
  EXPECT_FALSE(Contains(Content({.account = ""}), "ACCTNUM"));
  // A null org drops the FI aggregate, whereas an empty one makes the build fail, as the test of
  // bad arguments shows.
  EXPECT_FALSE(Contains(Content({.org = nullptr}), "<FI"));
  EXPECT_TRUE(Contains(Content({.id = nullptr}), "<TRNUID>*"));
  // The message set is matched by case: in lower case it is not recognised and gives TAX1099RS,
  // where Expected has TAXW2RS for the upper case name.
  EXPECT_TRUE(Contains(Content({.kind = kUsageLog, .messageSet = "taxw2msgsrsv1"}), "<VELK.MESSAGE>TAX1099RS"));
}

TEST(TaxRequest, GetHandsOverTheTreeThatItWroteJustNow) {
  ZVFileRq* request = nullptr;
  // Without a buffer the call stops early and leaves `request` as it was.
  EXPECT_EQ(Call().Get(nullptr, &request), ZVTX_NOBUFFER);
  EXPECT_EQ(request, nullptr);

  ZVBuffer buffer;
  // Clock readings before and after the call enclose the time of sending, so the test holds even
  // when a second passes in between.
  const ZVDateTime before{ZVPrecisionInteger(std::time(nullptr))};
  ASSERT_EQ(Call().Get(&buffer, &request), ZVTX_SUCCESS);
  const ZVDateTime after{ZVPrecisionInteger(std::time(nullptr))};
  const std::unique_ptr<ZVFileRq> owned(request);
  EXPECT_EQ(WrittenFile(*owned), buffer.View());
  const ZVDateTime& sent = Find<ZVSignOnRq>(*owned, ZVTAG_SONRQ).GetDtClient();
  EXPECT_TRUE(sent >= before);
  EXPECT_TRUE(sent <= after);
}

TEST(TaxRequest, MakeKeepsItsBufferAndTheLastGoodTree) {
  TaxOFX tax;
  ASSERT_EQ(Call().Make(tax), ZVTX_SUCCESS);
  ASSERT_EQ(Call{.kind = kW2}.Make(tax), ZVTX_SUCCESS);
  // The second call has replaced what the first one kept.
  EXPECT_EQ(Content(*tax.GetBuffer()), Expected(kW2));

  ZVBuffer other;
  // Installed after the two good calls, so that just the next one fails.
  const ScopedFactory version2(2);
  EXPECT_EQ(Call().Make(tax, &other), ZVTX_BUILDFAILED);
  // The failed call has touched neither the kept tree nor the kept buffer, so the two still match.
  EXPECT_EQ(WrittenFile(*tax.GetRequest()), tax.GetBuffer()->View());
}

/// Runs a call that has to fail without a leak, and answers what it printed.
std::string Complaint(const Call& call) {
  ZVBuffer buffer;
  ZVFileRq earlier;
  // Points at a known object instead of null, so that a failing call that changes the pointer is
  // noticed.
  ZVFileRq* request = &earlier;
  const auto run = [&] {
    const ZvTxErrCode result = call.Get(&buffer, &request);
    // Logged records would otherwise count as live allocations.
    ClearLog();
    return result;
  };
  testing::internal::CaptureStderr();
  run();  // The log keeps the room that it needed.
  testing::internal::GetCapturedStderr();

  testing::internal::CaptureStderr();
  // Counted after the capture has started, because starting it may allocate as well.
  const std::ptrdiff_t live = LiveAllocations();
  EXPECT_EQ(run(), ZVTX_BUILDFAILED);
  EXPECT_EQ(LiveAllocations(), live);
  EXPECT_EQ(request, &earlier);
  return testing::internal::GetCapturedStderr();
}

TEST(TaxRequest, ABadArgumentIsReportedByTagsAlone) {
  // Has to outlive the cases, since a Call stores just the pointer. The text is longer than the
  // elements for the password and the account take, and the expected messages do not repeat it.
  const std::string tooLong(200, 'x');
  // A value that is too long gives one line, because the tag is there; a missing one adds a second
  // line with its tag. An application version of 0 counts as missing.
  const std::pair<Call, const char*> cases[] = {
      {{.appId = nullptr}, " Build error occurred in SONRQ\n Missing required tag APPID\n"},
      {{.appVersion = 0}, " Build error occurred in SONRQ\n Missing required tag APPVER\n"},
      {{.user = ""}, " Build error occurred in SONRQ\n Missing required tag TAG UNKNOWN\n"},
      {{.password = tooLong.c_str()}, " Build error occurred in SONRQ\n"},
      {{.org = ""}, " Build error occurred in FI\n Missing required tag ORG\n"},
      {{.account = tooLong.c_str()}, " Build error occurred in TAX1099RQ\n"},
      {{.kind = kW2, .person = nullptr}, " Build error occurred in TAXW2RQ\n Missing required tag SSN\n"},
      {{.kind = kUsageLog, .messageSet = nullptr},
       " Build error occurred in VELK.OFXMSGSETINFO\n Missing required tag VELK.OFXMSGSET\n"},
  };
  for (const auto& [call, message] : cases) EXPECT_EQ(Complaint(call), message);
}

// The OFX aggregate then keeps the sign-on set although it answers 0.
TEST(TaxRequest, AFactoryOfVersion2FailsQuietly) {
  const ScopedFactory version2(2);
  // Complaint still demands ZVTX_BUILDFAILED and no leak; the empty text means that nothing is
  // printed.
  for (const Kind kind : kKinds) EXPECT_EQ(Complaint({.kind = kind}), "");
}

TEST(TaxRequest, AHostsOwnClassesCanRefuse) {
  struct Set : ZVMessageSetRq {
    // Refuses version 2 and takes the others, so the failure comes from the host's class and not
    // from the library.
    ZVFlag SetMsgSetVersion(std::uint16_t version) override { return version != 2; }
  };
  struct File : ZVFileRq {
    // Refuses the headers once the file holds a request, so this failure comes late, with a tree
    // already in place.
    ZVFlag AddDefaultOFXHeaders(std::uint16_t code, ZVFlag xml) override {
      return !GetRequest(0) && ZVFileRq::AddDefaultOFXHeaders(code, xml);
    }
  };
  struct SetFactory : ScopedFactory {
    ZVMessageSetRq* NewMessageSetRq(std::uint16_t version) override { return WithVersion(new Set, version); }
    // Must not be reached: a refused sign-on has to end the work before the tax part is made.
    ZVTax1099Rq* NewTax1099Rq(std::uint16_t) override {
      ADD_FAILURE() << "went on after the sign-on had failed";
      return nullptr;
    }
  };
  struct FileFactory : ScopedFactory {
    ZVFileRq* NewFileRq(std::uint16_t version) override { return WithVersion(new File, version); }
  };
  {
    // The block ends this factory before the next one is installed. A ScopedFactory resets to null
    // and not to its predecessor, so nested ones would leave none installed.
    const SetFactory factory;
    EXPECT_EQ(Complaint({}), "");
  }
  const FileFactory factory;
  EXPECT_EQ(Complaint({}), "");
}

TEST(TaxRequest, NoFailedAllocationLeaksOrPassesForSuccess) {
  // Swallows the messages of the many runs that fail on purpose.
  testing::internal::CaptureStderr();
  for (const Kind kind : kKinds) {
    for (const auto mode : {FailingAllocator::kOnce, FailingAllocator::kFromThenOn}) {
      bool failed = true;
      // Fails the first allocation, then the second and so on, until a run gets through without
      // reaching the n-th. That last run has to succeed, and it ends the loop.
      for (std::size_t n = 1; failed; ++n) {
        ClearLog();
        const std::ptrdiff_t live = LiveAllocations();
        {
          // Declared before the allocator and so destroyed after it, when allocation works
          // normally again. The block closes before the count below, so what the object kept is
          // freed by then.
          TaxOFX tax;
          const FailingAllocator allocator(n, mode);
          const ZvTxErrCode result = Call{.kind = kind, .xml = 1}.Make(tax);
          failed = allocator.HasFailed();
          // Without a buffer of its own the object could not even start, which is reported as a
          // lack of memory; a later failure is one of the build.
          const ZvTxErrCode failure = tax.GetBuffer() ? ZVTX_BUILDFAILED : ZVTX_NOMEMORY;
          EXPECT_EQ(result, failed ? failure : ZVTX_SUCCESS) << "kind " << kind << ", allocation " << n;
          // A tree is kept exactly when no allocation failed.
          EXPECT_EQ(tax.GetRequest() == nullptr, failed);
        }
        ClearLog();
        EXPECT_EQ(LiveAllocations(), live) << "kind " << kind << ", allocation " << n;
      }
    }
  }
  testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace zvofx::test
