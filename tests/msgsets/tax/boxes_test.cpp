// Two boxes that changed places would survive a round trip, so each getter is checked against the text of its box.

#include <zvofx/msgsets/tax/download.h>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/wire.h>

#include <initializer_list>
#include <string>

namespace {

using namespace zvofx::test;

// Copies the characters, so a box does not depend on the object that the text came from.
std::string TextOf(const ZVString& text) { return std::string(text.View()); }
// Amounts are compared as text and not as numbers, so 101.35 has to match digit for digit.
std::string TextOf(const ZVPrecisionInteger& amount) { return static_cast<char*>(amount); }
// Anything that reads as zero becomes N. A Y therefore proves more than an N, which an element
// that was not read could also give.
std::string TextOf(ZVFlag flag) { return flag ? "Y" : "N"; }
// The date is first turned into a ZVString and then handled by the overload for texts. A sale on
// 14 June 2005 gives 20050614.
std::string TextOf(const ZVDateTime& date) {
  ZVString text;
  date.GetDateString(text);
  return TextOf(text);
}

// Holds both sides as texts of its own, so values of different types can stand in one list. A new
// overload of TextOf has to be declared above this type, because the constructor is a template and
// ordinary lookup finds only what comes before it.
struct Box {
  // Not explicit, so that a pair of inner braces in a list becomes a box.
  Box(const auto& value, const char* text) : actual(TextOf(value)), expected(text) {}

