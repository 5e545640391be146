/*
 * Instantiates the definitions behind the form 1098 aggregate.
 */
#include <zvofx/msgsets/tax/form_1098.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(Tax1098);
