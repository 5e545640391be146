/*
 * Checks copying of object trees: what a copy contains, which classes may be copied into each
 * other, and which tag and version the target ends up with. Most tests build a source and a target
 * from short texts, copy in one or more ways, and compare what the target writes with what the
 * source wrote before. A second group copies between objects of the same tree, where the copy
 * could destroy or alter its own source. The last group copies into an object that a parent holds:
 * its tag and version then depend on its place, and the parent's text has to parse back to itself.
 * Two sweeps over the library's classes and tables reuse the same rules and count their copies, so
 * that they can't pass by doing nothing.
 */
#include <gtest/gtest.h>
#include <support/classes.h>
#include <support/failing_allocator.h>
#include <support/fixtures.h>
#include <support/log.h>
#include <support/scoped_factory.h>
#include <support/text_buffer.h>
#include <support/wire.h>
#include <zvofx/framework/define.h>
#include <zvofx/msgsets/banking/statement.h>
#include <zvofx/msgsets/signon/sign_on.h>
#include <zvofx/zvofx.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

/// Has the tags of its base at other positions, or not at all.
class ZVShortPayee : public ZVPayee {
  // The table lists CITY and PHONE only, so a copy that carried marks by position in the table,
  // and not by tag, would mark the wrong fields here.
  ZV_AGGREGATE(ZVShortPayee, ZVPayee, PAYEE, OwnTable);

  ZV_ENTRY(CITY);
  ZV_ENTRY(PHONE);
};
ZV_DEFINE_BASE(ShortPayee);

