/*
 * Checks payments, payees and invoices in both versions, reading fixtures for the getters and
 * using small objects for the rules of setting, copying and writing. A setter's result tells
 * whether the tag was marked, and Written shows the effect, since a child that is held but not
 * marked is left out. The invoice tests at the end share three adjustments, a, b and c, whose
 * order in the output shows which of them were kept or replaced.
 */
#include <support/fixtures.h>
#include <support/log.h>
#include <support/wire.h>
#include <zvofx/msgsets/billpay/payment.h>
#include <zvofx/msgsets/billpay/recurring_payment.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace zvofx::test;

TEST(Payment, ReadsAVersion2Order) {
  const auto file = ReadRequest("billpay/payments_v2_request");
  const ZVPaymentInfo2& info = *Find<ZVPaymentRq>(*file, ZVTAG_PMTRQ).GetPaymentInfo2();
  EXPECT_EQ(info.GetTransactionAmount(), "128.25");
  EXPECT_EQ(info.GetBankAcctFrom()->GetAccountID(), "4401");
  EXPECT_EQ(info.GetBankAcctTo()->GetExtBankAcctTo()->GetBankCity(), "Thun");
  EXPECT_EQ(info.GetPayee()->GetName(), "Fernhill Water");
  EXPECT_EQ(info.GetPayeeId2(), "P-8");
  EXPECT_EQ(info.GetPayeeListId2(), "L-3");
  EXPECT_EQ(info.GetCkfrPostedStatus(), ZVCKFRPOSTEDSTATUS_NOTPOSTED);
  // The fixture's dates ascend in this order.
  EXPECT_LT(info.GetDateDue(), info.GetDtAvail());
  EXPECT_LT(info.GetDtAvail(), info.GetDtPosted());
  EXPECT_LT(info.GetDtPosted(), info.GetDtAdjDue());
  EXPECT_LT(info.GetDtAdjDue(), info.GetDtPaid());

  const ZVExtendedPayment& remittance = *info.GetExtendedPayment();
  EXPECT_EQ(remittance.GetExtendedPaymentCheckNum(), "3310");
  const ZVInvoice& invoice = *remittance.GetExtendedPaymentInvoice()->GetInvoice(0);
  EXPECT_EQ(invoice.GetInvoiceTotalAmount(), "130.5");
  EXPECT_EQ(invoice.GetInvoicePaidAmount(), "120.25");
  EXPECT_EQ(invoice.GetDiscount2()->GetDiscountRate(), "2.5");
  // Children are listed by kind, with one entry for each adjustment and line item.
  EXPECT_EQ(ChildTags(invoice),
            (Tags{ZVTAG_DISCOUNT2, ZVTAG_ADJUSTMENT, ZVTAG_ADJUSTMENT, ZVTAG_LINEITEM, ZVTAG_LINEITEM}));
  EXPECT_EQ(ChildTags(info), (Tags{ZVTAG_BANKACCTFROM, ZVTAG_PAYEE2, ZVTAG_BANKACCTTO, ZVTAG_EXTDPMT, ZVTAG_NONE}));
  EXPECT_EQ(ChildTags(*info.GetBankAcctTo()), Tags{ZVTAG_EXTBANKACCTTO});
}

TEST(Payment, ReadsVersion1Answers) {
  const auto file = ReadResponse("billpay/payments_v1_response");
  const auto& payment = Find<ZVPaymentRs>(*file, ZVTAG_PMTRS);
  EXPECT_EQ(payment.GetServerTransactionID(), "S-61");
  EXPECT_EQ(payment.GetRecServerTransactionID(), "R-27");
  EXPECT_EQ(payment.GetPaymentPrcSts()->GetPaymentPrcCode(), ZVPROCCODE_WILLPROCESSON);
  EXPECT_EQ(payment.GetPaymentInfo2(), nullptr);

  const auto& recurring = Find<ZVRecPaymentRs>(*file, ZVTAG_RECPMTRS);
  EXPECT_EQ(recurring.GetInitialAmt(), "75");
  EXPECT_EQ(recurring.GetFinalAmt(), "45.5");
  EXPECT_EQ(ChildTags(recurring), (Tags{ZVTAG_PMTINFO, ZVTAG_RECURRINST, ZVTAG_EXTDPAYEE}));

  const auto& payee = Find<ZVPayeeRs>(*file, ZVTAG_PAYEERS);
  EXPECT_EQ(payee.GetPayAcct(1), "W-5521");
  EXPECT_EQ(payee.GetExtendedPayee()->GetDaysToPay(), 4);
  EXPECT_EQ(payee.GetExtendedPayee()->GetVelkDaysWith(), -1);
}

TEST(Payment, ANegativeAmountIsRefusedAndLosesNothingElse) {
  ZVPaymentInfo info(1);
  // The refused -6 leaves the earlier 5 in place and does not stop the parse, so PAYACCT after it
  // is still read.
  ParseInto(info, "<TRNAMT>5<TRNAMT>-6<PAYACCT>W-1");
  EXPECT_EQ(TakeWarnings(), (Warnings{ZVPW_BADFORMAT, ZVPW_BADFORMAT}));
  EXPECT_EQ(Written(info), "<TRNAMT>5<PAYACCT>W-1");
}

