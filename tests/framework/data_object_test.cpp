#include <gtest/gtest.h>
#include <support/each_fixture.h>
#include <support/fixtures.h>
#include <support/log.h>
#include <support/text_buffer.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/parser/parser.h>
#include <zvofx/framework/define.h>
#include <zvofx/framework/mime_parser.h>
#include <zvofx/framework/ofx.h>
#include <zvofx/msgsets/banking/statement.h>
#include <zvofx/msgsets/billpay/payment_info.h>
#include <zvofx/msgsets/billpay/presentment_holders.h>
#include <zvofx/msgsets/investment/activity.h>
#include <zvofx/msgsets/investment/balance.h>
#include <zvofx/msgsets/investment/security_list.h>
#include <zvofx/msgsets/signon/sign_on.h>

#include <memory>
#include <string>
#include <vector>

/// Lists a child and a tag that it has no reader for.
class ZVHalfRead : public ZVDataObj {
  ZV_AGGREGATE(ZVHalfRead, ZVDataObj, OTHER);

  ZV_CHILD(STATUS, Status, ZVStatus, Unparsed);
  ZV_ENTRY(BAL);
  ZV_TEXT(MEMO, Memo, 255);
};
ZV_DEFINE_BASE(HalfRead);

namespace zvofx::test {
namespace {

/// A dictionary entry, whose name lives as long as it does.
struct Entry : ZVTagDictionaryEntry {
  explicit Entry(ZVTagID tag) : ZVTagDictionaryEntry{tag, nullptr}, text(TagName(tag)) { name = text.c_str(); }
  std::string text;
};

/// Every object of the tree, parents first.
std::vector<ZVDataObj*> ObjectsOf(ZVDataObj& root) {
  std::vector<ZVDataObj*> objects{&root};
  for (std::size_t next = 0; next < objects.size(); ++next) {
    objects[next]->ForEachChild([&](ZVDataObj* child) {
      objects.push_back(child);
      return true;
    });
  }
  return objects;
}

/// Hands each object of the tree each tag that it lists, as start tag and as element, and its own end tag, and offers
/// it a child; it is to refuse them all.
void ExpectNoHandlerActs(ZVDataObj& root) {
  for (ZVDataObj* object : ObjectsOf(root)) {
    const std::string name(TagName(object->GetType()));
    ZVArrayOfTags valid;
    object->GetArrayOfValidTags(valid);
    for (const ZVTagEntry& listed : valid) {
      const Entry entry(listed.tag);
      EXPECT_EQ(object->HandleTagStart(&entry), ZVPS_NOOBJECT) << name << " <" << entry.text << '>';
      EXPECT_EQ(object->HandleTagElement(&entry, "1"), ZVPS_NOOBJECT) << name << " <" << entry.text << ">1";
    }
    const Entry end(object->GetType());
    EXPECT_EQ(object->HandleTagEnd(&end), ZVPS_NOOBJECT) << name;
    ZVStatus child;
    EXPECT_EQ(object->PushAndSetObject(&child, ZVTAG_STATUS), ZVPS_NOOBJECT) << name;
    EXPECT_EQ(child.GetMsgSetVersion(), 0) << name;
  }
}

/// After ExpectNoHandlerActs, the tree writes what it wrote before, and nothing is logged.
void ExpectUntouchedByHandlers(ZVFile& file) {
  const std::string before = WrittenFile(file);
  ClearLog();
  ExpectNoHandlerActs(file);
  EXPECT_EQ(TakeLog(), Records{});
  EXPECT_EQ(WrittenFile(file), before);
}

TEST_P(Fixture, NoHandlerActsAfterTheParseNorInACopy) {
  const auto file = NewFile();
  ParseCleanly(FixtureText(GetParam()), *file);  // with a parser that is gone
  ExpectUntouchedByHandlers(*file);

  const auto copy = NewFile();
  ASSERT_TRUE(copy->DeepCopyFrom(file.get()));
  ExpectUntouchedByHandlers(*copy);
}

TEST(Handlers, ActNotAfterTheParseWhileTheParserLives) {
  const std::string text = FixtureText("banking/statement_v1_response");
  ZVSimpleParser parser;
  ZVFileRs file;
  ASSERT_EQ(parser.Parse(BufferOf(text).get(), &file, 1), ZVPS_OK);
  ExpectUntouchedByHandlers(file);

  ZVMIMEParser multipartParser;
  ZVFile multipart;
  const std::string parts =
      "Content-Type: multipart/mixed; boundary=XyZ\r\n\r\n--XyZ\r\n"
      "Content-Type: application/x-ofx\r\n\r\n" +
      text + "--XyZ--\r\n";
  ASSERT_EQ(multipartParser.Parse(BufferOf(parts).get(), &multipart, 1), ZVPS_OK);
  ASSERT_EQ(multipart.GetNumberOfSubfiles(), 1);
  ExpectUntouchedByHandlers(multipart);
}

TEST(Handlers, DuringAParseOnlyTheCurrentObjectActs) {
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
    EXPECT_EQ(ParseInto(inner, "<CODE>0<SEVERITY>INFO"), ZVPS_OK);
    EXPECT_EQ(inner.HandleTagElement(&code, "1"), ZVPS_NOOBJECT);
    EXPECT_EQ(signOn.HandleTagElement(&serverDate, "20240301"), ZVPS_OK);
    EXPECT_EQ(signOn.HandleTagStart(&status), ZVPS_OK);
    // Now the new status is being filled, and the sign-on waits for it.
    EXPECT_EQ(signOn.HandleTagElement(&serverDate, "20250101"), ZVPS_NOOBJECT);
    EXPECT_EQ(signOn.GetStatus()->HandleTagElement(&code, "2000"), ZVPS_OK);
  });
  EXPECT_EQ(WrittenFile(*file), before);
  EXPECT_EQ(Written(signOn), "<STATUS><CODE>2000</STATUS><DTSERVER>20240301");
}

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

