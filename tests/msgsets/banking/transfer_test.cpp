/*
 * Checks transfers within and between institutions, their recurring and multiple forms, and wires.
 * Fixtures supply the values for the getters, while objects built by hand or parsed from snippets
 * show what is marked, written, logged or named as missing. Much of it turns on the difference
 * between holding a child and marking its tag: a setter may return 0 and still keep the child,
 * which is then reachable but not written. The version chosen at construction decides which tags
 * can be marked.
 */
#include <zvofx/msgsets/banking/multiple_transfer.h>
#include <zvofx/msgsets/banking/recurring_transfer.h>
#include <zvofx/msgsets/banking/wire.h>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/joined.h>
#include <support/log.h>

namespace zvofx::test {
namespace {

TEST(Transfer, GettersGiveWhatWasRead) {
  const auto file = ReadResponse("banking/transfer_v2_response");
  const auto& response = Find<ZVInterRs>(*file, ZVTAG_INTERRS);
  EXPECT_EQ(
      Joined(response.GetCurrencyDefault(), response.GetServerTransactionID2(), response.GetDateTimeXferProjected(),
             response.GetDateTimePosted(), response.GetRefrenceNumber(), response.GetRecServerTransactionID2()),
      "USD|T-21|20240307|20240308|R-17|M-0");
  EXPECT_EQ(response.GetXferProcessingStatus()->GetXferProcessingCode(), ZVPROCCODE_POSTEDON);
  const ZVXferInfo& info = *response.GetXferInfo();
  EXPECT_EQ(Joined(info.GetAccountFrom()->GetAccountID(), info.GetAccountTo()->GetAccountID(), info.GetTranAmount(),
                   info.GetDateDue(), info.GetDateAvail()),
            "1001-77|2002-88|20.25|20240305|20240306");

  const auto& change = Find<ZVRecIntraModifyRs>(*file, ZVTAG_RECINTRAMODRS);
  EXPECT_EQ(Joined(change.GetRecServerTransactionID2(), change.GetXferInfo()->GetTranAmount()), "M-12|13");
  EXPECT_EQ(change.GetRecInstruction()->GetFrequency(), ZVFREQUENCY_BIWEEKLY);
  EXPECT_TRUE(change.GetModifyPending());
}

TEST(Transfer, AccountsTakeTheTagOfTheirRole) {
  ZVXferInfo info(1);
  // The accounts are not named until the amount is there, so a caller who fills in what is named
  // has to ask again afterwards.
  EXPECT_EQ(MissingTags(info), Tags{ZVTAG_TRNAMT});
  info.SetTranAmount("5");
  EXPECT_EQ(MissingTags(info), (Tags{ZVTAG_BANKACCTFROM, ZVTAG_CCACCTFROM, ZVTAG_BANKACCTTO, ZVTAG_CCACCTTO}));
  info.SetAccountFrom(new ZVBankAccount);
  EXPECT_FALSE(info.AllRequiredPresent());
  info.SetAccountTo(new ZVBankAccount);
  // Neither new account was told its role; the setter decides whether it is written as the source
  // or as the target.
  EXPECT_EQ(Written(info), "<BANKACCTFROM></BANKACCTFROM><BANKACCTTO></BANKACCTTO><TRNAMT>5");

  // Replacing bank accounts with card accounts changes the tags too, and the info is complete
  // again with nothing logged.
  info.SetAccountFrom(new ZVCCAccount);
  info.SetAccountTo(new ZVCCAccount);
  EXPECT_EQ(ChildTags(info), (Tags{ZVTAG_CCACCTFROM, ZVTAG_CCACCTTO}));
  EXPECT_TRUE(info.AllRequiredPresent());
  EXPECT_EQ(TakeLog(), Records{});
}

TEST(Transfer, NeedsAnAmountWithoutAMinusSign) {
  // The sign itself is refused, not just a value below zero, hence the case -0.
  for (const char* amount : {"-5", "-.01", "-0"}) {
    ZVXferInfo info(1);
    info.SetAccountFrom(new ZVBankAccount);
    info.SetAccountTo(new ZVCCAccount);
    EXPECT_EQ(info.SetTranAmount(amount), 0) << amount;
    // One bad amount leaves two records: the first has no tag or object, the second names TRNAMT
    // and the transfer that refused it.
    EXPECT_EQ(TakeLog(), (Records{{ZVPW_BADFORMAT, amount}, {ZVPW_BADFORMAT, amount, "", ZVTAG_TRNAMT, &info}}));
    EXPECT_FALSE(info.AllRequiredPresent());
  }
}

TEST(Transfer, WhatItPassesOverIsLogged) {
  // The handlers are called directly inside WhileParsing, so that their own return values can be
  // seen. A stray tag gives ZVPS_OK and a warning, which lets a parse continue.
  ZVIntraRq request(1);
  const ZVTagDictionaryEntry stray{ZVTAG_MEMO, "MEMO"};
  const ZVTagDictionaryEntry info{ZVTAG_XFERINFO, "XFERINFO"};
  WhileParsing(request, [&] {
    EXPECT_EQ(request.HandleTagStart(&stray), ZVPS_OK);
    EXPECT_EQ(request.HandleTagElement(&stray, "x"), ZVPS_OK);
    EXPECT_EQ(TakeWarnings(), (Warnings{ZVPW_INVALIDAGG, ZVPW_INVALIDELEM}));

    // A child that cannot be marked is a failure, not a stray tag.
    request.SetMsgSetVersion(0);
    // With the version set to 0 the tag XFERINFO, otherwise known to the request, cannot be
    // marked.
    EXPECT_EQ(request.HandleTagStart(&info), ZVPS_NOTHANDLED);
  });

  // What it passes over in a parse, it skips with its content, and the parse goes on.
  ZVIntraRs response(1);
  // DTXFERPRJ is a plain field but comes here with content and an end tag. It is logged once, the
  // MEMO inside it gets no record of its own, and DTPOSTED after it is still read.
  EXPECT_EQ(ParseInto(response, "<DTXFERPRJ><MEMO>x</DTXFERPRJ><DTPOSTED>20240308"), ZVPS_WARNINGS);
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_INVALIDAGG, "", "DTXFERPRJ", ZVTAG_DTXFERPRJ, &response}}));
  EXPECT_EQ(Joined(response.GetDateTimePosted()), "20240308");
}

