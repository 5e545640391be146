/*
 * Checks the rules that tax forms, their responses and their holders keep beyond plain reading and
 * writing. Most cases parse a fragment or call setters on a fresh object, then compare the status,
 * the written text, the missing tags and the log. The log is shared state: the fixture empties it
 * before each test, and TakeLog or TakeWarnings hands over what the test has caused.
 */
#include <zvofx/msgsets/tax/holders.h>

#include <gtest/gtest.h>
#include <support/log.h>
#include <support/wire.h>

#include <string>

namespace {

using namespace zvofx::test;

class TaxRules : public testing::Test {
  // Without this, records left by an earlier test would show up in the exact comparisons of the
  // log.
  void SetUp() override { ClearLog(); }
};

template <class T>
Tags Required() {
  // Nothing is set on the object, so every tag it requires is reported, in the order in which the
  // class checks them.
  T object(1);
  return MissingTags(object);
}

TEST_F(TaxRules, RequiredTagsAreNamedInTheOrderOfEachForm) {
  const Tags payerFirst{ZVTAG_PAYERADDR, ZVTAG_SRVRTID, ZVTAG_TAXYEAR, ZVTAG_PAYERID, ZVTAG_RECID};
  EXPECT_EQ(Required<ZVTax1099INT>(), payerFirst);
  EXPECT_EQ(Required<ZVTax1099OID>(), payerFirst);
  EXPECT_EQ(Required<ZVTax1099DIV>(), payerFirst);
  const Tags payerThird{ZVTAG_SRVRTID, ZVTAG_TAXYEAR, ZVTAG_PAYERADDR, ZVTAG_PAYERID, ZVTAG_RECID};
  EXPECT_EQ(Required<ZVTax1099MISC>(), payerThird);
  EXPECT_EQ(Required<ZVTax1099B>(), payerThird);
  EXPECT_EQ(Required<ZVTax1099R>(),
            (Tags{ZVTAG_PAYERADDR, ZVTAG_SRVRTID, ZVTAG_TAXYEAR, ZVTAG_DISTCODE, ZVTAG_PAYERID, ZVTAG_RECID}));
  // The two W2 classes require the same three tags, but the year comes last in one and first in
  // the other.
  EXPECT_EQ(Required<ZVTaxW2>(), (Tags{ZVTAG_EMPLOYER, ZVTAG_EMPLOYEE, ZVTAG_TAXYEAR}));
  EXPECT_EQ(Required<ZVTaxW2_V2>(), (Tags{ZVTAG_TAXYEAR, ZVTAG_EMPLOYER, ZVTAG_EMPLOYEE}));
  EXPECT_EQ(Required<ZVTax1098>(), (Tags{ZVTAG_SRVRTID, ZVTAG_TAXYEAR}));
}

TEST_F(TaxRules, AShareOfTheCapitalGainWithoutItsTotalIsLoggedAndKept) {
  for (const std::string tag : {"POSTMAY5CAPGAIN", "P28GAIN", "UNRECSEC1250", "SEC1202", "QUAL5YEAR"}) {
    SCOPED_TRACE(tag);
    // The first form has the share without TOTCAPGAIN, and QUALIFIEDDIV does not make up for it;
    // the second form has the total. Just one record is therefore expected, and it points at form
    // 0.
    const std::string forms = "<TAX1099DIV_V100><QUALIFIEDDIV>1<" + tag +
                              ">2</TAX1099DIV_V100><TAX1099DIV_V100><TOTCAPGAIN>3<" + tag + ">4</TAX1099DIV_V100>";
    ZVTax1099Rs response(1);
    EXPECT_EQ(ParseInto(response, forms), ZVPS_WARNINGS);
    EXPECT_EQ(TakeLog(), (Records{{ZVPW_MISSINGTAG, "", "TOTCAPGAIN", ZVTAG_TOTCAPGAIN, response.GetTax1099DIV(0)}}));
    // The warning costs no data: both forms are written back with the share in place.
    EXPECT_EQ(Written(response), forms);
  }
}

TEST_F(TaxRules, FurtherStatesAreReadOnlyWhileTheStateTaxIsNegative) {
  const std::string state = "<ADDLSTTAXWHAGG><STTAXWH>7<PAYERSTATE>VT</ADDLSTTAXWHAGG>";
  // The outcome hangs on the sign of the state tax when the aggregate is met. With no STTAXWH the
  // initial -1 lets it in, and unreadable text such as "much" gives a warning but does not shut it
  // out. A 0 or 100 makes the aggregate unhandled, while -0.00 keeps its sign and counts as
  // negative.
  const struct {
    const char* before;
    ZVParseStatus status;
    int states;
  } cases[] = {{"", ZVPS_OK, 1},
               {"<STTAXWH>-5", ZVPS_OK, 1},
               {"<STTAXWH>much", ZVPS_WARNINGS, 1},
               {"<STTAXWH>0", ZVPS_NOTHANDLED, 0},
               {"<STTAXWH>-0.00", ZVPS_OK, 1},
               {"<STTAXWH>100", ZVPS_NOTHANDLED, 0}};
  for (const auto& [before, status, states] : cases) {
    SCOPED_TRACE(before);
    ZVTax1099MISC form(1);
    EXPECT_EQ(ParseInto(form, before + state), status);
    EXPECT_EQ(form.GetNumAddlStTaxWithAgg(), states);
  }

  ZVTax1099MISC fresh(1);
  // The initial value means that nothing was given: it reads as -1 but is not written.
  EXPECT_EQ(fresh.GetTaxStateTaxWith(), -1);
  EXPECT_EQ(Written(fresh), "");
}

TEST_F(TaxRules, AFormWhoseStateTaxIsANegativeZeroIsReadWhole) {
  const std::string form =
      "<SRVRTID>T-1<TAXYEAR>2024<STTAXWH>-0.00<PAYERSTATE>NY"
      "<ADDLSTTAXWHAGG><STTAXWH>7<PAYERSTATE>VT</ADDLSTTAXWHAGG><RENTS>1200.00";
  ZVTax1099MISC misc(1);
  EXPECT_EQ(ParseInto(misc, form), ZVPS_OK);
  EXPECT_EQ(misc.GetNumAddlStTaxWithAgg(), 1);
  // A comparison with 0 could not tell -0 from 0, so the sign is asked for directly.
  EXPECT_TRUE(misc.GetRents() == 1200 && misc.GetTaxStateTaxWith().IsNegative());
  EXPECT_EQ(TakeLog(), Records{});

  // Written with the further state first, and read back whole.
  const std::string written = Written(misc);
  // The aggregate is written ahead of the form's own STTAXWH. On reading back, the state tax is
  // then still at its initial -1 when the aggregate arrives, so it is accepted whatever value
  // follows.
  EXPECT_EQ(written,
            "<SRVRTID>T-1<TAXYEAR>2024<RENTS>1200<ADDLSTTAXWHAGG><STTAXWH>7<PAYERSTATE>VT</ADDLSTTAXWHAGG>"
            "<STTAXWH>-0<PAYERSTATE>NY");
  ZVTax1099MISC again(1);
  EXPECT_EQ(ParseInto(again, written), ZVPS_OK);
  EXPECT_EQ(Written(again), written);
}

TEST_F(TaxRules, APercentageAbove100IsRefusedAsTextAndFailsTheBuildAsAValue) {
  ZVTax1099R form(1);
  // Text is checked on entry: a refused value returns 0 and leaves the field unset, so nothing is
  // written below. The numeric setter takes 150 and returns 1, and the range is enforced only when
  // the form is built.
  EXPECT_EQ(form.SetAnnCtrctPer("150"), 0);
  EXPECT_EQ(form.SetPercentTotalDist("100.01"), 0);
  EXPECT_EQ(Written(form), "");
  EXPECT_EQ(form.SetAnnCtrctPer(150), 1);
  EXPECT_EQ(Written(form), "failed: " + std::to_string(ZVBS_BADVALUE));
}

TEST_F(TaxRules, ALotHasADateOfAcquisitionOrVariousDatesButNotBoth) {
  ZVTaxProcDet lot(1);
  // DTVAR alone satisfies the lot. Adding a date of acquisition makes AllRequiredPresent false,
  // yet no tag is named as missing, since the trouble is one field too many; callers cannot rely
  // on MissingTags to explain every refusal.
  ASSERT_EQ(ParseInto(lot, "<DTSALE>20050615<SECNAME>Heron<SALESPR>9<DTVAR>Y"), ZVPS_OK);
  EXPECT_TRUE(lot.AllRequiredPresent());
  lot.SetDtAqd("20010302");
  EXPECT_FALSE(lot.AllRequiredPresent());
  EXPECT_EQ(MissingTags(lot), Tags{});
}

TEST_F(TaxRules, AHoldingPeriodWithoutAWordIsLogged) {
  ZVString word;
  EXPECT_TRUE(ZVLongShortTypeDataConversion::LongShortTypeToString(ZVLongShortType(4), word));
  EXPECT_EQ(word.View(), "POSTMAY5SHORT");
  // The value 4 still has a word and 5 has none. The string holds the word from the call before,
  // so the check that it is empty proves that a failed conversion clears it.
  EXPECT_FALSE(ZVLongShortTypeDataConversion::LongShortTypeToString(ZVLongShortType(5), word));
  EXPECT_TRUE(word.IsEmpty());
  EXPECT_EQ(TakeWarnings(), Warnings{ZVPW_BADFORMAT});
}

TEST_F(TaxRules, FormsAreGroupedByKind) {
  const std::string first = "<TAX1099INT_V100><SRVRTID>1</TAX1099INT_V100>";
  const std::string pension = "<TAX1099R_V100><SRVRTID>2</TAX1099R_V100>";
  const std::string last = "<TAX1099INT_V100><SRVRTID>3</TAX1099INT_V100>";
  ZVTax1099Rs response(1);
  ASSERT_EQ(ParseInto(response, first + pension + last + "<RECID>r"), ZVPS_OK);
  // Forms are grouped by kind, with the pension form ahead of the interest forms, and within a
  // kind they keep the order read: 1, then 3. RECID comes first although it was read last.
  EXPECT_EQ(Written(response), "<RECID>r" + pension + first + last);
  EXPECT_EQ(ChildTags(response), (Tags{ZVTAG_TAX1099R_V100, ZVTAG_TAX1099INT_V100, ZVTAG_TAX1099INT_V100}));
}

TEST_F(TaxRules, AResponseNeedsAFormThatIsStillThere) {
  ZVTaxW2Rs wages(1);
  EXPECT_FALSE(wages.AllRequiredPresent());
  wages.AppendTaxW2_V2(new ZVTaxW2_V2(1));
  // Either kind of W2 form satisfies the response, but MissingTags looks at the older kind alone
  // and names TAXW2_V100 even now.
  EXPECT_TRUE(wages.AllRequiredPresent());
  EXPECT_EQ(MissingTags(wages), Tags{ZVTAG_TAXW2_V100});
  // The requirement follows the present content, so removing the last form brings it back.
  wages.DeleteAllTaxW2_V2();
  EXPECT_FALSE(wages.AllRequiredPresent());
  wages.AppendTaxW2(new ZVTaxW2(1));
  EXPECT_TRUE(wages.AllRequiredPresent());

  ZVTax1098Rs mortgage(1);
  mortgage.AppendTax1098(new ZVTax1098(1));
  EXPECT_TRUE(mortgage.AllRequiredPresent());
  mortgage.DeleteAllTax1098();
  EXPECT_FALSE(mortgage.AllRequiredPresent());
  EXPECT_EQ(MissingTags(mortgage), Tags{ZVTAG_TAX1098_V100});
}

TEST_F(TaxRules, GroupsOfAmountsAreWrittenAloneButSkippedInAForm) {
  ZVCapGainAgg gains(1);
  // The setters run in the reverse of the expected order, so the text can match only if the class
  // fixes the order itself.
  gains.SetQual5Year(5);
  gains.SetSec1202Gain(4);
  gains.SetUnrecapSec1250Gain(3);
  gains.Set28PctRateGain(2);
  gains.SetTotalCapitalGain(1);
  EXPECT_EQ(Written(gains), "<TOTCAPGAIN>1<P28GAIN>2<UNRECSEC1250>3<SEC1202>4<QUAL5YEAR>5");
  ZVTEIntAgg interest(1);
  interest.SetPABInterest(2);
  interest.SetTEInterest(1);
  EXPECT_EQ(Written(interest), "<TEINTEREST>1<PABINTEREST>2");
  ZVTEIntDivAgg dividends(1);
  dividends.SetPABIntDividend(2);
  dividends.SetTEIntDividend(1);
  EXPECT_EQ(Written(dividends), "<TEINTDIVIDEND>1<PABDIVIDEND>2");

  ZVTax1099DIV form(1);
  // The form skips the whole group with one warning and goes on reading, which is why CASHLIQ
  // after it survives.
  EXPECT_EQ(ParseInto(form, "<CAPGAINAGG>" + Written(gains) + "</CAPGAINAGG><CASHLIQ>6"), ZVPS_WARNINGS);
  EXPECT_EQ(TakeWarnings(), Warnings{ZVPW_INVALIDAGG});
  EXPECT_EQ(Written(form), "<CASHLIQ>6");
}

TEST_F(TaxRules, AHolderCopiesItsContentButNeitherWritesNorParsesIt) {
  ZVTax1099MsgRqV1 messages(1);
  messages.AppendTax1099TrnRq(new ZVTax1099TrnRq(1));
  messages.GetTax1099TrnRq(0)->SetTax1099Rq(new ZVTax1099Rq(1));
  messages.GetTax1099TrnRq(0)->GetTax1099Rq()->AppendTaxYear("2005");

  ZVTax1099MsgRqV1 copy(messages);
  // The originals go before the copy is examined, so the year can be found only if the copy holds
  // its own transaction and request.
  messages.DeleteAllTax1099TrnRq();
  EXPECT_EQ(Written(*copy.GetTax1099TrnRq(0)->GetTax1099Rq()), "<TAXYEAR>2005");
  // The copy still has its transaction, but a holder writes nothing, and the parse below is not
  // handled either.
  EXPECT_EQ(Written(copy), "");
  EXPECT_EQ(ParseInto(copy, "<TAX1099TRNRQ></TAX1099TRNRQ>"), ZVPS_NOTHANDLED);
}

TEST_F(TaxRules, AHolderKeepsItsAuthorizationNumberOutOfTheLog) {
  ZVTaxW2TrnRq transaction(1);
  // A value of 81 characters is accepted with 1 although it is logged as too long, and the record
  // carries a fixed phrase in place of the digits.
  EXPECT_EQ(transaction.SetTan(std::string(81, '7').c_str()), 1);
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_TOOLONG, "Password too long", "", ZVTAG_TAN}}));
}

}  // namespace
