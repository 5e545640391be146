/*
 * Tests that an object has one holder at a time. Setters answer 1 when they take a child and 0
 * when they refuse it, and a refused child stays where it was. The tests offer held objects to
 * other places, to lists and to arrays, and then check both the answer and what the holders
 * contain. Children are raw pointers that belong to the parent once taken, so one that two parents
 * held would be deleted twice.
 */
#include <gtest/gtest.h>
#include <support/log.h>
#include <support/setters.h>
#include <support/wire.h>
#include <zvofx/core/parser/parse_log.h>
#include <zvofx/framework/file.h>
#include <zvofx/framework/message_set.h>
#include <zvofx/msgsets/banking/statement.h>
#include <zvofx/msgsets/banking/transfer.h>
#include <zvofx/msgsets/billpay/invoice.h>
#include <zvofx/msgsets/investment/transaction_list.h>
#include <zvofx/msgsets/signon/account_service.h>
#include <zvofx/msgsets/signon/description.h>
#include <zvofx/msgsets/signon/sign_on.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace zvofx::test {
namespace {

/// How often `parent` holds `child` among its children.
int Count(const ZVDataObj& parent, const ZVDataObj* child) {
  // Counts instead of stopping at the first match, so that a child held twice by one parent shows
  // as 2.
  int count = 0;
  parent.ForEachChild([&](const ZVDataObj* held) {
    count += held == child;
    return true;
  });
  return count;
}

/// One place of a class that takes a child over.
struct Place {
  std::string name;
  // Makes a new parent at each call; the test needs two of a kind, one to hold the child and one
  // to refuse it.
  std::function<ZVDataObj*()> newParent;
  std::function<ZVDataObj*()> newChild;
  // Gives the child to the parent through the setter under test and returns that setter's answer.
  AnySetter give;
  /// Whether `give` puts it where it is (a slot), rather than in a place of its own (appending).
  bool samePlace = false;
};

TEST(Ownership, AChildThatAParentHoldsIsRefusedByEveryOtherPlace) {
  const Place places[] = {
      {"INVTRANLIST list", [] { return new ZVInvTranList(1); }, [] { return new ZVIncome(1); },
       Through(&ZVInvTranList::AppendIncome)},
      {"message set's wrappers", [] { return Typed<ZVMessageSetRq>(ZVTAG_BANKMSGSRQV1); },
       [] { return Typed<ZVTransRq>(ZVTAG_STMTTRNRQ); }, Through(&ZVMessageSetRq::AppendTrans)},
      {"STMTTRN slot", [] { return new ZVBankStatementTx(1); }, [] { return new ZVCurrency(1); },
       Through(&ZVBankStatementTx::SetCurrency), true},
      {"wrapper's body", [] { return Typed<ZVTransRq>(ZVTAG_STMTTRNRQ); }, [] { return new ZVBankStatementRq(1); },
       Through(&ZVTransRq::SetActualTrans), true},
      {"XFERINFO account", [] { return new ZVXferInfo(1); }, [] { return new ZVBankAccount(1); },
       Through<ZVXferInfo, const ZVBankAccount>(&ZVXferInfo::SetAccountFrom), true},
      {"action's account", [] { return Typed<ZVAction>(ZVTAG_SVCADD); }, [] { return new ZVBankAccount(1); },
       Through(&ZVAction::SetAccountTo), true},
      {"invoice's first adjustment", [] { return new ZVInvoice(1); }, [] { return new ZVAdjustment(1); },
       Through<ZVInvoice, ZVAdjustment>(&ZVInvoice::SetAdjustment), true},
      {"file's parts", [] { return new ZVFile; }, [] { return new ZVFile; }, Through(&ZVFile::AppendSubfile)},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    std::unique_ptr<ZVDataObj> first(place.newParent()), second(place.newParent());
    // A bare pointer, because the first parent owns the child as soon as it takes it.
    ZVDataObj* child = place.newChild();
    ASSERT_EQ(place.give(*first, child), 1);

    // Giving the child to its holder again answers 1 for a slot, where nothing changes, and 0 for
    // a list, which would otherwise hold it twice. In both cases the count stays 1.
    EXPECT_EQ(place.give(*first, child), place.samePlace);
    EXPECT_EQ(Count(*first, child), 1);
    EXPECT_EQ(place.give(*second, child), 0);
    EXPECT_EQ(Count(*second, child), 0);
    // A refusal is told by the answer alone and logs nothing.
    EXPECT_EQ(TakeLog(), Records{});

    // Deleting an object that two places hold would fail.
    if (Count(*first, child) > 1) static_cast<void>(first.release());
    if (Count(*second, child) > 0) static_cast<void>(second.release());
  }
}

TEST(Ownership, AChildThatIsGivenUpMayGoElsewhere) {
  ZVMessageSetRq set(1), other(1);
  set.SetType(ZVTAG_SIGNONMSGSRQV1);
  other.SetType(ZVTAG_SIGNONMSGSRQV1);
  auto* signOn = new ZVSignOnRq(1);
  auto* wrapper = Typed<ZVTransRq>(ZVTAG_PINCHTRNRQ);
  set.SetSignOnRq(signOn);
  set.AppendTrans(wrapper);
  // The result is 0 only if both calls refuse. The same calls succeed below once the objects are
  // let go, so it is the first holder that stands in the way here.
  ASSERT_EQ(other.SetSignOnRq(signOn) || other.AppendTrans(wrapper), 0);
  // Disconnecting gives the object up without deleting it; both pointers are used again right
  // after.
  set.DisconnectSignOnRq();
  set.DisconnectTrans(0);
  EXPECT_EQ(other.SetSignOnRq(signOn), 1);
  EXPECT_EQ(other.AppendTrans(wrapper), 1);

  ZVBankTransactionList list(1), next(1);
  auto* transaction = new ZVBankStatementTx(1);
  list.AppendStatementTx(transaction);
  // Clearing the list also lets go of its items without deleting them, or the next append would
  // take a dead object. The caller has to keep a pointer to each item, or it leaks.
  list.ClearStatementTx();
  EXPECT_EQ(next.AppendStatementTx(transaction), 1);
}

TEST(Ownership, WhatAParseOrACopyMakesIsHeld) {
  ZVBankTransactionList list(1);
  ASSERT_EQ(ParseInto(list, "<STMTTRN><FITID>1<CURRENCY><CURSYM>EUR</CURRENCY></STMTTRN>"), ZVPS_OK);
  ZVBankTransactionList copy(1);
  ASSERT_EQ(copy.DeepCopyFrom(&list), 1);
  // The same checks run on the parsed list and on its copy, as neither got its children from a
  // setter called here.
  for (const ZVBankTransactionList* source : {&list, &copy}) {
    ZVBankTransactionList other(1);
    ZVBankStatementTx transaction(1);
    ZVBankStatementTx* held = source->GetStatementTx(0);
    EXPECT_EQ(other.AppendStatementTx(held), 0);
    // The currency is one level further down, so nested children have to be marked as held too.
    EXPECT_EQ(transaction.SetCurrency(held->GetCurrency()), 0);
    // All three child slots of the transaction are still empty after the refusal.
    EXPECT_EQ(ChildTags(transaction), Tags(3, ZVTAG_NONE));
  }
}

TEST(Ownership, ACopyIntoAPointerNeverDeletesAHeldObject) {
  ZVBankStatementTx transaction(1);
  transaction.SetCurrency(new ZVCurrency(1));
  transaction.SetAccountTo(Typed<ZVBankAccount>(ZVTAG_BANKACCTTO));
  ZVCurrency* currency = transaction.GetCurrency();
  // Without a source the call answers 0 and leaves the pointer alone, where deleting the target
  // would leave the transaction with a dead child.
  EXPECT_EQ(ZVCurrency::DeepCopyTo(nullptr, &currency), 0);
  EXPECT_EQ(currency, transaction.GetCurrency());

  ZVCurrency euro(1);
  euro.SetCurrencySymbol("EUR");
  // The target is filled in place, so the pointer and the transaction still share one object, now
  // with EUR.
  EXPECT_EQ(ZVCurrency::DeepCopyTo(&euro, &currency), 1);
  EXPECT_EQ(currency, transaction.GetCurrency());
  EXPECT_STREQ(currency->GetCurrencySymbol(), "EUR");

  ZVAccount* account = transaction.GetAccountTo();
  ZVCCAccount card(1);
  // A card account cannot be copied into the bank account that is there, and putting a new object
  // in its place would mean deleting one that the transaction holds. The call refuses instead.
  EXPECT_EQ(ZVAccount::DeepCopyTo(&card, &account), 0);
  EXPECT_EQ(account, transaction.GetAccountTo());
}

TEST(Ownership, NoObjectHoldsItselfOrATreeThatHoldsIt) {
  // A wrapper's body may be any ZVTransBase, wrappers among them.
  const std::unique_ptr<ZVTransRq> outer(Typed<ZVTransRq>(ZVTAG_STMTTRNRQ));
  auto* inner = Typed<ZVTransRq>(ZVTAG_STMTTRNRQ);
  EXPECT_EQ(outer->SetActualTrans(outer.get()), 0);
  outer->SetActualTrans(inner);
  ASSERT_EQ(outer->GetActualTrans(), inner);
  // Taking the outer wrapper would close a circle of two, each owning the other.
  EXPECT_EQ(inner->SetActualTrans(outer.get()), 0);
  EXPECT_EQ(inner->GetActualTrans(), nullptr);

  // A wrapper that is itself held may still take a new body: only a child that has a holder, or
  // that holds the parent, is refused.
  ZVMessageSetRq set(1);
  set.SetType(ZVTAG_BANKMSGSRQV1);
  set.AppendTrans(Typed<ZVTransRq>(ZVTAG_STMTTRNRQ));
  auto* wrapper = set.GetTrans(0);
  auto* body = new ZVBankStatementRq(1);
  EXPECT_EQ(wrapper->SetActualTrans(body), 1);
  EXPECT_EQ(ChildTags(*wrapper), Tags{ZVTAG_STMTRQ});
}

// List values follow the same rule as child objects. The place that already has the value accepts
// it again, while appending it to the same list is refused.
TEST(Ownership, AValueThatAListHoldsIsRefusedByEveryOtherList) {
  ZVMessageSetCore first(1), second(1);
  ASSERT_EQ(first.AppendLanguage(ZVString("ENG")), 1);
  ZVLanguage* language = first.GetLanguage(0);
  EXPECT_EQ(second.AppendLanguage(language), 0);
  EXPECT_EQ(second.SetLanguage(0, language), 0);
  EXPECT_EQ(first.AppendLanguage(language), 0);
  EXPECT_EQ(first.SetLanguage(0, language), 1);
  EXPECT_EQ(first.GetNumLanguage(), 1);
  EXPECT_EQ(second.GetNumLanguage(), 0);
  // A refused value must not make the language count as present in the second core.
  EXPECT_FALSE(second.ValidateTag(ZVTAG_LANGUAGE));

  // What other owners lend, given to a list of its kind.
  ZVFile file;
  ZVString name("content-type");
  ASSERT_EQ(file.SetHeader(ZVHEADERTAG_VERSION, "102"), 1);
  ASSERT_EQ(file.HandleHeader(static_cast<ZVHeaderTag>(-1), "text/plain", &name), ZVPS_OK);
  ZVParseLogger log, other;
  ASSERT_EQ(log.AppendParseException(ZVPW_TOOLONG, "text", "", ZVTAG_NONE, nullptr), 1);
  ZVParseException* record = log.Get(0);
  ZVDynamicArrayString texts;
  ZVDynamicArrayMIMEHeader lines;
  EXPECT_EQ(texts.Append(file.GetHeader(ZVHEADERTAG_VERSION)), 0);
  EXPECT_EQ(lines.Append(file.GetMIMEHeader(0)), 0);
  EXPECT_EQ(other.AppendParseException(record), 0);
  EXPECT_EQ(log.AppendParseException(record), 0);
  // Counts are not negative, so a sum of 0 means that each of the three is empty.
  EXPECT_EQ(texts.Entries() + lines.Entries() + other.Entries(), 0);
  EXPECT_EQ(log.Entries(), 1);
  // Reads the record once more, to show that the refusals did not delete it.
  EXPECT_STREQ(record->text, "text");
}

// Unlike the arrays of values in the test before, this array does take a held element. It
// therefore has to tell, whenever it would delete one, whether a parent still holds it.
TEST(Ownership, AnArrayOfAggregatesLetsGoOfOneThatAParentHoldsWhereItWouldDeleteIt) {
  // Stores the held element, replaces it with a new one, stores it again and lets the array go.
  const auto lend = [](ZVDataObj& parent, auto* held) {
    using Element = std::remove_pointer_t<decltype(held)>;
    {
      // The inner block ends the array's life before the checks, so its destructor is tested as
      // well.
      zvofx::TypedArray<Element> array;
      EXPECT_EQ(array.Append(held), 1);
      // Replaces the held element, which is the first place where the array would delete it; the
      // second is its destructor, after the append below.
      EXPECT_EQ(array.Set(0, new Element), 1);
      EXPECT_EQ(array.Append(held), 1);
    }
    EXPECT_EQ(Count(parent, held), 1);
    EXPECT_EQ(held->IsHeld(), 1);
  };
  ZVFileRq requests;
  ZVFileRs responses;
  ZVFile multipart;
  ASSERT_EQ(requests.AppendRequest(new ZVRequest) && responses.AppendResponse(new ZVResponse) &&
                multipart.AppendSubfile(new ZVFile),
            1);
  lend(requests, requests.GetRequest(0));
  lend(responses, responses.GetResponse(0));
  lend(multipart, multipart.GetSubfile(0));
}

TEST(Ownership, AnInvoiceOfVersion1KeepsItsAdjustmentsWhenItRefusesOne) {
  ZVInvoice first(1), second(1);
  auto* held = new ZVAdjustment(1);
  first.SetAdjustment(held);
  second.AppendAdjustment(new ZVAdjustment(1));
  second.AppendAdjustment(new ZVAdjustment(1));
  // The refusal has to come before the invoice drops what it has: both adjustments are still there
  // afterwards.
  EXPECT_EQ(second.SetAdjustment(held), 0);
  EXPECT_EQ(second.GetNumAdjustment(), 2);
}

}  // namespace
}  // namespace zvofx::test
