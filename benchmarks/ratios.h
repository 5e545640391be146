#pragma once

#include <functional>
#include <string>

// A time says more about the machine than about the library, so the program ends with ratios of times from one run.

/// Registers a benchmark. With several threads, each of them does the work.
void Measure(const std::string& name, std::function<void()> work, int threads = 1);

/// Reports the time of one benchmark divided by that of another, times `scale`.
void Compare(const std::string& label, const std::string& numerator, const std::string& denominator, double scale = 1);

/// Reports a ratio that is not one of times.
void Report(const std::string& label, double ratio);

/// Ends the program unless the condition holds: work that failed must not pass for fast.
void Require(bool condition, const char* what);

void RegisterStatements();
void RegisterHostileTexts();