TEST(Transfer, HostWritesBetweenTheHalvesOfAResponse) {
  struct Response : ZVInterRs {
    using ZVInterRs::ZVInterRs;
    // The override adds its tag and then calls the base. Without that call RECSRVRTID, which
    // belongs to the second half, would not be written.
    ZVBuildStatus BuildSecondHalf(ZVBuilder* builder) const override {
      builder->AddTagZVString(ZVTAG_MEMO, "host");
      return ZVInterRs::BuildSecondHalf(builder);
    }
  } response(1);
  ParseInto(response, "<XFERPRCSTS></XFERPRCSTS><RECSRVRTID>M<REFNUM>R<CURDEF>USD<XFERINFO></XFERINFO>");
  // Once its tag is cleared, the parsed status is left out of the output.
  response.ClearTag(ZVTAG_XFERPRCSTS);
  EXPECT_EQ(Written(response), "<CURDEF>USD<XFERINFO></XFERINFO><REFNUM>R<MEMO>host<RECSRVRTID>M");
}

TEST(Transfer, OnlyOrdersAndTheirAnswersAreMadeByTag) {
  for (const ZVTagID tag : {ZVTAG_INTRARQ, ZVTAG_INTERRQ}) {
    // The caller owns what the factory returns, so a unique_ptr frees it. For a tag of the other
    // direction the result is null and there is nothing to free.
    EXPECT_EQ(std::unique_ptr<ZVTransferRq>(ZVTransferRq::NewTransferRq(tag))->GetType(), tag);
    EXPECT_EQ(ZVTransferRs::NewTransferRs(tag), nullptr);
  }
  for (const ZVTagID tag : {ZVTAG_INTRARS, ZVTAG_INTERRS}) {
    EXPECT_EQ(std::unique_ptr<ZVTransferRs>(ZVTransferRs::NewTransferRs(tag))->GetType(), tag);
    EXPECT_EQ(ZVTransferRq::NewTransferRq(tag), nullptr);
  }
}

TEST(RecurringTransfer, VersionDecidesHowTheTransferIsDescribed) {
  ZVRecInterModifyRq first(1), second(2);
  // Version 1 describes the transfer by a whole INTERRQ, version 2 by XFERINFO alone, and the
  // identifier changes its tag as well.
  EXPECT_EQ(MissingTags(first), (Tags{ZVTAG_RECURRINST, ZVTAG_INTERRQ, ZVTAG_RECSRVRTID, ZVTAG_MODPENDING}));
  EXPECT_EQ(MissingTags(second), (Tags{ZVTAG_RECURRINST, ZVTAG_RECSRVRTID2, ZVTAG_MODPENDING, ZVTAG_XFERINFO}));
}

TEST(RecurringTransfer, EveryChildThatIsWrittenCanBeReached) {
  ZVRecIntraRq request(1);
  EXPECT_EQ(request.SetXferInfo(new ZVXferInfo), 0);
  EXPECT_EQ(ChildTags(request), Tags{ZVTAG_XFERINFO});
  EXPECT_EQ(request.SetTransferRq(new ZVInterRq), 0);
  request.SetRecInstruction(new ZVRecInstruction);
  EXPECT_EQ(ChildTags(request), (Tags{ZVTAG_RECURRINST, ZVTAG_INTERRQ, ZVTAG_XFERINFO}));
  // A transfer between institutions is held, but a transfer within one never writes it, nor XFERINFO in version 1.
  EXPECT_EQ(Written(request), "<RECURRINST></RECURRINST>");
  // The INTERRQ it holds does not count, so the transfer of its own kind is still named as
  // missing.
  EXPECT_EQ(MissingTags(request), Tags{ZVTAG_INTRARQ});
}