TEST(Payment, AVersion2DescriptionWritesItsPayeeButNothingOfVersion1) {
  ZVPaymentInfo2 info(2);
  EXPECT_EQ(info.SetPayee(new ZVPayee2(2)), 1);
  // Publisher info and the version 1 identifier cannot be marked in version 2, so both setters
  // return 0 and neither shows up in the output.
  EXPECT_EQ(info.SetBillPubInfo(new ZVBillPubInfo(2)), 0);
  EXPECT_EQ(info.SetPayeeId("P-8"), 0);
  EXPECT_EQ(Written(info), "<PAYEE2></PAYEE2>");
}

TEST(Payment, ACopyHasTheClassOfTheSourcesDescription) {
  ZVPaymentRq source(2), target(1);
  source.SetPaymentInfo2(new ZVPaymentInfo2(2));
  source.GetPaymentInfo2()->SetMemo2("Rent");
  target.SetPaymentInfo(new ZVPaymentInfo(1));
  // The target starts as version 1 with a version 1 description. Assignment has to replace that
  // object by one of the source's class, not copy fields into it, or GetPaymentInfo2 would give
  // null.
  target = source;
  ASSERT_NE(target.GetPaymentInfo2(), nullptr);
  EXPECT_EQ(Written(target), "<PMTINFO2><MEMO2>Rent</PMTINFO2>");
}

TEST(Payment, AFixedLengthIdentifierIsMarkedEvenWhenEmpty) {
  ZVPaymentCancelRq request(1);
  // An empty plain text is refused and leaves the request incomplete. An empty ZVString36 is
  // accepted with 1, and the trouble shows up on writing, which fails with ZVBS_EMPTYSTRING.
  EXPECT_EQ(request.SetServerTransactionID(""), 3);
  EXPECT_FALSE(request.AllRequiredPresent());
  EXPECT_EQ(request.SetServerTransactionID(ZVString36()), 1);
  EXPECT_EQ(Written(request), "failed: " + std::to_string(ZVBS_EMPTYSTRING));
}

TEST(Invoice, OneOfTheOtherVersionDoesNotCompleteTheList) {
  ZVExtendedPaymentInvoice list(2);
  // The version 1 invoice is held and counted, but it is not marked: INVOICE2 stays missing and
  // the output leaves it out.
  EXPECT_EQ(list.AppendInvoice(new ZVInvoice(2)), 0);
  EXPECT_EQ(MissingTags(list), Tags{ZVTAG_INVOICE2});
  EXPECT_EQ(list.AppendInvoice(new ZVInvoice2(2)), 1);
  EXPECT_EQ(list.GetNumInvoice(), 2);
  EXPECT_EQ(Written(list), "<INVOICE2></INVOICE2>");
}

constexpr const char* kAdjustmentA = "<ADJUSTMENT><ADJNO>a</ADJUSTMENT>";
constexpr const char* kAdjustmentB = "<ADJUSTMENT><ADJNO>b</ADJUSTMENT>";
constexpr const char* kAdjustmentC = "<ADJUSTMENT><ADJNO>c</ADJUSTMENT>";

TEST(Invoice, Version1KeepsSurplusAdjustmentsUntilOneIsSet) {
  const std::string three = std::string(kAdjustmentA) + kAdjustmentB + kAdjustmentC;
  ZVInvoice invoice(1);
  ParseInto(invoice, three);
  // The second and third adjustments each cause a warning, yet both are kept and written.
  EXPECT_EQ(TakeWarnings(), (Warnings{ZVPW_EXTRAAGG, ZVPW_EXTRAAGG}));
  // Setting null is refused and removes nothing, so the output is still the same three.
  EXPECT_EQ(invoice.SetAdjustment(nullptr), 0);
  EXPECT_EQ(Written(invoice), three);

  for (std::uint16_t index = 0; index < 3; ++index) {
    ZVInvoice copy(invoice);
    ZVAdjustment* held = copy.GetAdjustment(index);
    // The pointer already belongs to the copy. The setter must drop the other two without
    // destroying this one, wherever it stands, so each index is tried on a copy of its own.
    EXPECT_EQ(copy.SetAdjustment(held), 1);
    EXPECT_EQ(copy.GetNumAdjustment(), 1);
    EXPECT_EQ(copy.GetAdjustment(), held);
    EXPECT_EQ(held->GetAdjustmentNum(), invoice.GetAdjustment(index)->GetAdjustmentNum());
  }
}

TEST(Invoice, Version2ReplacesOnlyTheFirstAdjustment) {
  ZVInvoice2 invoice(2);
  ParseInto(invoice, std::string(kAdjustmentA) + kAdjustmentB + kAdjustmentC);
  EXPECT_EQ(TakeWarnings(), Warnings{});
  // Here c takes the first place: a is gone, c is not listed twice, and b stays behind it.
  EXPECT_EQ(invoice.SetAdjustment(invoice.GetAdjustment(2)), 1);
  EXPECT_EQ(Written(invoice), std::string(kAdjustmentC) + kAdjustmentB);
  // The new empty adjustment replaces c, now the first, and again b is left alone.
  EXPECT_EQ(invoice.SetAdjustment(new ZVAdjustment(2)), 1);
  EXPECT_EQ(Written(invoice), std::string("<ADJUSTMENT></ADJUSTMENT>") + kAdjustmentB);
}

}  // namespace
