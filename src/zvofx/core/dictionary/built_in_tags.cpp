#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/values/ascii.h>

#include <array>
#include <cstddef>

namespace zvofx {

constexpr std::string_view kTagNames[kTagLimit] = {
    {},
#define ZV_TAG(name) #name,
#define ZV_DOTTED_TAG(owner, name) #owner "." #name,
#include <zvofx/core/dictionary/tags.inc>
#undef ZV_TAG
#undef ZV_DOTTED_TAG
};

namespace {

constexpr std::uint16_t kTagCount = kTagLimit - 1;

constexpr auto kEntries = [] {
  std::array<ZVTagDictionaryEntry, kTagCount> entries{};
  for (std::size_t id = 1; id <= kTagCount; ++id) entries[id - 1] = {static_cast<ZVTagID>(id), kTagNames[id].data()};
  return entries;
}();

constexpr int kSlotBits = 13;
constexpr std::size_t kSlotCount = std::size_t{1} << kSlotBits;
static_assert(kTagCount < kSlotCount / 4, "a sparse index keeps every search short");

constexpr std::uint32_t Byte(const char* at) { return static_cast<unsigned char>(*at); }

constexpr std::uint32_t FourBytes(const char* at) {
  return Byte(at) | Byte(at + 1) << 8 | Byte(at + 2) << 16 | Byte(at + 3) << 24;
}

/// Hashes the length, start, middle and end of a name that is not empty. Case makes no difference.
constexpr std::size_t FirstSlot(std::string_view name) {
  constexpr std::uint32_t kCaseBits = 0x20202020;
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15;
  const char* text = name.data();
  const std::size_t size = name.size();
  std::uint64_t hash = size;
  const auto mix = [&hash](std::uint32_t bytes) { hash = (hash + (bytes | kCaseBits)) * kMultiplier; };
  if (size < 4) {
    mix(Byte(text) << 8 | Byte(text + size / 2) << 16 | Byte(text + size - 1) << 24);
  } else {
    mix(FourBytes(text));
    mix(FourBytes(text + size / 2 - 2));
    mix(FourBytes(text + size - 4));
  }
  return static_cast<std::size_t>(hash >> (64 - kSlotBits));
}

constexpr std::size_t NextSlot(std::size_t slot) { return (slot + 1) % kSlotCount; }

/// Each id stands in the first slot, from that of its name on, that was free. 0 is a free slot.
constexpr auto kSlots = [] {
  std::array<std::uint16_t, kSlotCount> slots{};
  for (std::uint16_t id = 1; id <= kTagCount; ++id) {
    std::size_t slot = FirstSlot(kTagNames[id]);
    while (slots[slot]) slot = NextSlot(slot);
    slots[slot] = id;
  }
  return slots;
}();

}  // namespace

const ZVTagDictionaryEntry* FindTag(std::string_view name, ZVCaseType caseType) {
  if (name.empty()) return nullptr;
  for (std::size_t slot = FirstSlot(name); kSlots[slot]; slot = NextSlot(slot)) {
    const std::size_t id = kSlots[slot];
    if (caseType == ZVCASE_EXACT ? name == kTagNames[id] : EqualsIgnoringCase(name, kTagNames[id]))
      return &kEntries[id - 1];
  }
  return nullptr;
}

}  // namespace zvofx

const ZVTagDictionaryEntry* GetZVTagDictionary() { return zvofx::kEntries.data(); }

std::uint16_t NumberOfZVDictionaryEntry() { return zvofx::kTagCount; }
