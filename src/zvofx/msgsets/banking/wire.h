#pragma once

#include <zvofx/msgsets/banking/transfer.h>

/// WIREBENEFICIARY: who receives a wire, and on which account.
class ZVWireBeneficiary : public ZVDataObj {
  ZV_AGGREGATE(ZVWireBeneficiary, ZVDataObj, WIREBENEFICIARY);

  ZV_CHILD(BANKACCTTO, BankAcctTo, ZVBankAccount, Required, NullSucceeds);
  ZV_TEXT(NAME, Name, 32, Required);
  ZV_TEXT(MEMO, Memo, 255, Version1);
  ZV_TEXT(MEMO2, Memo2, 390, Version2);
  ZV_WRITE_ORDER(NAME, BANKACCTTO, MEMO, MEMO2);
};

/// EXTBANKDESC: the name, routing number and address of another bank.
class ZVExtBankDesc : public ZVDataObj {
  ZV_AGGREGATE(ZVExtBankDesc, ZVDataObj, EXTBANKDESC);

  ZV_TEXT(NAME, Name, 32, Required);
  ZV_TEXT(BANKID, BankId, 9, Required);
  ZV_TEXT(ADDR1, Address1, 32, Required);
  ZV_TEXT(ADDR2, Address2, 32);
  ZV_TEXT(ADDR3, Address3, 32);
  ZV_TEXT(CITY, City, 32, Required);
  ZV_TEXT(STATE, State, 5, Required);
  ZV_TEXT(POSTALCODE, PostalCode, 11, Required);
  ZV_TEXT(COUNTRY, Country, 3);
  ZV_TEXT(PHONE, Phone, 32);
};

/// WIREDESTBANK: the bank that receives a wire.
class ZVWireDestinationBank : public ZVDataObj {
  ZV_AGGREGATE(ZVWireDestinationBank, ZVDataObj, WIREDESTBANK);

  ZV_CHILD(EXTBANKDESC, ExtBankDesc, ZVExtBankDesc, Required, NullSucceeds);
};

/// The base of the order for a wire and of its answer.
class ZVWireBase : public ZVTransBase {
  ZV_AGGREGATE(ZVWireBase, ZVTransBase, NONE, NullSucceeds);

  ZV_CHILD(BANKACCTFROM, BankAcctFrom, ZVBankAccount, Required);
  ZV_CHILD(WIREBENEFICIARY, WireBeneficiary, ZVWireBeneficiary, Required);
  ZV_CHILD(WIREDESTBANK, WireDestinationBank, ZVWireDestinationBank);
};

/// WIRERQ: orders a wire from one of the user's accounts.
class ZVWireRq : public ZVWireBase {
  ZV_AGGREGATE(ZVWireRq, ZVWireBase, WIRERQ);

  ZV_ELEMENT(TRNAMT, TransactionAmount, ZVPrecisionInteger, Required);
  ZV_ELEMENT(DTDUE, DateDue, ZVDateTime);
  ZV_TEXT(PAYINSTRUCT, PayInstruction, 255);
};

/// WIRERS: a wire as it was accepted, and its fee.
class ZVWireRs : public ZVWireBase {
  ZV_AGGREGATE(ZVWireRs, ZVWireBase, WIRERS);

  ZV_TEXT(CURDEF, CurrencyDefault, 3, Required);
  ZV_TEXT(SRVRTID, ServerTransactionID, 36, Version1, Required);
  ZV_TEXT(SRVRTID2, ServerTransactionID2, 36, Version2, Required);
  ZV_ELEMENT(TRNAMT, TransactionAmount, ZVPrecisionInteger, Required);
  ZV_ELEMENT(DTDUE, DateDue, ZVDateTime);
  ZV_TEXT(PAYINSTRUCT, PayInstruction, 255);
  ZV_ELEMENT(DTXFERPRJ, DateTimeXferProjected, ZVDateTime);
  ZV_ELEMENT(DTPOSTED, DateTimePosted, ZVDateTime);
  ZV_ELEMENT(FEE, Fee, ZVPrecisionInteger);
  ZV_TEXT(CONFMSG, ConfirmationMessage, 255);
  ZV_WRITE_ORDER(CURDEF, SRVRTID, SRVRTID2, BANKACCTFROM, WIREBENEFICIARY, WIREDESTBANK, TRNAMT, DTDUE, PAYINSTRUCT,
                 DTXFERPRJ, DTPOSTED, FEE, CONFMSG);
};

/// WIRECANRQ: cancels a wire that has not been sent.
class ZVWireCancelRq : public ZVTransferCancel {
  ZV_AGGREGATE(ZVWireCancelRq, ZVTransferCancel, WIRECANRQ);
};

/// WIRECANRS: confirms that a wire is cancelled.
class ZVWireCancelRs : public ZVTransferCancel {
  ZV_AGGREGATE(ZVWireCancelRs, ZVTransferCancel, WIRECANRS);
};
