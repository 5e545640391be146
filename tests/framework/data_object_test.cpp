#include <gtest/gtest.h>
#include <support/each_fixture.h>
#include <support/fixtures.h>
#include <support/log.h>
#include <support/text_buffer.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/parser/parser.h>
#include <zvofx/framework/mime_parser.h>
#include <zvofx/msgsets/investment/activity.h>
#include <zvofx/msgsets/signon/sign_on.h>

#include <memory>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace zvofx::test