TEST(Parse, EveryClassThatListsATagWithoutAReaderPassesItOver) {
  struct Case {
    std::unique_ptr<ZVDataObj> object;
    const char* content;
    Records records;
    const char* written;
  };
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

TEST(Parse, AnAggregateThatListsNoTagTakesNone) {
  ZVSecListRs response(1);
  EXPECT_EQ(ParseInto(response, "<MEMO>m<SECRQ><TICKER>t</SECRQ>"), ZVPS_WARNINGS);
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_INVALIDELEM, "m", "MEMO", ZVTAG_MEMO, &response},
                                {ZVPW_INVALIDAGG, "", "SECRQ", ZVTAG_SECRQ, &response}}));

  // An object that has no table at all is handed every tag.
  ZVDataObj plain(1);
  EXPECT_EQ(ParseInto(plain, "<MEMO>m"), ZVPS_NOTHANDLED);
}

const std::string kStatus = "<STATUS><CODE>0<SEVERITY>INFO</STATUS>";

std::string SignOn(const std::string& set, const std::string& inside) {
  return "<" + set + "><SONRS>" + kStatus + "<DTSERVER>20240301<LANGUAGE>ENG" + inside + "</SONRS></" + set + ">";
}

std::string Holder(const std::string& tag) { return "<" + tag + "><TRNUID>9" + kStatus + "</" + tag + ">"; }

std::string Wrapped(const std::string& wrapper, const std::string& body, const std::string& inside) {
  return "<" + wrapper + "><TRNUID>1" + kStatus + "<" + body + ">" + inside + "</" + body + "></" + wrapper + ">";
}

TEST(Parse, WhatAnObjectDoesNotReadLosesNoLaterMessageSet) {
  const std::string later = "<BANKMSGSRSV2>" + Wrapped("STMTTRNRS", "STMTRS", "<CURDEF>USD") + "</BANKMSGSRSV2>";
  const std::string securities =
      "<SECLIST><STOCKINFO><SECINFO><SECID><UNIQUEID>1<UNIQUEIDTYPE>CUSIP</SECID><SECNAME>s</SECINFO></STOCKINFO>"
      "</SECLIST>";
  const std::string mail = "<MAIL><MSGBODY>b</MSGBODY></MAIL>";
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
    ZVResponse response(0xFFFF);
    EXPECT_EQ(ParseInto(response, content + later), ZVPS_WARNINGS) << content;
    EXPECT_EQ(TakeLog(),
              (Records{{ZVPW_INVALIDAGG, "", std::string(TagName(tag)), tag, FindObject(response, container)}}))
        << content;
    EXPECT_NO_THROW(FindObject(response, ZVTAG_STMTRS)) << content;
    if (container == ZVTAG_SECLISTRS) {
      EXPECT_NO_THROW(FindObject(response, ZVTAG_STOCKINFO)) << content;
    } else if (container == ZVTAG_MAILRS) {
      EXPECT_NO_THROW(FindObject(response, ZVTAG_MAIL)) << content;
    }
  }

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
