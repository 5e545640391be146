#pragma once

#include <zvofx/framework/schema.h>

#include <cstdint>
#include <functional>
#include <span>

namespace zvofx::test {

/// A class that the factory makes.
struct FactoryClass {
  const char* name;
  ZVDataObj* (*create)(std::uint16_t version);
};

/// Every one of them, in the order of the factory's creators.
std::span<const FactoryClass> FactoryClasses();

using RowVisitor =
    std::function<void(const FactoryClass& of, std::uint16_t version, const Table& table, const Row& row)>;
/// Visits each row of a child or a list that a parse makes, of each of them that reads its tags, in versions 1 and 2
/// where the row's tag is valid, with the class and the version named in the trace. Answers the number of visits.
int ForEachChildRow(const RowVisitor& visit);

}  // namespace zvofx::test
