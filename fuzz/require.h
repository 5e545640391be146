#pragma once

#include <cstdlib>
#include <iostream>
#include <string_view>

/// Unless the condition holds, ends the run, and libFuzzer keeps the input.
inline void Require(bool condition, std::string_view what, std::string_view evidence = {}) {
  if (condition) return;
  std::cerr << evidence << "\nfailed: " << what << '\n';
  std::abort();
}
