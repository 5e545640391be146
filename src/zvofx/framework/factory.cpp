#include <zvofx/framework/factory.h>

#include <zvofx/core/parser/parse_log.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/values/fixed_string.h>

namespace {

/// Ready before any static initialiser runs, and never destroyed.
union DefaultFactory {
  constexpr DefaultFactory() : factory() {}
  ~DefaultFactory() {}

  ZVDataObjFactory factory;
};

constinit DefaultFactory defaultFactory;

}  // namespace

constinit ZVDataObjFactory* ZVDataObj::m_factoryObj = &defaultFactory.factory;
constinit std::uint16_t ZVDataObj::m_factoryAllocated = 1;

ZVDataObjFactory* ZVDataObj::GetFactory() { return m_factoryObj ? m_factoryObj : &defaultFactory.factory; }

ZVFlag ZVDataObj::SetFactory(ZVDataObjFactory* factory) {
  m_factoryObj = factory ? factory : &defaultFactory.factory;
  m_factoryAllocated = m_factoryObj == &defaultFactory.factory;
  return 1;
}

ZVDataObjFactory::~ZVDataObjFactory() = default;

std::uint16_t ZVDataObjFactory::GetVersion() const { return m_version; }

std::uint16_t* ZVDataObjFactory::NewUShort() { return zvofx::New<std::uint16_t>(); }

ZVString* ZVDataObjFactory::NewString(std::uint16_t version) { return WithVersion(zvofx::New<ZVString>(), version); }

ZVDataObj* ZVDataObjFactory::NewDataObj(std::uint16_t version) { return WithVersion(zvofx::New<ZVDataObj>(), version); }

ZVParseException* ZVDataObjFactory::NewParseException() { return zvofx::New<ZVParseException>(); }

ZVLanguage* ZVDataObjFactory::NewLanguage() { return zvofx::New<ZVLanguage>(); }
