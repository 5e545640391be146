#pragma once

#include <cstdint>

namespace zvofx {

using Options = std::uint64_t;

/// What may follow the fixed arguments of a field line. Given to ZV_AGGREGATE, an option applies to each of its lines.
namespace option {

enum Option : Options {
  // The entry in the tag tables. Without any of these, a tag is valid in every version, and optional.
  Version1 = 1ULL << 0,            ///< Valid in version 1 only (mask 0x0001).
  Version2 = 1ULL << 1,            ///< Valid in version 2 and later (mask 0xFFFE).
  Required = 1ULL << 2,            ///< Required wherever it is valid.
  RequiredInVersion1 = 1ULL << 3,  ///< Required with mask 0x0001, wherever it is valid.
  Unlisted = 1ULL << 4,            ///< Not in the table of valid tags, unless a derived class lists it.
  Unwritten = 1ULL << 5,           ///< Build leaves it out.

  // Elements.
  RefusalEndsParse = 1ULL << 6,  ///< The element handler answers ZVPS_NOTHANDLED when the setter answers 0.
  RefusalIsLogged = 1ULL << 7,   ///< The element handler logs ZVPW_BADFORMAT when the setter answers 0.
  NamesItself = 1ULL << 8,       ///< The warning for a text that is too long names the aggregate.
  SixCharacters = 1ULL << 9,     ///< The text of a number outside -99999 to 999999 is refused as too long.
  FourDigits = 1ULL << 10,       ///< The number is written with leading zeros.
  AsUnitPrice = 1ULL << 11,      ///< Written through AddTagZVUnitPrice.
  AsRate = 1ULL << 12,           ///< Written through AddTagZVRate, which takes 0 to 100 only.
  AsPayeeID = 1ULL << 13,        ///< Written through AddTagZVPayeeID.
  QuietGap = 1ULL << 14,         ///< A list of words logs nothing when it refuses an index above its count.

  // Children and lists.
  QuietReplace = 1ULL << 17,     ///< The setter never logs ZVPW_EXTRAAGG.
  QuietClear = 1ULL << 18,       ///< The setter logs no ZVPW_EXTRAAGG when it is given null.
  NullSucceeds = 1ULL << 19,     ///< The setter answers 1 for null, also where the tag is not valid.
  NoGaps = 1ULL << 20,           ///< The list refuses an index above its count.
  Hidden = 1ULL << 21,           ///< GetChild leaves it out.
  Joins = 1ULL << 22,            ///< The list's setter calls JoinParent on the item.
  WrittenIfMarked = 1ULL << 23,  ///< Build leaves the single child out unless its tag is marked.
  WrittenWhole = 1ULL << 24,     ///< Build writes every item of the list, whatever its tag and the list's mark.
  Unparsed = 1ULL << 25,         ///< No parse makes the child: the parser passes its tag over with a warning.

  // For ZV_AGGREGATE only. Derived classes inherit all of these but OwnTable and SeveralTags.
  OwnTable = 1ULL << 26,           ///< The tables and rules start empty; ZV_ENTRY lists an inherited field again.
  Holder = 1ULL << 27,             ///< Holds, checks and copies its fields, but neither parses nor writes them.
  HeldChildrenOnly = 1ULL << 28,   ///< Empty slots have no index in GetChild.
  LastSlotBeyond = 1ULL << 29,     ///< GetChild past the count gives the child of the last slot.
  IgnoresStrayText = 1ULL << 30,   ///< An element without a field is logged, and the parse goes on.
  ChildrenByGetters = 1ULL << 31,  ///< GetChild reads a ZV_LIST through its virtual GetNum and Get.
  TakesAnyTag = 1ULL << 32,        ///< Without a valid tag, it has no table, and the parser hands it every tag.
  /// The class's tag is only the one that its objects start with: they stand for several, such as BANKACCTFROM and
  /// BANKACCTTO. A copy from another class takes the source's tag.
  SeveralTags = 1ULL << 33,
};

}  // namespace option

constexpr Options Join(Options a, Options b = 0, Options c = 0, Options d = 0, Options e = 0, Options f = 0) {
  return a | b | c | d | e | f;
}

}  // namespace zvofx
