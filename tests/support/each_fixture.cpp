/*
 * Makes one test parameter of each .ofx file under the test data folder, its relative path without
 * the extension, and registers them for the Fixture suite.
 */
#include <support/each_fixture.h>

#include <zvofx/core/values/ascii.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace zvofx::test {
namespace {

std::vector<std::string> FixtureNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ZVOFX_TEST_DATA)) {
    if (entry.path().extension() != ".ofx") continue;
    names.push_back(entry.path().lexically_relative(ZVOFX_TEST_DATA).replace_extension().generic_string());
  }
  // A directory iterator promises no order, so sorting keeps the order of the cases stable.
  std::ranges::sort(names);
  return names;
}

// gtest accepts only letters, digits and underscores here, so "banking/statement_v1_request" is
// shown as "banking_statement_v1_request".
std::string CaseName(const testing::TestParamInfo<std::string>& fixture) {
  std::string name = fixture.param;
  std::ranges::replace_if(
      name, [](char c) { return !IsDigit(c) && !IsLower(ToLower(c)); }, '_');
  return name;
}

}  // namespace

std::unique_ptr<ZVFile> Fixture::NewFile() {
  if (GetParam().ends_with("_request")) return std::make_unique<ZVFileRq>();
  return std::make_unique<ZVFileRs>();
}

INSTANTIATE_TEST_SUITE_P(Data, Fixture, testing::ValuesIn(FixtureNames()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Fixture);  // The tsan preset builds none of its tests.

}  // namespace zvofx::test
