/*
 * Supplies the definitions behind the recurrence aggregate declared in the header.
 */
#include <zvofx/msgsets/banking/recurring_instruction.h>

#include <zvofx/framework/define.h>

ZV_DEFINE(RecInstruction);
