/*
 * Drives the envelope of a document layer by layer: the whole request or response, its message
 * sets, and the transaction and synchronization wrappers inside them. A typical test makes an
 * object for a tag and version, fills it by setters or by parsing a short text, and compares what
 * it writes, what it holds and whether it reports itself complete. These answers can differ,
 * because an object may hold a child that its tag or version gives it no mark for. Warnings gather
 * in a shared log, which a test has to take or clear before it can judge the next step.
 */
#include <zvofx/framework/ofx.h>

#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/log.h>
#include <support/text_buffer.h>
#include <support/wire.h>
#include <zvofx/core/containers/buffer.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/parser/parser.h>
#include <zvofx/msgsets/banking/statement.h>
#include <zvofx/msgsets/signon/account.h>
#include <zvofx/msgsets/signon/sign_on.h>

#include <memory>

namespace zvofx::test {
namespace {

// Typed hands back a raw pointer, and this wrapper becomes its owner. Where a test passes Typed
// straight to an Append or Set call, the receiving object takes that role instead. Version 1 is
// the default, so tests that use elements such as TOKEN2 ask for 2.
template <class T>
std::unique_ptr<T> Make(ZVTagID tag, std::uint16_t version = 1) {
  return std::unique_ptr<T>(Typed<T>(tag, version));
}

/// "<A></A><B></B>" for A and B.
std::string Empty(const Tags& tags) {
  // Serves both as input to a parse and as expected output, because an aggregate without content
  // is written with both its tags. A list with ZVTAG_STMTRQ gives "<STMTRQ></STMTRQ>", and an
  // empty list gives empty text.
  std::string text;
  for (const ZVTagID tag : tags) text += "<" + std::string(TagName(tag)) + "></" + std::string(TagName(tag)) + ">";
  return text;
}

// Reads the table from a fresh object and keeps the tags in table order, dropping the versions.
// The result of GetArrayOfValidTags is ignored: a tag without a table leaves the array empty, and
// the caller sees an empty list.
template <class T>
Tags ValidTags(ZVTagID tag) {
  ZVArrayOfTags table;
  Make<T>(tag)->GetArrayOfValidTags(table);
  Tags tags;
  for (const ZVTagEntry& entry : table) tags.push_back(entry.tag);
  return tags;
}

// EMAILMSGSRSV2 and TAXW2MSGSRSV1 appear under version 1 as well as 2, whatever digit ends their
// tags, whereas the two bank sets each belong to one version. BANKMSGSRQV1 is a request tag and is
// missing from the output even with 0xFFFF.
TEST(Ofx, WritesTheMessageSetsOfItsVersionInAFixedOrder) {
  const struct {
    std::uint16_t version;
    Tags written;
  } cases[] = {
      {0, {}},
      {1, {ZVTAG_SIGNONMSGSRSV1, ZVTAG_BANKMSGSRSV1, ZVTAG_EMAILMSGSRSV2, ZVTAG_TAXW2MSGSRSV1}},
      {2, {ZVTAG_BANKMSGSRSV2, ZVTAG_EMAILMSGSRSV2, ZVTAG_TAXW2MSGSRSV1}},
      {0xFFFF,
       {ZVTAG_SIGNONMSGSRSV1, ZVTAG_BANKMSGSRSV1, ZVTAG_BANKMSGSRSV2, ZVTAG_EMAILMSGSRSV2, ZVTAG_TAXW2MSGSRSV1}},
  };
  for (const auto& [version, written] : cases) {
    ZVResponse response(version);
    std::size_t accepted = 0;
    // The sets go in back to front compared with the expected lists, so output in the right order
    // can't come from the order of appending.
    for (const ZVTagID tag : {ZVTAG_TAXW2MSGSRSV1, ZVTAG_EMAILMSGSRSV2, ZVTAG_BANKMSGSRSV2, ZVTAG_BANKMSGSRQV1,
                              ZVTAG_BANKMSGSRSV1, ZVTAG_SIGNONMSGSRSV1}) {
      accepted += response.AppendMessageSet(Typed<ZVMessageSetRs>(tag));
    }
    // AppendMessageSet returns 1 for a set that the version admits and 0 otherwise, but a refused
    // set is still held. Version 2 accepts three of the six, the response counts six, and three
    // are written.
    EXPECT_EQ(accepted, written.size());
    EXPECT_EQ(response.GetNumMessageSet(), 6);
    EXPECT_EQ(Written(response), Empty(written));
  }
}

// The sign-on set is deleted before the bank set goes in. A check that remembered an earlier
// sign-on, instead of looking at the sets now held, would pass the second time too.
TEST(Ofx, NeedsASignOnThatItStillHolds) {
  ZVRequest request(1);
  request.AppendMessageSet(Typed<ZVMessageSetRq>(ZVTAG_SIGNONMSGSRQV1));
  EXPECT_TRUE(request.AllRequiredPresent());
  request.DeleteAllMessageSet();
  request.AppendMessageSet(Typed<ZVMessageSetRq>(ZVTAG_BANKMSGSRQV1));
  EXPECT_FALSE(request.AllRequiredPresent());
}

// Parsing and appending treat a duplicate differently. The parser drops the second BANKMSGSRQV1,
// logs it against the request and leaves the first intact, so the request still writes its
// original text.
TEST(Ofx, RefusesASecondMessageSetWithOneTag) {
  ZVRequest request(1);
  const std::string set = "<BANKMSGSRQV1><STMTTRNRQ><TRNUID>1</STMTTRNRQ></BANKMSGSRQV1>";
  EXPECT_EQ(ParseInto(request, set + "<BANKMSGSRQV1></BANKMSGSRQV1>"), ZVPS_NOTHANDLED);
  EXPECT_EQ(TakeLog().at(0), (Record{ZVPW_EXTRAAGG, "", "", ZVTAG_BANKMSGSRQV1, &request}));
  EXPECT_EQ(Written(request), set);

  // By hand the duplicate does get in, and it surfaces when the builder runs, which then names the
  // request as the object in error.
  request.AppendMessageSet(Typed<ZVMessageSetRq>(ZVTAG_BANKMSGSRQV1));
  ZVBuffer buffer;
  ZVBuilder builder;
  EXPECT_EQ(builder.Build(&buffer, &request), ZVBS_DUPLICATE);
  EXPECT_EQ(builder.m_errorObject, &request);
}

// PROFMSGSRQV1 and STMTTRNRQ are followed by text and have no end tag, so they read as elements
// where an aggregate belongs. Both are logged, and the parse goes on: the second warning comes
// from inside the bank set that follows the first.
TEST(Ofx, LogsTextInThePlaceOfAMessageSetOrWrapper) {
  ZVRequest request(1);
  EXPECT_EQ(ParseInto(request, "<PROFMSGSRQV1>x<BANKMSGSRQV1><STMTTRNRQ>y</BANKMSGSRQV1>"), ZVPS_WARNINGS);
  EXPECT_EQ(TakeWarnings(), (Warnings{ZVPW_INVALIDELEM, ZVPW_INVALIDELEM}));
}

// The response has version 0xFFFF, which doesn't choose between the old and new element names. The
// bank set uses TOKEN and MESSAGE, while PRESDLVMSGSRSV1 uses TOKEN2 and MESSAGE2 although its tag
// ends in V1. Both must come back unchanged from wrappers and statuses several levels down.
TEST(Ofx, TheTagOfAMessageSetGivesTheVersionToAllBelowIt) {
  ZVResponse response(0xFFFF);
  const std::string content =
      "<BANKMSGSRSV1><STPCHKSYNCRS><TOKEN>1<STPCHKTRNRS><STATUS><MESSAGE>a</STATUS></STPCHKTRNRS></STPCHKSYNCRS>"
      "</BANKMSGSRSV1><PRESDLVMSGSRSV1><PRESMAILSYNCRS><TOKEN2>2<PRESMAILTRNRS><STATUS><MESSAGE2>b</STATUS>"
      "</PRESMAILTRNRS></PRESMAILSYNCRS></PRESDLVMSGSRSV1>";
  EXPECT_EQ(ParseInto(response, content), ZVPS_OK);
  EXPECT_EQ(Written(response), content);
}

// Repeats one parse with the failure placed one allocation later each time, until n exceeds what
// the parse needs and nothing fails. A new allocation anywhere in these classes is therefore
// covered without a change here.
TEST(Ofx, AParseThatRunsOutOfMemorySaysSoAndLeaksNothing) {
  const std::string content =
      "<BANKMSGSRSV1><STMTTRNRS><STATUS></STATUS><STMTRS></STMTRS></STMTTRNRS><INTRASYNCRS><BANKACCTFROM>"
      "</BANKACCTFROM><INTRATRNRS></INTRATRNRS></INTRASYNCRS></BANKMSGSRSV1>";
  // Old records are memory too. If they were counted in the first reading of LiveAllocations and
  // released during the pass, they could hide a leak of the same size.
  ClearLog();
  for (std::size_t n = 1;; ++n) {
    const std::ptrdiff_t before = LiveAllocations();
    {
      // The response and the buffer are made ahead of the failing allocator, so n counts
      // allocations of the parse and not of this preparation. All of them go out of scope before
      // the count is compared.
      ZVResponse response(1);
      const auto buffer = BufferOf(content);
      const FailingAllocator allocator(n);
      const ZVParseStatus status = ZVSimpleParser().Parse(buffer.get(), &response, 0);
      ASSERT_EQ(status, allocator.HasFailed() ? ZVPS_NOOBJECT : ZVPS_OK) << n;
      // Ends the whole loop, since a larger n would only repeat the successful parse.
      if (!allocator.HasFailed()) break;
    }
    // The failed parse may have logged something, and those records would otherwise look like
    // leaked memory.
    ClearLog();
    ASSERT_LE(LiveAllocations(), before) << n;
  }
}

// The four tags are none at all, a wrapper of the response side, a synchronization and a number
// that names no tag. Without a table the wrapper has no TRNUID either, so SetTransUserID returns
// 0.
TEST(EnvelopeTables, ATagOfAnotherSideOrLayerHasNoTable) {
  for (const ZVTagID tag : {ZVTAG_NONE, ZVTAG_STMTTRNRS, ZVTAG_PMTSYNCRQ, static_cast<ZVTagID>(60000)}) {
    EXPECT_EQ(ValidTags<ZVTransRq>(tag), Tags{});
    EXPECT_EQ(Make<ZVTransRq>(tag)->SetTransUserID("1"), 0);
  }
}

// A response lists its bodies in the reverse of the request's order: PMTRQ comes first among the
// requests and PMTRS last among the responses. TAN exists just in the request and STATUS just in
// the response. The last wrapper has no body in its table at all.
TEST(EnvelopeTables, TwinsDifferInOrderAndInMembers) {
  EXPECT_EQ(ValidTags<ZVTransRq>(ZVTAG_PMTTRNRQ),
            (Tags{ZVTAG_TRNUID, ZVTAG_CLTCOOKIE, ZVTAG_TAN, ZVTAG_PMTRQ, ZVTAG_PMTMODRQ, ZVTAG_PMTCANCRQ}));
  EXPECT_EQ(ValidTags<ZVTransRs>(ZVTAG_PMTTRNRS),
            (Tags{ZVTAG_TRNUID, ZVTAG_CLTCOOKIE, ZVTAG_STATUS, ZVTAG_PMTCANCRS, ZVTAG_PMTMODRS, ZVTAG_PMTRS}));
  EXPECT_EQ(ValidTags<ZVTransRs>(ZVTAG_VELK_SWREGTRNRS), (Tags{ZVTAG_TRNUID, ZVTAG_CLTCOOKIE, ZVTAG_STATUS}));
}

// The three lookups are independent, and ZVTAG_NONE is the answer for whatever has no counterpart.
// PMTCANCRQ has both wrappers but no profile element, while MAILTRNRQ, itself a wrapper, has a
// profile element that MAILRQ lacks.
TEST(EnvelopeTables, MapARequestToWhatCarriesIt) {
  const struct {
    ZVTagID request, transaction, synchronization, profileElement;
  } cases[] = {
      {ZVTAG_STMTRQ, ZVTAG_STMTTRNRQ, ZVTAG_NONE, ZVTAG_BANKMSGSET},
      {ZVTAG_INTERRQ, ZVTAG_INTERTRNRQ, ZVTAG_INTERSYNCRQ, ZVTAG_INTERXFERMSGSET},
      {ZVTAG_ACCTINFORQ, ZVTAG_ACCTINFOTRNRQ, ZVTAG_NONE, ZVTAG_SIGNUPMSGSET},
      {ZVTAG_PMTCANCRQ, ZVTAG_PMTTRNRQ, ZVTAG_PMTSYNCRQ, ZVTAG_NONE},
      {ZVTAG_PRESMAILRQ, ZVTAG_PRESMAILTRNRQ, ZVTAG_NONE, ZVTAG_NONE},
      {ZVTAG_MAILTRNRQ, ZVTAG_NONE, ZVTAG_NONE, ZVTAG_EMAILMSGSET},
      {ZVTAG_MAILRQ, ZVTAG_NONE, ZVTAG_NONE, ZVTAG_NONE},
      {ZVTAG_USERID, ZVTAG_NONE, ZVTAG_NONE, ZVTAG_NONE},
      {ZVTAG_NONE, ZVTAG_NONE, ZVTAG_NONE, ZVTAG_NONE},
  };
  for (const auto& [request, transaction, synchronization, profileElement] : cases) {
    EXPECT_EQ(ZVTransRq::MsgIDToTranWrapper(request), transaction) << TagName(request);
    EXPECT_EQ(ZVSyncRq::MsgIDToSyncWrapper(request), synchronization) << TagName(request);
    EXPECT_EQ(ZVMessageSetRq::MsgIDToMsgSetID(request), profileElement) << TagName(request);
  }
}

// The family's order interleaves wrappers and synchronizations: PAYEETRNRQ, PAYEESYNCRQ, then
// PMTTRNRQ. The two wrappers with the same tag stay next to each other.
TEST(MessageSet, WritesBothListsInTheOrderOfItsFamily) {
  const auto set = Make<ZVMessageSetRq>(ZVTAG_BILLPAYMSGSRQV1);
  for (const ZVTagID tag : {ZVTAG_PMTTRNRQ, ZVTAG_STMTTRNRQ, ZVTAG_PAYEETRNRQ, ZVTAG_PMTTRNRQ}) {
    EXPECT_EQ(set->AppendTrans(Typed<ZVTransRq>(tag)), tag != ZVTAG_STMTTRNRQ);
  }
  set->AppendSync(Typed<ZVSyncRq>(ZVTAG_PAYEESYNCRQ));
  EXPECT_EQ(Written(*set), Empty({ZVTAG_PAYEETRNRQ, ZVTAG_PAYEESYNCRQ, ZVTAG_PMTTRNRQ, ZVTAG_PMTTRNRQ}));
  // The children keep the order of appending, wrappers ahead of synchronizations, and still
  // include the STMTTRNRQ that was refused and not written.
  EXPECT_EQ(ChildTags(*set),
            (Tags{ZVTAG_NONE, ZVTAG_PMTTRNRQ, ZVTAG_STMTTRNRQ, ZVTAG_PAYEETRNRQ, ZVTAG_PMTTRNRQ, ZVTAG_PAYEESYNCRQ}));
}

TEST(MessageSet, AResponseWritesAllThatItParsed) {
  const struct {
    ZVTagID tag;
    Tags content;
  } cases[] = {
      {ZVTAG_SIGNONMSGSRSV1,
       {ZVTAG_SONRS, ZVTAG_CHALLENGETRNRS, ZVTAG_CKFR_CERTTRNRS, ZVTAG_CKFR_CERTINQTRNRS, ZVTAG_CKFR_AUTHNOTIFYTRNRS}},
      {ZVTAG_SECLISTMSGSRSV1, {ZVTAG_SECLISTTRNRS, ZVTAG_SECLIST}},
  };
  for (const auto& [tag, content] : cases) {
    const auto set = Make<ZVMessageSetRs>(tag);
    // Parsed back to front and then written in table order. The braces build a reversed list from
    // the two iterators.
    EXPECT_EQ(ParseInto(*set, Empty({content.rbegin(), content.rend()})), ZVPS_OK);
    EXPECT_EQ(Written(*set), Empty(content));
  }
}

// A sign-on set needs its SONRS, and another wrapper doesn't make up for it. Bank and bill payment
// responses are content with a synchronization alone, and a securities set with either of its two
// members. An empty TAX1099 response passes but logs a missing tag, while the empty request of
// that family fails.
TEST(MessageSet, WhatItNeedsDependsOnItsFamily) {
  const struct {
    ZVTagID tag;
    Tags content;
    bool complete;
    // The default lets a row leave the warnings out when it expects none.
    Warnings warnings{};
  } cases[] = {
      {ZVTAG_SIGNONMSGSRSV1, {ZVTAG_PINCHTRNRS}, false},
      {ZVTAG_SIGNONMSGSRSV2, {ZVTAG_SONRS}, true},
      {ZVTAG_BANKMSGSRSV1, {}, false},
      {ZVTAG_BANKMSGSRSV1, {ZVTAG_INTRASYNCRS}, true},
      {ZVTAG_SECLISTMSGSRSV1, {}, false},
      {ZVTAG_SECLISTMSGSRSV1, {ZVTAG_SECLIST}, true},
      {ZVTAG_SECLISTMSGSRSV1, {ZVTAG_SECLISTTRNRS}, true},
      {ZVTAG_TAX1099MSGSRSV1, {}, true, {ZVPW_MISSINGTAG}},
      {ZVTAG_BILLPAYMSGSRSV1, {ZVTAG_PMTSYNCRS}, true},
  };
  for (const auto& [tag, content, complete, warnings] : cases) {
    const auto set = Make<ZVMessageSetRs>(tag);
    ParseInto(*set, Empty(content));
    EXPECT_EQ(set->AllRequiredPresent(), complete) << TagName(tag);
    EXPECT_EQ(TakeWarnings(), warnings) << TagName(tag);
  }
  EXPECT_FALSE(Make<ZVMessageSetRq>(ZVTAG_TAX1099MSGSRQV1)->AllRequiredPresent());

  // Deleting the wrappers takes completeness away again, so it depends on what the set holds now.
  const auto emptied = Make<ZVMessageSetRq>(ZVTAG_BANKMSGSRQV1);
  emptied->AppendTrans(Typed<ZVTransRq>(ZVTAG_STMTTRNRQ));
  emptied->DeleteAllTrans();
  EXPECT_FALSE(emptied->AllRequiredPresent());
}

// The wrapper joins the synchronization before that joins the set, so the set has to pass its tag
// down two levels when SetSync succeeds.
TEST(MessageSet, NamesItselfToASynchronizationAndItsWrappers) {
  const auto set = Make<ZVMessageSetRq>(ZVTAG_BILLPAYMSGSRQV1);
  auto* sync = Typed<ZVSyncRq>(ZVTAG_PMTSYNCRQ);
  sync->SetTrans(1, Typed<ZVTransRq>(ZVTAG_PMTTRNRQ));
  // Index 1 is past the end of an empty list and is refused without taking the object, which is
  // why the same pointer can be used again with 0. The synchronization differs: its first wrapper
  // is stored and read at index 1.
  EXPECT_EQ(set->SetSync(1, sync), 0);
  ASSERT_EQ(set->SetSync(0, sync), 1);

  // The copy starts without a tag. It has to take that from its source and name itself to the
  // copied children as well.
  ZVMessageSetRq copy;
  ASSERT_TRUE(copy.DeepCopyFrom(set.get()));
  EXPECT_EQ(copy.GetSync(0)->GetMsgsRqTag(), ZVTAG_BILLPAYMSGSRQV1);
  EXPECT_EQ(copy.GetSync(0)->GetTrans(1)->GetMsgsRqTag(), ZVTAG_BILLPAYMSGSRQV1);
}

// The match is case-sensitive. The first PINCHTRNRQ has no identifier, yet searching for empty
// text doesn't find it.
TEST(MessageSet, FindsAWrapperByItsIdentifierAndGivesChildrenUp) {
  const auto set = Make<ZVMessageSetRq>(ZVTAG_SIGNONMSGSRQV1);
  ParseInto(*set, "<SONRQ></SONRQ><PINCHTRNRQ></PINCHTRNRQ><PINCHTRNRQ><TRNUID>ABC</PINCHTRNRQ>");
  EXPECT_EQ(set->FindTransWithTrnUID("abc"), nullptr);
  EXPECT_EQ(set->FindTransWithTrnUID(""), nullptr);

  // From here until the Disconnect calls below, both the set and these pointers hold the two
  // objects. If a disconnect were left out, the object would be deleted twice. A second disconnect
  // finds nothing and returns 0.
  const std::unique_ptr<ZVTransRq> wrapper(set->FindTransWithTrnUID("ABC"));
  const std::unique_ptr<ZVSignOnRq> signOn(set->GetSignOnRq());
  EXPECT_EQ(wrapper.get(), set->GetTrans(1));
  EXPECT_TRUE(set->DisconnectTrans(1) && set->DisconnectSignOnRq());
  EXPECT_FALSE(set->DisconnectTrans(1) || set->DisconnectSignOnRq() || set->AllRequiredPresent());
}

TEST(MessageSet, AParseGoesThroughTheSetterOfAHost) {
  // Refuses whatever wrapper it is given. The parser has to report ZVPS_NOTHANDLED and the list
  // must stay empty, which shows that a parse stores wrappers through this virtual call and not
  // directly.
  struct Refusing : ZVMessageSetRq {
    ZVFlag SetTrans(std::uint16_t, ZVTransRq*) override { return 0; }
  } set;
  set.SetType(ZVTAG_BANKMSGSRQV1);
  EXPECT_EQ(ParseInto(set, Empty({ZVTAG_STMTTRNRQ})), ZVPS_NOTHANDLED);
  EXPECT_EQ(set.GetNumTrans(), 0);
}

// The setters run in the order group, user, TAN, but the output is "<TAN>t<USERID>u<GROUPID>g" and
// then the body. On a statement wrapper the user and group are left out, giving "<TAN>t" and the
// body.
TEST(Transaction, OnlyPresentmentTakesAUserAndAGroup) {
  for (const ZVTagID body : {ZVTAG_STMTRQ, ZVTAG_PRESLISTRQ}) {
    const bool isPresentment = body == ZVTAG_PRESLISTRQ;
    const auto wrapper = Make<ZVTransRq>(isPresentment ? ZVTAG_PRESLISTTRNRQ : ZVTAG_STMTTRNRQ);
    ParseInto(*wrapper, Empty({body}));
    wrapper->SetGroupId("g");
    wrapper->SetUserId("u");
    wrapper->SetTAN("t");
    const std::string user = isPresentment ? "<USERID>u<GROUPID>g" : "";
    EXPECT_EQ(Written(*wrapper), "<TAN>t" + user + Empty({body}));
  }
}

// Severity ERROR excuses a missing body for a statement but not for MULTIINTERTRNRS. Code 1
// excuses it for a profile but not for a statement. A TAX1099 wrapper passes without any body, two
// bodies fail, and a body can't stand in for a missing status.
TEST(Transaction, AResponseNeedsABodyUnlessItsStatusExcusesIt) {
  const std::string fine = "<TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>";
  const std::string failed = "<TRNUID>1<STATUS><CODE>2000<SEVERITY>ERROR</STATUS>";
  const std::string upToDate = "<TRNUID>1<STATUS><CODE>1<SEVERITY>INFO</STATUS>";
  const struct {
    ZVTagID tag;
    std::string content;
    bool complete;
  } cases[] = {
      {ZVTAG_STMTTRNRS, fine, false},
      {ZVTAG_STMTTRNRS, fine + Empty({ZVTAG_STMTRS}), true},
      {ZVTAG_STMTTRNRS, failed, true},
      {ZVTAG_STMTTRNRS, upToDate, false},
      {ZVTAG_STMTTRNRS, "<TRNUID>1" + Empty({ZVTAG_STMTRS}), false},
      {ZVTAG_STMTTRNRS, Empty({ZVTAG_STATUS, ZVTAG_STMTRS}), false},
      {ZVTAG_PROFTRNRS, upToDate, true},
      {ZVTAG_MULTIINTERTRNRS, failed, false},
      {ZVTAG_TAX1099TRNRS, fine, true},
      {ZVTAG_PMTTRNRS, fine + Empty({ZVTAG_PMTRS, ZVTAG_PMTMODRS}), false},
  };
  for (const auto& [tag, content, complete] : cases) {
    const auto wrapper = Make<ZVTransRs>(tag, 2);
    ParseInto(*wrapper, content);
    EXPECT_EQ(wrapper->AllRequiredPresent(), complete) << TagName(tag) << content;
  }
}

// The second ParseInto adds to the same wrapper instead of starting afresh. TRNUID is thus still
// there, and the lost completeness comes from the second body alone.
TEST(Transaction, ASecondParsedBodyReplacesTheFirstAndSpoilsTheRequest) {
  const auto wrapper = Make<ZVTransRq>(ZVTAG_PMTTRNRQ);
  ParseInto(*wrapper, "<TRNUID>1" + Empty({ZVTAG_PMTRQ}));
  EXPECT_TRUE(wrapper->AllRequiredPresent());
  ParseInto(*wrapper, Empty({ZVTAG_PMTMODRQ}));
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_EXTRAAGG, "", "", ZVTAG_PMTMODRQ, wrapper.get()}}));
  EXPECT_EQ(wrapper->GetChild(7)->GetType(), ZVTAG_PMTMODRQ);
  EXPECT_FALSE(wrapper->AllRequiredPresent());
}

