#pragma once

#include <cstddef>
#include <cstdint>

/// The identity of an OFX tag: `ZVTAG_` and the tag's name, with "." written "_". 0 is no tag.
enum ZVTagID : std::int32_t {
  ZVTAG_NONE,
#define ZV_TAG(name) ZVTAG_##name,
#define ZV_DOTTED_TAG(owner, name) ZVTAG_##owner##_##name,
#include <zvofx/core/dictionary/tags.inc>
#undef ZV_TAG
#undef ZV_DOTTED_TAG
};

/// What the parse engine has read, or what the builder is to write.
enum ZVTagType : std::int32_t {
  ZVTT_ERROR = -1,  ///< A start tag whose content cannot be read.
  ZVTT_START,       ///< The start of an aggregate: a start tag followed by another tag.
  ZVTT_END,
  ZVTT_ELEMENT,  ///< A start tag followed by text or a CDATA section.
  ZVTT_ENDOFDATA,
};

/// A tag and its name as it stands on the wire.
struct ZVTagDictionaryEntry {
  ZVTagID id = ZVTAG_NONE;
  const char* name = nullptr;
};

/// A tag and the message-set versions in which it applies: those that share a bit with `mask`.
struct ZVTagEntry {
  ZVTagID tag;
  std::uint16_t mask;
};

/// A view of a constant table of tags: those that are valid in an aggregate, or those that it requires.
struct ZVArrayOfTags {
  const ZVTagEntry* entries = nullptr;
  std::uint16_t count = 0;

  [[nodiscard]] constexpr const ZVTagEntry* begin() const { return entries; }
  [[nodiscard]] constexpr const ZVTagEntry* end() const { return entries + count; }

  static constexpr std::size_t kNotListed = SIZE_MAX;

  /// The position of the first entry for `tag` that applies to `version`.
  [[nodiscard]] constexpr std::size_t Find(ZVTagID tag, std::uint16_t version) const {
    for (const ZVTagEntry& entry : *this) {
      if (entry.tag == tag) [[unlikely]] {
        if (entry.mask & version) return static_cast<std::size_t>(&entry - entries);
      }
    }
    return kNotListed;
  }
};

namespace zvofx {

/// One more than the highest id.
inline constexpr std::size_t kTagLimit = 1
#define ZV_TAG(name) +1
#define ZV_DOTTED_TAG(owner, name) +1
#include <zvofx/core/dictionary/tags.inc>
#undef ZV_TAG
#undef ZV_DOTTED_TAG
    ;

/// The id that a place which keeps a tag in fewer bits than a ZVTagID has stores for one that its bits cannot hold, or
/// a negative one. No tag has it, so that none of those ids turns into a tag.
inline constexpr ZVTagID kNoTag = static_cast<ZVTagID>(0x3FFF);
static_assert(kTagLimit <= static_cast<std::size_t>(kNoTag));

/// `id` in a place below `limit`, such as a 16-bit cell.
constexpr std::uint16_t NarrowTag(ZVTagID id, std::int32_t limit = 0x10000) {
  return static_cast<std::uint16_t>(id >= 0 && id < limit ? id : kNoTag);
}

/// Whether the text of this element is a credential. Such text never reaches the parse log.
constexpr bool IsSecret(ZVTagID tag) {
  switch (tag) {
    case ZVTAG_USERPASS:
    case ZVTAG_NEWUSERPASS:
    case ZVTAG_ONETIMEPASS:
    case ZVTAG_TEMPPASS:
    case ZVTAG_PREAUTHTOKEN:
    case ZVTAG_USERKEY:
    case ZVTAG_SESSCOOKIE:
    case ZVTAG_TAN:
    case ZVTAG_CKFR_PAC:
    case ZVTAG_CKFR_AUTHREC: return true;
    default: return false;
  }
}

}  // namespace zvofx
