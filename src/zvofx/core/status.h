#pragma once

#include <cstdint>

/// The result of a build, and of each of its steps.
enum ZVBuildStatus : std::int32_t {
  ZVBS_OK = 0,
  ZVBS_NOMEMORY = 1,         ///< Memory ran out, or the buffer reached its maximum size.
  ZVBS_BADVALUE = 2,         ///< A value has no text form.
  ZVBS_NULLOBJECT = 3,       ///< No buffer, no root, or an object without a known tag.
  ZVBS_EMPTYSTRING = 4,      ///< A marked text element is empty or blank.
  ZVBS_TOOLONG = 5,          ///< A text is longer than its element allows, under ZVBSO_STRICT.
  ZVBS_DUPLICATE = 7,        ///< Two message sets have one tag.
  ZVBS_INVALIDSTRING = 8,    ///< A text is not valid although it is not too long, under ZVBSO_STRICT.
  ZVBS_MISSINGREQUIRED = 9,  ///< An object lacks a required tag.
};

/// The result of a parse, and of each of its steps.
enum ZVParseStatus : std::int32_t {
  ZVPS_OK = 0,
  ZVPS_NOTSUPPORTED = 1,  ///< The root takes no tags.
  ZVPS_NOOBJECT = 3,      ///< No buffer, root, parser or factory, or memory ran out.
  ZVPS_NOTHANDLED = 4,    ///< A tag or the header block was refused, or the text ends inside an aggregate.
  ZVPS_BADENDTAG = 5,     ///< An end tag does not close the current object.
  ZVPS_TOODEEP = 6,       ///< More than ten objects are nested below the root.
  ZVPS_WARNINGS = 7,      ///< The whole text was read, and the parse log holds warnings.
};
