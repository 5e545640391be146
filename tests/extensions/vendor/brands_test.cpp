/*
 * Exercises the vendor's brand aggregates: their address getters, the limits of their repeated
 * elements, and copies between lists of different length. Expected texts come either from fixture
 * files, in which the wanted object is found by its tag, or from objects filled on the spot. A
 * refused value shows in three places that are compared together: the setter's answer, the log and
 * what is written.
 */
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log.h>
#include <zvofx/extensions/vendor/brand.h>

namespace zvofx::test {
namespace {

TEST(BrandDetails, EachAddressHasItsOwnGetter) {
  using Details = ZVVelkBrandDetails;
  using Getter = const ZVString& (Details::*)() const;
  const struct {
    Getter version1, version2;
    std::string_view text;
  } cases[] = {
      {&Details::GetURL, &Details::GetURL2, "https://bank.example/"},
      {&Details::GetFIProfileURL, &Details::GetFIProfileURL2, "https://bank.example/profile"},
      {&Details::GetVelkMktgIndexFileURL, &Details::GetVelkMktgIndexFileURL2, "https://bank.example/offers"},
      {&Details::GetTradingURL, &Details::GetTradingURL2, "https://bank.example/trade"},
      {&Details::GetEnrollURL, &Details::GetEnrollURL2, "https://bank.example/enroll"},
      {&Details::GetNewProfileURL, &Details::GetNewProfileURL2, "https://bank.example/new"},
  };
  const auto file1 = ReadResponse("vendor/brands_v1_response");
  const auto file2 = ReadResponse("vendor/brands_v2_response");
  for (const auto& [version1, version2, text] : cases) {
    EXPECT_EQ((Find<Details>(*file1, ZVTAG_VELK_BRANDDETAILS).*version1)().View(), text);
    EXPECT_EQ((Find<Details>(*file2, ZVTAG_VELK_BRANDDETAILS).*version2)().View(), text);
  }
}

TEST(BrandDetails, AThirdNameOrCertificateIsLoggedAndTheParseGoesOn) {
  ZVVelkBrandDetails details(1);
  EXPECT_EQ(details.SetVelkDistinguishedName(1, "gap"), 0);
  ParseInto(details,
            "<VELK.DISTNAME>a<VELK.DISTNAME>b<VELK.DISTNAME>c"
            "<VELK.PROFCERTID>x<VELK.PROFCERTID>y<VELK.PROFCERTID>z<CITY>Weir\n");
  // Two of each fit. The third is dropped with its value in the log, and CITY, which follows in
  // the input, is still read.
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_BADFORMAT, "c", "", ZVTAG_VELK_DISTNAME, &details},
                                {ZVPW_BADFORMAT, "z", "", ZVTAG_VELK_PROFCERTID, &details}}));
  EXPECT_EQ(Written(details), "<VELK.DISTNAME>a<VELK.DISTNAME>b<CITY>Weir<VELK.PROFCERTID>x<VELK.PROFCERTID>y");
  EXPECT_EQ(details.GetVelkDistinguishedName(1).View(), "b");
  EXPECT_EQ(details.GetVelkProfileCertID(1).View(), "y");
}

TEST(BrandDetails, ServicesHaveTheVendorsNumbersAndNoGaps) {
  ZVVelkServiceList services(1);
  ClearLog();
  EXPECT_EQ(services.AppendService("CCSVC"), 1);
  // One service stands at index 0, so index 2 would leave a gap at 1. The call is refused and the
  // list keeps its single item.
  EXPECT_EQ(services.SetService(2, ZVVELKSERVICE_BPSVC), 0);
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_NULLPOINTER, "", "", ZVTAG_VELK_SVC, &services}}));
  EXPECT_EQ(services.GetService(0), 1);
  // Index 1 lies past that item, and the getter answers 5 for it.
  EXPECT_EQ(services.GetService(1), 5);
}

TEST(BrandDetails, ACopyOverLongerListsKeepsNothingOfThem) {
  const auto file = ReadResponse("vendor/brands_v1_response");
  ZVVelkServiceList services(1);
  services.AppendService(ZVVELKSERVICE_BPSVC);
  auto& longer = Find<ZVVelkServiceList>(*file, ZVTAG_VELK_SVCLIST);
  // The assignment has to drop the surplus items of the target, not merely overwrite its first
  // ones.
  longer = services;
  EXPECT_EQ(Written(longer), "<VELK.SVC>BPSVC");

  auto& addresses = Find<ZVVelkSPURLList>(*file, ZVTAG_VELK_SPURLLIST);
  ZVVelkSPURLList none(1);
  ClearLog();
  EXPECT_TRUE(addresses.DeepCopyFrom(&none));
  EXPECT_EQ(addresses.GetNumServiceProviderURL(), 0);
  EXPECT_EQ(TakeLog(), Records{});
}

}  // namespace
}  // namespace zvofx::test