// The using declaration makes NewRq callable from the test. A refused tag also drops the body made
// by the call before, so after a failure GetActualTrans returns null and not a stale statement
// request.
TEST(Transaction, MakesBodiesOfItsOwnSideOnly) {
  struct Host : ZVTransRq {
    using ZVTransRq::NewRq;
  } wrapper;
  EXPECT_EQ(wrapper.NewRq(ZVTAG_STMTRQ), ZVPS_OK);
  EXPECT_NE(dynamic_cast<ZVBankStatementRq*>(wrapper.GetActualTrans()), nullptr);
  EXPECT_EQ(wrapper.NewRq(ZVTAG_STMTRS), ZVPS_NOTHANDLED);
  EXPECT_EQ(wrapper.GetActualTrans(), nullptr);
}

// Clearing a mark leaves the object in place. The status then disappears from the output, but the
// body is still written, because for it the object counts and not the mark.
TEST(Transaction, AStatusIsWrittenOnlyWhileItIsMarked) {
  const auto wrapper = Make<ZVTransRs>(ZVTAG_STMTTRNRS);
  ParseInto(*wrapper, Empty({ZVTAG_STATUS, ZVTAG_STMTRS}));
  wrapper->ClearTag(ZVTAG_STATUS);
  wrapper->ClearTag(ZVTAG_STMTRS);
  EXPECT_EQ(Written(*wrapper), Empty({ZVTAG_STMTRS}));
}

