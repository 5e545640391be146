#pragma once

#include <zvofx/framework/trans_base.h>

/// VELK.SURVEYITEM: one answer in a survey.
class ZVVelkSurveyItem : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkSurveyItem, ZVDataObj, VELK_SURVEYITEM);

  ZV_TEXT(VELK_XVLLABEL, VelkXvlLabel, 4, Required);
  ZV_TEXT(VELK_ASWLABEL, VelkAwsLabel, 4, Required);
  ZV_TEXT(VELK_ADDASW, VelkAddAws, 1000);
};

/// VELK.SURVEYINFO: a survey as the user filled it in.
class ZVVelkSurveyInfo : public ZVDataObj {
  ZV_AGGREGATE(ZVVelkSurveyInfo, ZVDataObj, VELK_SURVEYINFO, Required);

  ZV_LIST(VELK_SURVEYITEM, SurveyItem, ZVVelkSurveyItem, WrittenWhole);
  ZV_TEXT(VELK_SURVEYID, VelkSurveyid, 10);
  ZV_WRITE_ORDER(VELK_SURVEYID, VELK_SURVEYITEM);
};

/// VELK.SURVEYRQ: hands a survey in to the vendor. The answer is a status alone.
class ZVVelkSurveyRq : public ZVTransBase {
  ZV_AGGREGATE(ZVVelkSurveyRq, ZVTransBase, VELK_SURVEYRQ, Required);

  ZV_CHILD(VELK_SURVEYINFO, VelkSurveyInfo, ZVVelkSurveyInfo);
  ZV_TEXT(VELK_REGID, VelkRegid, 36);
  ZV_WRITE_ORDER(VELK_REGID, VELK_SURVEYINFO);
};
