/*
 * Feeds markup for the tax form descriptions through ParseInto, copies the resulting tree and
 * compares what Written gives for the copy with the expected text. The constants each hold one
 * description, and Within wraps them in the elements they stand in. Two of the cases read through
 * a copy, so a field lost by DeepCopyFrom fails them just as a parsing error would.
 */
#include <zvofx/msgsets/tax/description.h>

#include <gtest/gtest.h>
#include <support/wire.h>
#include <zvofx/msgsets/signon/message_set_list.h>

#include <string>

namespace {

using namespace zvofx::test;

const std::string k1099 =
    "<TAX1099MSGSETV1><MSGSETCORE><VER>1</MSGSETCORE><TAX1099DNLD>Y<EXTD1099B>N"
    "<TAXYEARSUPPORTED>2004<TAXYEARSUPPORTED>2005</TAX1099MSGSETV1>";
const std::string kW2 = "<TAXW2MSGSETV1><TAXW2DNLD>N<TAXYEARSUPPORTED>2003</TAXW2MSGSETV1>";
const std::string k1098 = "<TAX1098MSGSETV1><TAX1098DNLD>Y<TAXYEARSUPPORTED>2002</TAX1098MSGSETV1>";

std::string Within(const std::string& tag, const std::string& content = "") {
  return "<" + tag + ">" + content + "</" + tag + ">";
}

TEST(TaxDescription, IsWrittenBeforeTheSecuritiesListAndFollowsTheListAsAChild) {
  const std::string form1099 = Within("TAX1099MSGSET", k1099);
  const std::string formW2 = Within("TAXW2MSGSET", kW2);
  const std::string form1098 = Within("TAX1098MSGSET", k1098);
  ZVMessageSetList parsed(1), list;
  ASSERT_EQ(ParseInto(parsed, form1098 + Within("SECLISTMSGSET") + formW2 + form1099 + Within("PRESDLVMSGSET")),
            ZVPS_OK);
  ASSERT_TRUE(list.DeepCopyFrom(&parsed));

  // The order written does not follow the order read: 1098, securities list, W2, 1099 and PRESDLV
  // go in, and PRESDLV comes out first with the securities list last.
  EXPECT_EQ(Written(list), Within("PRESDLVMSGSET") + form1099 + formW2 + form1098 + Within("SECLISTMSGSET"));
  // Children have an order of their own, in which the securities list stands first although it is
  // written last.
  EXPECT_EQ(ChildTags(list), (Tags{ZVTAG_SECLISTMSGSET, ZVTAG_PRESDLVMSGSET, ZVTAG_TAX1099MSGSET, ZVTAG_TAXW2MSGSET,
                                   ZVTAG_TAX1098MSGSET}));
  const ZVTax1099MsgSetV1& description = *list.GetTax1099MsgSet()->GetTax1099MsgSetV1();
  EXPECT_TRUE(description.GetTax1099Dnld());
  EXPECT_FALSE(description.GetExtended1099B());
  // Indexes start at 0, so 1 is the second year, which shows that a 1099 description keeps both.
  EXPECT_EQ(description.GetTaxYearSupport(1).View(), "2005");

  list.ClearTag(ZVTAG_TAXW2MSGSET);
  EXPECT_EQ(Written(list), Within("PRESDLVMSGSET") + form1099 + form1098 + Within("SECLISTMSGSET"));
}

TEST(TaxDescription, MayStandInAnyMessageSetElementWithoutPassingForAnOrdinaryOne) {
  ZVMessageSetProfile parsed(1), element;
  ASSERT_EQ(ParseInto(parsed, k1098 + k1099 + kW2), ZVPS_OK);
  ASSERT_TRUE(element.DeepCopyFrom(&parsed));
  EXPECT_EQ(Written(element), k1098 + k1099 + kW2);
  // Child 0 is the 1098 description, yet the accessor for ordinary versions gives null for it; the
  // cast on the next line shows that the child is there.
  EXPECT_EQ(element.GetMessageSetVersion(0), nullptr);
  EXPECT_NE(dynamic_cast<ZVTax1098MsgSetV1*>(element.GetChild(0)), nullptr);
}

TEST(TaxDescription, OfFormW2KeepsTheLastYearOnly) {
  ZVTaxW2MsgSetV1 description(1);
  // The year is a single value here, so 2005 replaces 2004 and the repetition still gives ZVPS_OK.
  ASSERT_EQ(ParseInto(description, "<TAXYEARSUPPORTED>2004<TAXYEARSUPPORTED>2005"), ZVPS_OK);
  EXPECT_EQ(Written(description), "<TAXYEARSUPPORTED>2005");
  EXPECT_EQ(MissingTags(description), (Tags{ZVTAG_MSGSETCORE, ZVTAG_TAXW2DNLD}));
}

}  // namespace
