#pragma once

#include <zvofx/core/conversion/checkfree_enumerations.h>
#include <zvofx/framework/trans_base.h>

// A subscriber's personal access code (PAC). These transactions travel in the sign-up message set of version 2.

/// The base of the request that sets the code and of its response.
class ZVCkfrPacSetBase : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrPacSetBase, ZVTransBase, NONE);

  /// A secret: like a password, it never enters the parse log.
  ZV_TEXT(CKFR_PAC, CkfrPac, 8, Required);
};

/// CKFR.PACSETRQ: sets the code.
class ZVCkfrPacSetRq : public ZVCkfrPacSetBase {
  ZV_AGGREGATE(ZVCkfrPacSetRq, ZVCkfrPacSetBase, CKFR_PACSETRQ);
};

/// CKFR.PACSETRS: confirms the code.
class ZVCkfrPacSetRs : public ZVCkfrPacSetBase {
  ZV_AGGREGATE(ZVCkfrPacSetRs, ZVCkfrPacSetBase, CKFR_PACSETRS);
};

/// CKFR.PACINQRQ: asks for the state of the code.
class ZVCkfrPacInqRq : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrPacInqRq, ZVTransBase, CKFR_PACINQRQ);

  ZV_FLAG(CKFR_PACAUTHREQ, CkfrPacAuthReq, Required);
};

/// CKFR.PACINQRS: whether the code is active, new or revoked.
class ZVCkfrPacInqRs : public ZVTransBase {
  ZV_AGGREGATE(ZVCkfrPacInqRs, ZVTransBase, CKFR_PACINQRS);

  ZV_ELEMENT(CKFR_PACSTATUS, CkfrPacStatus, ZVCkfrPacStatusType, Required);
};
