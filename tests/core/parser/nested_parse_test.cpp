/*
 * Checks that a parse started from inside a setter of a running parse leaves the running one
 * undisturbed. A factory supplies transactions whose SetName calls a handler, and the handler
 * starts the inner parse while the outer one is halfway through a transaction. Most tests first
 * run each text alone, then nested, and expect equal status, records and written tree. The others
 * cover the logging switch, which belongs to a thread, the memory alarm, objects that an inner
 * parse replaces, and inner parses that must be refused.
 */
#include <gtest/gtest.h>
#include <support/log.h>
#include <support/scoped_factory.h>
#include <support/text_buffer.h>
#include <support/wire.h>
#include <zvofx/core/parser/parse_engine.h>
#include <zvofx/core/parser/parser.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/framework/status.h>
#include <zvofx/msgsets/banking/statement.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A handler of the host may run a parse of its own while the library's parse goes on.

namespace zvofx::test {
namespace {

/// A transaction whose name, when it begins with "nest", has the host run `inner` before the name is stored.
struct NestingTransaction : ZVBankStatementTx {
  using ZVBankStatementTx::SetName;
  ZVFlag SetName(const ZVString& text) override {
    // The handler runs before the base class stores the name, so it sees a transaction that is
    // still being filled. A null handler makes this an ordinary transaction, which the tests use
    // for their baselines.
    if (text.View().starts_with("nest") && inner) inner(*this);
    return ZVBankStatementTx::SetName(text);
  }

  // Static, because the factory creates the transactions during the parse and a test has no object
  // to attach a handler to beforehand. Nested parses of statements therefore reach the same
  // handler.
  static inline std::function<void(NestingTransaction&)> inner;
};

class NestedParse : public testing::Test {
 protected:
  // Handlers capture locals of the test by reference. A failed ASSERT returns before the test's
  // own reset, and without this one the handler would outlive those locals.
  ~NestedParse() override { NestingTransaction::inner = nullptr; }

  struct : ScopedFactory {
    ZVBankStatementTx* NewBankStatementTx(std::uint16_t version) override {
      return WithVersion(new NestingTransaction, version);
    }
  } m_factory;
};

/// A record as two parses of one text share it, which name their objects by tag.
struct Noted {
  ZVParseWarning warning = ZVPW_UNKNOWNEXCEPTION;
  std::string text;
  std::string context;
  std::uint16_t tag = 0;
  std::uint32_t offset = 0;
  ZVTagID objectTag = ZVTAG_NONE;

