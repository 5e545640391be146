#pragma once

#include <zvofx/msgsets/investment/activity.h>
#include <zvofx/msgsets/investment/trade.h>

/// INVTRANLIST: the period of an investment statement, and its transactions in one list for each kind. They are written
/// grouped by kind, whatever order they came in.
class ZVInvTranList : public ZVDataObj {
  ZV_AGGREGATE(ZVInvTranList, ZVDataObj, INVTRANLIST, ChildrenByGetters);

  ZV_LIST(BUYSTOCK, BuyStock, ZVBuyStock);
  ZV_LIST(BUYMF, BuyMF, ZVBuyMF);
  ZV_LIST(BUYOPT, BuyOpt, ZVBuyOpt);
  ZV_LIST(BUYDEBT, BuyDebt, ZVBuyDebt);
  ZV_LIST(BUYOTHER, BuyOther, ZVBuyOther);
  ZV_LIST(SELLSTOCK, SellStock, ZVSellStock);
  ZV_LIST(SELLMF, SellMF, ZVSellMF);
  ZV_LIST(SELLDEBT, SellDebt, ZVSellDebt);
  ZV_LIST(SELLOPT, SellOpt, ZVSellOpt);
  ZV_LIST(SELLOTHER, SellOther, ZVSellOther);
  ZV_LIST(INCOME, Income, ZVIncome);
  ZV_LIST(JRNLFUND, JrnlFund, ZVJrnlFund);
  ZV_LIST(JRNLSEC, JrnlSec, ZVJrnlSec);
  ZV_LIST(MARGININTEREST, MarginInterest, ZVMarginInterest);
  ZV_LIST(REINVEST, Reinvest, ZVReinvest);
  ZV_LIST(RETOFCAP, RetOfCap, ZVRetOfCap);
  ZV_LIST(SPLIT, Split, ZVSplit);
  ZV_LIST(TRANSFER, Transfer, ZVTransfer);
  ZV_LIST(CLOSUREOPT, ClosureOpt, ZVClosureOpt);
  ZV_LIST(INVEXPENSE, InvExpense, ZVInvExpense);
  ZV_LIST(INVBANKTRAN, InvBankTran, ZVInvBankTran);
  ZV_ELEMENT(DTSTART, DtStart, ZVDateTime, Required);
  ZV_ELEMENT(DTEND, DtEnd, ZVDateTime, Required);
  ZV_WRITE_ORDER(DTSTART, DTEND, BUYDEBT, BUYMF, BUYOPT, BUYOTHER, BUYSTOCK, CLOSUREOPT, INCOME, INVEXPENSE, JRNLFUND,
                 JRNLSEC, MARGININTEREST, REINVEST, RETOFCAP, SELLDEBT, SELLMF, SELLOPT, SELLOTHER, SELLSTOCK, SPLIT,
                 TRANSFER, INVBANKTRAN);

  /// The generic view: stores the INVTRAN of each transaction in `list`, from index 0 and in the order of writing.
  /// JRNLFUND and JRNLSEC are left out, and the index of a transaction without an INVTRAN is passed over.
  ///
  /// The pointers are lent: Clear the list before it is destroyed. What they overwrite is not deleted. Since this
  /// refreshes the INVTRAN of each bank transaction, no other thread may be reading the object.
  void FillGenericInvTranList(ZVDynamicArrayDataObj& list) const;
  /// Makes the generic list, which the operations below work on, a snapshot of that view. Deleting or replacing a
  /// transaction empties it, and so does a copy. Build it again after replacing a part of a transaction.
  void BuildGenericInvTranList();

  /// The generic list owns nothing. Its setters answer 0 even when they store, since there is no tag to mark.
  virtual ZVFlag SetGenericInvTran(std::uint16_t index, ZVInvTran* item);
  virtual ZVFlag AppendGenericInvTran(ZVInvTran* item);
  virtual ZVInvTran* GetGenericInvTran(std::uint16_t index) const;
  virtual std::uint16_t GetNumGenericInvTran() const;
  virtual void DeleteAllGenericInvTran();
  virtual ZVInvTran* GetGenericInvTranWithTag(ZVTagID itemTag, std::uint16_t n) const;
  virtual std::uint16_t GetNumGenericInvTranWithTag(ZVTagID itemTag) const;

 protected:
  ZVFlag CopyFrom(const ZVDataObj& source) override;

 private:
  /// Lends, where a ChildList owns.
  struct GenericList : ZVDynamicArrayDataObj {
    GenericList() : ZVDynamicArrayDataObj(5, 5) {}
    ~GenericList() override { Clear(); }
  };

  void OnItemsDeleted() override { m_generic.Clear(); }

  GenericList m_generic;
};
