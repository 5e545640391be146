#pragma once

#include <zvofx/framework/envelope.h>
#include <zvofx/framework/status.h>
#include <zvofx/framework/trans_base.h>

/// What ZVTransRq and ZVTransRs share. A wrapper takes nothing until SetType has given it its tag, such as STMTTRNRQ.
class ZVTransWrapperBase : public ZVTransBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVTransWrapperBase, ZVTransBase, NONE, Unlisted, HeldChildrenOnly);

  /// TRNUID identifies the transaction, not the user. The client chooses it (see ZVGuid), and the response echoes it.
  ZV_TEXT(TRNUID, TransUserID, 36);
  ZV_TEXT(CLTCOOKIE, ClientCookie, 32);
  /// The body.
  ZV_SLOT(ActualTrans, ZVTransBase, QuietClear, NullSucceeds);
  ZV_MEMBER(MessageSetTag, ZVTagID);

  ZVFlag GetArrayOfValidTags(ZVArrayOfTags& tags) const override;
  ZVBuildStatus Build(ZVBuilder* builder) const override;
  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry) override;

 protected:
  zvofx::Shape GetShape() const;
  int CountBodiesMet() const;
  ZVParseStatus NewBody(ZVTagID tag);
  /// The body takes the class of a body tag that the wrapper's tag lists.
  const zvofx::Schema* ClassTakenBy(const void* place, ZVTagID tag) const override;

 private:
  friend class ZVSyncBase;

  virtual zvofx::Side GetSide() const = 0;
};

/// ...TRNRQ: carries one request body.
class ZVTransRq : public ZVTransWrapperBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVTransRq, ZVTransWrapperBase, NONE, Unlisted, LastSlotBeyond);

  /// The number with which the user authorizes this one transaction.
  ZV_TEXT(TAN, TAN, 80);
  /// For PRESLISTTRNRQ and PRESGRPACCTINFOTRNRQ only.
  ZV_TEXT(USERID, UserId, 32);
  ZV_TEXT(GROUPID, GroupId, 32);

  /// A note of the message set, for the host. It is never written.
  ZVFlag SetMsgsRqTag(ZVTagID tag) {
    m_MessageSetTag = tag;
    return 1;
  }
  ZVTagID GetMsgsRqTag() const { return m_MessageSetTag; }

  /// The wrapper for a request body. 0 for other tags, and for ACCTRQ, CHGUSERINFORQ, ENROLLRQ, GETMIMERQ and MAILRQ.
  static ZVTagID MsgIDToTranWrapper(ZVTagID body);

  /// Asks for TRNUID and a body.
  ZVFlag AllRequiredPresent() override;

 protected:
  /// Replaces the body by a new one of the class for this tag, and leaves that unmarked.
  ZVParseStatus NewRq(ZVTagID tag) { return NewBody(tag); }

 private:
  zvofx::Side GetSide() const final { return zvofx::Side::kRequest; }
};

/// ...TRNRS: carries the status of one request and, unless that failed, the response body.
class ZVTransRs : public ZVTransWrapperBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVTransRs, ZVTransWrapperBase, NONE, Unlisted);

  ZV_CHILD(STATUS, Status, ZVStatus, QuietClear, NullSucceeds, WrittenIfMarked);
  ZV_WRITE_ORDER(TRNUID, STATUS, CLTCOOKIE);

  /// Leaves the body, which the caller has fetched before, to the caller. The mark of its tag stays.
  void DisconnectActualTrans() { static_cast<void>(m_ActualTrans.release()); }

  /// A note of the message set, for the host. It is never written.
  ZVFlag SetMsgsRsTag(ZVTagID tag) {
    m_MessageSetTag = tag;
    return 1;
  }
  ZVTagID GetMsgsRsTag() const { return m_MessageSetTag; }

  /// Asks for TRNUID, a status and, unless the status excuses it or the wrapper needs none, a body.
  ZVFlag AllRequiredPresent() override;
  /// The body and then the status, as far as they are held.
  ZVDataObj* GetChild(std::uint16_t index) const override;
  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry) override;

 protected:
  /// Replaces the body by a new one of the class for this tag, and leaves that unmarked.
  ZVParseStatus NewRs(ZVTagID tag) { return NewBody(tag); }
  ZVFlag IsErrorStatus() const;
  /// Whether the status says, with code 1, that what the client has is current.
  ZVFlag IsUpToDate() const;

 private:
  zvofx::Side GetSide() const final { return zvofx::Side::kResponse; }
  const ZVStatus* StatusWith(ZVTagID element) const;
};