  bool operator==(const Noted&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Noted& noted) {
  // Needed for readable failures: it borrows the printing of Record for the shared fields and adds
  // the offset and the object's tag.
  return out << Record{noted.warning, noted.text, noted.context, static_cast<ZVTagID>(noted.tag)} << " at "
             << noted.offset << " in " << noted.objectTag;
}

/// The records that `parser` offers.
std::vector<Noted> RecordsOf(const ZVParser& parser) {
  // The texts are copied into strings, so the result stays valid when the parser and its records
  // are gone.
  std::vector<Noted> records;
  for (std::uint16_t i = 0; i < parser.GetNumberParseExceptions(); ++i) {
    const ZVParseException& record = *parser.GetParseException(i);
    records.push_back({record.warning, std::string(record.text.View()), std::string(record.context.View()), record.tag,
                       record.bufferOffset, record.object ? record.object->GetType() : ZVTAG_NONE});
  }
  return records;
}

struct Outcome {
  ZVParseStatus status = ZVPS_OK;
  std::vector<Noted> records;
  std::string written;
};

Outcome ParseWith(ZVSimpleParser& parser, ZVDataObj& root, std::string_view text) {
  const auto buffer = BufferOf(text);
  Outcome outcome;
  outcome.status = parser.Parse(buffer.get(), &root);
  // Records and tree are copied out while the buffer still exists. Handlers rely on this, as their
  // parser and root are locals that end before the outcome is compared.
  outcome.records = RecordsOf(parser);
  outcome.written = Written(root);
  return outcome;
}

/// An element that the dictionary does not know is logged and passed over, before the name.
std::string Transactions(std::string_view name) {
  // The first transaction has no name and so never calls the handler. In the second, XYZZY comes
  // before the name, so the outer parse already holds a record when the inner one starts.
  return "<BANKTRANLIST><DTSTART>20240101<DTEND>20240131"
         "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240104<TRNAMT>-2<FITID>1</STMTTRN>"
         "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20240105<TRNAMT>5<FITID>2<XYZZY>x<NAME>" +
         std::string(name) + "<MEMO>m</STMTTRN></BANKTRANLIST>";
}

std::string Statement(std::string_view name) { return "<CURDEF>USD" + Transactions(name); }

TEST_F(NestedParse, KeepsTheRecordsOfEachParseApart) {
  // Without and with warnings, first as plain tags and then as XML, so that both forms of inner
  // parse run inside the outer one.
  const std::string_view innerTexts[] = {
      "<CODE>0<SEVERITY>INFO",
      "<CODE>0<BOGUS>1<SEVERITY>INFO<CODE>x",
      "<?xml version=\"1.0\"?>\n<CODE>0</CODE><SEVERITY>INFO</SEVERITY>",
      "<?xml version=\"1.0\"?>\n<CODE>0</CODE><BOGUS>1</BOGUS><SEVERITY>INFO</SEVERITY>",
  };
  // The second logs its own warning after the inner parse has ended, from the setter that ran it.
  const std::string_view names[] = {"nest", "nest, with more than thirty-two characters"};

  for (const std::string_view innerText : innerTexts) {
    ZVStatus alone(1);
    ZVSimpleParser aloneParser;
    const Outcome innerAlone = ParseWith(aloneParser, alone, innerText);
    for (const std::string_view name : names) {
      SCOPED_TRACE(std::string(innerText) + " in " + std::string(name));
      ZVBankStatementRs plain(1);
      ZVSimpleParser plainParser;
      // The handler is null at this point, so the same text runs without nesting. Using the
      // identical name keeps the offsets in the records comparable.
      const Outcome outerAlone = ParseWith(plainParser, plain, Statement(name));
      ASSERT_EQ(outerAlone.status, ZVPS_WARNINGS);
      ASSERT_EQ(outerAlone.records.front().context, "XYZZY");

      Outcome inner;
      std::vector<Noted> innerLog;
      NestingTransaction::inner = [&](NestingTransaction&) {
        ZVStatus status(1);
        ZVSimpleParser parser;
        inner = ParseWith(parser, status, innerText);
        // Read straight after the inner parse, the log must hold that parse's records and not the
        // outer one for XYZZY. The tag and offset are not filled in, which is why the sizes are
        // compared below.
        for (const Record& record : ReadLog()) innerLog.push_back({record.warning, record.text, record.context});
      };
      ZVBankStatementRs statement(1);
      ZVSimpleParser parser;
      const Outcome outer = ParseWith(parser, statement, Statement(name));
      NestingTransaction::inner = nullptr;

      EXPECT_EQ(inner.status, innerAlone.status);
      EXPECT_EQ(inner.records, innerAlone.records);
      EXPECT_EQ(innerLog.size(), innerAlone.records.size());
      EXPECT_EQ(outer.status, outerAlone.status);
      EXPECT_EQ(outer.records, outerAlone.records);
      EXPECT_EQ(outer.written, outerAlone.written);
      for (std::uint16_t i = 0; i < parser.GetNumberParseExceptions(); ++i) {
        // Noted keeps just the tag of an object, so identity is checked here: each outer record
        // must point to the second transaction of this very statement.
        EXPECT_EQ(parser.GetParseException(i)->object, FindObject(statement, ZVTAG_STMTTRN, 2));
      }
    }
  }
}

TEST_F(NestedParse, KeepsTheRecordsApartThreeParsesDeep) {
  const std::string_view innermostText = "<CODE>0<BOGUS>1<SEVERITY>INFO";
  ZVStatus alone(1);
  ZVSimpleParser aloneParser;
  const Outcome innermostAlone = ParseWith(aloneParser, alone, innermostText);
  ZVBankStatementRs plain(1);
  ZVSimpleParser plainParser;
  // Serves as the baseline for both the middle and the outer parse, which read the same text.
  const Outcome statementAlone = ParseWith(plainParser, plain, Statement("nest"));

  Outcome middle;
  Outcome innermost;
  NestingTransaction::inner = [&](NestingTransaction&) {
    // Shared by the nested calls of the handler. The outer name raises it to 1 and starts a second
    // statement, whose own name raises it to 2 and starts the status parse. Without the count the
    // statements would nest without end.
    static int depth = 0;
    ++depth;
    if (depth == 1) {
      ZVBankStatementRs statement(1);
      ZVSimpleParser parser;
      middle = ParseWith(parser, statement, Statement("nest"));
    } else {
      ZVStatus status(1);
      ZVSimpleParser parser;
      innermost = ParseWith(parser, status, innermostText);
    }
    --depth;
  };
  ZVBankStatementRs statement(1);
  ZVSimpleParser parser;
  const Outcome outer = ParseWith(parser, statement, Statement("nest"));
  NestingTransaction::inner = nullptr;

  EXPECT_EQ(innermost.records, innermostAlone.records);
  EXPECT_EQ(middle.records, statementAlone.records);
  EXPECT_EQ(middle.status, statementAlone.status);
  EXPECT_EQ(outer.records, statementAlone.records);
  EXPECT_EQ(outer.status, statementAlone.status);
}

TEST_F(NestedParse, ParsesWithLoggingOnThroughAParserMadeForItWhileTheOuterParseLogsNothing) {
  const std::string_view innerText = "<CODE>abc<SEVERITY>INFO";
  ZVStatus alone(1);
  ZVSimpleParser aloneParser;
  const Outcome innerAlone = ParseWith(aloneParser, alone, innerText);
  // The inner text must warn by itself, or the comparisons of records below would prove nothing.
  ASSERT_EQ(innerAlone.status, ZVPS_WARNINGS);
  ASSERT_FALSE(innerAlone.records.empty());
  const auto logging = [] { return ZVParseLogger::TheZVParseLogger()->GetLoggingEnabled(); };

  ZVSimpleParser madeBefore;  // It leaves the log as it finds it.
  // Constructed inside the handler but kept here, so that it can be used again once the outer
  // parse has ended.
  std::optional<ZVSimpleParser> madeInside;
  Outcome inner;
  Outcome innerMadeBefore;
  std::vector<ZVFlag> loggingInside;
  NestingTransaction::inner = [&](NestingTransaction& self) {
    madeInside.emplace();
    loggingInside.push_back(logging());
    ZVStatus status(1);
    inner = ParseWith(*madeInside, status, innerText);
    // The second reading shows that the inner parse, which did log, put the switch back to off for
    // the outer parse.
    loggingInside.push_back(logging());
    ZVStatus other(1);
    innerMadeBefore = ParseWith(madeBefore, other, innerText);
    Warn(ZVPW_EMPTYELEM, {}, {}, ZVTAG_NAME, &self);  // The outer parse's, which keeps no record.
  };
  ZVBankStatementRs statement(1);
  ZVSimpleParser parser;
  // Has to follow the making of both parsers, since a parser made outside a parse switches logging
  // on.
  parser.EnableLogging(0);
  const Outcome outer = ParseWith(parser, statement, Statement("nest"));
  NestingTransaction::inner = nullptr;

  EXPECT_EQ(inner.status, ZVPS_WARNINGS);
  EXPECT_EQ(inner.records, innerAlone.records);
  EXPECT_EQ(innerMadeBefore.status, ZVPS_WARNINGS);
  // Status and records are separate: with logging off the parse still reports warnings but keeps
  // none of them.
  EXPECT_EQ(innerMadeBefore.records, std::vector<Noted>{});
  EXPECT_EQ(loggingInside, (std::vector<ZVFlag>{0, 0}));
  EXPECT_EQ(outer.status, ZVPS_WARNINGS);
  EXPECT_EQ(outer.records, std::vector<Noted>{});
  EXPECT_FALSE(logging());

  // Once the parse that it was made in has ended, its first parse switches logging on, as its constructor would have.
  ZVStatus later(1);
  EXPECT_EQ(ParseWith(*madeInside, later, innerText).records, innerAlone.records);
  // With no outer parse to restore the switch for, logging stays on after this parse.
  EXPECT_TRUE(logging());
}

TEST_F(NestedParse, KeepsTheLoggingThatAHostChoseAfterMakingTheParser) {
  // The parser made during the parse would switch logging on for its own parse, but the host has switched it since.
  const std::pair<const char*, std::function<void()>> switches[] = {
      {"through the log", [] { ZVParseLogger::TheZVParseLogger()->EnableLogging(0); }},
      {"by a copy of a log",
       [] {
         ZVParseLogger off;
         off.EnableLogging(0);
         ZVParseLogger::TheZVParseLogger()->DeepCopyFrom(&off);
       }},
  };
  for (const auto& [name, how] : switches) {
    SCOPED_TRACE(name);
    // A plain reference for the handler to capture in place of the structured binding.
    const std::function<void()>& switchOff = how;
    Outcome inner;
    NestingTransaction::inner = [&](NestingTransaction&) {
      ZVSimpleParser made;
      // The order is the point: the parser is made first, the host switches logging off next, and
      // the parse comes last. The host's later choice must win over the switch that the parser
      // still carries.
      switchOff();
      ZVStatus status(1);
      inner = ParseWith(made, status, "<CODE>abc<SEVERITY>INFO");
    };
    ZVBankStatementRs statement(1);
    ZVSimpleParser parser;
    ParseWith(parser, statement, Statement("nest"));
    NestingTransaction::inner = nullptr;

    EXPECT_EQ(inner.status, ZVPS_WARNINGS);
    EXPECT_EQ(inner.records, std::vector<Noted>{});
    EXPECT_FALSE(ZVParseLogger::TheZVParseLogger()->GetLoggingEnabled());
    // Logging was left off, as the checks demand, so it is turned on again for whatever runs next
    // on this thread.
    ZVParseLogger::TheZVParseLogger()->EnableLogging(1);
  }
}

TEST_F(NestedParse, LeavesTheLoggingOfAnotherThreadAsThatThreadChoseItAndKeepsItsSwitchForItsOwn) {
  // A parser made during a parse on this thread, whose logging is off, is used on another thread, and then in a later
  // parse on this thread. There, another parse leaves that thread's logging off, as it had switched it, and a switch
  // through the parser is that thread's own.
  const std::string_view innerText = "<CODE>abc<SEVERITY>INFO";
  ZVStatus alone(1);
  ZVSimpleParser aloneParser;
  const std::vector<Noted> records = ParseWith(aloneParser, alone, innerText).records;
  ASSERT_FALSE(records.empty());

  const std::pair<const char*, std::function<ZVFlag(ZVSimpleParser&)>> uses[] = {
      {"a parse",
       [&](ZVSimpleParser& made) {
         // Switches the log of the new thread, not that of the thread on which the parser was
         // made.
         ZVParseLogger::TheZVParseLogger()->EnableLogging(0);
         ZVStatus status(1);
         const Outcome outcome = ParseWith(made, status, innerText);
         EXPECT_EQ(outcome.status, ZVPS_WARNINGS);
         EXPECT_EQ(outcome.records, std::vector<Noted>{});
         return ZVParseLogger::TheZVParseLogger()->GetLoggingEnabled();
       }},
      {"a switch through the parser",
       [](ZVSimpleParser& made) {
         made.EnableLogging(0);
         return ZVParseLogger::TheZVParseLogger()->GetLoggingEnabled();
       }},
  };
  for (const auto& [name, use] : uses) {
    SCOPED_TRACE(name);
    std::unique_ptr<ZVSimpleParser> made;
    // Made while logging is off on this thread, the parser carries a switch that waits for its
    // first parse here.
    NestingTransaction::inner = [&](NestingTransaction&) { made = std::make_unique<ZVSimpleParser>(); };
    ZVBankStatementRs first(1);
    ZVSimpleParser parser;
    parser.EnableLogging(0);
    ParseWith(parser, first, Statement("nest"));
    ASSERT_TRUE(made);

    // Starts at 1 so that a use which stored nothing would fail the check. Joining at once means
    // that the parser is never in use on two threads together.
    ZVFlag loggingElsewhere = 1;
    std::thread([&, &use = use] { loggingElsewhere = use(*made); }).join();
    EXPECT_FALSE(loggingElsewhere);

    Outcome inner;
    NestingTransaction::inner = [&](NestingTransaction&) {
      ZVStatus status(1);
      inner = ParseWith(*made, status, innerText);
    };
    ZVBankStatementRs second(1);
    const Outcome outer = ParseWith(parser, second, Statement("nest"));
    NestingTransaction::inner = nullptr;
    EXPECT_EQ(inner.status, ZVPS_WARNINGS);
    // The full records show that the use on the other thread did not use up the parser's waiting
    // switch for this one.
    EXPECT_EQ(inner.records, records);
    EXPECT_EQ(outer.records, std::vector<Noted>{});
    EXPECT_FALSE(ZVParseLogger::TheZVParseLogger()->GetLoggingEnabled());
    ZVParseLogger::TheZVParseLogger()->EnableLogging(1);
  }
}

TEST_F(NestedParse, LosesNoFailedAllocationOfTheOuterParse) {
  /// Runs out of memory as it takes its code.
  struct FailingStatus : ZVStatus {
    using ZVStatus::SetCode;
    using ZVStatus::ZVStatus;
    ZVFlag SetCode(const ZVString& text) override {
      // Raised from within a setter, so the failure falls in the middle of the inner parse.
      ZVSetFireAlarm(ZVFA_NOMEMORY);
      return ZVStatus::SetCode(text);
    }
  };
  struct Case {
    const char* what;
    bool outerRanOutOfMemory;
    std::function<ZVParseStatus()> inside;
    ZVParseStatus innerStatus;
    ZVParseStatus outerStatus;
  };
  // Taking a reference matters: passed by value, a FailingStatus would be sliced to a ZVStatus and
  // lose its SetCode.
  const auto parse = [](ZVStatus&& status) { return ParseInto(status, "<CODE>0<SEVERITY>INFO"); };
  // In the first two cases the alarm is already raised when the handler starts. The inner work
  // must not be blamed for it, and must not make the outer parse forget it, even where a build
  // clears the alarm. In the third the failure begins inside, and both parses report it.
  const Case cases[] = {
      {"an inner parse", true, [&] { return parse(ZVStatus(1)); }, ZVPS_OK, ZVPS_NOOBJECT},
      {"a build, which clears the alarm", true,
       [] {
         ZVStatus status(1);
         Written(status);
         return ZVPS_OK;
       },
       ZVPS_OK, ZVPS_NOOBJECT},
      // Whatever the host makes of the inner tree, an allocation has failed while the outer parse ran.
      {"an inner parse that runs out of memory", false, [&] { return parse(FailingStatus(1)); }, ZVPS_NOOBJECT,
       ZVPS_NOOBJECT},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // A status that no case expects, so a handler that never ran would show.
    ZVParseStatus innerStatus = ZVPS_NOTHANDLED;
    NestingTransaction::inner = [&](NestingTransaction&) {
      if (test.outerRanOutOfMemory) ZVSetFireAlarm(ZVFA_NOMEMORY);  // As a failed allocation leaves it.
      innerStatus = test.inside();
    };
    ZVBankStatementRs statement(1);
    EXPECT_EQ(ParseInto(statement, Statement("nest")), test.outerStatus);
    NestingTransaction::inner = nullptr;
    EXPECT_EQ(innerStatus, test.innerStatus);
  }
}

TEST_F(NestedParse, ARecordOfTheOuterParseLosesAChildThatTheInnerParseReplaces) {
  // The overlong payee name gives the outer parse a record whose object is the payee itself. The
  // inner parse then puts a new payee in its place.
  const std::string text =
      "<BANKTRANLIST><DTSTART>20240101<DTEND>20240131"
      "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240104<TRNAMT>-2<FITID>1"
      "<PAYEE><NAME>a payee whose name is longer than its limit<ADDR1>1 Main St<CITY>Town<STATE>ST<POSTALCODE>1"
      "<PHONE>555</PAYEE></STMTTRN>"
      "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20240105<TRNAMT>5<FITID>2<NAME>nest</STMTTRN></BANKTRANLIST>";
  ZVBankStatementRs statement(1);
  ZVParseStatus innerStatus = ZVPS_NOTHANDLED;
  NestingTransaction::inner = [&](NestingTransaction&) {
    // The first transaction is finished, so the inner parse may fill it.
    innerStatus = ParseInto(*FindObject(statement, ZVTAG_STMTTRN), "<PAYEE><NAME>Other</PAYEE>");
  };
  ZVSimpleParser parser;
  const Outcome outer = ParseWith(parser, statement, text);
  EXPECT_EQ(innerStatus, ZVPS_WARNINGS);
  EXPECT_EQ(outer.status, ZVPS_WARNINGS);
  // The inner parse warns too, but its warnings must not join the outer parser's single record.
  ASSERT_EQ(parser.GetNumberParseExceptions(), 1);
  EXPECT_EQ(parser.GetParseException(0)->warning, ZVPW_TOOLONG);
  // The record outlives the payee it named, so its pointer has to be cleared rather than left
  // pointing to the replaced object.
  EXPECT_EQ(parser.GetParseException(0)->object, nullptr);
  EXPECT_EQ(Find<ZVBankStatementTx>(statement, ZVTAG_STMTTRN).GetPayee()->GetName(), "Other");
}

TEST_F(NestedParse, IsRefusedWhereItWouldDisturbTheOuterParse) {
  // Where the outer parse begins: a statement, or its list of transactions, which the statement holds.
  enum class Outer { kStatement, kList };
  struct Running {
    ZVBankStatementRs statement{1};
    ZVSimpleParser parser;
    // Points to a local of parseOuter, so it may be used just while that call runs, which is when
    // the handler needs it.
    ZVParseEngine* engine = nullptr;
  };
  struct Case {
    const char* what;
    Outer outer;
    std::function<ZVDataObj*(Running&, NestingTransaction&)> root;
    std::string_view text;
    // The default lets the rows that test the choice of root leave this out.
    enum { kOwnParser, kRunningParser, kRunningEngine } parser = kOwnParser;
  };
  const auto statementOf = [](Running& running, NestingTransaction&) -> ZVDataObj* { return &running.statement; };
  const auto list = [](Running& running, NestingTransaction&) -> ZVDataObj* {
    return running.statement.GetBankTransactionList();
  };
  // Allocates a root that has nothing to do with the outer tree, so a refusal can be due to the
  // parser or engine alone. The handler deletes it.
  const auto newStatus = [](Running&, NestingTransaction&) -> ZVDataObj* { return new ZVStatus(1); };
  const Case cases[] = {
      {"the object being filled", Outer::kStatement, [](Running&, NestingTransaction& self) { return &self; },
       "<MEMO>inner"},
      {"its parent", Outer::kStatement, list, "<DTSTART>20250101"},
      {"the root", Outer::kStatement, statementOf, "<BANKTRANLIST><DTSTART>20240101<DTEND>20240131</BANKTRANLIST>"},
      {"the root, as XML", Outer::kList, list, "<?xml version=\"1.0\"?>\n<DTSTART>20250101</DTSTART>"},
      {"the holder of the root", Outer::kList, statementOf,
       "<BANKTRANLIST><DTSTART>20240101<DTEND>20240131</BANKTRANLIST>"},
      {"the running parser", Outer::kStatement, newStatus, "<CODE>0<SEVERITY>INFO", Case::kRunningParser},
      {"the running engine", Outer::kStatement, newStatus, "<CODE>0<SEVERITY>INFO", Case::kRunningEngine},
  };

  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const auto outerText = [&](std::string_view name) {
      // The literal's size less its terminating null is 14, the length of the opening tag.
      // Dropping it makes the text start inside the list, which is then the root.
      return test.outer == Outer::kStatement ? Statement(name) : Transactions(name).substr(sizeof "<BANKTRANLIST>" - 1);
    };
    const auto parseOuter = [&](Running& running, std::string_view name) {
      ZVDataObj* root = &running.statement;
      if (test.outer == Outer::kList) {
        running.statement.SetBankTransactionList(new ZVBankTransactionList(1));
        root = running.statement.GetBankTransactionList();
      }
      const std::string text = outerText(name);
      const auto buffer = BufferOf(text);
      ZVParseEngine engine(*buffer);
      running.engine = &engine;
      running.parser.SetParseEngine(&engine);
      Outcome outcome;
      outcome.status = running.parser.Parse(buffer.get(), root);
      outcome.records = RecordsOf(running.parser);
      // Writes the whole statement even when the list was the root, so a change in the holder
      // would show as well.
      outcome.written = Written(running.statement);
      // The engine is a local, so the parser must let go of it before this function returns.
      running.parser.SetParseEngine(nullptr);
      return outcome;
    };
    Running alone;
    const Outcome outerAlone = parseOuter(alone, "plain");

    Running running;
    ZVParseStatus innerStatus = ZVPS_OK;
    std::string rootBefore;
    std::string rootAfter;
    NestingTransaction::inner = [&](NestingTransaction& self) {
      ZVDataObj* root = test.root(running, self);
      // Holds because the rows that name another parser are also the ones that use newStatus. A
      // new row has to keep that pairing, or the handler would leak its root or delete part of the
      // outer tree.
      const bool owned = test.parser != Case::kOwnParser;
      rootBefore = Written(*root);
      const std::vector<Noted> logBefore = RecordsOf(running.parser);
      ZVSimpleParser own;
      // A separate parser on the engine of the outer parse, so that sharing the engine is the sole
      // reason for refusal.
      if (test.parser == Case::kRunningEngine) own.SetParseEngine(running.engine);
      ZVSimpleParser& parser = test.parser == Case::kRunningParser ? running.parser : own;
      innerStatus = ParseWith(parser, *root, test.text).status;
      rootAfter = Written(*root);
      EXPECT_EQ(RecordsOf(running.parser), logBefore);
      EXPECT_EQ(ZVGetFireAlarm(), ZVFA_NONE);
      if (owned) delete root;
    };
    const Outcome outer = parseOuter(running, "nest");
    NestingTransaction::inner = nullptr;

    EXPECT_EQ(innerStatus, ZVPS_NOOBJECT);
    // A refusal must come before the root is touched, so its written form is the same on both
    // sides of the attempt.
    EXPECT_EQ(rootAfter, rootBefore);
    EXPECT_EQ(outer.status, outerAlone.status);
    // The baseline was parsed with "plain" as the name. The records still match, as XYZZY precedes
    // the name and its offset does not depend on the name's length.
    EXPECT_EQ(outer.records, outerAlone.records);
    std::string expected = outerAlone.written;
    expected.replace(expected.find("plain"), 5, "nest");
    EXPECT_EQ(outer.written, expected);
  }
}

}  // namespace
}  // namespace zvofx::test
