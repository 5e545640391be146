/*
 * Reads fixture files into request or response objects and writes file objects back to text,
 * turning each status other than success into an exception. ReadRequest and ReadResponse load the
 * text and hand it to ParseCleanly, whose exception lists the parser's records with their line
 * numbers.
 */
#include <support/fixtures.h>

#include <support/text_buffer.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/parser/parse_log.h>
#include <zvofx/core/parser/parser.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zvofx::test {
namespace {

// Accepts null, because the parser and the builder may have no object to blame.
std::string_view NameOf(const ZVDataObj* object) { return object ? TagName(object->GetType()) : "no object"; }

template <class File>
std::unique_ptr<File> Read(std::string_view name) {
  auto file = std::make_unique<File>();
  ParseCleanly(FixtureText(name), *file);
  return file;
}

}  // namespace

std::string FixtureText(std::string_view name) {
  const std::string path = ZVOFX_TEST_DATA "/" + std::string(name) + (name.ends_with(".ofx") ? "" : ".ofx");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return (std::ostringstream() << file.rdbuf()).str();
}

std::unique_ptr<ZVFileRq> ReadRequest(std::string_view name) { return Read<ZVFileRq>(name); }
std::unique_ptr<ZVFileRs> ReadResponse(std::string_view name) { return Read<ZVFileRs>(name); }

void ParseCleanly(std::string_view text, ZVFile& file) {
  ZVSimpleParser parser;
  // The buffer is a temporary that is gone after this statement, so the report below counts lines
  // in the caller's text instead.
  const ZVParseStatus status = parser.Parse(BufferOf(text).get(), &file, 1);
  if (status == ZVPS_OK) return;

  std::ostringstream report;
  report << "the parse ended with status " << status << " in " << NameOf(parser.GetObjectWithError());
  for (std::uint16_t index = 0; index < parser.GetNumberParseExceptions(); ++index) {
    const ZVParseException& record = *parser.GetParseException(index);
    ZVString warning;
    record.WarningString(warning);
    report << "\n  line " << 1 + std::ranges::count(text.substr(0, record.bufferOffset), '\n') << ": " << warning.View()
           << ' ' << TagName(static_cast<ZVTagID>(record.tag)) << ' ' << record.context.View() << " \""
           << record.text.View() << "\" in " << NameOf(record.object);
  }
  throw std::runtime_error(report.str());
}

std::string WrittenFile(ZVFile& file, Form form) {
  ZVBuffer buffer;
  ZVBuilder builder(ZVCRLF_CRLF, form == Form::kXml, form == Form::kXml);
  // A status of zero is success, so whatever enters this branch is a failed build.
  if (const ZVBuildStatus status = builder.Build(&buffer, &file)) {
    throw std::runtime_error("the build ended with status " + std::to_string(status) + " in " +
                             std::string(NameOf(builder.m_errorObject)));
  }
  return std::string(buffer.View());
}

}  // namespace zvofx::test
