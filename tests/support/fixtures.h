#pragma once

#include <support/wire.h>
#include <zvofx/framework/file.h>

#include <memory>
#include <string>
#include <string_view>

// The hand-written files under tests/data. A name is a path from there, such as "banking/statement_v1_request.ofx";
// the ".ofx" may be left out. Whatever goes wrong here throws, which fails the test.

namespace zvofx::test {

/// The text of a fixture, as it stands.
std::string FixtureText(std::string_view name);

/// A fixture parsed with the required-tag check, and without a warning.
std::unique_ptr<ZVFileRq> ReadRequest(std::string_view name);
std::unique_ptr<ZVFileRs> ReadResponse(std::string_view name);

/// Parses a whole file, with the required-tag check and without a warning.
void ParseCleanly(std::string_view text, ZVFile& file);

/// All that `file` builds, with the required-tag check.
std::string WrittenFile(ZVFile& file, Form form = Form::kSgml);

}  // namespace zvofx::test
