/*
 * Checks how ZVDataObj and classes built on it answer tags, both when handlers are called by hand
 * and when a parser calls them. The handler tests rest on one division: an element changes an
 * object at once, while a start tag that makes or skips a child, an end tag or a pushed child
 * needs a running parse whose current object is the one being called. The parse tests feed tags
 * that a class lists without a reader, or does not list, and expect the parse to skip them with a
 * warning and go on to what follows. The log is shared between the helpers and the tests, so
 * records are taken or cleared around the step under test. Expected records get their object
 * pointer only once the object exists.
 */
#include <gtest/gtest.h>
#include <support/each_fixture.h>
#include <support/fixtures.h>
#include <support/log.h>
#include <support/text_buffer.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/parser/parser.h>
#include <zvofx/extensions/checkfree/subscriber.h>
#include <zvofx/extensions/vendor/survey.h>
#include <zvofx/framework/define.h>
#include <zvofx/framework/message_set.h>
#include <zvofx/framework/mime_parser.h>
#include <zvofx/framework/ofx.h>
#include <zvofx/framework/transaction.h>
#include <zvofx/msgsets/banking/closing.h>
#include <zvofx/msgsets/banking/payee.h>
#include <zvofx/msgsets/banking/statement.h>
#include <zvofx/msgsets/billpay/invoice.h>
#include <zvofx/msgsets/billpay/payment_info.h>
#include <zvofx/msgsets/billpay/presentment_holders.h>
#include <zvofx/msgsets/investment/activity.h>
#include <zvofx/msgsets/investment/balance.h>
#include <zvofx/msgsets/investment/security_id.h>
#include <zvofx/msgsets/investment/security_list.h>
#include <zvofx/msgsets/signon/account.h>
#include <zvofx/msgsets/signon/sign_on.h>
#include <zvofx/msgsets/tax/amounts.h>
#include <zvofx/msgsets/tax/holders.h>

#include <memory>
#include <string>
#include <vector>

/// Lists a child and a tag that it has no reader for.
class ZVHalfRead : public ZVDataObj {
  // The three entries below give the class three answers. STATUS and BAL are listed but have no
  // reader, so a parse passes over them with a warning, while MEMO is read and shows whether the
  // parse went on afterwards.
  ZV_AGGREGATE(ZVHalfRead, ZVDataObj, OTHER);

  ZV_CHILD(STATUS, Status, ZVStatus, Unparsed);
  ZV_ENTRY(BAL);
  ZV_TEXT(MEMO, Memo, 255);
};
ZV_DEFINE_BASE(HalfRead);

/// A host's aggregate that keeps its code in a status of its own, and hands that status the element.
class ZVCoded : public ZVDataObj {
  ZV_AGGREGATE(ZVCoded, ZVDataObj, OTHER);

  ZV_ENTRY(CODE);
  ZV_TEXT(MEMO, Memo, 255);

 public:
  using ZVDataObj::HandleTagElement;
  // Declaring this overload hides the others of the base, which is why the using-declaration above
  // brings them back; callers may pass plain text as well as a ZVString.
  ZVParseStatus HandleTagElement(const ZVTagDictionaryEntry* entry, const ZVString& text) override {
    // The null check comes first, so a missing entry goes to the base class and its id is never
    // read here.
    const bool isCode = entry && entry->id == ZVTAG_CODE;
    return isCode ? m_status.HandleTagElement(entry, text) : ZVDataObj::HandleTagElement(entry, text);
  }

  // A plain member that no ZV_CHILD line declares. No parse ever makes it the current object, so
  // it fills only because elements are accepted without one.
  ZVStatus m_status{1};
};
ZV_DEFINE_BASE(Coded);

