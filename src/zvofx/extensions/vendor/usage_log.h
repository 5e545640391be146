#pragma once

#include <zvofx/extensions/vendor/platform.h>
#include <zvofx/extensions/vendor/registration.h>
#include <zvofx/framework/trans_base.h>

/// VELK.OFXMESSAGE: one message of a logged session, and the status that it had.
class ZVVelkOfxMessage : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkOfxMessage, ZVDataObj, VELK_OFXMESSAGE, Required);

  ZV_TEXT(VELK_MESSAGE, VelkMessage, 64, Version1);
  ZV_TEXT(VELK_MESSAGE2, VelkMessage2, 2000, Version2);
  ZV_ELEMENT(VELK_MSGSTATUS, VelkStatus, std::int32_t, SixCharacters);
};

/// VELK.OFXMSGSETINFO: one message set that a logged session used.
class ZVVelkOfxMsgSetInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkOfxMsgSetInfo, ZVDataObj, VELK_OFXMSGSETINFO, Required);

  ZV_LIST(VELK_OFXMESSAGE, VelkOfxMessage, ZVVelkOfxMessage, WrittenWhole);
  ZV_TEXT(VELK_OFXMSGSET, VelkOfxMsgSet, 64);
  ZV_TEXT(VELK_VERSION, VelkVersion, 5);
  ZV_WRITE_ORDER(VELK_OFXMSGSET, VELK_VERSION, VELK_OFXMESSAGE);
};

/// VELK.FIUSAGE: how one session with the server of a financial institution went.
class ZVVelkFiUsage : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkFiUsage, ZVDataObj, VELK_FIUSAGE);

  ZV_LIST(VELK_OFXMSGSETINFO, OfxMsgSetInfo, ZVVelkOfxMsgSetInfo, Required, WrittenWhole);
  ZV_CHILD(VELK_PLATFORMINFO, VelkPlatformInfo, ZVVelkPlatformInfo, Required);
  ZV_TEXT(VELK_UID2, VelkUid2, 36, Required);
  ZV_ELEMENT(VELK_BID, VelkBid, std::uint32_t, Required);
  ZV_TEXT(URL, URL, 255, Version1, Required);
  ZV_TEXT(URL2, URL2, 1024, Version2, Required);
  ZV_TEXT(VELK_SP, VelkSp, 32);
  ZV_ELEMENT(VELK_HTTPSTATUS, VelkStatus, std::int32_t, Required, SixCharacters);
  ZV_TEXT(POSTALCODE, PostalCode, 11);
  ZV_ELEMENT(DTSTART, VelkDtStart, ZVDateTime, Required);
  ZV_ELEMENT(DTEND, VelkDtEnd, ZVDateTime, Required);
  ZV_TEXT(VELK_SESSIONID, VelkSessionId, 36, Required);
  ZV_WRITE_ORDER(VELK_UID2, VELK_BID, URL, URL2, VELK_SP, VELK_HTTPSTATUS, POSTALCODE, DTSTART, DTEND, VELK_SESSIONID,
                 VELK_PLATFORMINFO, VELK_OFXMSGSETINFO);
  ZV_CHILD_ORDER(VELK_OFXMSGSETINFO, VELK_PLATFORMINFO);
};

/// VELK.CUUSAGE: how one session with the server of a credit union went.
class ZVVelkCuUsage : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkCuUsage, ZVDataObj, VELK_CUUSAGE);

  ZV_LIST(VELK_OFXMSGSETINFO, OfxMsgSetInfo, ZVVelkOfxMsgSetInfo, Required, WrittenWhole);
  ZV_CHILD(VELK_CUSTINFO, VelkCustInfo, ZVVelkCustInfo);
  ZV_CHILD(VELK_PLATFORMINFO, VelkPlatformInfo, ZVVelkPlatformInfo);
  ZV_TEXT(VELK_REGID, VelkRegid, 36, Required);
  ZV_TEXT(VELK_SESSIONID, VelkSessionId, 36, Required);
  ZV_ELEMENT(DTSTART, VelkDtStart, ZVDateTime, Required);
  ZV_ELEMENT(DTEND, VelkDtEnd, ZVDateTime, Required);
  ZV_ELEMENT(VELK_HTTPSTATUS, VelkStatus, std::int32_t, Required, SixCharacters);
  ZV_WRITE_ORDER(VELK_REGID, VELK_CUSTINFO, VELK_SESSIONID, DTSTART, DTEND, VELK_HTTPSTATUS, VELK_PLATFORMINFO,
                 VELK_OFXMSGSETINFO);
};

/// VELK.FIUSAGELOGRQ: reports sessions with financial institutions to the vendor. The answer is a status alone.
class ZVVelkFiUsageLogRQ : public ZVTransBase {
  ZV_AGGREGATE(ZVVelkFiUsageLogRQ, ZVTransBase, VELK_FIUSAGELOGRQ);

  ZV_LIST(VELK_FIUSAGE, VelkFiUsage, ZVVelkFiUsage, Required);
};

/// VELK.CUUSAGELOGRQ: reports sessions with credit unions to the vendor. The answer is a status alone.
class ZVVelkCuUsageLogRQ : public ZVTransBase {
  ZV_AGGREGATE(ZVVelkCuUsageLogRQ, ZVTransBase, VELK_CUUSAGELOGRQ);

  ZV_LIST(VELK_CUUSAGE, VelkCuUsage, ZVVelkCuUsage, Required);
};
