/*
 * Follows child objects through their whole life in a parent: being set, replaced, marked,
 * counted, written, read back and deleted. Two facts about a child are kept apart throughout,
 * namely whether it is held and whether its tag is marked, and many tests check one after changing
 * the other. The version of the parent decides which children are written, except that a parent of
 * version 0 leaves this to the tree around it. Two aggregates defined here as a host would define
 * them give layouts for the tests of lists and indexes.
 */
#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log.h>
#include <support/scoped_factory.h>
#include <support/text_buffer.h>
#include <support/wire.h>
#include <zvofx/core/containers/buffer.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/parser/parse_engine.h>
#include <zvofx/core/parser/parser.h>
#include <zvofx/core/runtime/utility.h>
#include <zvofx/framework/define.h>
#include <zvofx/framework/transaction.h>
#include <zvofx/msgsets/banking/statement.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

/// A host's own aggregate, whose list stands before its single child.
class ZVTwoLists : public ZVDataObj {
  ZV_AGGREGATE(ZVTwoLists, ZVDataObj, OTHER);

  // Required is judged by the items and not by the mark: after DeleteAllPayee the tag is still
  // marked and yet reported as missing.
  ZV_LIST(PAYEE, Payee, ZVPayee, Required);
  ZV_CHILD(CURRENCY, Currency, ZVCurrency);
  // GetCurrency(1) makes the child when there is none, while GetCurrency(0) gives a null pointer.
  ZV_CREATE_ON_GET(Currency, ZVCurrency);
  // With NoGaps an index past the end is refused, whereas the payees above may be set at any
  // distance and leave empty places between them.
  ZV_LIST(INCTRAN, Period, ZVIncTransaction, NoGaps);
};
ZV_DEFINE_BASE(TwoLists);

/// Adds a list to a class that gives its last single child for every index past the count.
class ZVStatementWithPayees : public ZVBankStatementRs {
  ZV_AGGREGATE(ZVStatementWithPayees, ZVBankStatementRs, NONE);

  ZV_LIST(PAYEE, Payee, ZVPayee);
};
ZV_DEFINE_BASE(StatementWithPayees);