namespace zvofx::test {
namespace {

/// A dictionary entry, whose name lives as long as it does.
struct Entry : ZVTagDictionaryEntry {
  // The base is initialised before text, so name starts out null and is set in the body, once the
  // string that it points into exists.
  explicit Entry(ZVTagID tag) : ZVTagDictionaryEntry{tag, nullptr}, text(TagName(tag)) { name = text.c_str(); }
  std::string text;
};

/// Every object of the tree, parents first.
std::vector<ZVDataObj*> ObjectsOf(ZVDataObj& root) {
  // Works as a queue and a result in one: children go to the end while next walks forward, which
  // gives the root, then its children, then theirs. The loop uses an index because push_back may
  // move the vector's storage and would invalidate iterators.
  std::vector<ZVDataObj*> objects{&root};
  for (std::size_t next = 0; next < objects.size(); ++next) {
    objects[next]->ForEachChild([&](ZVDataObj* child) {
      objects.push_back(child);
      return true;
    });
  }
  return objects;
}

/// Hands each object of the tree each tag that it lists as a start tag, and its own end tag, and offers it a child:
/// with no parse running, it is to refuse them all. Elements are for any caller to hand over.
void ExpectNoHandlerActs(ZVDataObj& root) {
  // Collecting the objects before calling any handler keeps the walk independent of what the
  // handlers do to the tree.
  for (ZVDataObj* object : ObjectsOf(root)) {
    const std::string name(TagName(object->GetType()));
    ZVArrayOfTags valid;
    object->GetArrayOfValidTags(valid);
    for (const ZVTagEntry& listed : valid) {
      const Entry entry(listed.tag);
      const ZVParseStatus status = object->HandleTagStart(&entry);
      // Three refusals are accepted because the answer depends on the class: NOOBJECT where a
      // parse would be needed to make or skip a child, NOTHANDLED where the class makes no
      // children, and NOTSUPPORTED from the plain ZVFile envelope.
      EXPECT_TRUE(status == ZVPS_NOOBJECT || status == ZVPS_NOTHANDLED || status == ZVPS_NOTSUPPORTED)
          << name << " <" << entry.text << "> " << status;
    }
    const Entry end(object->GetType());
    EXPECT_EQ(object->HandleTagEnd(&end), ZVPS_NOOBJECT) << name;
    // This child lives on the stack, so a call that took it would leave the tree with a pointer to
    // a dead object. ZVTAG_NONE matters too: with a listed tag the call marks that tag before it
    // refuses, and the mark could alter what the object writes afterwards.
    ZVStatus child;
    EXPECT_EQ(object->PushAndSetObject(&child, ZVTAG_NONE), ZVPS_NOOBJECT) << name;
  }
}

/// After ExpectNoHandlerActs, the tree writes what it wrote before, and nothing is logged.
void ExpectUntouchedByHandlers(ZVFile& file) {
  // The text is taken before the log is cleared, and the log is read before the second writing, so
  // only records made by the handlers are judged.
  const std::string before = WrittenFile(file);
  ClearLog();
  ExpectNoHandlerActs(file);
  EXPECT_EQ(TakeLog(), Records{});
  EXPECT_EQ(WrittenFile(file), before);
}

// Runs once per fixture. The copy is checked separately because it never went through a parser: a
// link to the parse that was copied along with the contents would show up here as a handler that
// acts.
TEST_P(Fixture, NoStartOrEndTagActsAfterTheParseNorInACopy) {
  const auto file = NewFile();
  ParseCleanly(FixtureText(GetParam()), *file);  // with a parser that is gone
  ExpectUntouchedByHandlers(*file);

  const auto copy = NewFile();
  ASSERT_TRUE(copy->DeepCopyFrom(file.get()));
  ExpectUntouchedByHandlers(*copy);
}

// Here the parser is still in scope while the handlers are called, so a refusal can't come merely
// from the parser having been destroyed. The end of Parse itself has to cut the link.
TEST(Handlers, StartAndEndTagsActNotAfterTheParseWhileTheParserLives) {
  const std::string text = FixtureText("banking/statement_v1_response");
  ZVSimpleParser parser;
  ZVFileRs file;
  ASSERT_EQ(parser.Parse(BufferOf(text).get(), &file, 1), ZVPS_OK);
  ExpectUntouchedByHandlers(file);

  ZVMIMEParser multipartParser;
  ZVFile multipart;
  // Wraps the same statement text in a multipart body with a single part, so the envelope ends up
  // with one subfile and the check walks through the envelope into the parsed part.
  const std::string parts =
      "Content-Type: multipart/mixed; boundary=XyZ\r\n\r\n--XyZ\r\n"
      "Content-Type: application/x-ofx\r\n\r\n" +
      text + "--XyZ--\r\n";
  ASSERT_EQ(multipartParser.Parse(BufferOf(parts).get(), &multipart, 1), ZVPS_OK);
  ASSERT_EQ(multipart.GetNumberOfSubfiles(), 1);
  ExpectUntouchedByHandlers(multipart);
}

// The file was parsed earlier and is complete, whereas signOn is the current object of the parse
// that WhileParsing keeps open. A running parse must not make the finished objects accept tags
// again.
TEST(Handlers, DuringAParseOnlyTheCurrentObjectTakesStartTags) {
  const auto file = ReadResponse("banking/statement_v1_response");
  const std::string before = WrittenFile(*file);
  const Entry status(ZVTAG_STATUS);
  const Entry code(ZVTAG_CODE);
  const Entry serverDate(ZVTAG_DTSERVER);
  ZVSignOnRs signOn(1);
  WhileParsing(signOn, [&] {
    EXPECT_EQ(file->GetResponse(0)->HandleTagStart(&status), ZVPS_NOOBJECT);
    EXPECT_EQ(FindObject(*file, ZVTAG_SONRS)->HandleTagStart(&status), ZVPS_NOOBJECT);

    // A parse that runs inside this one leaves it to go on.
    ZVStatus inner(1);
    // The nested parse makes its own status current and then has to restore signOn. If it didn't,
    // the start tag two lines further down would be refused.
    EXPECT_EQ(ParseInto(inner, "<CODE>0<SEVERITY>INFO"), ZVPS_OK);
    EXPECT_EQ(signOn.HandleTagElement(&serverDate, "20240301"), ZVPS_OK);
    // Accepting the tag creates the status and makes it current. That is why the very same call,
    // repeated next, answers NOOBJECT: signOn is no longer the object being filled.
    EXPECT_EQ(signOn.HandleTagStart(&status), ZVPS_OK);
    // Now the new status is being filled, and the sign-on waits for it.
    EXPECT_EQ(signOn.HandleTagStart(&status), ZVPS_NOOBJECT);
    EXPECT_EQ(signOn.GetStatus()->HandleTagElement(&code, "2000"), ZVPS_OK);
  });
  EXPECT_EQ(WrittenFile(*file), before);
  // STATUS comes first although DTSERVER was handed over earlier, so the order of writing doesn't
  // follow the order of arrival. SEVERITY is absent because only CODE was given.
  EXPECT_EQ(Written(signOn), "<STATUS><CODE>2000</STATUS><DTSERVER>20240301");
}

// Makes an object of version 1. With ZVTAG_NONE the tag set by the constructor stays; a class that
// serves several tags, such as ZVTransRs, is given the one to use. As a plain function it also
// fits the make pointer of the table below.
template <class T>
std::unique_ptr<ZVDataObj> Made(ZVTagID type = ZVTAG_NONE) {
  auto object = std::make_unique<T>(1);
  if (type) object->SetType(type);
  return object;
}

// Covers both overloads of HandleTagElement, which have to agree on the status, the written text
// and the log.
TEST(Handlers, TakeElementsWithoutAParse) {
  struct Case {
    std::unique_ptr<ZVDataObj> (*make)(ZVTagID);
    ZVTagID type;
    ZVTagID tag;
    const char* text;
    ZVParseStatus status;
    const char* written;  // null for a file, which writes its headers
    Records records;      // whose object is the one handed the element
  };
  // The classes disagree on an element they don't know. ZVSecID answers NOTHANDLED and logs
  // nothing, ZVFileRs answers NOTHANDLED and logs a record, and ZVResponse and a message set
  // answer OK, keep nothing and log one. An amount is written back from its value and not from its
  // text, so 12.50 comes out as 12.5.
  const Case cases[] = {
      {Made<ZVCapGainAgg>, ZVTAG_NONE, ZVTAG_TOTCAPGAIN, "12.50", ZVPS_OK, "<TOTCAPGAIN>12.5", {}},
      {Made<ZVStatus>, ZVTAG_NONE, ZVTAG_CODE, "2000", ZVPS_OK, "<CODE>2000", {}},
      {Made<ZVBankAccount>, ZVTAG_NONE, ZVTAG_BANKID, "123456789", ZVPS_OK, "<BANKID>123456789", {}},
      {Made<ZVBankStatementTx>, ZVTAG_NONE, ZVTAG_FITID, "f", ZVPS_OK, "<FITID>f", {}},
      {Made<ZVSecID>, ZVTAG_NONE, ZVTAG_UNIQUEID, "u", ZVPS_OK, "<UNIQUEID>u", {}},
      {Made<ZVPayee>, ZVTAG_NONE, ZVTAG_NAME, "n", ZVPS_OK, "<NAME>n", {}},
      {Made<ZVInvoice>, ZVTAG_NONE, ZVTAG_INVNO, "7", ZVPS_OK, "<INVNO>7", {}},
      {Made<ZVTransRs>, ZVTAG_STMTTRNRS, ZVTAG_TRNUID, "1", ZVPS_OK, "<TRNUID>1", {}},
      {Made<ZVVelkSurveyItem>, ZVTAG_NONE, ZVTAG_VELK_XVLLABEL, "x", ZVPS_OK, "<VELK.XVLLABEL>x", {}},
      {Made<ZVCkfrSponsorInfo>, ZVTAG_NONE, ZVTAG_FID, "f", ZVPS_OK, "<FID>f", {}},
      // A tag that the class does not know.
      {Made<ZVSecID>, ZVTAG_NONE, ZVTAG_TICKER, "t", ZVPS_NOTHANDLED, "", {}},
      {Made<ZVCCClosing>, ZVTAG_NONE, ZVTAG_BALMIN, "5", ZVPS_NOTHANDLED, "", {}},
      // A holder reads no tag.
      {Made<ZVTax1099TrnRq>, ZVTAG_NONE, ZVTAG_TRNUID, "1", ZVPS_NOTHANDLED, "", {}},
      // The envelope takes no element of its own.
      {Made<ZVFile>, ZVTAG_NONE, ZVTAG_MEMO, "m", ZVPS_NOTSUPPORTED, nullptr, {}},
      {Made<ZVFileRs>,
       ZVTAG_NONE,
       ZVTAG_MEMO,
       "m",
       ZVPS_NOTHANDLED,
       nullptr,
       {{ZVPW_INVALIDELEM, "m", "MEMO", ZVTAG_OFXFILERS}}},
      {Made<ZVResponse>, ZVTAG_NONE, ZVTAG_MEMO, "m", ZVPS_OK, "", {{ZVPW_INVALIDELEM, "m", "MEMO", ZVTAG_MEMO}}},
      {Made<ZVMessageSetRs>,
       ZVTAG_BANKMSGSRSV1,
       ZVTAG_MEMO,
       "m",
       ZVPS_OK,
       "",
       {{ZVPW_INVALIDELEM, "m", "MEMO", ZVTAG_MEMO}}},
  };
  for (const Case& test : cases) {
    const Entry entry(test.tag);
    for (const bool plainText : {true, false}) {
      // A fresh object for each overload, since the first call may already have stored the value
      // and would hide a second one that does nothing.
      const std::unique_ptr<ZVDataObj> object = test.make(test.type);
      const std::string name = std::string(TagName(object->GetType())) + " <" + entry.text + ">";
      ClearLog();
      const ZVParseStatus status = plainText ? object->HandleTagElement(&entry, test.text)
                                             : object->HandleTagElement(&entry, ZVString(test.text));
      EXPECT_EQ(status, test.status) << name;
      if (test.written) {
        EXPECT_EQ(Written(*object), test.written) << name;
      }
      Records expected = test.records;
      // The table is built before any object exists, so its records leave the object empty and it
      // is filled in on a copy here.
      for (Record& record : expected) record.object = object.get();
      EXPECT_EQ(TakeLog(), expected) << name;
    }
  }
}

TEST(Handlers, TakeElementsAfterTheParseAndFromAHostThatHandsThemOn) {
  const Entry code(ZVTAG_CODE);
  ZVStatus parsed(1);
  ASSERT_EQ(ParseInto(parsed, "<CODE>0<SEVERITY>INFO"), ZVPS_OK);
  // The new value replaces the parsed 0 and leaves SEVERITY alone, so an element handed over late
  // is an update of that one field.
  EXPECT_EQ(parsed.HandleTagElement(&code, "2000"), ZVPS_OK);
  EXPECT_EQ(Written(parsed), "<CODE>2000<SEVERITY>INFO");

  // The host's object hands CODE to a status that no parse fills.
  ZVCoded coded(1);
  // The parser calls the handler of coded, which passes CODE on; MEMO takes the other branch to
  // the base class. Both have to arrive for the parse to answer OK.
  EXPECT_EQ(ParseInto(coded, "<CODE>2000<MEMO>m"), ZVPS_OK);
  EXPECT_EQ(coded.m_status.GetCode(), 2000);
  EXPECT_EQ(coded.GetMemo(), "m");
}

TEST(Handlers, StartTagsNeedAParseOnlyToMakeOrPassOverAChild) {
  // The last three cases show that the answer can differ by tag within one class: for ZVHalfRead
  // the unread STATUS and BAL need a parse to be skipped, but MEMO has a reader for elements, so
  // its start tag is simply not handled.
  const std::tuple<std::unique_ptr<ZVDataObj>, ZVTagID, ZVParseStatus> cases[] = {
      // Without children, a start tag is not handled.
      {Made<ZVSecID>(), ZVTAG_TICKER, ZVPS_NOTHANDLED},
      {Made<ZVSecID>(), ZVTAG_UNIQUEID, ZVPS_NOTHANDLED},
      {Made<ZVStatus>(), ZVTAG_CODE, ZVPS_NOTHANDLED},
      {Made<ZVTax1099TrnRq>(), ZVTAG_TAX1099RQ, ZVPS_NOTHANDLED},
      {Made<ZVFile>(), ZVTAG_OFX, ZVPS_NOTSUPPORTED},
      // A class that makes children needs the parse for any start tag.
      {Made<ZVSignOnRs>(), ZVTAG_STATUS, ZVPS_NOOBJECT},
      {Made<ZVSignOnRs>(), ZVTAG_MEMO, ZVPS_NOOBJECT},
      {Made<ZVFileRs>(), ZVTAG_OFX, ZVPS_NOOBJECT},
      // So does a tag that the class lists but does not read, which the parse passes over.
      {Made<ZVHalfRead>(), ZVTAG_STATUS, ZVPS_NOOBJECT},
      {Made<ZVHalfRead>(), ZVTAG_BAL, ZVPS_NOOBJECT},
      {Made<ZVHalfRead>(), ZVTAG_MEMO, ZVPS_NOTHANDLED},
  };
  // Bound by reference because the tuples hold unique pointers, which can't be copied.
  for (const auto& [object, tag, status] : cases) {
    const Entry entry(tag);
    EXPECT_EQ(object->HandleTagStart(&entry), status) << TagName(object->GetType()) << " <" << entry.text << '>';
  }
  EXPECT_EQ(TakeLog(), Records{});
}

TEST(Handlers, PushAndSetObjectMarksTheTagAndGivesTheVersionBeforeItAsksForAParse) {
  ZVSignOnRs signOn(2);
  // A null child is refused before anything is marked, as the next line checks.
  EXPECT_EQ(signOn.PushAndSetObject(nullptr, ZVTAG_STATUS), ZVPS_NOOBJECT);
  EXPECT_FALSE(signOn.ValidateTag(ZVTAG_STATUS));

  // The rows show the order of the steps. MEMO: the child gets the tag, marking fails, and the
  // call ends with the child still at version 0. STATUS: tag, mark and version 2 are all in place
  // before the missing parse is noticed. ZVTAG_NONE: the child keeps CODE, nothing is marked, and
  // the version is still given.
  const std::tuple<ZVTagID, ZVParseStatus, ZVTagID, bool> cases[] = {
      // tag, answer, the child's tag, whether the tag is marked
      {ZVTAG_MEMO, ZVPS_NOTHANDLED, ZVTAG_MEMO, false},  // not one that the sign-on lists
      {ZVTAG_STATUS, ZVPS_NOOBJECT, ZVTAG_STATUS, true},
      {ZVTAG_NONE, ZVPS_NOOBJECT, ZVTAG_CODE, false},
  };
  for (const auto& [tag, status, childTag, marked] : cases) {
    // A new parent for each row, since a mark left by the STATUS row would show up in the next
    // one.
    ZVSignOnRs parent(2);
    ZVStatus child;
    // CODE is only a starting value that differs from the tags pushed, so it can be seen whether
    // the call changed it.
    child.SetType(ZVTAG_CODE);
    EXPECT_EQ(parent.PushAndSetObject(&child, tag), status) << tag;
    EXPECT_EQ(child.GetType(), childTag) << tag;
    EXPECT_EQ(static_cast<bool>(parent.ValidateTag(ZVTAG_STATUS)), marked) << tag;
    EXPECT_EQ(child.GetMsgSetVersion(), status == ZVPS_NOTHANDLED ? 0 : 2) << tag;
  }
}

// GetInvTran gives a view only for an object that was read from text, and a copy inherits that
// property. Asking twice has to give the same pointer, while the object that was merely
// constructed answers null.
TEST(Handlers, WhatOutlivesTheParseIsThatAnObjectWasRead) {
  ZVInvBankTran parsed(2);
  ASSERT_EQ(ParseInto(parsed,
                      "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20240301<TRNAMT>5<FITID>f</STMTTRN>"
                      "<SUBACCTFUND>CASH"),
            ZVPS_OK);
  ZVInvBankTran copy(parsed);
  ZVInvBankTran built(2);
  for (ZVInvBankTran* transaction : {&parsed, &copy}) {
    ZVInvTran* view = transaction->GetInvTran();
    EXPECT_NE(view, nullptr);
    EXPECT_EQ(transaction->GetInvTran(), view);
  }
  EXPECT_EQ(built.GetInvTran(), nullptr);
}

TEST(Parse, ATagThatTheObjectListsButDoesNotReadIsPassedOver) {
  // Skipping an aggregate includes its contents: in the BAL case the MEMO with "inner" must not
  // reach the object, and only the later "m" does. In the last case the parse stops at the second
  // MEMO, so "n" is never read and the memo is still "m".
  const std::tuple<const char*, ZVParseStatus, Records> cases[] = {
      {"<STATUS><CODE>1</STATUS><MEMO>m", ZVPS_WARNINGS, {{ZVPW_INVALIDAGG, "", "STATUS", ZVTAG_STATUS}}},
      {"<BAL><MEMO>inner</BAL><MEMO>m", ZVPS_WARNINGS, {{ZVPW_INVALIDAGG, "", "BAL", ZVTAG_BAL}}},
      {"<BAL>5<MEMO>m", ZVPS_WARNINGS, {{ZVPW_INVALIDELEM, "5", "BAL", ZVTAG_BAL}}},
      {"<STATUS>5<MEMO>m", ZVPS_WARNINGS, {{ZVPW_INVALIDELEM, "5", "STATUS", ZVTAG_STATUS}}},
      // An element that stands as an aggregate still ends the parse.
      {"<MEMO>m<MEMO></MEMO><MEMO>n", ZVPS_NOTHANDLED, {{ZVPW_INVALIDAGG, "", "MEMO", ZVTAG_MEMO}}},
  };
  for (const auto& [content, status, records] : cases) {
    ZVHalfRead object;
    object.SetMsgSetVersion(2);
    EXPECT_EQ(ParseInto(object, content), status) << content;
    EXPECT_EQ(object.GetMemo(), "m") << content;
    EXPECT_EQ(object.GetStatus(), nullptr) << content;
    Records expected = records;
    for (Record& record : expected) record.object = &object;
    EXPECT_EQ(TakeLog(), expected) << content;
  }
}

// Repeats the check on library classes. Each input mixes tags that are skipped with tags that are
// read, and the written text shows that only the latter were kept.
TEST(Parse, EveryClassThatListsATagWithoutAReaderPassesItOver) {
  struct Case {
    std::unique_ptr<ZVDataObj> object;
    const char* content;
    Records records;
    const char* written;
  };
  // Not const, because the loop writes the object pointers into the records. They are listed in
  // the order of the input; in the first case the NAME inside BAL must not replace "n".
  Case cases[] = {
      {std::make_unique<ZVBalance>(1),
       "<NAME>n<BAL><NAME>x</BAL><LEDGERBAL>5<DESC>d",
       {{ZVPW_INVALIDAGG, "", "BAL", ZVTAG_BAL}, {ZVPW_INVALIDELEM, "5", "LEDGERBAL", ZVTAG_LEDGERBAL}},
       "<NAME>n<DESC>d"},
      {std::make_unique<ZVBankStatementTx>(1),
       "<STMTTRN><FITID>x</STMTTRN><FITID>f",
       {{ZVPW_INVALIDAGG, "", "STMTTRN", ZVTAG_STMTTRN}},
       "<FITID>f"},
      {std::make_unique<ZVPaymentInfo>(2),
       "<PAYEE2><NAME>x</PAYEE2><MEMO2>m<PAYACCT>7",
       {{ZVPW_INVALIDAGG, "", "PAYEE2", ZVTAG_PAYEE2}, {ZVPW_INVALIDELEM, "m", "MEMO2", ZVTAG_MEMO2}},
       "<PAYACCT>7"},
      {std::make_unique<ZVPresMailSyncRq>(2),
       "<PRESACCTFROM><BILLERID>b</PRESACCTFROM><PRESMAILTRNRQ></PRESMAILTRNRQ>",
       {{ZVPW_INVALIDAGG, "", "PRESACCTFROM", ZVTAG_PRESACCTFROM}},
       "<PRESMAILTRNRQ></PRESMAILTRNRQ>"},
  };
  for (Case& test : cases) {
    EXPECT_EQ(ParseInto(*test.object, test.content), ZVPS_WARNINGS) << test.content;
    for (Record& record : test.records) record.object = test.object.get();
    EXPECT_EQ(TakeLog(), test.records) << test.content;
    EXPECT_EQ(Written(*test.object), test.written) << test.content;
  }
}

// An empty table is not the same as having no table. With the empty one the parser itself skips
// both tags with a warning; the plain ZVDataObj further down is asked, refuses, and so ends the
// parse with NOTHANDLED.
TEST(Parse, AnAggregateThatListsNoTagTakesNone) {
  ZVSecListRs response(1);
  EXPECT_EQ(ParseInto(response, "<MEMO>m<SECRQ><TICKER>t</SECRQ>"), ZVPS_WARNINGS);
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_INVALIDELEM, "m", "MEMO", ZVTAG_MEMO, &response},
                                {ZVPW_INVALIDAGG, "", "SECRQ", ZVTAG_SECRQ, &response}}));

  // An object that has no table at all is handed every tag.
  ZVDataObj plain(1);
  EXPECT_EQ(ParseInto(plain, "<MEMO>m"), ZVPS_NOTHANDLED);
}

