#pragma once

// The numbers of the binary forms of amounts and dates, least significant byte first on every platform.

#include <cstdint>

constexpr void ZVPackByte(char* buffer, char value) { buffer[0] = value; }

constexpr void ZVPackShort(char* buffer, std::uint16_t value) {
  buffer[0] = static_cast<char>(value);
  buffer[1] = static_cast<char>(value >> 8);
}

constexpr void ZVPackLong(char* buffer, std::uint32_t value) {
  ZVPackShort(buffer, static_cast<std::uint16_t>(value));
  ZVPackShort(buffer + 2, static_cast<std::uint16_t>(value >> 16));
}

constexpr char ZVUnPackByte(const char* buffer) { return buffer[0]; }

constexpr std::uint16_t ZVUnPackShort(const char* buffer) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(buffer[0]) | static_cast<unsigned char>(buffer[1]) << 8);
}

constexpr std::uint32_t ZVUnPackLong(const char* buffer) {
  return ZVUnPackShort(buffer) | std::uint32_t{ZVUnPackShort(buffer + 2)} << 16;
}
