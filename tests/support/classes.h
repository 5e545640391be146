#pragma once

#include <zvofx/framework/data_object.h>

#include <cstdint>
#include <span>

namespace zvofx::test {

/// A class that the factory makes.
struct FactoryClass {
  const char* name;
  ZVDataObj* (*create)(std::uint16_t version);
};

/// Every one of them, in the order of the factory's creators.
std::span<const FactoryClass> FactoryClasses();

}  // namespace zvofx::test
