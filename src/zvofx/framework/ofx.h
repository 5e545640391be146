#pragma once

#include <zvofx/framework/message_set.h>

/// What ZVRequest and ZVResponse share. The object's version says which message sets it takes: those of version 1, of
/// version 2, or with 0xFFFF both. It writes them in a fixed order, the sign-on first.
class ZVOFXBase : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVOFXBase, ZVDataObj, OFX, IgnoresStrayText);

  /// Installs the factory of the whole process. Null is refused.
  virtual ZVFlag SetFactory(ZVDataObjFactory* factory) { return factory && ZVDataObj::SetFactory(factory); }

  ZVFlag GetArrayOfValidTags(ZVArrayOfTags& tags) const override;
  /// Asks for a sign-on message set.
  ZVFlag AllRequiredPresent() override;
  /// Two message sets with one tag give ZVBS_DUPLICATE.
  ZVBuildStatus Build(ZVBuilder* builder) const override;
  /// A second message set with one tag is logged as ZVPW_EXTRAAGG, and ends the parse.
  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry) override;

 protected:
  /// The list takes message sets of the tags that OFX lists.
  const zvofx::Schema* ClassTakenBy(const void* place, ZVTagID tag) const override;

 private:
  virtual zvofx::Side GetSide() const = 0;
  virtual const zvofx::ChildList& GetMessageSetList() const = 0;
  virtual ZVParseStatus PushMsgObject(ZVTagID tag) = 0;
};

/// OFX in a request file: all that the client sends in one go.
class ZVRequest : public ZVOFXBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVRequest, ZVOFXBase, NONE);

  ZV_MIXED_LIST(MessageSet, ZVMessageSetRq);

 private:
  zvofx::Side GetSide() const final { return zvofx::Side::kRequest; }
  const zvofx::ChildList& GetMessageSetList() const final { return m_MessageSet; }
  ZVParseStatus PushMsgObject(ZVTagID tag) override;
};

/// OFX in a response file: all that the server answers.
class ZVResponse : public ZVOFXBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVResponse, ZVOFXBase, NONE);

  ZV_MIXED_LIST(MessageSet, ZVMessageSetRs);

 private:
  zvofx::Side GetSide() const final { return zvofx::Side::kResponse; }
  const zvofx::ChildList& GetMessageSetList() const final { return m_MessageSet; }
  ZVParseStatus PushMsgObject(ZVTagID tag) override;
};
