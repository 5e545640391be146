#pragma once

#include <zvofx/core/parser/parser.h>

#include <cstddef>

class ZVFile;

/// Reads MIME multipart content, whose first line is the "content-type" that names the boundary.
class ZVMIMEParser : public ZVSimpleParser {
 public:
  using ZVSimpleParser::Parse;
  /// Appends a subfile to `file` for each part: a ZVFileRq or ZVFileRs for OFX in either form, else a ZVFile with the
  /// part's header lines and text. They come from the factory, whose version decides which message sets they accept.
  ///
  /// The first part that fails ends the parse; the log keeps the warnings of all parts. A part whose first header is
  /// not "content-type" is logged and passed over. Text is all that a part can hold: a zero byte, or more than a
  /// ZVString takes, is a failure. After mere warnings, GetObjectWithError names the last OFX part that had any, or
  /// else `file`.
  virtual ZVParseStatus Parse(ZVBuffer* buffer, ZVFile* file, ZVFlag checkRequired = 0);
  ZVParseStatus Parse(ZVBuffer*, std::nullptr_t, ZVFlag = 0) { return ZVPS_NOOBJECT; }

 private:
  ZVParseStatus ReadParts(ZVParseEngine& engine, ZVDataObj& root, ZVFlag checkRequired);
  ZVParseStatus ReadPart(ZVParseEngine& engine, ZVFile& file, ZVFlag checkRequired);
};