  std::string actual;
  std::string expected;
};

void ExpectBoxes(std::initializer_list<Box> boxes) {
  // The index is worked out from the address of the element, which needs the loop variable to be a
  // reference; a copy would lie outside the list. Counting starts at zero, so box 2 is the third
  // row. A mismatch does not stop the loop, and one run shows every wrong box.
  for (const Box& box : boxes) EXPECT_EQ(box.actual, box.expected) << "box " << &box - boxes.begin();
}

TEST(TaxBoxes, Requests) {
  // The forms found below are references into this file, so it has to outlive them. The same holds
  // in the other tests.
  const auto file = ReadRequest("tax/download_v1_request");
  const auto& form1099 = Find<ZVTax1099Rq>(*file, ZVTAG_TAX1099RQ);
  ExpectBoxes({{form1099.GetAcctNum(), "BR-4471"}, {form1099.GetRecId(), "900-11-0001"}});
  const auto& form1098 = Find<ZVTax1098Rq>(*file, ZVTAG_TAX1098RQ);
  ExpectBoxes({{form1098.GetAcctNum(), "ML-5820"}, {form1098.GetSSN(), "900-11-0003"}});
  // The request names two years. An index past the end gives an empty text and not a failure.
  ExpectBoxes({{form1099.GetTaxYear(0), "2004"}, {form1099.GetTaxYear(1), "2005"}, {form1099.GetTaxYear(2), ""}});
}

TEST(TaxBoxes, Response1099AndItsParties) {
  const auto file = ReadResponse("tax/forms_1099_v1_response");
  const auto& response = Find<ZVTax1099Rs>(*file, ZVTAG_TAX1099RS);
  ExpectBoxes(
      {{response.GetAcctNum(), "BR-4471"}, {response.GetRecId(), "900-11-0001"}, {response.GetTaxYear(), "2005"}});
  // Payer and recipient have mostly the same kinds of box. Their texts all differ, so a value
  // taken from the wrong party would show.
  const auto& payer = Find<ZVTaxPayerAddr>(*file, ZVTAG_PAYERADDR);
  ExpectBoxes({{payer.GetPayerName1(), "Larkspur Trust"},
               {payer.GetAddr1(), "1 Ledger Way"},
               {payer.GetPayerName2(), "Retirement Desk"},
               {payer.GetAddr2(), "Tower B"},
               {payer.GetAddr3(), "Floor 9"},
               {payer.GetCity(), "Albany"},
               {payer.GetState(), "NY"},
               {payer.GetPostalCode(), "12207"},
               {payer.GetPhone(), "518-555-0101"}});
  // The two name lines and three address lines are separate elements. Different texts in each
  // catch a getter that returns its neighbour's line.
  const auto& recipient = Find<ZVTaxRecAddr>(*file, ZVTAG_RECADDR);
  ExpectBoxes({{recipient.GetRecName1(), "Rosa Quill"},
               {recipient.GetAddr1(), "22 Alder Lane"},
               {recipient.GetRecName2(), "Ned Quill"},
               {recipient.GetAddr2(), "Rear House"},
               {recipient.GetAddr3(), "Unit 4"},
               {recipient.GetCity(), "Salem"},
               {recipient.GetState(), "OR"},
               {recipient.GetPostalCode(), "97301"},
               {recipient.GetCountryString(), "United States"},
               {recipient.GetPhone(), "503-555-0102"}});
}

TEST(TaxBoxes, Form1099R) {
  // Several tests read this sample, so a change to it has to be matched in each of their tables.
  const auto file = ReadResponse("tax/forms_1099_v1_response");
  const auto& form = Find<ZVTax1099R>(*file, ZVTAG_TAX1099R_V100);
  // No amount occurs twice, so two swapped boxes always give two mismatches. Neighbouring flags
  // differ for the same reason: void is N and corrected is Y.
  ExpectBoxes({{form.GetSrvrTID(), "form-R"},
               {form.GetTaxYear(), "2005"},
               {form.GetVoid(), "N"},
               {form.GetCorrected(), "Y"},
               {form.GetGrossDist(), "101.35"},
               {form.GetTaxAmt(), "102.45"},
               {form.GetTaxAmtNotDet(), "N"},
               {form.GetTotalDist(), "Y"},
               {form.GetCapGain(), "103.55"},
               {form.GetFedTaxWh(), "104.65"},
               {form.GetEmployContIns(), "105.75"},
               {form.GetNetUnrealEmp(), "106.85"},
               {form.GetIRASepSimp(), "N"},
               {form.GetAnnCtrctDist(), "107.95"},
               {form.GetAnnCtrctPer(), "12.5"},
               {form.GetPercentTotalDist(), "100"},
               {form.GetTotalEmployCont(), "108.15"},
               {form.GetPayerId(), "payer-R"},
               {form.GetRecId(), "recipient-R"},
               {form.GetRecAccnt(), "account-R"}});
  // The form holds two state aggregates, as the child tags below show. The boxes of only one are
  // compared here.
  const auto& state = Find<ZVStTaxWithAgg>(*file, ZVTAG_STTAXWHAGG);
  ExpectBoxes({{state.GetAmount(), "109.25"},
               {state.GetPayerState(), "NY"},
               {state.GetPayerStID(), "NY-7001"},
               {state.GetStateDist(), "110.35"}});
  const auto& local = Find<ZVLclTaxWhAgg>(*file, ZVTAG_LCLTAXWHAGG);
  ExpectBoxes({{local.GetAmount(), "112.55"}, {local.GetLocalName(), "Yonkers"}, {local.GetLocalDist(), "113.65"}});
  // Codes are kept in the order of the sample, so 7 stays at index 0 and G at index 1.
  ExpectBoxes({{form.GetDistCode(0), "7"}, {form.GetDistCode(1), "G"}});
  // Both state aggregates have to survive. A second one that replaced the first would leave four
  // children and not five.
  EXPECT_EQ(ChildTags(form),
            (Tags{ZVTAG_PAYERADDR, ZVTAG_RECADDR, ZVTAG_STTAXWHAGG, ZVTAG_STTAXWHAGG, ZVTAG_LCLTAXWHAGG}));
}

TEST(TaxBoxes, Form1099Misc) {
  const auto file = ReadResponse("tax/forms_1099_v1_response");
  const auto& form = Find<ZVTax1099MISC>(*file, ZVTAG_TAX1099MISC_V100);
  // The form has a state of its own beside the ones in its aggregates. CA here and VT below keep
  // the two sources apart.
  ExpectBoxes({{form.GetRents(), "114.75"},
               {form.GetRoyalties(), "115.85"},
               {form.GetOther(), "116.95"},
               {form.GetFedTaxWh(), "117.15"},
               {form.GetFishBoatProceeds(), "118.25"},
               {form.GetMedHealthPay(), "119.35"},
               {form.GetNonEmployeeComp(), "120.45"},
               {form.GetSubPmts(), "121.55"},
               {form.GetPayer5kSales(), "Y"},
               {form.GetTaxCropInsProceeds(), "122.65"},
               {form.GetTaxStateTaxWith(), "126.15"},
               {form.GetPayerState(), "CA"},
               {form.GetPayerStID(), "CA-7003"},
               {form.GetStIncome(), "127.25"},
               {form.GetTaxGrossAttor(), "128.35"},
               {form.GetTaxExcsGldn(), "129.45"},
               {form.GetTinNot(), "N"}});
  // Income and tax have other getter names here than in the form, but state and state number share
  // theirs, so the class of the object decides which value is read.
  const auto& state = Find<ZVAddlStTaxWithAgg>(*file, ZVTAG_ADDLSTTAXWHAGG);
  ExpectBoxes({{state.GetStateTaxWh(), "123.75"},
               {state.GetPayerState(), "VT"},
               {state.GetPayerStID(), "VT-7002"},
               {state.GetStateIncome(), "124.85"}});
  // The state boxes that the form holds directly do not appear here, because only aggregates count
  // as children.
  EXPECT_EQ(ChildTags(form), (Tags{ZVTAG_PAYERADDR, ZVTAG_RECADDR, ZVTAG_ADDLSTTAXWHAGG, ZVTAG_ADDLSTTAXWHAGG}));
}

TEST(TaxBoxes, Form1099Int) {
  const auto file = ReadResponse("tax/forms_1099_v1_response");
  const auto& form = Find<ZVTax1099INT>(*file, ZVTAG_TAX1099INT_V100);
  // The routing number is a text and has to keep all nine digits. Tax and country stand side by
  // side but have different types, so a swap of these two could not go unnoticed.
  ExpectBoxes({{form.GetPayerRTN(), "999000111"},
               {form.GetInterestIncome(), "130.55"},
               {form.GetEarlyWithPenalty(), "131.65"},
               {form.GetBondInterest(), "132.75"},
               {form.GetFedTaxWh(), "133.85"},
               {form.GetInvestExpenses(), "134.95"},
               {form.GetForeignTax(), "135.15"},
               {form.GetForeignCountry(), "Norway"},
               {form.GetTinNot(), "Y"}});
}

TEST(TaxBoxes, Form1099Div) {
  const auto file = ReadResponse("tax/forms_1099_v1_response");
  const auto& form = Find<ZVTax1099DIV>(*file, ZVTAG_TAX1099DIV_V100);
  // Many of these boxes are gains of one type, which makes them easy to cross. Each amount is
  // higher than the one before by a little over one, so a wrong value also hints at the row that
  // it came from.
  ExpectBoxes({{form.GetOrdinaryDividends(), "136.25"},
               {form.GetQualifiedDividends(), "137.35"},
               {form.GetTotalCapitalGain(), "138.45"},
               {form.GetPostMay5CapGain(), "139.55"},
               {form.Get28PctRateGain(), "140.65"},
               {form.GetUnrecapSec1250Gain(), "141.75"},
               {form.GetSec1202Gain(), "142.85"},
               {form.GetQual5Year(), "143.95"},
               {form.GetNonTaxDist(), "144.15"},
               {form.GetFedTaxWh(), "145.25"},
               {form.GetInvestExpenses(), "146.35"},
               {form.GetForeignTax(), "147.45"},
               {form.GetForeignCountry(), "Chile"},
               {form.GetCashLiquidDist(), "148.55"},
               {form.GetNonCashLiquidDist(), "149.65"},
               {form.GetTinNot(), "N"}});
}

TEST(TaxBoxes, Form1099B) {
  const auto file = ReadResponse("tax/forms_1099_v1_response");
  const auto& form = Find<ZVTax1099B>(*file, ZVTAG_TAX1099B_V100);
  // The previous unrealized profit is the only negative amount, so the check also covers the minus
  // sign. Its neighbour is positive and would not match if the two were crossed.
  ExpectBoxes({{form.GetDtSale(), "20050614"},
               {form.GetCUSIPno(), "000000AB1"},
               {form.GetBartering(), "151.85"},
               {form.GetFedTaxWh(), "152.95"},
               {form.GetDscr(), "Shares sold"},
               {form.GetProfit(), "153.15"},
               {form.GetPostMay5Profit(), "154.25"},
               {form.GetUnrelProfitPrev(), "-42.75"},
               {form.GetUnrelProfit(), "155.35"},
               {form.GetAggProfit(), "156.45"},
               {form.GetPostMay5AggProfit(), "157.55"},
               {form.GetTinNot(), "Y"}});
  // The flags for gross and for gross less differ, since equal values would hide a swap.
  const auto& proceeds = Find<ZVTaxStkBnd>(*file, ZVTAG_STKBND);
  ExpectBoxes({{proceeds.GetStkBndAmt(), "150.75"}, {proceeds.GetSBGros(), "Y"}, {proceeds.GetSBGrosLess(), "N"}});
  // All four amounts have the same type and similar names, so only their different values tell
  // them apart.
  const auto& extended = Find<ZVExtdBInfo>(*file, ZVTAG_EXTDBINFO_V100);
  ExpectBoxes({{extended.GetTaxExInterest(), "162.15"},
               {extended.GetPrivateBdInterest(), "163.25"},
               {extended.GetTaxExInterestDiv(), "164.35"},
               {extended.GetPrivBdTaxExDiv(), "165.45"}});
  // The lot is not among the direct children of the form listed below; Find reaches it deeper in
  // the file. Its sale date is one day after the form's, so a date taken from the wrong level
  // would show.
  const auto& lot = Find<ZVTaxProcDet>(*file, ZVTAG_PROCDET_V100);
  ExpectBoxes({{lot.GetDtAqd(), "20010302"},
               {lot.GetDtSale(), "20050615"},
               {lot.GetSecName(), "Heron Mills"},
               {lot.GetNumShrs(), "40"},
               {lot.GetCostBasis(), "158.65"},
               {lot.GetSalesPr(), "159.75"},
               {lot.GetWashSale(), "Y"},
               {lot.GetFedTaxWh(), "160.85"}});
  // There is no overload of TextOf for this value, so it is compared as a constant outside the
  // table.
  EXPECT_EQ(lot.GetLongShort(), ZVLONGSHORT_POSTMAY5LONG);
  // Proceeds and extended information come before the two parties here, unlike in the retirement
  // form, where the parties lead.
  EXPECT_EQ(ChildTags(form), (Tags{ZVTAG_STKBND, ZVTAG_EXTDBINFO_V100, ZVTAG_PAYERADDR, ZVTAG_RECADDR}));
}

TEST(TaxBoxes, Form1099Oid) {
  const auto file = ReadResponse("tax/forms_1099_v1_response");
  const auto& form = Find<ZVTax1099OID>(*file, ZVTAG_TAX1099OID_V100);
  // The penalty and the tax withheld have the same getter names as in the interest form, but other
  // amounts, so a value from that form would not match.
  ExpectBoxes({{form.GetOrigIsDisc(), "166.55"},
               {form.GetOtherPerInt(), "167.65"},
               {form.GetEarlyWithPenalty(), "168.75"},
               {form.GetFedTaxWh(), "169.85"},
               {form.GetDescription(), "Zero-coupon note"},
               {form.GetOIDonUSTres(), "170.95"},
               {form.GetInvestExpenses(), "171.15"},
               {form.GetTinNot(), "Y"}});
}

TEST(TaxBoxes, FormsW2) {
  const auto file = ReadResponse("tax/forms_w2_v1_response");
  // Two forms of different classes and tags stand in this sample. Each Find needs the class and
  // the tag that belong together.
  const auto& first = Find<ZVTaxW2>(*file, ZVTAG_TAXW2_V100);
  // The five flags at the end alternate between Y and N, so a swap of two neighbours gives two
  // mismatches.
  ExpectBoxes({{first.GetTaxYear(), "2000"},
               {first.GetControlNo(), "control-1"},
               {first.GetVoid(), "N"},
               {first.GetWages(), "172.25"},
               {first.GetFedTaxWh(), "173.35"},
               {first.GetSsWages(), "174.45"},
               {first.GetSsTaxWith(), "175.55"},
               {first.GetMedicareWages(), "176.65"},
               {first.GetMedicareTax(), "177.75"},
               {first.GetSsTips(), "178.85"},
               {first.GetAllocatedTips(), "179.95"},
               {first.GetAdvancedEIC(), "180.15"},
               {first.GetDepCareBenefit(), "181.25"},
               {first.GetNonQualPlan(), "182.35"},
               {first.GetBenefitsBox1(), "183.45"},
               {first.GetStatutory(), "Y"},
               {first.GetDeceased(), "N"},
               {first.GetPensionPlan(), "Y"},
               {first.GetLegalRep(), "N"},
               {first.GetDeferredComp(), "Y"}});
  const auto& second = Find<ZVTaxW2_V2>(*file, ZVTAG_TAXW2_V200);
  // Statutory is N here and Y in the first form. The check would fail if the second form returned
  // the value of the first.
  ExpectBoxes({{second.GetStatutory(), "N"}, {second.GetRetirementPlan(), "Y"}, {second.GetThirdPartySickPay(), "N"}});
  // Employer and employee come first, followed by one entry for each of the lists that the next
  // test reads.
  EXPECT_EQ(ChildTags(second),
            (Tags{ZVTAG_EMPLOYER, ZVTAG_EMPLOYEE, ZVTAG_CODES, ZVTAG_OTHER, ZVTAG_STATEINFO, ZVTAG_LOCALINFO}));
}

TEST(TaxBoxes, PartiesAndListsOfFormW2) {
  const auto file = ReadResponse("tax/forms_w2_v1_response");
  // The country is read as a text, and the sample gives the employer and the employee different
  // ones.
  const auto& employer = Find<ZVEmployer>(*file, ZVTAG_EMPLOYER);
  ExpectBoxes({{employer.GetFedIDNum(), "00-0000001"},
               {employer.GetName1(), "Osprey Tools"},
               {employer.GetName2(), "Payroll Office"},
               {employer.GetAddr1(), "5 Anvil Street"},
               {employer.GetAddr2(), "Gate 2"},
               {employer.GetAddr3(), "Room 17"},
               {employer.GetCity(), "Akron"},
               {employer.GetState(), "OH"},
               {employer.GetPostalCode(), "44301"},
               {employer.GetCountryString(), "United States"}});
  const auto& employee = Find<ZVEmployee>(*file, ZVTAG_EMPLOYEE);
  // The name is split into three elements here, while the employer has two free name lines.
  ExpectBoxes({{employee.GetSSN(), "900-11-0002"},
               {employee.GetFirstName(), "Rosa"},
               {employee.GetMiddleName(), "Imogen"},
               {employee.GetLastName(), "Quill"},
               {employee.GetAddr1(), "22 Alder Lane"},
               {employee.GetAddr2(), "Rear House"},
               {employee.GetAddr3(), "Unit 4"},
               {employee.GetCity(), "Windsor"},
               {employee.GetState(), "ON"},
               {employee.GetPostalCode(), "N9A-1A1"},
               {employee.GetCountryString(), "Canada"}});
  // Codes and other entries both pair a text with an amount. They are separate aggregates, so each
  // needs a lookup by its own tag.
  const auto& coded = Find<ZVCodes>(*file, ZVTAG_CODES);
  ExpectBoxes({{coded.GetCode(), "D"}, {coded.GetCodeAmount(), "184.55"}});
  const auto& other = Find<ZVOther>(*file, ZVTAG_OTHER);
  ExpectBoxes({{other.GetOtherDesc(), "Union dues"}, {other.GetOtherAmount(), "186.75"}});
  // State and local entries both hold wages and tax. All four amounts differ, which separates the
  // two levels as well as the two boxes.
  const auto& state = Find<ZVStateInfo>(*file, ZVTAG_STATEINFO);
  ExpectBoxes({{state.GetStateCode(), "OH"},
               {state.GetEmployerStID(), "OH-7004"},
               {state.GetStateWages(), "187.85"},
               {state.GetStateTaxWith(), "188.95"}});
  const auto& local = Find<ZVLocalInfo>(*file, ZVTAG_LOCALINFO);
  ExpectBoxes(
      {{local.GetLocalityName(), "Summit"}, {local.GetLocalWages(), "189.15"}, {local.GetLocalTaxWith(), "190.25"}});
}

TEST(TaxBoxes, Form1098) {
  const auto file = ReadResponse("tax/forms_1098_v1_response");
  const auto& response = Find<ZVTax1098Rs>(*file, ZVTAG_TAX1098RS);
  // The response says 2005 and the form below says 2004, so the year of one cannot pass for the
  // year of the other. The borrower's number differs in the same way.
  ExpectBoxes(
      {{response.GetAcctNum(), "ML-5820"}, {response.GetSSN(), "900-11-0003"}, {response.GetTaxYear(), "2005"}});
  const auto& form = Find<ZVTax1098>(*file, ZVTAG_TAX1098_V100);
  ExpectBoxes({{form.GetSrvrTID(), "form-1098"},
               {form.GetTaxYear(), "2004"},
               {form.GetMortgageInt(), "204.75"},
               {form.GetPoints(), "205.85"},
               {form.GetOverPaidRefund(), "206.95"},
               {form.GetOtherLoanInfo(), "Second lien"},
               {form.GetLenderID(), "00-0000003"},
               {form.GetBorrowerID(), "900-11-0004"}});
  // The addresses are reached through the form's own getters and not through Find. The pointers
  // are used without a check, so the sample has to contain both addresses.
  ExpectBoxes({{form.GetTaxLenderAddr()->GetLenderName(), "Curlew Savings"},
               {form.GetTaxBorrowerAddr()->GetBorrowerName(), "Rosa Quill"}});
}

}  // namespace
