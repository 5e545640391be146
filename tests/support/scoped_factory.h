#pragma once

#include <zvofx/framework/factory.h>

namespace zvofx::test {

/// A factory that is the installed one while it lives. Tests derive from it to override creators.
class ScopedFactory : public ZVDataObjFactory {
 public:
  explicit ScopedFactory(std::uint16_t version = 1) : ZVDataObjFactory(version) { ZVDataObj::SetFactory(this); }
  ~ScopedFactory() override { ZVDataObj::SetFactory(nullptr); }
};

}  // namespace zvofx::test
