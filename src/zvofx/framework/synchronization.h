#pragma once

#include <zvofx/framework/transaction.h>

/// What ZVSyncRq and ZVSyncRs share. A wrapper takes nothing until SetType has given it its tag, such as PMTSYNCRQ.
class ZVSyncBase : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVSyncBase, ZVDataObj, NONE, Unlisted);

  /// The server's name for a point in the account's history: TOKEN in version 1, TOKEN2 after it.
  ZV_TEXT(TOKEN, Token, 10);
  ZV_TEXT(TOKEN2, Token2, 36);
  ZV_FLAG(VELK_REFRESH, VelkRefresh);
  /// Valid in a response only.
  ZV_ELEMENT(SYNCERROR, SyncError, std::int32_t, SixCharacters);
  ZV_ELEMENT(VELK_SYNCERROR, VelkSyncError, std::int32_t, SixCharacters);
  ZV_SLOT(Account, ZVAccount, QuietClear, NullSucceeds);
  ZV_KIND(BANKACCTFROM, Account, ZVBankAccount);
  ZV_KIND(CCACCTFROM, Account, ZVCCAccount);
  ZV_KIND(INVACCTFROM, Account, ZVInvAcctFrom);
  ZV_KIND(PRESACCTFROM, Account, ZVPresAcct);
  ZV_MEMBER(MessageSetTag, ZVTagID);

  /// Installs the factory of the whole process. Null is refused.
  virtual ZVFlag SetFactory(ZVDataObjFactory* factory) { return factory && ZVDataObj::SetFactory(factory); }

  ZVFlag GetArrayOfValidTags(ZVArrayOfTags& tags) const override;
  ZVBuildStatus Build(ZVBuilder* builder) const override;
  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry) override;
  /// Notes the tag of the message set, here and in the transaction wrappers held now.
  void JoinParent(ZVDataObj& parent) override;

 protected:
  bool HasToken() const { return CountPresent({ZVTAG_TOKEN, ZVTAG_TOKEN2}) > 0; }
  /// The list takes the transaction wrappers whose tags the wrapper's tag lists.
  const zvofx::Schema* ClassTakenBy(const void* place, ZVTagID tag) const override;
  /// Whether the account and the mail options are there, as far as the wrapper's tag asks for them.
  bool HasWhatItsTagNeeds() const;

 private:
  zvofx::Shape GetShape() const;

  virtual zvofx::Side GetSide() const = 0;
  virtual const zvofx::ChildList& GetTransList() const = 0;
  virtual ZVParseStatus PushTranObject(ZVTagID tag) = 0;
};

/// ...SYNCRQ: asks for the responses of one kind that the client has missed since its token, and may bring new requests
/// of that kind.
class ZVSyncRq : public ZVSyncBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVSyncRq, ZVSyncBase, NONE, Unlisted);

  ZV_FLAG(TOKENONLY, TokenOnly);
  ZV_FLAG(REFRESH, Refresh);
  /// Whether the server is to turn the new requests down when the client is behind.
  ZV_FLAG(REJECTIFMISSING, RejectIfMissing);
  ZV_FLAG(INCIMAGES, IncludeImages);
  ZV_FLAG(USEHTML, UseHTML);
  ZV_MIXED_LIST(Trans, ZVTransRq);
  ZV_WRITE_ORDER(TOKEN, TOKEN2, TOKENONLY, REFRESH, REJECTIFMISSING, SYNCERROR, VELK_SYNCERROR, VELK_REFRESH, INCIMAGES,
                 USEHTML, BANKACCTFROM);

  /// The message set that took the wrapper. It is never written.
  ZVFlag SetMsgsRqTag(ZVTagID tag) {
    m_MessageSetTag = tag;
    return 1;
  }
  ZVTagID GetMsgsRqTag() const { return m_MessageSetTag; }

  /// The synchronization for a request body. 0 for other tags, and for ACCTRQ, CHGUSERINFORQ, MAILRQ and PRESMAILRQ.
  static ZVTagID MsgIDToSyncWrapper(ZVTagID body);

  /// Asks for REJECTIFMISSING, for exactly one of a token, TOKENONLY and REFRESH, and for what the tag needs.
  ZVFlag AllRequiredPresent() override;

 private:
  zvofx::Side GetSide() const final { return zvofx::Side::kRequest; }
  const zvofx::ChildList& GetTransList() const final { return m_Trans; }
  ZVParseStatus PushTranObject(ZVTagID tag) override;
};

/// ...SYNCRS: the responses that the client has missed, and its new token.
class ZVSyncRs : public ZVSyncBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVSyncRs, ZVSyncBase, NONE, Unlisted);

  /// Whether the client's token is older than the server's history.
  ZV_FLAG(LOSTSYNC, LostSync);
  ZV_MIXED_LIST(Trans, ZVTransRs);
  ZV_WRITE_ORDER(TOKEN, TOKEN2, LOSTSYNC, SYNCERROR, VELK_SYNCERROR, VELK_REFRESH, BANKACCTFROM);

  /// The message set that took the wrapper. It is never written.
  ZVFlag SetMsgsRsTag(ZVTagID tag) {
    m_MessageSetTag = tag;
    return 1;
  }
  ZVTagID GetMsgsRsTag() const { return m_MessageSetTag; }

  /// Asks for a token, and for the account if the tag needs one.
  ZVFlag AllRequiredPresent() override;

 private:
  zvofx::Side GetSide() const final { return zvofx::Side::kResponse; }
  const zvofx::ChildList& GetTransList() const final { return m_Trans; }
  ZVParseStatus PushTranObject(ZVTagID tag) override;
};
