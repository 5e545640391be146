/*
 * Defines the aggregate by which the other investment aggregates name a security.
 */
#include <zvofx/msgsets/investment/security_id.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(SecID);
