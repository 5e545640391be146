#pragma once

#include <zvofx/framework/synchronization.h>
#include <zvofx/framework/transaction.h>

/// What ZVMessageSetRq and ZVMessageSetRs share. A message set takes nothing until SetType has given it its tag, such
/// as BANKMSGSRQV1. It writes its wrappers in a fixed order of their tags, and leaves out those that do not belong.
class ZVMessageSetBase : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVMessageSetBase, ZVDataObj, NONE, IgnoresStrayText);

  /// The element that stands for a request's message set in a profile, such as BANKMSGSET for STMTRQ. It knows the
  /// common requests only, and answers 0 for all others.
  static ZVTagID MsgIDToMsgSetID(ZVTagID request);

  /// Installs the factory of the whole process. Null is refused.
  virtual ZVFlag SetFactory(ZVDataObjFactory* factory) { return factory && ZVDataObj::SetFactory(factory); }

  /// The version that the tag names, whatever the object was given.
  std::uint16_t GetMsgSetVersion() const override { return GetMsgSetVersionFromTag(); }
  ZVFlag GetArrayOfValidTags(ZVArrayOfTags& tags) const override;
  /// Asks for the sign-on, or else for a wrapper. A response for bills or tax forms without one only logs that.
  ZVFlag AllRequiredPresent() override;
  ZVBuildStatus Build(ZVBuilder* builder) const override;
  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry) override;

 protected:
  zvofx::Shape GetShape() const;
  ZVDataObj* FindTransaction(const ZVString& id) const;
  /// Each list takes the wrappers of its kind whose tags the message set's tag lists.
  const zvofx::Schema* ClassTakenBy(const void* place, ZVTagID tag) const override;

 private:
  virtual zvofx::Side GetSide() const = 0;
  virtual const zvofx::ChildList& GetTransList() const = 0;
  virtual const zvofx::ChildList& GetSyncList() const = 0;
  virtual ZVParseStatus PushSyncObject(ZVTagID tag) = 0;
  virtual ZVParseStatus PushTranObject(ZVTagID tag) = 0;
};

/// ...MSGSRQV1, ...MSGSRQV2: the requests to one service of the institution.
class ZVMessageSetRq : public ZVMessageSetBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVMessageSetRq, ZVMessageSetBase, NONE, Unlisted);

  ZV_CHILD(SONRQ, SignOnRq, ZVSignOnRq, NullSucceeds);
  ZV_MIXED_LIST(Trans, ZVTransRq);
  ZV_MIXED_LIST(Sync, ZVSyncRq, NoGaps, Joins);

  /// Each leaves a child, which the caller has fetched before, to the caller. 0 when there is none.
  ZVFlag DisconnectSignOnRq() { return zvofx::ReleaseChild(*this, m_SignOnRq) != nullptr; }
  ZVFlag DisconnectTrans(std::uint16_t index) { return m_Trans.UnSet(index); }
  ZVFlag DisconnectSync(std::uint16_t index) { return m_Sync.UnSet(index); }

  /// The first wrapper with exactly this TRNUID, not counting those inside a synchronization.
  ZVTransRq* FindTransWithTrnUID(const ZVString& id) const { return zvofx::Link<ZVTransRq>::Down(FindTransaction(id)); }

 private:
  zvofx::Side GetSide() const final { return zvofx::Side::kRequest; }
  const zvofx::ChildList& GetTransList() const final { return m_Trans; }
  const zvofx::ChildList& GetSyncList() const final { return m_Sync; }
  ZVParseStatus PushSyncObject(ZVTagID tag) override;
  ZVParseStatus PushTranObject(ZVTagID tag) override;
};

/// ...MSGSRSV1, ...MSGSRSV2: the responses of one service of the institution.
class ZVMessageSetRs : public ZVMessageSetBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVMessageSetRs, ZVMessageSetBase, NONE, Unlisted);

  ZV_CHILD(SONRS, SignOnRs, ZVSignOnRs, NullSucceeds);
  /// Written by a securities-list message set only.
  ZV_CHILD(SECLIST, SecList, ZVSecList, NullSucceeds, Unwritten);
  ZV_MIXED_LIST(Trans, ZVTransRs);
  ZV_MIXED_LIST(Sync, ZVSyncRs, NoGaps, Joins);

  /// The first wrapper with exactly this TRNUID, not counting those inside a synchronization.
  ZVTransRs* FindTransWithTrnUID(const ZVString& id) const { return zvofx::Link<ZVTransRs>::Down(FindTransaction(id)); }

  ZVBuildStatus Build(ZVBuilder* builder) const override;

 private:
  zvofx::Side GetSide() const final { return zvofx::Side::kResponse; }
  const zvofx::ChildList& GetTransList() const final { return m_Trans; }
  const zvofx::ChildList& GetSyncList() const final { return m_Sync; }
  ZVParseStatus PushSyncObject(ZVTagID tag) override;
  ZVParseStatus PushTranObject(ZVTagID tag) override;
};
