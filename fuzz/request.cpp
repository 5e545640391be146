/*
 * Passes each input from libFuzzer to CheckFile as a request.
 */
#include "files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return CheckFile(Root::kRequest, data, size);
}