namespace zvofx::test {
namespace {

// Checked at compile time: the statement response can be copied and assigned as a value, while the
// sign-on request allows neither.
static_assert(std::is_copy_constructible_v<ZVBankStatementRs> && std::is_copy_assignable_v<ZVBankStatementRs>);
static_assert(!std::is_copy_constructible_v<ZVSignOnRq> && !std::is_copy_assignable_v<ZVSignOnRq>);

// Spelled in the form in which the list writes it, since the test below compares the written
// target with this very text.
constexpr char kTransactions[] =
    "<STMTTRN><FITID>1<PAYEE2><NAME>Ann</PAYEE2><ORIGCURRENCY><CURSYM>EUR</ORIGCURRENCY></STMTTRN>"
    "<STMTTRN><FITID>2<CCACCTTO><ACCTID>77</CCACCTTO></STMTTRN>";

// The target begins with more than the source has: an end date, five transactions against four
// slots, accounts of another class and an old memo. All of that has to be gone after the copy.
TEST(DeepCopy, MakesTheTargetEqualWhateverItHeld) {
  ZVBankTransactionList source(2), target(1);
  ASSERT_EQ(ParseInto(source, kTransactions), ZVPS_OK);
  // Two transactions were parsed, at 0 and 1, so setting index 3 leaves an empty slot at 2. The
  // copy has to keep the gap, which appears below as ZVTAG_NONE among the child tags.
  source.SetStatementTx(3, new ZVBankStatementTx);
  ParseInto(target,
            "<DTEND>20240101<STMTTRN><PAYEE></PAYEE><BANKACCTTO></BANKACCTTO></STMTTRN>"
            "<STMTTRN><BANKACCTTO></BANKACCTTO><MEMO>old</STMTTRN>"
            "<STMTTRN></STMTTRN><STMTTRN></STMTTRN><STMTTRN></STMTTRN>");
  // Remembered to show that an existing transaction is filled in place and not replaced, so a
  // pointer to it stays valid across the copy.
  const ZVBankStatementTx* reused = target.GetStatementTx(0);

  // Called through ZVDataObj, the copy still has to act as that of the list.
  ASSERT_EQ(static_cast<ZVDataObj&>(target).DeepCopyFrom(&source), 1);
  EXPECT_EQ(TakeLog(), Records{});
  EXPECT_EQ(ChildTags(target), (Tags{ZVTAG_STMTTRN, ZVTAG_STMTTRN, ZVTAG_NONE, ZVTAG_STMTTRN}));
  EXPECT_EQ(target.GetStatementTx(0), reused);
  EXPECT_NE(target.GetStatementTx(0)->GetPayee2(), nullptr);
  // This slot held a bank account before. Since the source has a card account there, the object
  // had to be exchanged for one of another class.
  EXPECT_NE(dynamic_cast<ZVCCAccount*>(target.GetStatementTx(1)->GetAccountTo()), nullptr);

  // The source is emptied before the target is written, so a child shared between the two would
  // show up. The empty slot writes nothing and the last transaction writes an empty STMTTRN.
  source.DeleteAllStatementTx();
  EXPECT_EQ(Written(target), std::string(kTransactions) + "<STMTTRN></STMTTRN>");
}

// A refused copy answers 0 and must leave the target as it was; the INCTRAN child is there to
// prove it. Copying an object onto itself counts as success and must not clear it first.
TEST(DeepCopy, RefusesNullAndUnrelatedClasses) {
  ZVBankStatementRq request(1);
  request.SetIncTransaction(new ZVIncTransaction);
  ZVCCStatementRq sibling(1);
  ZVPayee stranger(1);
  ZVTransBase bare;
  for (ZVDataObj* source : std::initializer_list<ZVDataObj*>{nullptr, &sibling, &stranger, &bare}) {
    EXPECT_EQ(request.DeepCopyFrom(source), 0);
  }
  // The loop passed null as a ZVDataObj pointer. A literal null is resolved against the overloads
  // that the request's own class offers.
  EXPECT_EQ(request.DeepCopyFrom(nullptr), 0);
  EXPECT_EQ(request.DeepCopyFrom(&request), 1);
  EXPECT_EQ(ChildTags(request), Tags{ZVTAG_INCTRAN});

  // Two objects of the bare base refuse each other as well, so having the same class is not
  // enough.
  ZVTransBase otherBare;
  EXPECT_EQ(bare.DeepCopyFrom(&otherBare), 0);
}

// Both sides are seen as ZVAccount, so the compiler picks the assignment of the base. The siblings
// differ in class, and neither the tag nor the bank id may change.
TEST(DeepCopy, AssigningASiblingThroughTheirBaseChangesNothing) {
  ZVBankAccount bank(1);
  bank.SetBankID("021000999");
  const ZVPresAcct sibling(1);
  static_cast<ZVAccount&>(bank) = sibling;
  EXPECT_EQ(bank.GetType(), ZVTAG_BANKACCTFROM);
  EXPECT_EQ(Written(bank), "<BANKID>021000999");
}

// Which fields count as present is kept as marks on tags, and the position of a tag may differ
// between two classes. These cases copy marks in both directions between a class and its base, and
// between two balance classes.
TEST(DeepCopy, CarriesMarksByTagBetweenAClassAndItsBase) {
  ZVLedgerBalance ledger(1);
  ledger.SetBalanceAmount(5);
  ZVAvailableBalance twin;
  EXPECT_EQ(twin.DeepCopyFrom(&ledger), 1);
  EXPECT_EQ(Written(twin), "<BALAMT>5");

  ZVPayee2 source(2);
  ParseInto(source, "<NAME>Ann<PHONE>555");
  ZVPayee base;
  EXPECT_EQ(base.DeepCopyFrom(&source), 1);
  EXPECT_EQ(Written(base), "<NAME>Ann<PHONE>555");
  EXPECT_EQ(base.GetType(), ZVTAG_PAYEE);

  ZVShortPayee reordered;
  // The refusal from ZVPayee2 contrasts with the next line, where the direct base is accepted. Of
  // "Ann" and "555" only the phone number arrives, because this class has no NAME in its table.
  EXPECT_EQ(reordered.DeepCopyFrom(&source), 0);
  EXPECT_EQ(reordered.DeepCopyFrom(&base), 1);
  EXPECT_EQ(Written(reordered), "<PHONE>555");
  // Copying back takes the name away: base held Ann until now, but the source has no mark for
  // NAME, so afterwards base writes only the phone number.
  EXPECT_EQ(base.DeepCopyFrom(&reordered), 1);
  EXPECT_EQ(Written(base), "<PHONE>555");

  ZVBankAccount account(1);
  ParseInto(account, "<BANKID>1<ACCTID>2");
  ZVBankOrCCAccount common(1);
  common.SetAccountID("3");
  // The common base has a value but no marks to pass on. The account id becomes "3", and the
  // earlier marks for BANKID and ACCTID are dropped, so nothing counts as present.
  EXPECT_EQ(account.DeepCopyFrom(&common), 1);
  EXPECT_STREQ(account.GetAccountID(), "3");
  EXPECT_FALSE(account.AnyValidPresent());
}

// The pointer passes through three states: null, so an account is created; a bank account that a
// card can't be copied into, so it is replaced; and a null source, so the object is deleted and
// the pointer set to null. That last step also frees what the test created.
TEST(DeepCopy, IntoAPointerCreatesReplacesAndDeletes) {
  ZVBankAccount bank(1);
  ZVCCAccount card(1);
  card.SetType(ZVTAG_CCACCTTO);
  ZVAccount* target = nullptr;
  EXPECT_EQ(ZVAccount::DeepCopyTo(&bank, &target), 1);
  EXPECT_NE(dynamic_cast<ZVBankAccount*>(target), nullptr);
  EXPECT_EQ(ZVAccount::DeepCopyTo(&card, &target), 1);
  ASSERT_NE(dynamic_cast<ZVCCAccount*>(target), nullptr);
  EXPECT_EQ(target->GetType(), ZVTAG_CCACCTTO);
  EXPECT_EQ(ZVAccount::DeepCopyTo(nullptr, &target), 1);
  EXPECT_EQ(target, nullptr);
}

TEST(DeepCopy, AnswersZeroForEveryAllocationThatFails) {
  ZVBankTransactionList source(2);
  ParseInto(source, kTransactions);
  // Lets the first allocation of the copy fail, then the second, and so on. The loop ends at the
  // first n beyond the number of allocations that a whole copy makes.
  for (std::size_t n = 1;; ++n) {
    ZVBankTransactionList target;
    // Made after the target, so that only allocations of the copy are counted, and gone before the
    // target is destroyed.
    const FailingAllocator allocator(n);
    const bool copied = target.DeepCopyFrom(&source);
    // Exactly one of the two must be true: the copy succeeded, or an allocation failed. An answer
    // of 1 after a failure would hide an incomplete target.
    ASSERT_NE(copied, allocator.HasFailed()) << n;
    if (!allocator.HasFailed()) break;
  }
}

/// A statement request wrapper with this identifier and body.
ZVTransRq* Wrapper(const char* id, ZVTransBase* body) {
  auto* wrapper = Typed<ZVTransRq>(ZVTAG_STMTTRNRQ);
  wrapper->SetTransUserID(id);
  wrapper->SetActualTrans(body);
  return wrapper;
}

/// Three wrappers, each the body of the one before, around a statement request. A wrapper's body may be any
/// ZVTransBase, a wrapper among them.
std::unique_ptr<ZVTransRq> NestedWrappers() {
  auto* request = new ZVBankStatementRq(1);
  request->SetIncTransaction(new ZVIncTransaction(1));
  return std::unique_ptr<ZVTransRq>(Wrapper("1", Wrapper("2", Wrapper("3", request))));
}

/// The wrapper at this depth of NestedWrappers.
ZVTransRq& At(ZVTransRq& outer, int depth) {
  ZVTransRq* wrapper = &outer;
  while (depth-- > 0) wrapper = static_cast<ZVTransRq*>(wrapper->GetActualTrans());
  return *wrapper;
}

// Two dangers are covered. Copying a part into its ancestor replaces the very subtree that
// contains the source, and copying an ancestor into its part makes the source grow while it is
// read.
TEST(DeepCopy, WithinOneTreeEndsEqualToTheSourceAsItWas) {
  using Copy = std::function<ZVFlag(ZVTransRq & target, ZVTransRq & source)>;
  const std::pair<const char*, Copy> copies[] = {
      {"DeepCopyFrom", [](ZVTransRq& target, ZVTransRq& source) { return target.DeepCopyFrom(&source); }},
      {"through the base",
       [](ZVTransRq& target, const ZVTransRq& source) {
         return target.DeepCopyFrom(static_cast<const ZVDataObj*>(&source));
       }},
      {"DeepCopyTo",
       [](ZVTransRq& target, ZVTransRq& source) {
         // The pointer is a local one that already points to the target. The result is read
         // through the target's reference afterwards, so DeepCopyTo has to fill the object in
         // place and not put a new one into this pointer.
         ZVTransRq* pointer = &target;
         return DeepCopyTo<ZVTransRq>(&source, &pointer);
       }},
  };
  // Each case names the depths of target and source.
  const std::pair<int, int> cases[] = {{0, 1}, {0, 2}, {1, 2}, {1, 0}, {2, 0}};
  for (const auto& [name, copy] : copies) {
    for (const auto& [targetDepth, sourceDepth] : cases) {
      SCOPED_TRACE(testing::Message() << name << " into depth " << targetDepth << " from depth " << sourceDepth);
      const std::unique_ptr<ZVTransRq> outer = NestedWrappers();
      ZVTransRq& target = At(*outer, targetDepth);
      ZVTransRq& source = At(*outer, sourceDepth);
      // Taken before the copy, because afterwards the source may have changed or be gone; from
      // here on only this text stands for it.
      const std::string was = Written(source);

      EXPECT_EQ(copy(target, source), 1);
      EXPECT_EQ(Written(target), was);
      EXPECT_EQ(TakeLog(), Records{});
    }
  }

  // A file and one of its parts, both ways.
  for (const bool fromPart : {true, false}) {
    SCOPED_TRACE(fromPart ? "from a part" : "into a part");
    ZVFile file;
    file.SetMIMEBody("outer");
    file.SetHeader(ZVHEADERTAG_NEWFILEUID, "outer");
    auto* part = new ZVFile;
    part->SetMIMEBody("inner");
    part->SetHeader(ZVHEADERTAG_NEWFILEUID, "inner");
    part->AppendSubfile(new ZVFile);
    file.AppendSubfile(part);
    file.AppendSubfile(new ZVFile);
    ZVFile& target = fromPart ? file : *part;
    ZVFile& source = fromPart ? *part : file;
    // An independent copy outside the tree serves as the record of the source, since counts and
    // headers have to be compared as well as text.
    ZVFile was;
    ASSERT_EQ(was.DeepCopyFrom(&source), 1);

    EXPECT_EQ(target.DeepCopyFrom(&source), 1);
    EXPECT_EQ(target.GetNumberOfSubfiles(), was.GetNumberOfSubfiles());
    EXPECT_STREQ(target.GetMIMEBody(), was.GetMIMEBody());
    EXPECT_EQ(Written(target), Written(was));
    // The headers of every file in the copy are those that the source's files had.
    for (std::uint16_t index = 0; index < was.GetNumberOfSubfiles(); ++index) {
      // The pointer may be null, as the empty files have no such header, and that counts as an
      // empty text on both sides.
      const ZVString* had = was.GetSubfile(index)->GetHeader(ZVHEADERTAG_NEWFILEUID);
      const ZVString* has = target.GetSubfile(index)->GetHeader(ZVHEADERTAG_NEWFILEUID);
      EXPECT_EQ(had ? had->View() : "", has ? has->View() : "") << index;
    }
  }
}

TEST(DeepCopy, WithinOneTreeStartedDuringAnotherCopyEndsEqualToTheSourceAsItWas) {
  // A host's creator copies within one tree of wrappers while the library copies one statement request into another.
  struct Copier : ScopedFactory {
    std::function<void()> copy;
    ZVIncTransaction* NewIncTransaction(std::uint16_t version) override {
      // The function is taken out of the member before it runs. The inner copy may itself ask for
      // an INCTRAN, and would otherwise start the same copy again without end.
      if (copy) std::exchange(copy, nullptr)();
      return ScopedFactory::NewIncTransaction(version);
    }
  };
  const std::pair<int, int> cases[] = {{0, 1}, {0, 2}, {1, 0}, {2, 0}};
  for (const auto& [targetDepth, sourceDepth] : cases) {
    SCOPED_TRACE(testing::Message() << "into depth " << targetDepth << " from depth " << sourceDepth);
    Copier factory;
    const std::unique_ptr<ZVTransRq> outer = NestedWrappers();
    ZVTransRq& target = At(*outer, targetDepth);
    ZVTransRq& source = At(*outer, sourceDepth);
    const std::string was = Written(source);
    ZVFlag copied = 0;
    // Set only after the nested wrappers are built, so the hook can't go off before the outer copy
    // begins.
    factory.copy = [&] { copied = target.DeepCopyFrom(&source); };

    ZVBankStatementRq request(1);
    ZVBankStatementRq other(1);
    // The other request has an INCTRAN and the target has none, so the copy must create one and
    // thereby reaches the hook.
    other.SetIncTransaction(new ZVIncTransaction(1));
    ASSERT_EQ(request.DeepCopyFrom(&other), 1);
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(Written(target), was);
    EXPECT_EQ(TakeLog(), Records{});
  }
}

/// A host's wrapper that, the first time it is copied into, copies from its own body before.
class ZVSelfCopyingWrapper : public ZVTransRq {
 public:
  using ZVTransRq::DeepCopyFrom;
  using ZVTransRq::ZVTransRq;
  // Runs as part of a larger copy, before this wrapper takes what the outer source has for it. The
  // flag is cleared only if there is a wrapper for a body, so a call without one doesn't use up
  // the single attempt.
  ZVFlag DeepCopyFrom(ZVTransRq* source) override {
    if (auto* body = dynamic_cast<ZVTransRq*>(GetActualTrans()); body && std::exchange(m_first, false)) {
      const std::string was = Written(*body);
      // The qualified call goes straight to the library's version and does not come back to this
      // override.
      m_fromBody = ZVTransRq::DeepCopyFrom(body);
      // Recorded at once, because the copy in the return statement overwrites this wrapper again.
      m_equal = Written(*this) == was;
    }
    return ZVTransRq::DeepCopyFrom(source);
  }

