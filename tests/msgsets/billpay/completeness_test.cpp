/*
 * Checks which combinations of tags make the bill payment aggregates complete, and which tags they
 * then name as missing. Each test passes a table of cases to Check, which marks tags on a new
 * object without giving them values, so the marks alone decide the outcome. The two answers are
 * compared separately because they can disagree: a complete object may still name an unused
 * alternative, and an incomplete one may name nothing when it has too much.
 */
#include <support/wire.h>
#include <zvofx/msgsets/billpay/payment.h>
#include <zvofx/msgsets/billpay/presentment.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace {

using namespace zvofx::test;

// One row of a table: the tags marked on top of the common ones, then the two answers expected for
// them.
struct Case {
  Tags present;
  bool complete;
  Tags missing;
};

/// Checks each case on a new T in which `always` and the case's own tags are marked.
template <class T>
void Check(std::uint16_t version, const Tags& always, std::initializer_list<Case> cases) {
  for (const Case& expected : cases) {
    // The elements of an initializer_list lie in one array, so the difference of the addresses is
    // the index of the case, which is shown if it fails.
    SCOPED_TRACE(&expected - cases.begin());
    T object(version);
    // A tag the object refuses ends Check at once, as the later comparisons would rest on a false
    // start. ASSERT_TRUE returns from the function, which must therefore return void.
    for (const ZVTagID tag : always) ASSERT_TRUE(object.SetTag(tag));
    for (const ZVTagID tag : expected.present) ASSERT_TRUE(object.SetTag(tag));
    EXPECT_EQ(object.AllRequiredPresent(), expected.complete);
    EXPECT_EQ(MissingTags(object), expected.missing);
  }
}

TEST(BillPayCompleteness, OnlyAVersion1PaymentNeedsExactlyOnePayee) {
  // PAYACCT is needed along with either PAYEEID or PAYEE. With PAYACCT and PAYEE the payment is
  // complete although PAYEEID is still named; with all three it is incomplete and nothing is
  // named.
  Check<ZVPaymentInfo>(1, {ZVTAG_BANKACCTFROM, ZVTAG_TRNAMT, ZVTAG_DTDUE},
                       {{{}, false, {ZVTAG_PAYACCT, ZVTAG_PAYEEID, ZVTAG_PAYEE}},
                        {{ZVTAG_PAYACCT}, false, {ZVTAG_PAYEEID, ZVTAG_PAYEE}},
                        {{ZVTAG_PAYACCT, ZVTAG_PAYEE}, true, {ZVTAG_PAYEEID}},
                        {{ZVTAG_PAYACCT, ZVTAG_PAYEEID, ZVTAG_PAYEE}, false, {}}});
  Check<ZVPaymentInfo2>(2, {ZVTAG_BANKACCTFROM, ZVTAG_TRNAMT, ZVTAG_DTDUE},
                        {{{}, true, {ZVTAG_PAYEEID2, ZVTAG_PAYEE2}}, {{ZVTAG_PAYEEID2, ZVTAG_PAYEE2}, true, {}}});
}

TEST(BillPayCompleteness, APayeesAccountIsAtABank) {
  Check<ZVPaymentBankAcctTo>(1, {ZVTAG_ACCTID, ZVTAG_ACCTTYPE},
                             {{{}, false, {ZVTAG_BANKID}}, {{ZVTAG_BANKID}, true, {}}});
  EXPECT_FALSE(ZVPaymentBankAcctTo(1).IsValidTag(ZVTAG_BROKERID));
}

TEST(BillPayCompleteness, ADiscountNeedsRateAndAmountInVersion1AndOneOfThemLater) {
  Check<ZVDiscount>(1, {ZVTAG_DSCRATE},
                    {{{ZVTAG_DSCAMT}, false, {ZVTAG_DSCDESC}},
                     {{ZVTAG_DSCDESC}, false, {ZVTAG_DSCAMT}},
                     {{ZVTAG_DSCDESC, ZVTAG_DSCAMT}, true, {}}});
  // Rate and amount exclude each other here, whereas version 1 wants both and the description too.
  Check<ZVDiscount2>(2, {ZVTAG_DSCDESC},
                     {{{}, false, {ZVTAG_DSCRATE, ZVTAG_DSCAMT}},
                      {{ZVTAG_DSCRATE}, true, {ZVTAG_DSCAMT}},
                      {{ZVTAG_DSCRATE, ZVTAG_DSCAMT}, false, {}}});
}

