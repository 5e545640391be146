#pragma once

/// The version of the library.
constexpr const char* VelkHXGetVersion() { return "2.4.0.2"; }