namespace zvofx::test {
namespace {

TEST(Children, ASetterReplacesKeepsAndClears) {
  ZVBankStatementTx transaction(1);
  auto* payee = new ZVPayee;
  EXPECT_EQ(transaction.SetPayee(payee), 1);
  // The mark goes but the child stays. Setting the same pointer again must restore the mark
  // without deleting the object or logging a replacement.
  transaction.ClearTag(ZVTAG_PAYEE);
  EXPECT_EQ(transaction.SetPayee(payee), 1);
  EXPECT_EQ(transaction.GetPayee(), payee);
  EXPECT_TRUE(transaction.ValidateTag(ZVTAG_PAYEE));
  EXPECT_EQ(TakeLog(), Records{});

  const Record replaced{ZVPW_EXTRAAGG, "", "", ZVTAG_PAYEE, &transaction};
  // A new object and a null pointer both displace the held child, so each leaves the same record,
  // tagged PAYEE.
  EXPECT_EQ(transaction.SetPayee(new ZVPayee), 1);
  EXPECT_EQ(transaction.SetPayee(nullptr), 1);
  EXPECT_EQ(TakeLog(), (Records{replaced, replaced}));
  EXPECT_FALSE(transaction.AnyValidPresent());
  // The three single slots are still counted when they are empty.
  EXPECT_EQ(ChildTags(transaction), Tags(3, ZVTAG_NONE));
}

/// The start tag, content and end tag that `object` writes, without line ends.
std::string WrittenWhole(ZVDataObj& object) {
  const std::string name(TagName(object.GetType()));
  return "<" + name + ">" + Written(object) + "</" + name + ">";
}

/// WrittenWhole for the first object below `parent` with the tag, or "none".
std::string WrittenChild(ZVDataObj& parent, ZVTagID tag) {
  try {
    return WrittenWhole(*FindObject(parent, tag));
  } catch (const std::exception&) {
    // This word stands for a missing child. It does not occur in the written content, so the
    // search for it fails and the test reports the absence.
    return "none";
  }
}

TEST(Children, AnObjectOfVersionZeroWritesItsChildrenAtTheVersionOfItsTree) {
  // Each object is taken out of the versions, so that it writes none of its elements, and it still writes its single
  // children, judged at the version of the tree that holds it, which reads them back whole.
  struct Case {
    const char* fixture;
    bool response;
    ZVTagID object;
    Tags children;
  };
  const Case cases[] = {
      {"banking/statement_v1_request", false, ZVTAG_STMTRQ, {ZVTAG_BANKACCTFROM, ZVTAG_INCTRAN}},
      {"banking/statement_v1_request", false, ZVTAG_STMTTRNRQ, {ZVTAG_STMTRQ}},
      {"banking/mail_v1_request", false, ZVTAG_BANKMAILSYNCRQ, {ZVTAG_CCACCTFROM}},
      {"checkfree/mail_v1_request", false, ZVTAG_CKFR_MAIL, {ZVTAG_CKFR_PMTMAIL}},
      {"tax/forms_1099_v1_response", true, ZVTAG_TAX1099MISC_V100, {ZVTAG_PAYERADDR}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(TagName(test.object));
    std::unique_ptr<ZVFile> file;
    if (test.response) {
      file = ReadResponse(test.fixture);
    } else {
      file = ReadRequest(test.fixture);
    }
    ZVDataObj* object = FindObject(*file, test.object);
    // From here on the object has no version of its own. The texts of its children are taken after
    // this change, since they serve as the measure for both the content and the reread file.
    ASSERT_EQ(object->SetMsgSetVersion(0), 1);
    std::vector<std::string> children;
    for (const ZVTagID tag : test.children) children.push_back(WrittenChild(*object, tag));
    const std::string content = Written(*object);
    for (const std::string& child : children) EXPECT_NE(content.find(child), std::string::npos) << content;

    ZVBuffer buffer;
    ZVBuilder builder(ZVCRLF_CRLF, 0, 0);
    // The whole file is built, because the object has to be judged by the version of the tree
    // above it.
    ASSERT_EQ(builder.Build(&buffer, file.get(), ZVBSO_STRICT, 0), ZVBS_OK);
    std::unique_ptr<ZVFile> reread;
    if (test.response) {
      reread = std::make_unique<ZVFileRs>();
    } else {
      reread = std::make_unique<ZVFileRq>();
    }
    ZVSimpleParser().Parse(&buffer, reread.get(), 0);
    ZVDataObj* again = FindObject(*reread, test.object);
    for (std::size_t index = 0; index < children.size(); ++index) {
      EXPECT_EQ(WrittenChild(*again, test.children[index]), children[index]);
    }
  }
}

TEST(Children, AStatementRequestMadeByItsConstructorWritesItsChildrenInATree) {
  auto file = ReadRequest("banking/statement_v1_request");
  auto& wrapper = Find<ZVTransRq>(*file, ZVTAG_STMTTRNRQ);
  auto* account = new ZVBankAccount(1);
  account->SetBankID("121000358");
  account->SetAccountID("77-3");
  account->SetAccountType(ZVBANKACCTTYPE_SAVINGS);
  auto* period = new ZVIncTransaction(1);
  period->SetInclude(1);
  // The constructor is called without a version, unlike those of the two children, which are made
  // for version 1. The request must still write both once it stands inside the wrapper of a
  // version 1 file.
  auto* request = new ZVBankStatementRq;
  request->SetAccountFrom(account);
  request->SetIncTransaction(period);
  wrapper.SetActualTrans(request);
  const std::string written = WrittenFile(*file);
  EXPECT_NE(written.find("<STMTRQ>\n<BANKACCTFROM>\n<BANKID>121000358\n<ACCTID>77-3\n<ACCTTYPE>SAVINGS\n"
                         "</BANKACCTFROM>\n<INCTRAN>\n<INCLUDE>Y\n</INCTRAN>\n</STMTRQ>"),
            std::string::npos)
      << written;
  ZVFileRq reread;
  ParseCleanly(written, reread);
  EXPECT_EQ(WrittenFile(reread), written);
}

TEST(Children, AChildIsWrittenOnlyWhereItsParentsVersionReadsIt) {
  // A version 2 transaction reads no PAYEE, so it holds one unmarked and leaves it out; in version 1 it is written.
  ZVBankStatementTx transaction(2);
  auto* payee = new ZVPayee;
  // The answer is 0, but the transaction owns the payee all the same, and GetPayee finds it.
  EXPECT_EQ(transaction.SetPayee(payee), 0);
  EXPECT_EQ(transaction.GetPayee(), payee);
  EXPECT_FALSE(transaction.ValidateTag(ZVTAG_PAYEE));
  EXPECT_EQ(Written(transaction), "");
  // No second SetPayee is needed: whether the held child is written is decided at the time of
  // writing, by the version the parent has then.
  transaction.SetMsgSetVersion(1);
  EXPECT_EQ(Written(transaction), "<PAYEE></PAYEE>");
}

TEST(Children, AnIdBeyondTheDictionaryIsNoTag) {
  // Cut to the bits of the place that keeps it, such an id would turn into a tag: an object's type shares its word
  // with two facts, and a record of the log keeps 16 bits.
  struct Case {
    std::int64_t id;
    ZVTagID type;          // As GetType gives it.
    std::uint16_t logged;  // As a record keeps it.
  };
  constexpr auto kLimit = static_cast<std::uint16_t>(kTagLimit);
  // Cutting 0x10000 + ZVTAG_STMTRQ to 16 bits would leave plain ZVTAG_STMTRQ, so both places must
  // give kNoTag instead. 0x4000 + ZVTAG_STMTRQ does fit into 16 bits, so the record keeps it, but
  // the object's narrower field cannot and gives kNoTag. The last row shows that kLimit itself is
  // kept by both.
  const Case cases[] = {
      {0x10000 + ZVTAG_SIGNONMSGSRSV1, kNoTag, kNoTag},
      {0x10000 + ZVTAG_STMTRQ, kNoTag, kNoTag},
      {0x20000 + ZVTAG_MEMO, kNoTag, kNoTag},
      {0x4000 + ZVTAG_STMTRQ, kNoTag, 0x4000 + ZVTAG_STMTRQ},
      {0x10000, kNoTag, kNoTag},
      {-1, kNoTag, kNoTag},
      {INT32_MIN, kNoTag, kNoTag},
      {INT32_MAX, kNoTag, kNoTag},
      {0x3FFF, kNoTag, 0x3FFF},
      {0x4000, kNoTag, 0x4000},
      {0xFFFF, kNoTag, 0xFFFF},
      {kLimit, static_cast<ZVTagID>(kLimit), kLimit},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.id);
    const auto id = static_cast<ZVTagID>(test.id);
    ZVBankStatementRq body(1);
    body.SetType(id);
    EXPECT_EQ(body.GetType(), test.type);
    const auto wrapper = std::unique_ptr<ZVTransRq>(Typed<ZVTransRq>(ZVTAG_STMTTRNRQ));
    auto* retagged = new ZVBankStatementRq(1);
    // The body is accepted under its proper tag first and retagged afterwards, so that the check
    // falls to the writing and not to the setter.
    ASSERT_EQ(wrapper->SetActualTrans(retagged), 1);
    retagged->SetType(id);
    EXPECT_EQ(Written(*wrapper), "");

    // An element of a host's dictionary that the parse passes over, a warning of the library, and a record of the host.
    const ZVTagDictionaryEntry table[] = {{id, "OWN"}};
    const TagDictionary dictionary(table, 1);
    const auto buffer = BufferOf("<OWN>a");
    ZVParseEngine engine(*buffer);
    engine.SetDictionary(&dictionary);
    ZVSimpleParser parser;
    parser.SetParseEngine(&engine);
    ZVStatus status(1);
    // The first of the three records comes from this parse, the second from ClearTag with an id
    // that the body does not know, and the third from the host's own call.
    EXPECT_EQ(parser.Parse(buffer.get(), &status), ZVPS_WARNINGS);
    body.ClearTag(id);
    parser.AppendParseException(ZVPW_BADFORMAT, "", "", id, nullptr);
    const Records records = TakeLog();
    ASSERT_EQ(records.size(), 3U);
    for (const Record& record : records) EXPECT_EQ(record.tag, test.logged) << record;
  }
}

TEST(Children, TheMarkFollowsTheHostButAParseLeavesBoth) {
  ZVBankStatementTx transaction(1);
  transaction.SetAccountTo(Typed<ZVBankAccount>(ZVTAG_BANKACCTTO));
  transaction.SetAccountTo(Typed<ZVCCAccount>(ZVTAG_CCACCTTO));
  EXPECT_FALSE(transaction.ValidateTag(ZVTAG_BANKACCTTO));
  EXPECT_TRUE(transaction.ValidateTag(ZVTAG_CCACCTTO));

  // A host's setter moves the mark from one tag to the other, but a parse adds the new one and
  // keeps the old. The slot holds a single child, so the bank account alone is written although
  // two tags are marked.
  EXPECT_EQ(ParseInto(transaction, "<BANKACCTTO><ACCTID>7</BANKACCTTO>"), ZVPS_WARNINGS);
  EXPECT_TRUE(transaction.ValidateTag(ZVTAG_BANKACCTTO) && transaction.ValidateTag(ZVTAG_CCACCTTO));
  EXPECT_EQ(Written(transaction), "<BANKACCTTO><ACCTID>7</BANKACCTTO>");

  // Clearing the slot removes both marks, including the one whose child was replaced long before.
  transaction.SetAccountTo(nullptr);
  EXPECT_FALSE(transaction.AnyValidPresent());
}

TEST(Children, TheGetterOfADerivedClassGoesByClassNotByTag) {
  ZVBankStatementTx transaction(0xFFFF);
  // The slot is shared with PAYEE2, but the object is a plain ZVPayee. Giving it out as a ZVPayee2
  // because of its tag would be a cast to a class it does not have.
  transaction.SetPayee(Typed<ZVPayee>(ZVTAG_PAYEE2));
  EXPECT_EQ(transaction.GetPayee2(), nullptr);
  transaction.SetPayee2(new ZVPayee2);
  EXPECT_NE(transaction.GetPayee2(), nullptr);
  EXPECT_EQ(transaction.GetPayee(), transaction.GetPayee2());
}

TEST(Children, AChildWithoutATagTakesThatOfItsSlot) {
  ZVTwoLists object(1);
  EXPECT_EQ(object.GetCurrency(0), nullptr);
  ASSERT_NE(object.GetCurrency(1), nullptr);
  object.AppendPayee(Typed<ZVPayee>(ZVTAG_NONE));
  EXPECT_EQ(Written(object), "<PAYEE></PAYEE><CURRENCY></CURRENCY>");

  ZVCCStatementRq request(1);
  EXPECT_EQ(request.SetAccountFrom(Typed<ZVCCAccount>(ZVTAG_NONE)), 1);
  EXPECT_EQ(ChildTags(request), Tags{ZVTAG_CCACCTFROM});
}

TEST(Children, NoRecordOutlivesTheChildThatItNames) {
  ZVBankStatementRs statement(1);
  ParseInto(statement, "<BANKTRANLIST><STMTTRN><TRNTYPE>X</STMTTRN></BANKTRANLIST><BANKTRANLIST></BANKTRANLIST>");
  // The replaced list took its transaction with it, so the two records about TRNTYPE must no
  // longer point to that object. The third names the statement, which is still alive.
  EXPECT_EQ(TakeLog(), (Records{{ZVPW_BADFORMAT, "X"},
                                {ZVPW_BADFORMAT, "X", "", ZVTAG_TRNTYPE},
                                {ZVPW_EXTRAAGG, "", "", ZVTAG_BANKTRANLIST, &statement}}));
}

TEST(Children, AFailedCreationLeavesNeitherItemNorMark) {
  ZVTwoLists object(1);
  // The slot is filled beforehand, so the failed parse of CURRENCY has an old child and an old
  // mark to deal with. Neither remains afterwards, and the payee list has gained no empty item.
  object.SetCurrency(new ZVCurrency);
  struct : ScopedFactory {
    ZVPayee* NewPayee(std::uint16_t) override { return nullptr; }
    ZVCurrency* NewCurrency(std::uint16_t) override { return nullptr; }
  } factory;
  EXPECT_EQ(ParseInto(object, "<PAYEE></PAYEE>"), ZVPS_NOOBJECT);
  EXPECT_EQ(ParseInto(object, "<CURRENCY></CURRENCY>"), ZVPS_NOOBJECT);
  EXPECT_EQ(ChildTags(object), Tags{ZVTAG_NONE});
  EXPECT_FALSE(object.AnyValidPresent());
}

TEST(ChildLists, KeepGapsAndWriteOnlyItemsOfTheirTag) {
  ZVTwoLists object(1);
  auto* payee = new ZVPayee(1);
  payee->SetName("Ann");
  // Setting the same pointer twice at index 2 must not delete it. Index 1 is left as a gap.
  EXPECT_TRUE(object.SetPayee(2, payee) && object.SetPayee(2, payee) && object.SetPayee(0, new ZVPayee2));
  object.GetPayee(0)->SetType(ZVTAG_PAYEE2);
  EXPECT_EQ(object.AppendPayee(nullptr), 0);
  // This object lives on the stack, so the refused SetPeriod must not take ownership of it. A gap
  // is refused without holding the child, unlike a child of the wrong class.
  ZVIncTransaction refused;
  EXPECT_EQ(object.SetPeriod(1, &refused), 0);

  // Children are numbered with the single slot first, then the list: the empty currency, index 0
  // retagged as PAYEE2, the gap, and the payee. In the written text the list comes before the
  // currency.
  EXPECT_EQ(ChildTags(object), (Tags{ZVTAG_NONE, ZVTAG_PAYEE2, ZVTAG_NONE, ZVTAG_PAYEE}));
  // The second argument counts matches from 1: the payee at list index 2 is the first with its
  // tag, and 0 finds nothing.
  EXPECT_EQ(object.GetPayeeWithTag(ZVTAG_PAYEE, 1), payee);
  EXPECT_EQ(object.GetPayeeWithTag(ZVTAG_PAYEE, 0), nullptr);
  EXPECT_EQ(object.GetNumPayeeWithTag(ZVTAG_PAYEE), 1);
  EXPECT_EQ(Written(object), "<PAYEE><NAME>Ann</PAYEE>");
  EXPECT_EQ(TakeLog(), Records{});

  EXPECT_TRUE(object.AllRequiredPresent());
  object.DeleteAllPayee();
  EXPECT_TRUE(object.ValidateTag(ZVTAG_PAYEE));
  EXPECT_EQ(MissingTags(object), Tags{ZVTAG_PAYEE});
}

TEST(ChildLists, TheCountStopsButTheCheckReachesEveryChild) {
  ZVTwoLists object(2);
  object.SetPayee(40000, Typed<ZVPayee>(ZVTAG_PAYEE));
  // Version 0 takes this payee out of the check, so that it cannot be reported before the period
  // that the test is after.
  object.GetPayee(40000)->SetMsgSetVersion(0);
  // The comparison passes 1 as the version of the last period and 0 for the others, so just that
  // one can lack something. There are 1 + 40001 + 30000 = 70002 places, and it stands in the last
  // of them, beyond the 65535 at which the count stops.
  for (int count = 0; count < 30000; ++count) object.AppendPeriod(new ZVIncTransaction(count == 29999));
  EXPECT_EQ(object.GetNumberOfChildren(), 65535);

  ZVDataObj* incomplete = &object;
  EXPECT_FALSE(ZVUtility::AllRequiredPresent(&incomplete, nullptr));
  EXPECT_EQ(incomplete, object.GetPeriod(29999));
}

TEST(ChildLists, AnItemThatAFullListCannotTakeEndsTheParse) {
  ZVTwoLists object(1);
  // Index 65534 fills the list up to 65535 entries. The parse then has nowhere to put one more
  // payee and ends with ZVPS_NOOBJECT.
  ASSERT_EQ(object.SetPayee(65534, new ZVPayee), 1);
  EXPECT_EQ(ParseInto(object, "<PAYEE></PAYEE>"), ZVPS_NOOBJECT);
  EXPECT_EQ(TakeWarnings(), Warnings{ZVPW_INVALIDAGG});
}

TEST(Children, WhereOnlyHeldOnesCountEachHasAnIndexBelowTheCount) {
  ZVStatementWithPayees statement(1);
  statement.SetAvailableBalance(new ZVAvailableBalance);
  statement.SetAccountFrom(new ZVBankAccount);
  // The empty slots of this class are not counted, and the order is that of the class, not that of
  // the two calls above.
  EXPECT_EQ(ChildTags(statement), (Tags{ZVTAG_BANKACCTFROM, ZVTAG_AVAILBAL}));
  // An index past the count falls through to the last single child held, and the added, empty
  // payee list must not disturb that.
  EXPECT_EQ(statement.GetChild(9), statement.GetAvailableBalance());
}

}  // namespace
}  // namespace zvofx::test