  bool m_first = true;
  ZVFlag m_fromBody = 0;
  bool m_equal = false;
};

TEST(DeepCopy, WithinOneTreeStartedByAHostInAPartOfAnotherCopyEndsEqualToTheSourceAsItWas) {
  // The host stands at depth 1, where the source has a wrapper with the same tag. Reading its
  // fields after the copy relies on the copy filling the host in place; a replaced host would have
  // been deleted.
  auto* host = Typed<ZVSelfCopyingWrapper>(ZVTAG_STMTTRNRQ);
  host->SetTransUserID("2");
  host->SetActualTrans(Wrapper("3", new ZVBankStatementRq(1)));
  const std::unique_ptr<ZVTransRq> target(Wrapper("1", host));
  const std::unique_ptr<ZVTransRq> source = NestedWrappers();

  ASSERT_EQ(target->DeepCopyFrom(source.get()), 1);
  EXPECT_EQ(host->m_fromBody, 1);
  EXPECT_TRUE(host->m_equal);
  EXPECT_EQ(Written(*target), Written(*source));
  EXPECT_EQ(TakeLog(), Records{});
}

/// The tags under which the tables of all classes hold an object of each class.
std::map<const Schema*, std::set<ZVTagID>> PlacesOfEachClass() {
  std::map<const Schema*, std::set<ZVTagID>> places;
  for (const FactoryClass& of : FactoryClasses()) {
    const std::unique_ptr<ZVDataObj> object(of.create(1));
    for (const Row& row : object->GetSchema().table.rows) {
      if (row.schema) places[&row.schema()].insert(row.tag);
    }
  }
  return places;
}

TEST(DeepCopy, FromAnotherClassKeepsTheTagThatTheTargetsClassStandsFor) {
  const auto places = PlacesOfEachClass();
  const auto classes = FactoryClasses();
  // Made once and used for every target, which works because a copy reads its source without
  // changing it.
  std::vector<std::unique_ptr<ZVDataObj>> sources;
  for (const FactoryClass& of : classes) sources.emplace_back(of.create(1));
  int copies = 0;
  for (std::size_t index = 0; index < classes.size(); ++index) {
    const std::unique_ptr<ZVDataObj> target(classes[index].create(1));
    const ZVTagID own = target->GetType();
    const Schema& schema = target->GetSchema();
    // A class with one place has one meaning, so its objects keep their tag: ZVIntraRq copied from
    // ZVInterRq stays INTRARQ. A bank account may stand as BANKACCTFROM or BANKACCTTO, so it takes
    // the tag of the source.
    const auto found = places.find(&schema);
    // A class whose objects start without a tag, or stand in several places, takes the source's.
    const bool takesSource = !own || (found != places.end() && found->second.size() > 1);
    for (const auto& source : sources) {
      const Schema& other = source->GetSchema();
      // Leaves out copies within one class and pairs that have nothing in common. What remains
      // shares a table or has one class derived from the other; a pair that still refuses is
      // skipped below.
      if (&other == &schema || !(&other.table == &schema.table || other.IsA(schema) || schema.IsA(other))) continue;
      SCOPED_TRACE(std::string(classes[index].name) + " from " + std::string(TagName(source->GetType())));
      if (!target->DeepCopyFrom(source.get())) continue;
      EXPECT_EQ(target->GetType(), takesSource ? source->GetType() : own);
      // Puts the tag back, so that the next source meets the target with its own tag and not with
      // the one taken last.
      target->SetType(own);
      ++copies;
    }
  }
  EXPECT_GT(copies, 100);

  // A version that the class itself stands for is kept in the same way: the V1 set remains at
  // version 1 after a copy from the V2 set.
  ZVEMailMessageSetV1 first;
  ZVEMailMessageSetV2 second;
  ASSERT_EQ(first.DeepCopyFrom(&second), 1);
  EXPECT_EQ(first.GetMsgSetVersion(), 1);

  ZVIntraRq intra(1);
  ZVInterRq inter(1);
  ASSERT_EQ(intra.DeepCopyFrom(&inter), 1);
  EXPECT_EQ(intra.GetType(), ZVTAG_INTRARQ);
}

/// Parses what `object` writes into a new object of its class, tag and version, and answers what that one writes.
std::string WrittenAgain(ZVDataObj& object) {
  const std::unique_ptr<ZVDataObj> again(object.GetSchema().create());
  again->SetType(object.GetType());
  again->SetMsgSetVersion(object.GetMsgSetVersion());
  ClearLog();
  EXPECT_EQ(ParseInto(*again, Written(object)), ZVPS_OK) << Written(object);
  return Written(*again);
}

// Gives a new object filled from the text, which the caller has to own. A text that doesn't parse
// cleanly is reported, but the object is still returned.
template <class T>
T* Parsed(ZVTagID tag, const std::string& content, std::uint16_t version = 1) {
  T* object = Typed<T>(tag, version);
  EXPECT_EQ(ParseInto(*object, content), ZVPS_OK) << content;
  return object;
}

/// One way to copy into an object that a parent holds.
struct Copy {
  const char* name;
  std::function<ZVFlag(ZVDataObj& held, ZVDataObj& source)> copy;
};

// The plain way, with the source passed as a pointer to a ZVDataObj that is not const.
const Copy kDeepCopyFrom{"DeepCopyFrom", [](ZVDataObj& held, ZVDataObj& source) { return held.DeepCopyFrom(&source); }};

// Takes the source as const, so the call uses the form of the copy that accepts a const ZVDataObj.
const Copy kThroughTheBase{"through the base", [](ZVDataObj& held, const ZVDataObj& source) {
                             return held.DeepCopyFrom(static_cast<const ZVDataObj*>(&source));
                           }};

// The casts to T throw if a row of a test names the wrong class. The target pointer is local, and
// the tests go on using the held object, so it has to be filled where it is.
template <class T>
Copy DeepCopyToOf() {
  return {"DeepCopyTo", [](ZVDataObj& held, ZVDataObj& source) {
            T* target = &dynamic_cast<T&>(held);
            return T::DeepCopyTo(&dynamic_cast<T&>(source), &target);
          }};
}

// Assignment reports no status, so this answers 1 and leaves the judgement to the checks that
// follow the copy.
template <class T>
Copy AssignmentOf() {
  return {"assignment", [](ZVDataObj& held, ZVDataObj& source) {
            dynamic_cast<T&>(held) = dynamic_cast<const T&>(source);
            return ZVFlag{1};
          }};
}

// A parent finds and writes a child by its tag. If a copy gave the held object a tag that its
// place doesn't take, the parent would drop it from its text or write something that can't be read
// back.
TEST(DeepCopy, IntoAHeldObjectKeepsATagThatItsPlaceWrites) {
  // Starts after the start tag, which the rows that use it put in front, and closes BANKACCTFROM.
  const std::string account = "<ACCTID>2</BANKACCTFROM>";
  const auto accountTo = [] { return Parsed<ZVBankAccount>(ZVTAG_BANKACCTTO, "<BANKID>1<ACCTID>9"); };
  const auto accountFrom = [] { return Parsed<ZVBankAccount>(ZVTAG_BANKACCTFROM, "<BANKID>1<ACCTID>9"); };
  const auto currency = [] { return Parsed<ZVCurrency>(ZVTAG_CURRENCY, "<CURRATE>2<CURSYM>USD"); };
  const std::vector<Copy> accountCopies{kDeepCopyFrom, DeepCopyToOf<ZVAccount>(), AssignmentOf<ZVBankAccount>()};
  const std::vector<Copy> currencyCopies{kDeepCopyFrom, DeepCopyToOf<ZVCurrency>(), AssignmentOf<ZVCurrency>()};
  const std::string pinChange = "<PINCHTRNRQ><TRNUID>1<PINCHRQ><USERID>u<NEWUSERPASS>p</PINCHRQ></PINCHTRNRQ>";
  // Returns a function and not an object, so each use makes a new wrapper. The tags are captured
  // by value, as they are gone when the function runs.
  const auto wrapper = [](ZVTagID tag, ZVTagID body) {
    return [=] {
      const std::string name(TagName(body));
      return Parsed<ZVTransRq>(tag, "<TRNUID>2<" + name + "></" + name + ">");
    };
  };
  // Each row names the tag under which the held object is found and the tag it should have after
  // the copy. They are equal where the place doesn't take the source's tag, and differ where it
  // does, as with SVCADD and SVCDEL.
  const struct {
    std::string name;
    std::function<ZVDataObj*()> newParent;
    ZVTagID held;
    /// Made from the parent, which may hold the source itself.
    std::function<ZVDataObj*(ZVDataObj& parent)> newSource;
    ZVTagID kept;
    std::vector<Copy> copies;
  } cases[] = {
      {"STMTRQ", [&] { return Parsed<ZVBankStatementRq>(ZVTAG_STMTRQ, "<BANKACCTFROM>" + account); },
       ZVTAG_BANKACCTFROM, [&](ZVDataObj&) { return accountTo(); }, ZVTAG_BANKACCTFROM, accountCopies},
      {"XFERINFO",
       [] {
         return Parsed<ZVXferInfo>(ZVTAG_XFERINFO,
                                   "<BANKACCTFROM><ACCTID>1</BANKACCTFROM><BANKACCTTO><ACCTID>2</BANKACCTTO>");
       },
       ZVTAG_BANKACCTTO,
       [](ZVDataObj& parent) { return new ZVBankAccount(Find<ZVBankAccount>(parent, ZVTAG_BANKACCTFROM)); },
       ZVTAG_BANKACCTTO, accountCopies},
      {"WIREBENEFICIARY",
       [] { return Parsed<ZVWireBeneficiary>(ZVTAG_WIREBENEFICIARY, "<NAME>Ann<BANKACCTTO><ACCTID>1</BANKACCTTO>"); },
       ZVTAG_BANKACCTTO, [&](ZVDataObj&) { return accountFrom(); }, ZVTAG_BANKACCTTO, accountCopies},
      {"PMTSYNCRQ",
       [&] { return Parsed<ZVSyncRq>(ZVTAG_PMTSYNCRQ, "<BANKACCTFROM>" + account); },
       ZVTAG_BANKACCTFROM,
       [&](ZVDataObj&) { return accountTo(); },
       ZVTAG_BANKACCTFROM,
       {kDeepCopyFrom, DeepCopyToOf<ZVAccount>()}},
      {"INVSELL", [] { return Parsed<ZVInvSell>(ZVTAG_INVSELL, "<ORIGCURRENCY><CURRATE>1<CURSYM>EUR</ORIGCURRENCY>"); },
       ZVTAG_ORIGCURRENCY, [&](ZVDataObj&) { return currency(); }, ZVTAG_ORIGCURRENCY, currencyCopies},
      // A transaction of version 0 judges its place where it is read.
      {"STMTTRN of version 0",
       [] {
         auto* list = Parsed<ZVBankTransactionList>(
             ZVTAG_BANKTRANLIST, "<STMTTRN><FITID>7<CURRENCY><CURRATE>1<CURSYM>EUR</CURRENCY></STMTTRN>");
         // The list keeps version 1 while the transaction loses its own, so what its currency may
         // be called has to be decided from the list's version.
         FindObject(*list, ZVTAG_STMTTRN)->SetMsgSetVersion(0);
         return list;
       },
       ZVTAG_CURRENCY, [](ZVDataObj&) { return Parsed<ZVCurrency>(ZVTAG_ORIGCURRENCY, "<CURRATE>2<CURSYM>USD"); },
       ZVTAG_ORIGCURRENCY, currencyCopies},
      // One slot takes both tags.
      {"STMTTRN",
       [] { return Parsed<ZVBankStatementTx>(ZVTAG_STMTTRN, "<ORIGCURRENCY><CURRATE>1<CURSYM>EUR</ORIGCURRENCY>"); },
       ZVTAG_ORIGCURRENCY, [&](ZVDataObj&) { return currency(); }, ZVTAG_CURRENCY, currencyCopies},
      {"ACCTRQ",
       [] { return Parsed<ZVAccountServiceRq>(ZVTAG_ACCTRQ, "<SVCADD><BANKACCTTO><ACCTID>1</BANKACCTTO></SVCADD>"); },
       ZVTAG_SVCADD,
       [](ZVDataObj&) { return Parsed<ZVAction>(ZVTAG_SVCDEL, "<BANKACCTFROM><ACCTID>1</BANKACCTFROM>"); },
       ZVTAG_SVCDEL,
       {kDeepCopyFrom, AssignmentOf<ZVAction>()}},
      {"SIGNONMSGSRQV1 from another set",
       [&] { return Parsed<ZVMessageSetRq>(ZVTAG_SIGNONMSGSRQV1, pinChange); },
       ZVTAG_PINCHTRNRQ,
       [&](ZVDataObj&) { return wrapper(ZVTAG_TAX1099TRNRQ, ZVTAG_TAX1099RQ)(); },
       ZVTAG_PINCHTRNRQ,
       {kDeepCopyFrom}},
      {"SIGNONMSGSRQV1 from its own set",
       [&] { return Parsed<ZVMessageSetRq>(ZVTAG_SIGNONMSGSRQV1, pinChange); },
       ZVTAG_PINCHTRNRQ,
       [&](ZVDataObj&) { return wrapper(ZVTAG_CHALLENGETRNRQ, ZVTAG_CHALLENGERQ)(); },
       ZVTAG_CHALLENGETRNRQ,
       {kDeepCopyFrom}},
      {"OFX",
       [] { return Parsed<ZVRequest>(ZVTAG_OFX, "<BANKMSGSRQV1></BANKMSGSRQV1>"); },
       ZVTAG_BANKMSGSRQV1,
       [](ZVDataObj&) { return new ZVMessageSetRq(1); },
       ZVTAG_BANKMSGSRQV1,
       {kDeepCopyFrom}},
  };
  for (const auto& c : cases) {
    for (const Copy& way : c.copies) {
      SCOPED_TRACE(c.name + " by " + way.name);
      const std::unique_ptr<ZVDataObj> parent(c.newParent());
      // Stays a reference into the parent throughout, so the checks after the copy also show that
      // the object was neither replaced nor released.
      ZVDataObj& held = *FindObject(*parent, c.held);
      const std::unique_ptr<ZVDataObj> source(c.newSource(*parent));
      ASSERT_EQ(way.copy(held, *source), 1);
      EXPECT_EQ(held.GetType(), c.kept) << TagName(held.GetType());
      EXPECT_TRUE(held.IsHeld());
      const std::string written = Written(*parent);
      EXPECT_NE(written.find("<" + std::string(TagName(c.kept)) + ">"), std::string::npos) << written;
      // The text is parsed by a new parent of the same class, which proves that the kept tag can
      // be read in that place.
      EXPECT_EQ(WrittenAgain(*parent), written);
    }
  }

  // An object that no parent holds takes the source's tag.
  ZVBankAccount alone(1);
  const std::unique_ptr<ZVBankAccount> to(accountTo());
  ASSERT_EQ(alone.DeepCopyFrom(to.get()), 1);
  EXPECT_EQ(alone.GetType(), ZVTAG_BANKACCTTO);
  const std::unique_ptr<ZVTransRq> request(wrapper(ZVTAG_PINCHTRNRQ, ZVTAG_PINCHRQ)());
  const std::unique_ptr<ZVTransRq> tax(wrapper(ZVTAG_TAX1099TRNRQ, ZVTAG_TAX1099RQ)());
  ASSERT_EQ(request->DeepCopyFrom(tax.get()), 1);
  EXPECT_EQ(request->GetType(), ZVTAG_TAX1099TRNRQ);
  EXPECT_EQ(Written(*request), Written(*tax));
}

/// Whether every object below `parent` has this version.
bool AllBelowHave(const ZVDataObj& parent, std::uint16_t version) {
  return parent.ForEachChild(
      [&](const ZVDataObj* child) { return child->GetMsgSetVersion() == version && AllBelowHave(*child, version); });
}

TEST(DeepCopy, IntoAHeldObjectWritesWhatItsPlaceReadsInItsVersion) {
  // A held object that keeps its tag keeps its version, and all that the copy brings below it takes that version, as a
  // parsed child takes its parent's; one of version 0, as its constructor makes it, takes the version of its place.
  // The build writes what that version reads, and the required elements of that version that the source of the other
  // one lacks fail it.
  const char* first = "banking/statement_v1_response";
  const char* second = "banking/statement_v2_response";
  const struct {
    const char* name;
    const char* target;
    const char* source;
    ZVTagID held;
    ZVTagID from;
    std::uint16_t version;
    // Tags that belong to the other version and must not be written. They carry their closing
    // bracket, so that a search for PAYEE doesn't hit PAYEE2.
    std::vector<std::string> unread;
  } cases[] = {
      {"a set from its other version",
       first,
       second,
       ZVTAG_BANKMSGSRSV1,
       ZVTAG_BANKMSGSRSV2,
       1,
       {"<ACCTTYPE2>", "<PAYEE2>", "<PAYEEID2>"}},
      {"a set from its first version",
       second,
       first,
       ZVTAG_BANKMSGSRSV2,
       ZVTAG_BANKMSGSRSV1,
       2,
       {"<ACCTTYPE>", "<PAYEE>", "<PAYEEID>"}},
      {"a wrapper from one of the other version",
       first,
       second,
       ZVTAG_STMTTRNRS,
       ZVTAG_STMTTRNRS,
       1,
       {"<ACCTTYPE2>", "<PAYEE2>", "<PAYEEID2>"}},
      {"a statement from one of the other version",
       second,
       first,
       ZVTAG_STMTRS,
       ZVTAG_STMTRS,
       2,
       {"<ACCTTYPE>", "<PAYEE>", "<PAYEEID>"}},
  };
  for (const auto& c : cases) {
    // The last pair resets the held object to version 0 first, which forces the version to come
    // from its place.
    for (const auto& [way, versionZero] :
         {std::pair{kDeepCopyFrom, false}, std::pair{kThroughTheBase, false}, std::pair{kDeepCopyFrom, true}}) {
      SCOPED_TRACE(std::string(c.name) + " by " + way.name + (versionZero ? " into one of version 0" : ""));
      const std::unique_ptr<ZVFileRs> file = ReadResponse(c.target);
      const std::unique_ptr<ZVFileRs> other = ReadResponse(c.source);
      // A file that it constructs reads both versions; this one reads one.
      ASSERT_EQ(file->SetMsgSetVersion(c.version) && FindObject(*file, ZVTAG_OFX)->SetMsgSetVersion(c.version), 1);
      ZVDataObj& held = *FindObject(*file, c.held);
      if (versionZero) held.SetMsgSetVersion(0);
      ASSERT_EQ(way.copy(held, *FindObject(*other, c.from)), 1);
      EXPECT_EQ(held.GetType(), c.held);
      EXPECT_EQ(held.GetMsgSetVersion(), c.version);
      EXPECT_TRUE(AllBelowHave(held, c.version));

      ZVBuffer buffer;
      ZVBuilder builder(ZVCRLF_CRLF, 0, 0);
      // The build fails, yet the buffer holds the text written so far as well, and the checks
      // below search that text.
      EXPECT_EQ(builder.Build(&buffer, file.get()), ZVBS_MISSINGREQUIRED);
      const std::string written(buffer.View());
      EXPECT_NE(written.find("<" + std::string(TagName(c.held)) + ">"), std::string::npos);
      for (const std::string& tag : c.unread) EXPECT_EQ(written.find(tag), std::string::npos) << tag;
    }
  }
}

// Casts both sides to T, so the overload declared for that class is used and not the general one
// for ZVDataObj.
template <class T>
Copy OwnDeepCopyOf() {
  return {"its class's DeepCopyFrom", [](ZVDataObj& held, ZVDataObj& source) {
            return dynamic_cast<T&>(held).DeepCopyFrom(&dynamic_cast<T&>(source));
          }};
}

/// Builds `file` without the required-tag check, parses the text into a new file of its kind and builds that: the
/// second text has to be the first, read without a warning.
template <class File>
void ExpectReadBackWhole(File& file, Form form) {
  const auto unchecked = [form](File& whole) {
    ZVBuffer buffer;
    ZVBuilder builder(ZVCRLF_CRLF, form == Form::kXml, form == Form::kXml);
    EXPECT_EQ(builder.Build(&buffer, &whole, ZVBSO_STRICT, 0), ZVBS_OK);
    return std::string(buffer.View());
  };
  const std::string written = unchecked(file);
  File again;
  // Cleared after the first build, so that the records examined can only come from the parse.
  ClearLog();
  EXPECT_EQ(ZVSimpleParser().Parse(BufferOf(written).get(), &again), ZVPS_OK);
  EXPECT_EQ(TakeLog(), Records{});
  EXPECT_EQ(unchecked(again), written);
}

TEST(DeepCopy, IntoAHeldObjectThatTakesTheSourcesTagWritesWhatItsPlaceReads) {
  // A held object that takes the source's tag takes the version at which its place is read, whatever version it had,
  // and so does all that the copy brings below it. The build then writes what that version reads: the elements of the
  // other version are left out, and a required one that the source lacks in this version fails the build.
  struct Case {
    const char* name;
    const char* target;
    ZVTagID held;
    const char* source;
    ZVTagID from;
    // The result of a build with the required-tag check. It is MISSINGREQUIRED where the source
    // has the other version and thus lacks elements of this one, and OK where the versions agree
    // or nothing required differs.
    ZVBuildStatus checked;
    std::vector<std::string> unread;
    Copy own;
    std::uint16_t version = 1;
    /// A description keeps the version that its tag names, and so does all below it.
    bool allBelow = true;
  };
  const Case cases[] = {
      {"a payment from a payment inquiry",
       "billpay/payments_v1_request",
       ZVTAG_PMTTRNRQ,
       "billpay/payments_v2_request",
       ZVTAG_PMTINQTRNRQ,
       ZVBS_MISSINGREQUIRED,
       {"<SRVRTID2>"},
       OwnDeepCopyOf<ZVTransRq>()},
      {"a payment from an inquiry of the first version",
       "billpay/payments_v2_request",
       ZVTAG_PMTTRNRQ,
       "billpay/payments_v1_request",
       ZVTAG_PMTINQTRNRQ,
       ZVBS_MISSINGREQUIRED,
       {"<SRVRTID>"},
       OwnDeepCopyOf<ZVTransRq>(),
       2},
      {"a payment from an inquiry of the same version",
       "billpay/payments_v1_request",
       ZVTAG_PMTTRNRQ,
       "billpay/payments_v1_request",
       ZVTAG_PMTINQTRNRQ,
       ZVBS_OK,
       {"<SRVRTID2>"},
       OwnDeepCopyOf<ZVTransRq>()},
      {"a payment synchronization from a payee one",
       "billpay/payments_v1_request",
       ZVTAG_PMTSYNCRQ,
       "billpay/payments_v2_request",
       ZVTAG_PAYEESYNCRQ,
       ZVBS_MISSINGREQUIRED,
       {"<TOKEN2>", "<PAYEELSTID2>"},
       OwnDeepCopyOf<ZVSyncRq>()},
      {"a payment response from a recurring one",
       "billpay/payments_v1_response",
       ZVTAG_PMTTRNRS,
       "billpay/payments_v2_response",
       ZVTAG_RECPMTTRNRS,
       ZVBS_MISSINGREQUIRED,
       {"<RECSRVRTID2>"},
       OwnDeepCopyOf<ZVTransRs>()},
      {"a change of service from a deletion",
       "signon/sign_up_v1_request",
       ZVTAG_SVCCHG,
       "signon/sign_up_v2_request",
       ZVTAG_SVCDEL,
       ZVBS_MISSINGREQUIRED,
       {"<ACCTTYPE2>"},
       OwnDeepCopyOf<ZVAction>()},
      {"a description of a set from one of another set",
       "signon/profile_v1_response",
       ZVTAG_BANKMSGSET,
       "signon/profile_v2_response",
       ZVTAG_CREDITCARDMSGSET,
       ZVBS_OK,
       {"<CREDITCARDMSGSETV2>"},
       OwnDeepCopyOf<ZVMessageSetProfile>(),
       1,
       false},
  };
  // Takes the reading functions as arguments, since requests and responses are read into different
  // file types. Each round reads both files anew, because the copy changes the target.
  const auto run = [&](const Case& c, auto file, auto other) {
    // The version that the held object is given before the copy, where it is given one: none, or that of neither
    // version's elements, or the other version's, as a host's setter may have left it.
    const std::uint16_t otherVersion = c.version == 1 ? 2 : 1;
    for (const auto& [way, given] :
         {std::pair{c.own, std::optional<std::uint16_t>{}}, std::pair{kThroughTheBase, std::optional<std::uint16_t>{}},
          std::pair{c.own, std::optional<std::uint16_t>{0}},
          std::pair{c.own, std::optional<std::uint16_t>{otherVersion}}}) {
      SCOPED_TRACE(std::string(c.name) + " by " + way.name +
                   (given ? " into one of version " + std::to_string(*given) : ""));
      const auto target = file(c.target);
      const auto source = other(c.source);
      ZVDataObj& held = *FindObject(*target, c.held);
      ASSERT_TRUE(held.IsHeld());
      if (given) held.SetMsgSetVersion(*given);
      // Source and held object have different tags here, both accepted by the place, so the held
      // object is expected to change its tag but not its version.
      ASSERT_EQ(way.copy(held, *FindObject(*source, c.from)), 1);
      EXPECT_EQ(held.GetType(), c.from);
      EXPECT_EQ(held.GetMsgSetVersion(), c.version);
      EXPECT_TRUE(!c.allBelow || AllBelowHave(held, c.version));

      // SGML and XML are built and read back separately, from the same target.
      for (const Form form : {Form::kSgml, Form::kXml}) {
        ZVBuffer buffer;
        ZVBuilder builder(ZVCRLF_CRLF, form == Form::kXml, form == Form::kXml);
        EXPECT_EQ(builder.Build(&buffer, target.get()), c.checked);
        const std::string written(buffer.View());
        EXPECT_NE(written.find("<" + std::string(TagName(c.from)) + ">"), std::string::npos);
        for (const std::string& tag : c.unread) EXPECT_EQ(written.find(tag), std::string::npos) << tag;
        ExpectReadBackWhole(*target, form);
      }
    }
  };
  for (const Case& c : cases) {
    // The end of the fixture's name decides how both files are read, so target and source of a row
    // must be of the same kind.
    if (std::string_view(c.target).ends_with("request")) {
      run(c, ReadRequest, ReadRequest);
    } else {
      run(c, ReadResponse, ReadResponse);
    }
  }
}

TEST(DeepCopy, IntoTheChildOfAnObjectOfVersionZeroMovesTheMarkThatItKept) {
  const std::unique_ptr<ZVBankStatementTx> transaction(
      Parsed<ZVBankStatementTx>(ZVTAG_STMTTRN, "<FITID>7<CURRENCY><CURRATE>1<CURSYM>EUR</CURRENCY>"));
  // Reset only after parsing, so the transaction still has its mark for CURRENCY but no version by
  // which to judge tags.
  transaction->SetMsgSetVersion(0);
  const std::unique_ptr<ZVCurrency> converted(Parsed<ZVCurrency>(ZVTAG_ORIGCURRENCY, "<CURRATE>2<CURSYM>USD"));
  ZVDataObj& currency = *FindObject(*transaction, ZVTAG_CURRENCY);
  ASSERT_EQ(currency.DeepCopyFrom(converted.get()), 1);
  EXPECT_EQ(currency.GetType(), ZVTAG_ORIGCURRENCY);
  // The version is given back so that the marks can be asked for. The one for CURRENCY must be
  // gone, or the transaction would claim a child under a tag that it no longer has.
  transaction->SetMsgSetVersion(1);
  EXPECT_FALSE(transaction->ValidateTag(ZVTAG_CURRENCY));
  EXPECT_TRUE(transaction->ValidateTag(ZVTAG_ORIGCURRENCY));
}

// A parent may hold a child whose tag it doesn't accept: the setter answers 0 but keeps the
// object, unmarked and unwritten. Once a copy gives that child a fitting tag, the parent has to
// mark it, or the contents would stay invisible.
TEST(DeepCopy, IntoAnObjectHeldUnmarkedMarksItWhereItsPlaceTakesTheSourcesTag) {
  const std::string pinChange = "<TRNUID>1<PINCHRQ><USERID>u<NEWUSERPASS>p</PINCHRQ>";
  const struct {
    const char* name;
    std::function<ZVDataObj*()> newParent;
    /// Gives the parent a child that it holds unmarked, and answers it.
    std::function<ZVDataObj*(ZVDataObj& parent)> giveStray;
    std::function<ZVDataObj*()> newSource;
  } cases[] = {
      {"a wrapper of another set", [] { return Typed<ZVMessageSetRq>(ZVTAG_SIGNONMSGSRQV1); },
       [](ZVDataObj& parent) {
         auto* stray = Typed<ZVTransRq>(ZVTAG_STMTTRNRQ);
         // The answer 0 means not marked, and not that the object was turned away. The parent owns
         // it from here on, so the test must not delete it.
         EXPECT_EQ(static_cast<ZVMessageSetRq&>(parent).AppendTrans(stray), 0);
         return stray;
       },
       [&] { return Parsed<ZVTransRq>(ZVTAG_PINCHTRNRQ, pinChange); }},
      {"a message set without a tag", [] { return new ZVRequest(1); },
       [](ZVDataObj& parent) {
         auto* stray = new ZVMessageSetRq(1);
         EXPECT_EQ(static_cast<ZVRequest&>(parent).AppendMessageSet(stray), 0);
         return stray;
       },
       [] { return Parsed<ZVMessageSetRq>(ZVTAG_BANKMSGSRQV1, "<STMTTRNRQ><TRNUID>2<STMTRQ></STMTRQ></STMTTRNRQ>"); }},
      {"a body of another wrapper",
       [] {
         auto* wrapper = Typed<ZVTransRq>(ZVTAG_STMTTRNRQ);
         wrapper->SetTransUserID("1");
         return wrapper;
       },
       [](ZVDataObj& parent) {
         auto* stray = Typed<ZVBankStatementRq>(ZVTAG_CCSTMTRQ);
         EXPECT_EQ(static_cast<ZVTransRq&>(parent).SetActualTrans(stray), 0);
         return stray;
       },
       [] { return Parsed<ZVBankStatementRq>(ZVTAG_STMTRQ, "<BANKACCTFROM><ACCTID>4</BANKACCTFROM>"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ZVDataObj> parent(c.newParent()), source(c.newSource());
    // Not always an empty text: the wrapper in the last row already writes its TRNUID. Comparing
    // with it shows that the stray adds nothing.
    const std::string empty = Written(*parent);
    ZVDataObj* stray = c.giveStray(*parent);
    ASSERT_TRUE(stray->IsHeld());
    EXPECT_EQ(Written(*parent), empty);
    ASSERT_EQ(stray->DeepCopyFrom(source.get()), 1);
    EXPECT_EQ(stray->GetType(), source->GetType());
    EXPECT_TRUE(parent->ValidateTag(source->GetType()));
    // The whole text of the source has to appear inside the parent's, so the contents are checked
    // along with the tag.
    EXPECT_NE(Written(*parent).find(Written(*source)), std::string::npos) << Written(*parent);
    EXPECT_EQ(WrittenAgain(*parent), Written(*parent));
  }
}

// Goes through the rows of the tables that hold an object, puts a child there, and copies into it
// from objects with every tag known for the child's class.
TEST(DeepCopy, IntoTheChildOfEveryPlaceKeepsATagOfThatPlace) {
  const auto places = PlacesOfEachClass();
  int copies = 0;
  ForEachChildRow([&](const FactoryClass& of, std::uint16_t version, const Table& table, const Row& row) {
    const std::unique_ptr<ZVDataObj> owner(of.create(version));
    const Field& field = table.fields[row.field];
    ZVDataObj* child = row.create();
    child->SetType(row.tag);
    // A single child goes into its slot, a repeated one becomes item 0 of its list. The check
    // after it makes sure that the child really stands under the tag of the row.
    const bool given = row.kind == Field::Kind::kChild ? SetChild(*owner, row.tag, SlotOf(*owner, field), child)
                                                       : SetItem(*owner, row.tag, ListOf(*owner, field), 0, child);
    ASSERT_TRUE(given && child->GetType() == row.tag);
    // Each tag under which some table holds an object of the child's class.
    for (const ZVTagID tag : places.at(&child->GetSchema())) {
      SCOPED_TRACE("from " + std::string(TagName(tag)));
      // Read anew in each round, because the child is not reset: a tag taken in one round is the
      // one to be kept in the next if that source's tag doesn't fit.
      const ZVTagID had = child->GetType();
      const std::unique_ptr<ZVDataObj> source(row.create());
      source->SetType(tag);
      ASSERT_EQ(child->DeepCopyFrom(source.get()), 1);
      // The source's tag is taken only if the owner accepts it in its version and a row with that
      // tag leads to the same field and to a class that the child belongs to. A tag valid
      // elsewhere in the same owner is not enough.
      const bool taken = owner->IsValidTag(tag) && std::ranges::any_of(table.rows, [&](const Row& other) {
                           return other.field == row.field && other.tag == tag && other.schema &&
                                  child->GetSchema().IsA(other.schema());
                         });
      EXPECT_EQ(child->GetType(), taken ? tag : had) << TagName(child->GetType());
      EXPECT_EQ(WrittenAgain(*owner), Written(*owner));
      ++copies;
    }
  });
  // Guards against a sweep that quietly visits too few rows, for instance if the tables came back
  // empty.
  EXPECT_GT(copies, 1500);
}

}  // namespace
}  // namespace zvofx::test