TEST(MultipleTransfer, EveryFormOfCopyCarriesTheTransfers) {
  const auto file = ReadRequest("banking/transfer_v2_request");
  auto& source = Find<ZVMultiTransRq>(*file, ZVTAG_MULTIINTERTRNRQ);
  // Stops the test if the source has no two transfers, since comparing copies of an empty list
  // would prove nothing.
  ASSERT_EQ(ChildTags(source), (Tags{ZVTAG_INTERRQ, ZVTAG_INTERRQ}));

  ZVMultiTransRq copies[4];
  EXPECT_EQ(copies[0].DeepCopyFrom(&source), 1);
  // Casting both sides picks the DeepCopyFrom that takes the base type. Even then the copy must
  // carry the transfers, which would be lost if just the base part were copied.
  EXPECT_EQ(static_cast<ZVTransRq&>(copies[1]).DeepCopyFrom(static_cast<ZVTransRq*>(&source)), 1);
  EXPECT_EQ(static_cast<ZVTransBase&>(copies[2]).DeepCopyFrom(static_cast<ZVTransBase*>(&source)), 1);
  copies[3] = source;
  for (ZVMultiTransRq& copy : copies) EXPECT_EQ(Written(copy), Written(source));
}

TEST(MultipleTransfer, RequestNeedsATransferAndVersion2) {
  ZVMultiTransRq first(1), second(2);
  // Version 1 cannot mark the transfer, so appending returns 0 and nothing is written.
  EXPECT_EQ(first.AppendActualTrans(new ZVInterRq), 0);
  EXPECT_EQ(Written(first), "");
  EXPECT_FALSE(second.AllRequiredPresent());
  EXPECT_EQ(second.AppendActualTrans(new ZVInterRq), 1);
  EXPECT_TRUE(second.AllRequiredPresent());
}

TEST(MultipleTransfer, ResponseNeedsAStatusAndATransferEvenAfterAnError) {
  ZVMultiTransRs response(2);
  ParseInto(response, "<TRNUID>1<INTERRS></INTERRS>");
  // The first place belongs to the status and reads ZVTAG_NONE until there is one.
  EXPECT_EQ(ChildTags(response), (Tags{ZVTAG_NONE, ZVTAG_INTERRS}));
  EXPECT_FALSE(response.AllRequiredPresent());
  // A second parse adds to the same object, so the transfer read before is kept. The status is an
  // error, yet deleting the transfers below makes the response incomplete again.
  ParseInto(response, "<STATUS><CODE>2000<SEVERITY>ERROR</STATUS>");
  EXPECT_EQ(ChildTags(response), (Tags{ZVTAG_STATUS, ZVTAG_INTERRS}));
  EXPECT_TRUE(response.AllRequiredPresent());
  response.DeleteAllActualTrans();
  EXPECT_FALSE(response.AllRequiredPresent());
}

TEST(Wire, GettersGiveWhatWasRead) {
  const auto file = ReadResponse("banking/wire_v1_response");
  const auto& wire = Find<ZVWireRs>(*file, ZVTAG_WIRERS);
  EXPECT_EQ(
      Joined(wire.GetServerTransactionID(), wire.GetTransactionAmount(), wire.GetDateDue(), wire.GetPayInstruction(),
             wire.GetDateTimeXferProjected(), wire.GetDateTimePosted(), wire.GetFee(), wire.GetConfirmationMessage()),
      "W-1|2500.75|20240304|Call on arrival|20240305|20240306|20|On its way");
  EXPECT_EQ(Joined(wire.GetWireBeneficiary()->GetName(), wire.GetWireBeneficiary()->GetMemo()),
            "Grace Marsh|Invoice 12");
  const ZVExtBankDesc& bank = *wire.GetWireDestinationBank()->GetExtBankDesc();
  EXPECT_EQ(Joined(bank.GetName(), bank.GetBankId(), bank.GetAddress1(), bank.GetAddress2(), bank.GetAddress3(),
                   bank.GetCity(), bank.GetState(), bank.GetPostalCode(), bank.GetCountry(), bank.GetPhone()),
            "Hill Bank|990000039|1 High Street|East Wing|Floor 3|Lakeside|OR|97000|USA|555-0100");
}

TEST(Wire, NewAccountOfABeneficiaryIsWrittenAsTo) {
  ZVWireBeneficiary beneficiary(1);
  beneficiary.SetBankAcctTo(new ZVBankAccount);
  // The account gets its tag from the setter, as in a transfer.
  EXPECT_EQ(Written(beneficiary), "<BANKACCTTO></BANKACCTTO>");
}

}  // namespace
}  // namespace zvofx::test
