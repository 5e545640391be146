/*
 * Expands ZV_DEFINE for a survey's items, the survey and its request.
 */
#include <zvofx/extensions/vendor/survey.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(VelkSurveyItem);
ZV_DEFINE(VelkSurveyInfo);
ZV_DEFINE(VelkSurveyRq);
