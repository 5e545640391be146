/*
 * Gathers the INVTRAN parts of a statement's transactions, which are kept in one list per kind,
 * into a single flat list of lent pointers. FillGenericInvTranList walks the kinds in a fixed
 * order, and an overload of InvTranOf finds the INVTRAN inside each transaction.
 * BuildGenericInvTranList runs that walk into m_generic, which the generic operations then read
 * and change without touching the lists by kind.
 */
#include <zvofx/msgsets/investment/transaction_list.h>

#include <zvofx/framework/define.h>

namespace {

// Positions stop at 65534, so both the last index and the number of entries fit in 16 bits.
constexpr std::uint32_t kMaxViewSize = 0xFFFF;

ZVInvTran* InvTranOf(const ZVInvTxBase& transaction) { return transaction.GetInvTran(); }

ZVInvTran* InvTranOf(const ZVBuyBase& purchase) {
  const ZVInvBuy* core = purchase.GetInvBuy();
  return core ? core->GetInvTran() : nullptr;
}

ZVInvTran* InvTranOf(const ZVSellBase& sale) {
  const ZVInvSell* core = sale.GetInvSell();
  return core ? core->GetInvTran() : nullptr;
}

/// Brings the stand-in of a bank transaction up to date.
ZVInvTran* InvTranOf(ZVInvBankTran& transaction) {
  // The values are copied on every call, so a later change to the bank transaction shows here only
  // after the next fill. Without a posted transaction the INVTRAN is returned as it stands.
  ZVInvTran* view = transaction.GetInvTran();
  const ZVBankStatementTx* posted = transaction.GetzvBankStatementTx();
  if (view && posted) {
    view->SetFITID(posted->GetFITId());
    view->SetDtTrade(posted->GetDateTimePosted());
    view->SetMemo(posted->GetMemo());
    view->SetSrvrTID(posted->GetServerTxId());
    view->JoinParent(transaction);
  }
  return view;
}

}  // namespace

ZV_DEFINE(InvTranList);

void ZVInvTranList::FillGenericInvTranList(ZVDynamicArrayDataObj& list) const {
  std::uint32_t position = 0;
  // The type that the getter returns selects the InvTranOf overload. The position runs on from
  // kind to kind: after three BUYDEBT at 0 to 2, the first BUYMF gets 3. It also advances where
  // the getter gives null.
  const auto lend = [&](const zvofx::ChildList& kind, auto get) {
    for (std::uint16_t index = 0; index < kind.Entries() && position < kMaxViewSize; ++index, ++position) {
      if (auto* transaction = (this->*get)(index)) {
        list.SetBorrowed(static_cast<std::uint16_t>(position), static_cast<ZVDataObj*>(InvTranOf(*transaction)));
      }
    }
  };
  // The order of these calls fixes the indexes, so it has to stay in step with ZV_WRITE_ORDER in
  // the class.
  lend(m_BuyDebt, &ZVInvTranList::GetBuyDebt);
  lend(m_BuyMF, &ZVInvTranList::GetBuyMF);
  lend(m_BuyOpt, &ZVInvTranList::GetBuyOpt);
  lend(m_BuyOther, &ZVInvTranList::GetBuyOther);
  lend(m_BuyStock, &ZVInvTranList::GetBuyStock);
  lend(m_ClosureOpt, &ZVInvTranList::GetClosureOpt);
  lend(m_Income, &ZVInvTranList::GetIncome);
  lend(m_InvExpense, &ZVInvTranList::GetInvExpense);
  lend(m_MarginInterest, &ZVInvTranList::GetMarginInterest);
  lend(m_Reinvest, &ZVInvTranList::GetReinvest);
  lend(m_RetOfCap, &ZVInvTranList::GetRetOfCap);
  lend(m_SellDebt, &ZVInvTranList::GetSellDebt);
  lend(m_SellMF, &ZVInvTranList::GetSellMF);
  lend(m_SellOpt, &ZVInvTranList::GetSellOpt);
  lend(m_SellOther, &ZVInvTranList::GetSellOther);
  lend(m_SellStock, &ZVInvTranList::GetSellStock);
  lend(m_Split, &ZVInvTranList::GetSplit);
  lend(m_Transfer, &ZVInvTranList::GetTransfer);
  lend(m_InvBankTran, &ZVInvTranList::GetInvBankTran);
}

void ZVInvTranList::BuildGenericInvTranList() {
  // Filling overwrites from index 0 and removes nothing: without this, going from five
  // transactions to three would leave old pointers at 3 and 4.
  m_generic.Clear();
  FillGenericInvTranList(m_generic);
}

ZVFlag ZVInvTranList::SetGenericInvTran(std::uint16_t index, ZVInvTran* item) {
  m_generic.SetBorrowed(index, static_cast<ZVDataObj*>(item));
  return 0;
}

ZVFlag ZVInvTranList::AppendGenericInvTran(ZVInvTran* item) { return SetGenericInvTran(m_generic.Entries(), item); }

ZVInvTran* ZVInvTranList::GetGenericInvTran(std::uint16_t index) const {
  // The cast back is valid because what goes into the list is a ZVInvTran converted to ZVDataObj.
  return static_cast<ZVInvTran*>(m_generic.Get(index));
}

std::uint16_t ZVInvTranList::GetNumGenericInvTran() const { return m_generic.Entries(); }

void ZVInvTranList::DeleteAllGenericInvTran() { m_generic.Clear(); }

ZVInvTran* ZVInvTranList::GetGenericInvTranWithTag(ZVTagID itemTag, std::uint16_t n) const {
  return static_cast<ZVInvTran*>(m_generic.GetWithTag(itemTag, n));
}

std::uint16_t ZVInvTranList::GetNumGenericInvTranWithTag(ZVTagID itemTag) const {
  return m_generic.GetNumWithTag(itemTag);
}

ZVFlag ZVInvTranList::CopyFrom(const ZVDataObj& source) {
  // The lent pointers belong to the content that is about to be replaced, so they go first.
  m_generic.Clear();
  return ZVDataObj::CopyFrom(source);
}
