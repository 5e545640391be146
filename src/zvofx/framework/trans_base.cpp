/*
 * Lets a body copy another only if its class has its own schema.
 */
#include <zvofx/framework/trans_base.h>

#include <zvofx/framework/define.h>

ZV_DEFINE_BASE(TransBase);

ZVFlag ZVTransBase::CopyFrom(const ZVDataObj& source) {
  return &GetSchema() != &kSchema && ZVDataObj::CopyFrom(source);
}