// Put into responses as the status of a sign-on or a wrapper, so that the only warning comes from
// the tag under test.
const std::string kStatus = "<STATUS><CODE>0<SEVERITY>INFO</STATUS>";

// The extra content goes at the end of SONRS, after the elements that the sign-on does read.
std::string SignOn(const std::string& set, const std::string& inside) {
  return "<" + set + "><SONRS>" + kStatus + "<DTSERVER>20240301<LANGUAGE>ENG" + inside + "</SONRS></" + set + ">";
}

// Gives a complete wrapper with a status but without a body, to be placed where the surrounding
// object has no reader for it.
std::string Holder(const std::string& tag) { return "<" + tag + "><TRNUID>9" + kStatus + "</" + tag + ">"; }

// For example, STMTTRNRS, STMTRS and "<CURDEF>USD" give a STMTTRNRS with TRNUID 1 and a status,
// around a STMTRS that contains only the currency.
std::string Wrapped(const std::string& wrapper, const std::string& body, const std::string& inside) {
  return "<" + wrapper + "><TRNUID>1" + kStatus + "<" + body + ">" + inside + "</" + body + "></" + wrapper + ">";
}

// A skipped aggregate must end exactly at its own end tag. If the parser left it too early or too
// late, the message set that follows would be lost, so each input ends with a bank statement that
// has to be found.
TEST(Parse, WhatAnObjectDoesNotReadLosesNoLaterMessageSet) {
  const std::string later = "<BANKMSGSRSV2>" + Wrapped("STMTTRNRS", "STMTRS", "<CURDEF>USD") + "</BANKMSGSRSV2>";
  const std::string securities =
      "<SECLIST><STOCKINFO><SECINFO><SECID><UNIQUEID>1<UNIQUEIDTYPE>CUSIP</SECID><SECNAME>s</SECINFO></STOCKINFO>"
      "</SECLIST>";
  const std::string mail = "<MAIL><MSGBODY>b</MSGBODY></MAIL>";
  // Each row gives the text, the tag of the object that meets the unread aggregate, and the tag of
  // that aggregate. In the mail rows it stands once after the MAIL and once before it, so both
  // what precedes and what follows are covered.
  const std::tuple<std::string, ZVTagID, ZVTagID> cases[] = {
      {SignOn("SIGNONMSGSRSV2", Holder("CKFR.CERTTRNRS")), ZVTAG_SONRS, ZVTAG_CKFR_CERTTRNRS},
      {SignOn("SIGNONMSGSRSV2", Holder("CKFR.CERTINQTRNRS")), ZVTAG_SONRS, ZVTAG_CKFR_CERTINQTRNRS},
      {SignOn("SIGNONMSGSRSV2", Holder("CKFR.AUTHNOTIFYTRNRS")), ZVTAG_SONRS, ZVTAG_CKFR_AUTHNOTIFYTRNRS},
      {SignOn("SIGNONMSGSRSV1", Holder("CKFR.CERTTRNRS")), ZVTAG_SONRS, ZVTAG_CKFR_CERTTRNRS},
      {SignOn("SIGNONMSGSRSV2", "") + "<EMAILMSGSRSV2>" +
           Wrapped("MAILTRNRS", "MAILRS", mail + Holder("CKFR.MAILTRNRS")) + "</EMAILMSGSRSV2>",
       ZVTAG_MAILRS, ZVTAG_CKFR_MAILTRNRS},
      {SignOn("SIGNONMSGSRSV2", "") + "<EMAILMSGSRSV2>" +
           Wrapped("MAILTRNRS", "MAILRS", Holder("CKFR.MAILLSTTRNRS") + mail) + "</EMAILMSGSRSV2>",
       ZVTAG_MAILRS, ZVTAG_CKFR_MAILLSTTRNRS},
      {SignOn("SIGNONMSGSRSV2", "") + "<SECLISTMSGSRSV2>" +
           Wrapped("SECLISTTRNRS", "SECLISTRS", "<SECRQ><TICKER>t</SECRQ>") + securities + "</SECLISTMSGSRSV2>",
       ZVTAG_SECLISTRS, ZVTAG_SECRQ},
  };
  for (const auto& [content, container, tag] : cases) {
    // This response has to read sets of either version: one row puts a SIGNONMSGSRSV1 in front of
    // the BANKMSGSRSV2.
    ZVResponse response(0xFFFF);
    EXPECT_EQ(ParseInto(response, content + later), ZVPS_WARNINGS) << content;
    // Exactly one record is expected, reported by the containing object. The TRNUID and STATUS
    // inside the skipped aggregate must not add records of their own.
    EXPECT_EQ(TakeLog(),
              (Records{{ZVPW_INVALIDAGG, "", std::string(TagName(tag)), tag, FindObject(response, container)}}))
        << content;
    EXPECT_NO_THROW(FindObject(response, ZVTAG_STMTRS)) << content;
    // What stands beside the skipped aggregate in the same message set has to survive too, not
    // just the set after it.
    if (container == ZVTAG_SECLISTRS) {
      EXPECT_NO_THROW(FindObject(response, ZVTAG_STOCKINFO)) << content;
    } else if (container == ZVTAG_MAILRS) {
      EXPECT_NO_THROW(FindObject(response, ZVTAG_MAIL)) << content;
    }
  }

  // The same on the request side, where the unread aggregate comes first in MAILRQ, the mail
  // follows it, and a bank message set comes last.
  ZVRequest request(0xFFFF);
  const std::string sent = "<EMAILMSGSRQV2><MAILTRNRQ><TRNUID>1<MAILRQ>" + Holder("CKFR.MAILTRNRQ") + mail +
                           "</MAILRQ></MAILTRNRQ></EMAILMSGSRQV2><BANKMSGSRQV2><STMTTRNRQ><TRNUID>2<STMTRQ></STMTRQ>"
                           "</STMTTRNRQ></BANKMSGSRQV2>";
  EXPECT_EQ(ParseInto(request, sent), ZVPS_WARNINGS);
  EXPECT_EQ(
      TakeLog(),
      (Records{{ZVPW_INVALIDAGG, "", "CKFR.MAILTRNRQ", ZVTAG_CKFR_MAILTRNRQ, FindObject(request, ZVTAG_MAILRQ)}}));
  EXPECT_NO_THROW(FindObject(request, ZVTAG_MAIL));
  EXPECT_NO_THROW(FindObject(request, ZVTAG_STMTRQ));
}

}  // namespace
}  // namespace zvofx::test
