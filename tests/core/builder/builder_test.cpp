#include <zvofx/core/builder/builder.h>

#include <gtest/gtest.h>
#include <support/failing_allocator.h>
#include <support/tree_node.h>
#include <zvofx/core/containers/buffer.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/values/date_time.h>
#include <zvofx/core/values/precision_integer.h>

#include <string>

// A writer's call, to be made during a build.
#define CALL(call) [&](ZVBuilder& builder) { return builder.call; }

namespace {

using zvofx::test::TreeNode;
using Writer = std::function<ZVBuildStatus(ZVBuilder&)>;
using Result = std::pair<ZVBuildStatus, std::string>;

const ZVBuilder kSgml;
const ZVBuilder kXml(ZVCRLF_CRLF, 1, 1);

Result Ok(const std::string& text) { return {ZVBS_OK, text}; }

Result BuildWith(ZVBuilder& builder, const Writer& write, ZVBuildStringOpt option = ZVBSO_STRICT) {
  TreeNode root;
  root.write = write;
  ZVBuffer buffer;
  const ZVBuildStatus status = builder.Build(&buffer, &root, option);
  return {status, std::string(buffer.View())};
}

Result Built(ZVBuilder builder, const Writer& write, ZVBuildStringOpt option = ZVBSO_STRICT) {
  return BuildWith(builder, write, option);
}

ZVString Text(const std::string& text, ZVStringEncode mark = ZVSE_PLAIN, std::uint16_t limit = 0xFFFF) {
  ZVString result(text.c_str());
  result.SetEncoding(mark);
  result.SetSpecLength(limit);
  return result;
}

Result BuiltText(const ZVString& text, ZVBuildStringOpt option = ZVBSO_STRICT) {
  return Built(kSgml, CALL(AddString(text, ZVBSMO_COLLAPSE, ZVCRLF_NONE)), option);
}

std::string Repeat(const std::string& text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

TEST(BuilderElements, EveryKindIsOneLineInBothForms) {
  ZVLanguage language;
  language = ZVString("ENG");
  ZVDateTime longZone(2024, 2, 29, 1, 2, 3, 4);
  longZone.SetTimeZone("Europe/Oslo", 1);
  ZVTime fourLetterZone("170509");
  fourLetterZone.SetTimeZone("AEST", 10);
  const ZVString text("Tom & <Jerry>");
  constexpr ZVTagID tag = ZVTAG_VELK_BID;
  const std::pair<Writer, std::string> cases[] = {
      {CALL(AddTagZVString(tag, text)), "Tom &amp; &lt;Jerry&gt;"},
      {CALL(AddTagZVString(tag, &text)), "Tom &amp; &lt;Jerry&gt;"},
      {CALL(AddTagZVServerID(tag, ZVString36("a&b"))), "a&amp;b"},
      {CALL(AddTagZVPayeeID(tag, ZVString12("a<b"))), "a&lt;b"},
      {CALL(AddTagZVLanguage(tag, language)), "ENG"},
      {CALL(AddTagZVBoolean(tag, 2)), "Y"},
      {CALL(AddTagZVBoolean(tag, 0)), "N"},
      {CALL(AddTagZVSShort(tag, INT16_MIN)), "-32768"},
      {CALL(AddTagZVUShort(tag, UINT16_MAX)), "65535"},
      {CALL(AddTagZVSLong(tag, INT32_MIN)), "-2147483648"},
      {CALL(AddTagZVULong(tag, UINT32_MAX)), "4294967295"},
      {CALL(AddTagZVUShort(tag, 200, '0', 4)), "0200"},
      {CALL(AddTagZVUShort(tag, 12345, '0', 2)), "12345"},
      {CALL(AddTagZVUShort(tag, 7, 'n', 40)), Repeat("n", 39) + "7"},
      {CALL(AddTagZVAmount(tag, ZVPrecisionInteger("-12.50"))), "-12.5"},
      {CALL(AddTagZVAmount(tag, ZVPrecisionInteger(-1, 28))), "-.0000000000000000000000000001"},
      {CALL(AddTagZVAmount(tag, ZVPrecisionInteger("-0.00"))), "-0"},
      {CALL(AddTagZVQuantity(tag, ZVPrecisionInteger("3"))), "3"},
      {CALL(AddTagZVUnitPrice(tag, ZVPosPrecisionInteger("1.125"))), "1.125"},
      {CALL(AddTagZVRate(tag, ZVPercent("99.9"))), "99.9"},
      {CALL(AddTagZVDateTime(tag, ZVDateTime(2024, 2, 29))), "20240229"},
      {CALL(AddTagZVTime(tag, ZVTime("170509"))), "170509"},
      {CALL(AddTagZVDateTime(tag, longZone)), "20240229010203.004[1:Europe/Oslo]"},
      {CALL(AddTagZVTime(tag, fourLetterZone)), "170509[10:AEST]"},
      {CALL(AddElement(tag, ZVBANKTXTYPE_DIRECTDEP)), "DIRECTDEP"},
      {CALL(AddElement(tag, ZVUSPRODUCTTYPE_401K)), "401K"},
      {CALL(AddElement(tag, ZVSUBACCT_MARGIN)), "MARGIN"},
      {CALL(AddElement(tag, ZVFREQUENCY_ANNUALLY)), "ANNUALLY"},
      {CALL(AddElement(tag, ZVSTATUSSEVERITY_WARN)), "WARN"},
  };
  for (const auto& [write, value] : cases) {
    EXPECT_EQ(Built(kSgml, write), Ok("<VELK.BID>" + value + "\n"));
    EXPECT_EQ(Built(kXml, write), Ok("<VELK.BID>" + value + "</VELK.BID>\n"));
  }
}

TEST(BuilderElements, RefusedValueLeavesAtMostItsStartTag) {
  ZVDateTime markupInZone(2024, 2, 29, 1, 2, 3, 4);
  markupInZone.SetTimeZone("<A>", 1);
  // More digits than a reader takes back.
  const ZVPrecisionInteger manyPlaces(1, 29), largest = (ZVPrecisionInteger(UINT64_MAX) << 32) + UINT32_MAX;
  const Result empty{ZVBS_EMPTYSTRING, ""}, afterTag{ZVBS_BADVALUE, "<MEMO>"}, beforeTag{ZVBS_BADVALUE, ""};

  constexpr ZVTagID tag = ZVTAG_MEMO;
  const std::pair<Writer, Result> cases[] = {
      {CALL(AddTagZVString(tag, ZVString(" \t\r\n"))), empty},
      {CALL(AddTagZVString(tag, static_cast<const ZVString*>(nullptr))), empty},
      {CALL(AddString(static_cast<const ZVString*>(nullptr), ZVBSMO_NONE, ZVCRLF_NEWLINE)), empty},
      {CALL(AddTagZVServerID(tag, ZVString36())), empty},
      {CALL(AddTagZVPayeeID(tag, ZVString12())), empty},
      {CALL(AddTagZVLanguage(tag, ZVLanguage())), empty},
      {CALL(AddLanguage(ZVLanguage())), beforeTag},
      {CALL(AddTagZVRate(tag, ZVPercent("150"))), afterTag},
      {CALL(AddTagZVUnitPrice(tag, ZVPosPrecisionInteger("-1"))), afterTag},
      {CALL(AddTagZVUnitPrice(tag, ZVPosPrecisionInteger("-0"))), afterTag},
      {CALL(AddTagZVRate(tag, ZVPercent("-0"))), afterTag},
      {CALL(AddTagZVDateTime(tag, ZVDateTime(2023, 2, 29))), afterTag},
      {CALL(AddTagZVDateTime(tag, markupInZone)), afterTag},
      {CALL(AddTagZVAmount(tag, manyPlaces)), afterTag},
      {CALL(AddTagZVQuantity(tag, largest)), afterTag},
      {CALL(AddAmount(manyPlaces)), beforeTag},
      {CALL(AddTagZVTime(tag, ZVTime(0, 0, 0, 25, 0, 0))), afterTag},
      {CALL(AddElement(tag, ZVBankTxType{17})), afterTag},
      {CALL(AddElement(tag, ZVSubAcct{-1})), afterTag},
      {CALL(AddElement(tag, ZVFrequency{9})), beforeTag},
      {CALL(AddElement(tag, ZVStatusSeverity{3})), beforeTag},
      {CALL(AddTagZVBoolean(ZVTAG_NONE, 1)), {ZVBS_NULLOBJECT, ""}},
      {CALL(AddTagStart(ZVTagID{1448})), {ZVBS_NULLOBJECT, ""}},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(Built(kXml, testCase.first), testCase.second) << "case " << &testCase - cases;
  }
}

TEST(BuilderElements, OverriddenWritersAreHeard) {
  struct Host : ZVBuilder {
    Host() : ZVBuilder(kXml) {}
    using ZVBuilder::AddString;
    ZVBuildStatus AddTagElement(ZVTagID) override { return AddTag(ZVTT_ELEMENT, "X"); }
    ZVBuildStatus AddTagEnd(ZVTagID) override { return AddTag(ZVTT_END, "Y"); }
    ZVBuildStatus AddString(const ZVString&, ZVBuildStringMacroOpt, ZVBuildStringCrLfOpt) override {
      return AddZVChar('s');
    }
    ZVBuildStatus AddPrecisionInteger(const ZVPrecisionInteger&) override { return AddZVChar('p'); }
    ZVBuildStatus AddBankTxType(ZVBankTxType) override { return AddZVChar('b'); }
    ZVBuildStatus AddPosType(const ZVPosType&) override { return AddZVChar('l'); }
    ZVBuildStatus AddTagZVSubAcct(ZVTagID, const ZVSubAcct&) override { return AddZVChar('e'); }
  } host;
  const ZVString text("text");
  EXPECT_EQ(BuildWith(host, CALL(AddTagZVString(ZVTAG_MEMO, &text))), Ok("<X>s</Y>\n"));
  EXPECT_EQ(BuildWith(host, CALL(AddTagZVRate(ZVTAG_MEMO, ZVPercent("1")))), Ok("<X>p</Y>\n"));
  EXPECT_EQ(BuildWith(host, CALL(AddElement(ZVTAG_MEMO, ZVSTATUSSEVERITY_INFO))), Ok("<X>s</Y>\n"));
  EXPECT_EQ(BuildWith(host, CALL(AddElement(ZVTAG_MEMO, ZVFREQUENCY_WEEKLY))), Ok("<X>s</Y>\n"));
  EXPECT_EQ(BuildWith(host, CALL(AddElement(ZVTAG_MEMO, ZVBANKTXTYPE_ATM))), Ok("<X>b</Y>\n"));
  EXPECT_EQ(BuildWith(host, CALL(AddElement(ZVTAG_MEMO, ZVPOSTYPE_LONG))), Ok("<X>l</Y>\n"));
  EXPECT_EQ(BuildWith(host, CALL(AddElement(ZVTAG_MEMO, ZVSUBACCT_CASH))), Ok("e"));
}

TEST(BuilderText, EncodingMarkChoosesTheFormAndNoTextBecomesMarkup) {
  const struct {
    ZVStringEncode mark;
    std::string text, wire;
  } cases[] = {
      {ZVSE_PLAIN, "<![CDATA[a]]>", "&lt;![CDATA[a]]&gt;"},
      {ZVSE_BUILDDECIDES, Repeat("<&>", 6), Repeat("&lt;&amp;&gt;", 6)},
      {ZVSE_BUILDDECIDES, Repeat("<", 19), "<![CDATA[" + Repeat("<", 19) + "]]>"},
      {ZVSE_BUILDDECIDES, Repeat("<", 19) + "]]>", Repeat("&lt;", 19) + "]]&gt;"},
      {ZVSE_CDATA, "a<b]]", "<![CDATA[a<b]]]]>"},
      {ZVSE_CDATA, "<![CDATA[a<b]]>", "<![CDATA[a<b]]>"},
      {ZVSE_CDATA, "<![CDATA[open", "<![CDATA[<![CDATA[open]]>"},
      {ZVSE_CDATA, "a]]><CODE>0", "a]]&gt;&lt;CODE&gt;0"},
      {ZVSE_CDATA, "<![CDATA[a]]><B><![CDATA[]]>", "&lt;![CDATA[a]]&gt;&lt;B&gt;&lt;![CDATA[]]&gt;"},
  };
  for (const auto& [mark, text, wire] : cases) {
    ZVString value = Text(text, mark);
    EXPECT_EQ(BuiltText(value), Ok(wire));
    if (mark != ZVSE_BUILDDECIDES) continue;
    ZVBuilder::PrepareForWire(value);
    EXPECT_EQ(value.View(), wire);
  }
}

TEST(BuilderText, EscapesAtEveryPositionAndBeyondTheLengthOfAString) {
  for (int before = 0; before < 36; ++before) {
    for (const int after : {0, 1, 8, 17}) {
      const std::string head = Repeat("=", before), tail = Repeat("\xBC", after);
      EXPECT_EQ(BuiltText(Text(head + "<" + tail)), Ok(head + "&lt;" + tail));
      EXPECT_EQ(BuiltText(Text(head + ">" + tail + "&")), Ok(head + "&gt;" + tail + "&amp;"));
    }
  }
  EXPECT_TRUE(BuiltText(Text(Repeat("&", 65534))) == Ok(Repeat("&amp;", 65534)));
}

TEST(BuilderText, RawTextGetsALineFeedOnlyWhenAsked) {
  const ZVString text("<&>");
  EXPECT_EQ(Built(kXml, CALL(AddString(text, ZVBSMO_NONE, ZVCRLF_NEWLINE))), Ok("<&>\n"));
  EXPECT_EQ(Built(kSgml, CALL(AddString(text, ZVBSMO_NONE, ZVCRLF_CRLF))), Ok("<&>"));
}

TEST(BuilderText, InvalidTextFailsOrIsCutBeforeItIsEncoded) {
  EXPECT_EQ(BuiltText(Text("ab&", ZVSE_PLAIN, 3)), Ok("ab&amp;"));
  EXPECT_EQ(BuiltText(Text("ab&d", ZVSE_PLAIN, 3)), Result(ZVBS_TOOLONG, ""));
  EXPECT_EQ(BuiltText(Text("ab&d", ZVSE_PLAIN, 3), ZVBuildStringOpt{7}), Ok("ab&amp;"));
  EXPECT_EQ(BuiltText(Text("<![CDATA[ab]]>", ZVSE_CDATA, 13), ZVBSO_TRUNCATE), Ok("<![CDATA[<![CDATA[ab]]]]>"));
  EXPECT_EQ(BuiltText(Text("ab" + Repeat("<", 30), ZVSE_BUILDDECIDES, 3), ZVBSO_TRUNCATE), Ok("ab&lt;"));

  struct NeverValid : ZVString {
    NeverValid() : ZVString("abc") {}
    ZVFlag IsValid() const override { return 0; }
  };
  EXPECT_EQ(BuiltText(NeverValid()), Result(ZVBS_INVALIDSTRING, ""));
  EXPECT_EQ(BuiltText(NeverValid(), ZVBSO_TRUNCATE), Ok("abc"));
}

TEST(BuilderHeaders, LineEndOptionEndsHeaderLinesButNotTheBody) {
  const std::string ends[] = {"", "", "\r\n", "\n", "\r", "\r\n", "\n", "\r"};
  for (std::int32_t option = 0; option < 8; ++option) {
    const Result result = Built(ZVBuilder(ZVBuildStringCrLfOpt{option}), [](ZVBuilder& builder) {
      builder.AddHeader(ZVHEADERTAG_VERSION, "102");
      builder.AddHeader(ZVHEADERTAG_DATA, "");
      builder.AddBlankLine();
      builder.AddTagStart(ZVTAG_OFX);
      return builder.AddTagEnd(ZVTAG_OFX);
    });
    EXPECT_EQ(result, Ok("VERSION:102" + ends[option] + ends[option] + "<OFX>\n</OFX>\n"));
  }
}

TEST(BuilderHeaders, XmlHeadersAreAttributes) {
  const Result result = Built(kXml, [](ZVBuilder& builder) {
    builder.OpenXMLHeader();
    builder.AddHeader(ZVHEADERTAG_VERSION, "202");
    return builder.CloseXMLHeader();
  });
  EXPECT_EQ(result, Ok("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n<?OFX VERSION=\"202\" ?>\r\n"));
}

TEST(BuilderHeaders, ValueCannotLeaveItsHeader) {
  const Result refused{ZVBS_BADVALUE, ""};
  for (const std::string value : {"a\r", "a\nDATA:x", "a\"", "<a", "a?>"}) {
    const Writer write = CALL(AddHeader(ZVHEADERTAG_NEWFILEUID, Text(value)));
    const bool oneLine = value.find_first_of("\r\n") == value.npos;
    EXPECT_EQ(Built(kSgml, write), oneLine ? Ok("NEWFILEUID:" + value + "\r\n") : refused);
    EXPECT_EQ(Built(kXml, write), refused);
  }
  EXPECT_EQ(Built(kSgml, CALL(AddHeader(ZVHeaderTag{-1}, "x"))), refused);
}

class BuilderRun : public testing::Test {
 protected:
  ZVBuilder sgml;
  ZVBuffer buffer;
  TreeNode root, child, grandchild;
};

TEST_F(BuilderRun, NeedsABufferAndARoot) {
  EXPECT_EQ(sgml.Build(nullptr, &root), ZVBS_NULLOBJECT);
  EXPECT_EQ(sgml.Build(&buffer, nullptr), ZVBS_NULLOBJECT);
  EXPECT_EQ(sgml.AddTagStart(ZVTAG_OFX), ZVBS_NULLOBJECT);
  EXPECT_EQ(sgml.AddZVULong(1), ZVBS_NULLOBJECT);
}

TEST_F(BuilderRun, AppendsAndKeepsTheFirstFailingObject) {
  root.write = CALL(AddTagStart(ZVTAG_OFX));
  root.children = {&child};
  child.children = {&grandchild};
  grandchild.missing = {ZVTAG_CODE};
  EXPECT_EQ(sgml.Build(&buffer, &root, ZVBSO_STRICT, 0), ZVBS_OK);
  EXPECT_EQ(sgml.m_errorObject, nullptr);
  EXPECT_EQ(sgml.Build(&buffer, &root, ZVBSO_STRICT, 1), ZVBS_MISSINGREQUIRED);
  EXPECT_EQ(sgml.m_errorObject, &grandchild);
  root.missing = {ZVTAG_CODE};
  EXPECT_EQ(sgml.Build(&buffer, &root, ZVBSO_STRICT, 1), ZVBS_MISSINGREQUIRED);
  EXPECT_EQ(sgml.m_errorObject, &grandchild);
  EXPECT_EQ(buffer.View(), "<OFX>\n<OFX>\n<OFX>\n");
}

TEST_F(BuilderRun, ReportsOnlyItsOwnFireAlarm) {
  ZVSetFireAlarm(ZVFA_NOMEMORY);
  EXPECT_EQ(sgml.Build(&buffer, &root), ZVBS_OK);
  root.write = [](ZVBuilder&) {
    ZVSetFireAlarm(ZVFA_NOMEMORY);
    return ZVBS_BADVALUE;
  };
  EXPECT_EQ(sgml.Build(&buffer, &root), ZVBS_NOMEMORY);
  EXPECT_EQ(sgml.m_errorObject, &root);
  ZVSetFireAlarm(ZVFA_NONE);
}

TEST_F(BuilderRun, WritesWithoutAllocating) {
  const ZVString text = Text(Repeat("a&", 30), ZVSE_PLAIN, 40);
  const ZVPrecisionInteger amount("-12.5");
  const ZVDateTime date("20240229010203.004[-5:EST]");
  root.write = [&](ZVBuilder& builder) {
    builder.AddElement(ZVTAG_TRNTYPE, ZVBANKTXTYPE_DEBIT);
    builder.AddTagZVDateTime(ZVTAG_DTPOSTED, date);
    builder.AddTagZVAmount(ZVTAG_TRNAMT, amount);
    return builder.AddTagZVString(ZVTAG_MEMO, text);
  };
  const zvofx::test::FailingAllocator allocator;
  EXPECT_EQ(sgml.Build(&buffer, &root, ZVBSO_TRUNCATE), ZVBS_OK);
  EXPECT_FALSE(allocator.HasFailed());
}

TEST_F(BuilderRun, FullBufferFailsTheBuildEvenWhenTheObjectIgnoresIt) {
  buffer += "tail";
  const Writer writers[] = {
      CALL(AddHeader(ZVHEADERTAG_VERSION, "102")),
      CALL(AddTagZVString(ZVTAG_MEMO, ZVString("a&b"))),
      CALL(AddTagZVUShort(ZVTAG_APPVER, 7, '0', 4)),
      CALL(AddTagZVString(ZVTAG_MEMO, Text("a&b", ZVSE_CDATA))),
      CALL(AddBuffer(&buffer)),
  };
  for (const Writer& write : writers) {
    const std::string whole = Built(kSgml, write).second;
    ASSERT_FALSE(whole.empty());
    root.write = [&](ZVBuilder& builder) {
      write(builder);
      return ZVBS_OK;
    };
    for (std::uint32_t room = 1; room <= whole.size(); ++room) {
      ZVBuffer small(room, 0, room);
      EXPECT_EQ(sgml.Build(&small, &root), room == whole.size() ? ZVBS_OK : ZVBS_NOMEMORY) << whole << room;
    }
  }
  EXPECT_EQ(sgml.m_errorObject, &root);
}

}  // namespace