// The opposite case: the mark of the body outlasts the object. ValidateTag still says yes for
// STMTRS although nothing of it is held or written.
TEST(Transaction, ABodyThatIsGivenUpLeavesItsMark) {
  const auto wrapper = Make<ZVTransRs>(ZVTAG_STMTTRNRS);
  ParseInto(*wrapper, "<TRNUID>1" + Empty({ZVTAG_STATUS, ZVTAG_STMTRS}));
  EXPECT_EQ(ChildTags(*wrapper), (Tags{ZVTAG_STMTRS, ZVTAG_STATUS}));
  // Fetched before the disconnect, after which the wrapper no longer lists the body and the caller
  // must delete it.
  const std::unique_ptr<ZVTransBase> body(wrapper->GetActualTrans());
  wrapper->DisconnectActualTrans();
  EXPECT_FALSE(body->IsHeld());
  EXPECT_EQ(ChildTags(*wrapper), Tags{ZVTAG_STATUS});
  EXPECT_TRUE(wrapper->ValidateTag(ZVTAG_STMTRS));
  EXPECT_EQ(Written(*wrapper), "<TRNUID>1" + Empty({ZVTAG_STATUS}));
}

// A starting point is one of TOKEN2, TOKENONLY or REFRESH, and REJECTIFMISSING must go with it.
// REFRESH together with TOKEN2 makes two and fails, and TOKEN doesn't count in version 2.
// INTRASYNCRQ takes one account of either kind but not both, and the mail requests also need
// INCIMAGES and USEHTML.
TEST(Synchronization, ARequestNeedsOneStartingPointAndWhatItsTagAsksFor) {
  const std::string start = "<TOKEN2>1<REJECTIFMISSING>N</REJECTIFMISSING>";
  const std::string mail = "<INCIMAGES>N<USEHTML>Y</USEHTML>";
  const struct {
    ZVTagID tag;
    std::string content;
    bool complete;
  } cases[] = {
      {ZVTAG_ACCTSYNCRQ, start, true},
      {ZVTAG_ACCTSYNCRQ, "<TOKEN2>1</TOKEN2>", false},
      {ZVTAG_ACCTSYNCRQ, "<REJECTIFMISSING>N</REJECTIFMISSING>", false},
      {ZVTAG_ACCTSYNCRQ, "<TOKEN>1<REJECTIFMISSING>N</REJECTIFMISSING>", false},
      {ZVTAG_ACCTSYNCRQ, "<TOKENONLY>Y<REJECTIFMISSING>N</REJECTIFMISSING>", true},
      {ZVTAG_ACCTSYNCRQ, "<REFRESH>Y" + start, false},
      {ZVTAG_PAYEESYNCRQ, start, true},
      {ZVTAG_PMTSYNCRQ, start, false},
      {ZVTAG_INTRASYNCRQ, start + Empty({ZVTAG_CCACCTFROM}), true},
      {ZVTAG_INTRASYNCRQ, start + Empty({ZVTAG_CCACCTFROM, ZVTAG_BANKACCTFROM}), false},
      {ZVTAG_PMTMAILSYNCRQ, start + mail, true},
      {ZVTAG_PMTMAILSYNCRQ, "<USEHTML>Y" + start, false},
      {ZVTAG_INVMAILSYNCRQ, start + mail, false},
      {ZVTAG_INVMAILSYNCRQ, start + mail + Empty({ZVTAG_INVACCTFROM}), true},
  };
  for (const auto& [tag, content, complete] : cases) {
    const auto wrapper = Make<ZVSyncRq>(tag, 2);
    ParseInto(*wrapper, content);
    EXPECT_EQ(wrapper->AllRequiredPresent(), complete) << TagName(tag) << content;
  }
}

