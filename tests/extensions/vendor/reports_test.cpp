/*
 * Checks the vendor's usage reports, surveys and registrations, first as read from fixture files
 * and then as built by setters. The fixture tests look at getters, at the order of children and at
 * what is written once the mark of a list is cleared. The setter tests compare the answer, the
 * stored value and the log, since a setter may answer 1 and still warn.
 */
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log.h>
#include <zvofx/extensions/vendor/usage_log.h>

namespace zvofx::test {
namespace {

TEST(VendorReports, GettersWithMisleadingNamesGiveTheirElements) {
  const auto file = ReadRequest("vendor/reports_v2_request");

  const auto& internet = Find<ZVVelkIntConfig>(*file, ZVTAG_VELK_INTERNETCONFIG);
  EXPECT_EQ(internet.GetVelkInCertificate().View(), "certificate good");
  EXPECT_EQ(internet.GetVelkInCertificateAuth().View(), "authority good");

  const auto& item = Find<ZVVelkSurveyItem>(*file, ZVTAG_VELK_SURVEYITEM);
  EXPECT_EQ(item.GetVelkAwsLabel().View(), "A3");
  EXPECT_EQ(item.GetVelkAddAws().View(), "A friend told me");

  const auto& usage = Find<ZVVelkFiUsage>(*file, ZVTAG_VELK_FIUSAGE);
  // The usage record and each message inside it have a status of their own under the same getter
  // name, hence 200 here and 2003 below.
  EXPECT_EQ(usage.GetVelkStatus(), 200);
  EXPECT_EQ(usage.GetOfxMsgSetInfo(1)->GetVelkOfxMessage(0)->GetVelkStatus(), 2003);
}

TEST(VendorReports, ChildrenComeInEachClassesOwnOrder) {
  const auto file = ReadRequest("vendor/reports_v1_request");
  EXPECT_EQ(ChildTags(*FindObject(*file, ZVTAG_VELK_FIUSAGE)),
            (Tags{ZVTAG_VELK_OFXMSGSETINFO, ZVTAG_VELK_OFXMSGSETINFO, ZVTAG_VELK_PLATFORMINFO}));
  EXPECT_EQ(ChildTags(*FindObject(*file, ZVTAG_VELK_CUUSAGE)),
            (Tags{ZVTAG_VELK_CUSTINFO, ZVTAG_VELK_PLATFORMINFO, ZVTAG_VELK_OFXMSGSETINFO}));
  const auto& log = Find<ZVVelkClientLogRq>(*file, ZVTAG_VELK_CLIENTLOGRQ);
  EXPECT_EQ(log.GetChild(7), log.GetPlatformInfo());
}

TEST(VendorReports, OnlyTheLogItselfNeedsTheMarkOfItsList) {
  const auto file = ReadRequest("vendor/reports_v1_request");
  const auto writtenWithout = [&](ZVTagID parent, ZVTagID list) {
    ZVDataObj& object = *FindObject(*file, parent);
    object.ClearTag(list);
    return Written(object);
  };
  for (const auto& [parent, list] : {std::pair{ZVTAG_VELK_SURVEYINFO, ZVTAG_VELK_SURVEYITEM},
                                     {ZVTAG_VELK_OFXMSGSETINFO, ZVTAG_VELK_OFXMESSAGE},
                                     {ZVTAG_VELK_FIUSAGE, ZVTAG_VELK_OFXMSGSETINFO},
                                     {ZVTAG_VELK_CUUSAGE, ZVTAG_VELK_OFXMSGSETINFO}}) {
    // This text must be taken first: writtenWithout clears the mark in the shared file and does
    // not set it again.
    const std::string marked = Written(*FindObject(*file, parent));
    EXPECT_EQ(writtenWithout(parent, list), marked);
  }
  // The log request is the exception: without the mark of its list it writes nothing, although the
  // items are still held.
  EXPECT_EQ(writtenWithout(ZVTAG_VELK_FIUSAGELOGRQ, ZVTAG_VELK_FIUSAGE), "");
}

template <class Record>
void ExpectStatusOfSixCharacters() {
  Record record(1);
  ClearLog();
  // The limit is on characters, and the minus sign counts as one. "999999" and "-99999" have six
  // and are taken; "1000000" and "-100000" have seven and are refused with a warning each, so the
  // status stays at -99999.
  EXPECT_EQ(record.SetVelkStatus("999999"), 1);
  EXPECT_EQ(record.SetVelkStatus("-99999"), 1);
  EXPECT_EQ(record.SetVelkStatus("1000000"), 0);
  EXPECT_EQ(record.SetVelkStatus("-100000"), 0);
  EXPECT_EQ(record.GetVelkStatus(), -99999);
  EXPECT_EQ(TakeWarnings(), (Warnings{ZVPW_TOOLONG, ZVPW_TOOLONG}));
}

TEST(VendorReports, AStatusTextOutOfRangeLeavesTheStatusAsItWas) {
  ExpectStatusOfSixCharacters<ZVVelkFiUsage>();
  ExpectStatusOfSixCharacters<ZVVelkCuUsage>();
  ExpectStatusOfSixCharacters<ZVVelkOfxMessage>();
}

TEST(Registration, NeedsOneCustomerAndNamesEachMissingTagOnce) {
  ZVVelkSWRegRq request(1);
  EXPECT_EQ(MissingTags(request), (Tags{ZVTAG_VELK_PLATFORMINFO, ZVTAG_VELK_REGID, ZVTAG_VELK_CUSTINFO}));

  request.SetVelkSBusinessInfo(new ZVVelkSBusinessInfo(1));
  // A business stands in for CUSTINFO, so that tag leaves the list while the two others remain.
  EXPECT_EQ(MissingTags(request), (Tags{ZVTAG_VELK_PLATFORMINFO, ZVTAG_VELK_REGID}));
  EXPECT_FALSE(request.AllRequiredPresent());

  request.SetVelkPlatformInfo(new ZVVelkPlatformInfo(1));
  request.SetVelkRegid("R-1");
  EXPECT_TRUE(request.AllRequiredPresent());

  request.SetVelkCustInfo(new ZVVelkCustInfo(1));
  // With both kinds of customer held, the excess is reported by naming CUSTINFO, even though it is
  // present.
  EXPECT_EQ(MissingTags(request), Tags{ZVTAG_VELK_CUSTINFO});
  EXPECT_FALSE(request.AllRequiredPresent());
}

TEST(Registration, TheCustomerTypeIsReadAsValueOrAsWord) {
  ZVVelkCustInfo customer(1);
  EXPECT_EQ(customer.SetVelkCustType("individual"), 1);
  EXPECT_EQ(customer.GetVelkCustTypeEnum(), ZVVELKCUSTTYPE_INDIVIDUAL);
  EXPECT_EQ(customer.GetVelkCustType().View(), "INDIVIDUAL");

  ClearLog();
  // The value 3 has no word. The setter still answers 1 and only warns, the getter gives an empty
  // text, and the failure surfaces when the object is written.
  EXPECT_EQ(customer.SetVelkCustType(static_cast<ZVVelkCustType>(3)), 1);
  EXPECT_EQ(customer.GetVelkCustType().View(), "");
  EXPECT_EQ(TakeWarnings(), Warnings{ZVPW_BADFORMAT});
  EXPECT_EQ(Written(customer), "failed: 2");
}

TEST(Registration, OnlyATextCanBeTooLongForTheLanguage) {
  ZVVelkCustInfo customer(1);
  ClearLog();
  EXPECT_EQ(customer.SetLanguage(""), 1);
  EXPECT_TRUE(customer.ValidateTag(ZVTAG_LANGUAGE));

  ZVLanguage language;
  language = "ENGLISH";
  // Seven letters pass when they arrive as a ZVLanguage, while a plain text of five is refused and
  // leaves the earlier value in place.
  EXPECT_EQ(customer.SetLanguage(language), 1);
  EXPECT_EQ(customer.SetLanguage("DUTCH"), 0);
  EXPECT_EQ(customer.GetLanguage().GetString().View(), "ENGLISH");
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_BADFORMAT, "DUTCH", "", ZVTAG_LANGUAGE, &customer}}));
}

}  // namespace
}  // namespace zvofx::test
