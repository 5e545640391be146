/*
 * Turns multipart text into subfiles of a ZVFile. Parse gives Run the ReadParts method, which
 * takes the boundary from the first header line, calls ReadPart after each boundary line found,
 * and stores what follows the closing one. The steps share the engine's reading position, so their
 * order must be that of the text.
 */
#include <zvofx/framework/mime_parser.h>

#include <zvofx/core/parser/parse_engine.h>
#include <zvofx/framework/file.h>

#include <charconv>
#include <cstdint>
#include <memory>
#include <string_view>
#include <system_error>

using namespace zvofx;

namespace {

/// The line at the engine's header position, if it is a header.
struct HeaderLine {
  explicit HeaderLine(ZVParseEngine& engine) : exists(engine.GetHeader(tag, value, &name)) {}

  bool IsContentType() const { return exists && name.strcmpi(kContentType); }
  ZVParseStatus HandTo(ZVFile& file) { return exists ? file.HandleHeader(tag, value, &name) : ZVPS_OK; }

  ZVHeaderTag tag{};
  ZVString value;
  ZVString name;
  // Must stay the last member: members are initialized in order of declaration, and GetHeader
  // fills the three above.
  bool exists;
};

ZVFile* NewFile(ZVMIMEType type) {
  if (type == ZVMT_OFXRQ) return static_cast<ZVFile*>(Link<ZVFileRq>::Create());
  if (type == ZVMT_OFXRS) return static_cast<ZVFile*>(Link<ZVFileRs>::Create());
  return static_cast<ZVFile*>(Link<ZVFile>::Create());
}

/// For a boundary line that may well be text of a part.
void WarnOfStrayBoundary(const ZVFile& file) {
  Warn(ZVPW_BADFORMAT, file.GetBoundary().View(), "boundary", ZVTAG_MIME, &file);
}

/// The first line has decided how the part is read, so a later one must not give it another type unnoticed.
void CheckContentType(const HeaderLine& first, const ZVFile& part) {
  const ZVMIMEHeader* type = part.GetMIMEHeader(&first.name);
  if (type && type->value != first.value) Warn(ZVPW_BADFORMAT, type->value.View(), kContentType, ZVTAG_MIME, &part);
}

/// The length of a part's text: the line end before its boundary line belongs to it, unless the part's content length
/// leaves that out.
std::size_t LengthOfText(std::string_view body, const ZVFile& part) {
  const ZVString name(kContentLength);
  const ZVMIMEHeader* header = part.GetMIMEHeader(&name);
  const std::string_view digits = header ? header->value.View() : std::string_view();
  std::size_t length = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
  // A content length counts only if it is all digits and leaves exactly one line end. For a body
  // of abc, CR, LF, a length of 3 gives 3, while 2 and 5 give the whole 5, so a wrong length cuts
  // no text.
  if (error != std::errc() || end != digits.data() + digits.size() || length >= body.size()) {
    return body.size();
  }
  const std::string_view rest = body.substr(length);
  return rest == "\n" || rest == "\r\n" ? length : body.size();
}

ZVParseStatus ReadText(ZVParseEngine& engine, const ZVFile& file, ZVFile& part) {
  ZVString body;
  if (!engine.GetMIMEBody(file.GetBoundary(), body)) return ZVPS_NOTHANDLED;
  const std::size_t last = body.View().find_last_not_of(" \t");
  // Only spaces and tabs may stand between the last line end and the boundary. A body of nothing
  // but these gives no warning.
  if (last != kNotFound && !IsWhiteSpace(body.View()[last])) WarnOfStrayBoundary(file);
  body.Truncate(static_cast<std::uint16_t>(LengthOfText(body.View(), part)));
  return part.SetMIMEBody(body) ? ZVPS_OK : ZVPS_NOOBJECT;
}

}  // namespace

ZVParseStatus ZVMIMEParser::Parse(ZVBuffer* buffer, ZVFile* file, ZVFlag checkRequired) {
  return Run(buffer, file, checkRequired, static_cast<Reader>(&ZVMIMEParser::ReadParts));
}

ZVParseStatus ZVMIMEParser::ReadParts(ZVParseEngine& engine, ZVDataObj& root, ZVFlag checkRequired) {
  auto& file = static_cast<ZVFile&>(root);
  ZVParser::Parse(nullptr, &file);
  HeaderLine first(engine);
  first.HandTo(file);
  ZVString boundary;
  if (!first.IsContentType() || !ZVParseEngine::GetMIMEBoundary(first.value, boundary) || !file.SetBoundary(boundary)) {
    return ZVPS_NOTHANDLED;
  }

  ZVBoundStatus found = ZVBND_NOTFOUND;
  while ((found = engine.FindMIMEBoundary(boundary)) == ZVBND_FOUND) {
    if (const ZVParseStatus status = ReadPart(engine, file, checkRequired)) return status;
    ZVParser::Parse(nullptr, &file);
  }
  if (found != ZVBND_LAST) return ZVPS_NOTHANDLED;
  // The search for a further boundary works on a copy of the position, so the epilogue is still
  // read from the closing line on.
  std::int32_t rest = engine.GetHeaderPos();
  if (engine.FindMIMEBoundary(boundary, rest) != ZVBND_NOTFOUND) WarnOfStrayBoundary(file);
  ZVString epilogue;
  if (!engine.GetMIMEEpilogue(epilogue)) return ZVPS_NOTHANDLED;
  return file.SetMIMEBody(epilogue) ? ZVPS_OK : ZVPS_NOOBJECT;
}

ZVParseStatus ZVMIMEParser::ReadPart(ZVParseEngine& engine, ZVFile& file, ZVFlag checkRequired) {
  HeaderLine first(engine);
  // A part may lack headers, so a missing line is an error only when the engine has failed.
  if (engine.HasFailed()) return ZVPS_NOTHANDLED;
  if (first.exists && !first.IsContentType()) {
    Warn(ZVPW_INVALIDAGG, {}, first.name.View(), ZVTAG_MIME, &file);
    // No subfile is made: the line goes to the enclosing file, and ReadParts looks for the next
    // boundary.
    return first.HandTo(file);
  }

  std::unique_ptr<ZVFile> created(NewFile(first.exists ? engine.GetFileType(&first.value) : ZVMT_OTHER));
  // The pointer keeps ownership until the file has accepted the part; releasing it earlier would
  // leak a refused one.
  if (!file.AppendSubfile(created.get())) return ZVPS_NOOBJECT;
  ZVFile& part = *created.release();
  ZVParser::Parse(nullptr, &part);

  ZVParseStatus status = first.HandTo(part);
  // The headers are read before the text, since LengthOfText needs the content length. Without a
  // first header, the text starts at once.
  if (status == ZVPS_OK && first.exists) status = ReadHeaderLines(engine, part);
  if (status != ZVPS_OK) return status;
  CheckContentType(first, part);
  return IsOFXFile(part) ? ReadFile(engine, part, checkRequired) : ReadText(engine, file, part);
}