// The account comes first and isn't enough without a token. Passing null takes it away again, and
// the response is incomplete although its token is still set.
TEST(Synchronization, AResponseNeedsATokenAndItsAccount) {
  const auto wrapper = Make<ZVSyncRs>(ZVTAG_BANKMAILSYNCRS);
  wrapper->SetAccount(new ZVCCAccount(1));
  EXPECT_FALSE(wrapper->AllRequiredPresent());
  wrapper->SetToken("1");
  EXPECT_TRUE(wrapper->AllRequiredPresent());
  wrapper->SetAccount(nullptr);
  EXPECT_FALSE(wrapper->AllRequiredPresent());
}

// INTERTRNRQ is appended last but written ahead of MULTIINTERTRNRQ, and PAYEETRNRQ is left out
// because it doesn't belong to this synchronization. SetSyncError returns 0 since a request has no
// such element. The elements of the response are parsed in exactly the reverse of the order in
// which they are written.
TEST(Synchronization, WritesElementsAccountAndThenWrappersByTag) {
  const auto request = Make<ZVSyncRq>(ZVTAG_INTERSYNCRQ, 2);
  for (const ZVTagID tag : {ZVTAG_MULTIINTERTRNRQ, ZVTAG_PAYEETRNRQ, ZVTAG_INTERTRNRQ}) {
    request->AppendTrans(Typed<ZVTransRq>(tag));
  }
  EXPECT_EQ(request->SetSyncError(5), 0);
  ParseInto(*request, "<CCACCTFROM></CCACCTFROM><VELK.REFRESH>Y<REJECTIFMISSING>N<TOKEN2>t</TOKEN2>");
  EXPECT_EQ(Written(*request), "<TOKEN2>t<REJECTIFMISSING>N<VELK.REFRESH>Y" +
                                   Empty({ZVTAG_CCACCTFROM, ZVTAG_INTERTRNRQ, ZVTAG_MULTIINTERTRNRQ}));

  const auto response = Make<ZVSyncRs>(ZVTAG_MAILSYNCRS, 2);
  ParseInto(*response, "<VELK.REFRESH>N<VELK.SYNCERROR>2<SYNCERROR>1<LOSTSYNC>Y<TOKEN2>t</TOKEN2>");
  EXPECT_EQ(Written(*response), "<TOKEN2>t<LOSTSYNC>Y<SYNCERROR>1<VELK.SYNCERROR>2<VELK.REFRESH>N");
}

TEST(Synchronization, ACopyCarriesTheAccountWhateverItsTag) {
  const auto source = Make<ZVSyncRq>(ZVTAG_PMTSYNCRQ);
  ASSERT_EQ(source->SetAccount(new ZVBankAccount(1)), 1);
  // The tag is changed through the pointer once the source holds the account, so no setter of the
  // source sees the change. The copy must therefore go by the object and not by a mark for its
  // tag.
  source->GetAccount()->SetType(ZVTAG_BANKACCTTO);
  ZVSyncRq copy;
  ASSERT_TRUE(copy.DeepCopyFrom(source.get()));
  EXPECT_EQ(copy.GetAccount()->GetType(), ZVTAG_BANKACCTTO);
  // Neither writes it where the reader would lose it.
  EXPECT_EQ(Written(copy), Written(*source));
  EXPECT_FALSE(ZVSyncRs().DeepCopyFrom(source.get()));
}

}  // namespace
}  // namespace zvofx::test
