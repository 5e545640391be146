#pragma once

#include <zvofx/core/containers/packing.h>
#include <zvofx/core/containers/typed_arrays.h>
#include <zvofx/core/dictionary/tag_id.h>
#include <zvofx/core/runtime/guid.h>
#include <zvofx/core/types.h>
#include <zvofx/core/values/date_time.h>
#include <zvofx/core/values/entities.h>
#include <zvofx/core/values/string.h>

#include <cstdint>

class ZVDataObj;

/// Searches in a tree of data objects, printable names, and the library's small helpers under one roof.
class ZVUtility {
 public:
  /// Checks `*object` and everything below it, parents before their children. Answers 0 for the first object that
  /// lacks a required tag, and stores that object in `*object` and the tag in `*missingTag`.
  static ZVFlag AllRequiredPresent(ZVDataObj** object, ZVTagID* missingTag = nullptr);
  /// The first required tag that an object of the tree lacks after the missing tag `after`, with that object in
  /// `*found`. ZVTAG_NONE and null when there is none.
  static ZVTagID GetNextMissingRequiredTag(ZVDataObj* root, ZVDataObj** found, ZVTagID after = ZVTAG_NONE);
  /// The position, counted from 1, of the first object with this tag at or after position `start`; 0 for none.
  static std::uint16_t Find(const ZVDynamicArrayDataObj* array, ZVTagID tag, std::uint16_t start = 0);

  /// The name of the object's tag; "OBJECT NULL" for null.
  static ZVString ObjectToString(const ZVDataObj* object);
  /// The name of the tag; "TAG UNKNOWN" for ZVTAG_NONE.
  static ZVString TagToString(ZVTagID tag);

  /// `text` must have room for 37 bytes.
  static ZVFlag GenerateTransactionID(char* text) { return ZVGuid::GenerateTransactionID(text); }
  static std::uint16_t GetGUIDClockSequence() { return ZVGuid::GetGUIDClockSequence(); }
  static void SetGUIDClockSequence(std::uint16_t sequence) { ZVGuid::SetGUIDClockSequence(sequence); }
  static void GetGUIDNode(std::uint16_t* node01, std::uint32_t* node25) { ZVGuid::GetGUIDNode(node01, node25); }
  static void SetGUIDNode(std::uint16_t node01, std::uint32_t node25) { ZVGuid::SetGUIDNode(node01, node25); }

  static constexpr auto& PackByte = ZVPackByte;
  static constexpr auto& PackShort = ZVPackShort;
  static constexpr auto& PackLong = ZVPackLong;
  static constexpr auto& UnPackByte = ZVUnPackByte;
  static constexpr auto& UnPackShort = ZVUnPackShort;
  static constexpr auto& UnPackLong = ZVUnPackLong;
  static constexpr auto& CountMacros = ZVCountMacros;
  static constexpr auto& GetMacroChar = ZVGetMacroChar;
  static constexpr auto& GetMacroString = ZVGetMacroString;
  static constexpr auto& ContainsMacro = ZVContainsMacro;
  static constexpr auto& AscToUInt = ZVAscToUInt;
};
