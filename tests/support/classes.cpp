#include <support/classes.h>

#include <zvofx/zvofx.h>

namespace zvofx::test {

std::span<const FactoryClass> FactoryClasses() {
  static constexpr FactoryClass kClasses[] = {
#define ZV_BASE_CLASS(Name)
#define ZV_CLASS(Name) \
  {#Name, [](std::uint16_t version) -> ZVDataObj* { return ZVDataObj::GetFactory()->New##Name(version); }},
#define ZV_BODY(Name, TAG) ZV_CLASS(Name)
#include <zvofx/framework/classes.inc>
#undef ZV_BODY
#undef ZV_CLASS
#undef ZV_BASE_CLASS
  };
  return kClasses;
}

}  // namespace zvofx::test
