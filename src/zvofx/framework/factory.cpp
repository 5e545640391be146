#include <zvofx/framework/factory.h>

#include <zvofx/core/parser/parse_log.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/values/fixed_string.h>

#include <atomic>

namespace {

/// The library's own factory. Ready before any static initialiser runs, and never destroyed, so that making it again
/// cannot fail.
union DefaultFactory {
  constexpr DefaultFactory() : factory() {}
  ~DefaultFactory() {}

  ZVDataObjFactory factory;
};

constinit DefaultFactory defaultFactory;

}  // namespace

constinit ZVDataObjFactory* ZVDataObj::m_factoryObj = &defaultFactory.factory;
constinit std::uint16_t ZVDataObj::m_factoryAllocated = 1;

// Threads that only parse may meet at the first use after SetFactory(nullptr), so GetFactory reads and writes the
// statics atomically. SetFactory is the host's to keep apart from every other use.

ZVDataObjFactory* ZVDataObj::GetFactory() {
  const std::atomic_ref installed(m_factoryObj);
  if (ZVDataObjFactory* factory = installed.load(std::memory_order_acquire)) [[likely]]
    return factory;
  // None is installed, so the library's own one comes back, as SetFactory left it.
  std::atomic_ref(m_factoryAllocated).store(1, std::memory_order_relaxed);
  ZVDataObjFactory* factory = nullptr;
  installed.compare_exchange_strong(factory, &defaultFactory.factory, std::memory_order_acq_rel);
  return factory ? factory : &defaultFactory.factory;
}

ZVFlag ZVDataObj::SetFactory(ZVDataObjFactory* factory) {
  // Once the library's own factory is no longer installed, what a host made of it goes, as if it were deleted, and it
  // comes back with the default version.
  if (factory != &defaultFactory.factory) defaultFactory.factory = ZVDataObjFactory();
  std::atomic_ref(m_factoryAllocated).store(0, std::memory_order_relaxed);
  std::atomic_ref(m_factoryObj).store(factory, std::memory_order_release);
  return 1;
}

ZVDataObjFactory::~ZVDataObjFactory() = default;

std::uint16_t ZVDataObjFactory::GetVersion() const { return m_version; }

std::uint16_t* ZVDataObjFactory::NewUShort() { return zvofx::New<std::uint16_t>(); }

ZVString* ZVDataObjFactory::NewString(std::uint16_t version) { return WithVersion(zvofx::New<ZVString>(), version); }

ZVDataObj* ZVDataObjFactory::NewDataObj(std::uint16_t version) { return WithVersion(zvofx::New<ZVDataObj>(), version); }

ZVParseException* ZVDataObjFactory::NewParseException() { return zvofx::New<ZVParseException>(); }

ZVLanguage* ZVDataObjFactory::NewLanguage() { return zvofx::New<ZVLanguage>(); }
