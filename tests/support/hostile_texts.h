#pragma once

#include <zvofx/core/status.h>

#include <cstddef>
#include <memory>
#include <span>
#include <string>

class ZVBuffer;

namespace zvofx::test {

/// A kind of text that would take hours to parse if any search started over for each piece of it. The tests check the
/// results and the memory, and the benchmark shows how the time grows.
struct HostileText {
  const char* name;
  ZVParseStatus status;  ///< At 4 MB.
  std::string start;
  std::string piece;  ///< Is repeated, with a running number in the place of each "#".
  std::string end = {};

  std::unique_ptr<ZVBuffer> OfSize(std::size_t size) const;
  /// As multipart content if it starts like that, else as a response; with the check of required tags.
  ZVParseStatus Parse(ZVBuffer& text) const;
};

std::span<const HostileText> HostileTexts();

}  // namespace zvofx::test
