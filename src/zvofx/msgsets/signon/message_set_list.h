#pragma once

#include <zvofx/msgsets/signon/bill_pay_description.h>
#include <zvofx/msgsets/signon/sign_up_description.h>

/// PROFMSGSET, BANKMSGSET and their like: the descriptions of one message set, one for each version that a server
/// supports. A host gives it the tag of the set with SetType.
class ZVMessageSetProfile : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVMessageSetProfile, ZVDataObj, PROFMSGSET, Unwritten);

  /// The getters answer null for the description of a tax form, which is of another class; GetChild gives it.
  ZV_MIXED_LIST(MessageSetVersion, ZVMessageSetVersion);
  ZV_KIND(SIGNUPMSGSETV1, MessageSetVersion, ZVSignUpMessageSetV1);
  ZV_KIND(SIGNUPMSGSETV2, MessageSetVersion, ZVSignUpMessageSetV2, Version2);
  ZV_KIND(BANKMSGSETV1, MessageSetVersion, ZVBankMessageSetV1);
  ZV_KIND(BANKMSGSETV2, MessageSetVersion, ZVBankMessageSetV2, Version2);
  ZV_KIND(CREDITCARDMSGSETV1, MessageSetVersion, ZVCreditCardMessageSetV1);
  ZV_KIND(CREDITCARDMSGSETV2, MessageSetVersion, ZVCreditCardMessageSetV2, Version2);
  ZV_KIND(INVSTMTMSGSETV1, MessageSetVersion, ZVInvStmtMsgSetV1);
  ZV_KIND(SECLISTMSGSETV1, MessageSetVersion, ZVSecListMsgSetV1);
  ZV_KIND(INVSTMTMSGSETV2, MessageSetVersion, ZVInvStmtMsgSetV2, Version2);
  ZV_KIND(SECLISTMSGSETV2, MessageSetVersion, ZVSecListMsgSetV2, Version2);
  ZV_KIND(INTERXFERMSGSETV1, MessageSetVersion, ZVInterXferMessageSetV1);
  ZV_KIND(INTERXFERMSGSETV2, MessageSetVersion, ZVInterXferMessageSetV2, Version2);
  ZV_KIND(WIREXFERMSGSETV1, MessageSetVersion, ZVWireXferMessageSetV1);
  ZV_KIND(WIREXFERMSGSETV2, MessageSetVersion, ZVWireXferMessageSetV2, Version2);
  ZV_KIND(BILLPAYMSGSETV1, MessageSetVersion, ZVBillPayMessageSetV1);
  ZV_KIND(BILLPAYMSGSETV2, MessageSetVersion, ZVBillPayMessageSetV2, Version2);
  ZV_KIND(EMAILMSGSETV1, MessageSetVersion, ZVEMailMessageSetV1);
  ZV_KIND(EMAILMSGSETV2, MessageSetVersion, ZVEMailMessageSetV2, Version2);
  ZV_KIND(PRESDIRMSGSETV1, MessageSetVersion, ZVPresDirMsgSetV1);
  ZV_KIND(PRESDLVMSGSETV1, MessageSetVersion, ZVPresDlvMsgSetV1);
  ZV_KIND(TAX1099MSGSETV1, MessageSetVersion, ZVTax1099MsgSetV1);
  ZV_KIND(TAXW2MSGSETV1, MessageSetVersion, ZVTaxW2MsgSetV1);
  ZV_KIND(TAX1098MSGSETV1, MessageSetVersion, ZVTax1098MsgSetV1);
  ZV_KIND(PROFMSGSETV1, MessageSetVersion, ZVProfileMessageSetV1);
  ZV_KIND(PROFMSGSETV2, MessageSetVersion, ZVProfileMessageSetV2, Version2);
  ZV_KIND(SIGNONMSGSETV1, MessageSetVersion, ZVSignOnMessageSetV1);
  ZV_KIND(SIGNONMSGSETV2, MessageSetVersion, ZVSignOnMessageSetV2, Version2);

  /// Stores a new description for `tag` at `index`, and marks nothing. ZVPS_NOTHANDLED when the tag is not that of a
  /// description, ZVPS_NOOBJECT when none could be made or stored.
  ZVParseStatus NewMsgSetVersion(ZVTagID tag, std::uint16_t index);
  /// Writes every description, in the order of the list.
  ZVBuildStatus Build(ZVBuilder* builder) const override;
};

/// MSGSETLIST: the message sets that a server supports. They are written in a fixed order of sets.
class ZVMessageSetList : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVMessageSetList, ZVDataObj, MSGSETLIST, HeldChildrenOnly);

  ZV_MIXED_LIST(MessageSetProfile, ZVMessageSetProfile);
  ZV_KIND(PROFMSGSET, MessageSetProfile, ZVMessageSetProfile);
  ZV_KIND(SIGNONMSGSET, MessageSetProfile, ZVMessageSetProfile);
  ZV_KIND(SIGNUPMSGSET, MessageSetProfile, ZVMessageSetProfile);
  ZV_KIND(BANKMSGSET, MessageSetProfile, ZVMessageSetProfile);
  ZV_KIND(CREDITCARDMSGSET, MessageSetProfile, ZVMessageSetProfile);
  ZV_KIND(INVSTMTMSGSET, MessageSetProfile, ZVMessageSetProfile);
  ZV_KIND(SECLISTMSGSET, MessageSetProfile, ZVMessageSetProfile);
  ZV_KIND(INTERXFERMSGSET, MessageSetProfile, ZVMessageSetProfile);
  ZV_KIND(WIREXFERMSGSET, MessageSetProfile, ZVMessageSetProfile);
  ZV_KIND(BILLPAYMSGSET, MessageSetProfile, ZVMessageSetProfile);
  ZV_KIND(EMAILMSGSET, MessageSetProfile, ZVMessageSetProfile);
  ZV_KIND(PRESDIRMSGSET, MessageSetProfile, ZVMessageSetProfile);
  ZV_KIND(PRESDLVMSGSET, MessageSetProfile, ZVMessageSetProfile);
  ZV_CHILD(TAX1099MSGSET, Tax1099MsgSet, ZVTax1099MsgSet, WrittenIfMarked);
  ZV_CHILD(TAXW2MSGSET, TaxW2MsgSet, ZVTaxW2MsgSet, WrittenIfMarked);
  ZV_CHILD(TAX1098MSGSET, Tax1098MsgSet, ZVTax1098MsgSet, WrittenIfMarked);
  // The table of valid tags names the tax sets twice. Only the first entry of a tag has a mark.
  ZV_ENTRY(TAX1099MSGSET);
  ZV_ENTRY(TAXW2MSGSET);
  ZV_ENTRY(TAX1098MSGSET);
  ZV_WRITE_ORDER(SIGNONMSGSET, SIGNUPMSGSET, BANKMSGSET, CREDITCARDMSGSET, INVSTMTMSGSET, INTERXFERMSGSET,
                 WIREXFERMSGSET, BILLPAYMSGSET, EMAILMSGSET, PRESDIRMSGSET, PRESDLVMSGSET, TAX1099MSGSET, TAXW2MSGSET,
                 TAX1098MSGSET, SECLISTMSGSET, PROFMSGSET);
  ZV_CHILD_ORDER(PROFMSGSET, TAX1099MSGSET, TAXW2MSGSET, TAX1098MSGSET);

  /// The sign-on set, and then the profile set.
  ZVFlag GetArrayOfRequiredTags(ZVArrayOfTags& tags) const override;
};