TEST(BillPayCompleteness, ANewPayeeIsNamedInOneWay) {
  constexpr ZVTagID id = ZVTAG_PAYEEID2, payee = ZVTAG_PAYEE2, merchant = ZVTAG_CKFR_MERCHANTID;
  // The identifier may stand with the merchant but not with the payee. A bank account is accepted
  // next to the merchant and spoils a request that has just the identifier.
  Check<ZVPayeeRq>(2, {},
                   {{{}, false, {id, payee, merchant}},
                    {{id}, true, {payee, merchant}},
                    {{id, merchant}, true, {payee}},
                    {{id, payee}, false, {merchant}},
                    {{id, ZVTAG_BANKACCTTO}, false, {payee, merchant}},
                    {{merchant, ZVTAG_BANKACCTTO}, true, {id, payee}},
                    {{merchant, payee}, false, {id}}});
  Check<ZVPayeeRq>(1, {}, {{{}, false, {ZVTAG_PAYEEID, ZVTAG_PAYEE}}});
}

TEST(BillPayCompleteness, AListedPayeesBankAccountNeedsThePayee) {
  // A bank account without the payee makes the object incomplete, but PAYEE is not named as
  // missing. The list is a named variable so that its array lasts through the three calls below.
  const std::initializer_list<Case> cases = {{{}, false, {ZVTAG_PAYEELSTID}},
                                             {{ZVTAG_PAYEELSTID}, true, {}},
                                             {{ZVTAG_PAYEELSTID, ZVTAG_BANKACCTTO}, false, {}},
                                             {{ZVTAG_PAYEELSTID, ZVTAG_BANKACCTTO, ZVTAG_PAYEE}, true, {}}};
  Check<ZVPayeeModifyRq>(1, {}, cases);
  Check<ZVPayeeRs>(1, {}, cases);
  Check<ZVPayeeModifyRs>(1, {}, cases);
}

TEST(BillPayCompleteness, OnlyTheBaseOfPaymentMailPairsIdentifierAndDescription) {
  Check<ZVPaymentMailBase>(1, {ZVTAG_MAIL},
                           {{{ZVTAG_SRVRTID}, false, {ZVTAG_PMTINFO}}, {{ZVTAG_SRVRTID, ZVTAG_PMTINFO}, true, {}}});
  // The request accepts an identifier without a description, though it still names PMTINFO; the
  // base class does not accept it.
  Check<ZVPaymentMailRq>(1, {ZVTAG_MAIL}, {{{ZVTAG_SRVRTID}, true, {ZVTAG_PMTINFO}}});
  Check<ZVPaymentMailRs>(2, {ZVTAG_PMTINFO2},
                         {{{}, false, {ZVTAG_MAIL, ZVTAG_SRVRTID2}}, {{ZVTAG_MAIL}, true, {ZVTAG_SRVRTID2}}});
}

TEST(BillPayCompleteness, ABillCarriesItsDetailOrSaysWhetherThereIsAny) {
  Check<ZVPresBillInfo>(
      2, {ZVTAG_PRESACCTFROM, ZVTAG_BILLID, ZVTAG_AMTDUE, ZVTAG_DTPMTDUE, ZVTAG_DTBILL, ZVTAG_NOTIFYDESIRED},
      {{{}, false, {ZVTAG_DETAILAVAILABLE, ZVTAG_BILLDETAILTABLE}},
       {{ZVTAG_DETAILAVAILABLE}, true, {}},
       {{ZVTAG_BILLDETAILTABLE}, true, {ZVTAG_DETAILAVAILABLE}},
       {{ZVTAG_DETAILAVAILABLE, ZVTAG_BILLDETAILTABLE}, false, {}}});
}

}  // namespace
