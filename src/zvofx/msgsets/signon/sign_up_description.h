#pragma once

#include <zvofx/msgsets/signon/description.h>

/// CLIENTENROLL: users enroll through their application.
class ZVClientEnroll : public ZVDataObj {
  ZV_AGGREGATE(ZVClientEnroll, ZVDataObj, CLIENTENROLL);

  ZV_FLAG(ACCTREQUIRED, AccountRequired, Required);
};

/// WEBENROLL: users enroll on a web page.
class ZVWebEnroll : public ZVDataObj {
  ZV_AGGREGATE(ZVWebEnroll, ZVDataObj, WEBENROLL);

  ZV_TEXT(URL, URL, 255, Version1, Required);
  ZV_TEXT(URL2, URL2, 1024, Version2, Required);
};

/// OTHERENROLL: users enroll as a message tells them.
class ZVOtherEnroll : public ZVDataObj {
  ZV_AGGREGATE(ZVOtherEnroll, ZVDataObj, OTHERENROLL);

  ZV_TEXT(MESSAGE, Message, 80, Version1, Required);
  ZV_TEXT(MESSAGE2, Message2, 2000, Version2, Required);

  /// GetMessage, for hosts in which that name is a macro.
  const ZVString& GetMessageX() const { return GetMessage(); }
};

/// The base of the two descriptions of the sign-up message set, which name exactly one way to enroll.
class ZVSignUpMessageSetBase : public ZVMessageSetVersion {
  ZV_AGGREGATE(ZVSignUpMessageSetBase, ZVMessageSetVersion, NONE);

  ZV_CHILD(CLIENTENROLL, ClientEnroll, ZVClientEnroll);
  ZV_CHILD(WEBENROLL, WebEnroll, ZVWebEnroll);
  ZV_CHILD(OTHERENROLL, OtherEnroll, ZVOtherEnroll);
  ZV_FLAG(CHGUSERINFO, ChangeUserInfo, Required);
  ZV_FLAG(AVAILACCTS, AvailableAccounts, Required);
  ZV_FLAG(CLIENTACTREQ, ActivationRequest, Required);
  ZV_FLAG(PREAUTH, PreAuth, Version2, Required);
  ZV_EXACTLY_ONE(CLIENTENROLL, WEBENROLL, OTHERENROLL);
  ZV_THEN_MISSING(CLIENTENROLL);
};

/// SIGNUPMSGSETV1: describes the sign-up message set.
class ZVSignUpMessageSetV1 : public ZVSignUpMessageSetBase {
  ZV_AGGREGATE(ZVSignUpMessageSetV1, ZVSignUpMessageSetBase, SIGNUPMSGSETV1);
};

/// SIGNUPMSGSETV2: the same for version 2.
class ZVSignUpMessageSetV2 : public ZVSignUpMessageSetBase {
  ZV_AGGREGATE(ZVSignUpMessageSetV2, ZVSignUpMessageSetBase, SIGNUPMSGSETV2);
};
