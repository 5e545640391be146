#pragma once

#include <zvofx/framework/transaction.h>
#include <zvofx/msgsets/banking/transfer.h>

/// MULTIINTERTRNRQ: orders several transfers between institutions in one transaction. It holds a list of bodies in
/// place of the single one, and exists from version 2 on.
class ZVMultiTransRq : public ZVTransRq {
  ZV_AGGREGATE(ZVMultiTransRq, ZVTransRq, MULTIINTERTRNRQ, Unlisted);

  ZV_LIST(INTERRQ, ActualTrans, ZVInterRq);

  /// Asks for a transfer, and not for TRNUID.
  ZVFlag AllRequiredPresent() override { return GetNumActualTrans() > 0; }
  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry) override { return ZVDataObj::HandleTagStart(entry); }

 private:
  using ZVTransRq::GetActualTrans;
  using ZVTransRq::SetActualTrans;
};

/// MULTIINTERTRNRS: the status of such a transaction, and its transfers, of which it needs one even after an error.
class ZVMultiTransRs : public ZVTransRs {
  ZV_AGGREGATE(ZVMultiTransRs, ZVTransRs, MULTIINTERTRNRS, Unlisted);

  ZV_LIST(INTERRS, ActualTrans, ZVInterRs);

  /// The status, held or not, and then the transfers.
  ZVDataObj* GetChild(std::uint16_t index) const override;
  std::uint16_t GetNumberOfChildren() const override;
  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry) override;

 private:
  using ZVTransRs::GetActualTrans;
  using ZVTransRs::SetActualTrans;
};
