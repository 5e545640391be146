/*
 * Holds the definitions behind the bill payment, biller directory and bill delivery descriptions.
 */
#include <zvofx/msgsets/signon/bill_pay_description.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(VelkEmailProfile);
ZV_DEFINE(BillPayMessageSetV1);
ZV_DEFINE(BillPayMessageSetV2);
ZV_DEFINE(PresDirProf);
ZV_DEFINE(PresDirMsgSetV1);
ZV_DEFINE(PresDlvProf);
ZV_DEFINE(PresDlvMsgSetV1);
