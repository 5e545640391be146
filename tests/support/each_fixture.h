#pragma once

#include <gtest/gtest.h>
#include <zvofx/framework/file.h>

#include <memory>
#include <string>

namespace zvofx::test {

/// `TEST_P(Fixture, ...)` runs for every file under tests/data. The parameter is its name.
struct Fixture : testing::TestWithParam<std::string> {
  /// An empty request or response file, as the name says.
  static std::unique_ptr<ZVFile> NewFile();
};

}  // namespace zvofx::test
