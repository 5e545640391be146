// Reading, writing and copying statements, beside two XML libraries that work on the same bytes.

#include <expat.h>
#include <malloc.h>
#include <zvofx/zvofx.h>

#include <memory>
#include <pugixml.hpp>
#include <string_view>

#include "inputs.h"
#include "ratios.h"

namespace {

constexpr std::uint32_t kMaxSize = 64'000'000;

// The buffer is shared so that the registered closures can keep it alive until they run.
std::shared_ptr<ZVBuffer> BufferOf(std::string_view text) {
  auto buffer = std::make_shared<ZVBuffer>(0, 0, kMaxSize);
  Require(buffer->Append(text), "loading the input");
  return buffer;
}

template <class File>
std::shared_ptr<File> Parse(ZVBuffer& input) {
  // Warnings end the program too, since only ZVPS_OK passes. A caller that drops the result also
  // pays for destroying the tree, which is why the ratios say "parse and destroy".
  auto file = std::make_shared<File>();
  Require(ZVSimpleParser().Parse(&input, file.get()) == ZVPS_OK, "parsing");
  return file;
}

void BuildXml(ZVFile& file, ZVBuffer& output) {
  Require(ZVBuilder(ZVCRLF_CRLF, 1, 1).Build(&output, &file, ZVBSO_STRICT, 0) == ZVBS_OK, "building");
}

// Expat still finds every tag and text and calls a handler for it, but no tree is built, so this
// is the cost of reading alone. The length is passed as an int, which the text must fit. XML_TRUE
// marks the text as complete, so that a missing end tag is an error.
void ScanWithExpat(std::string_view xml) {
  const XML_Parser parser = XML_ParserCreate(nullptr);
  XML_SetElementHandler(
      parser, [](void*, const char*, const char**) {}, [](void*, const char*) {});
  XML_SetCharacterDataHandler(parser, [](void*, const char*, int) {});
  Require(XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK, "expat");
  XML_ParserFree(parser);
}

// load_buffer parses a copy of its own, so the shared text is unchanged for the next round.
std::shared_ptr<pugi::xml_document> LoadWithPugixml(std::string_view xml) {
  auto document = std::make_shared<pugi::xml_document>();
  Require(document->load_buffer(xml.data(), xml.size()), "pugixml");
  return document;
}

/// Like the library's own output: a line for each tag, and no indentation.
void SaveWithPugixml(const pugi::xml_document& document) {
  struct : pugi::xml_writer {
    void write(const void* bytes, std::size_t count) override { text.append(static_cast<const char*>(bytes), count); }
    std::string text;
  } writer;
  document.save(writer, "");
}

// Large blocks are mapped outside the heap proper and counted only in hblkhd, so both figures are
// needed.
double HeapInUse() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

template <class File>
void RegisterFile(const std::string& name, const std::string& sgmlText, const std::string& xmlText) {
  const auto sgml = BufferOf(sgmlText);
  const auto xml = BufferOf(xmlText);
  // Only the tree may be allocated and kept between the two readings. The buffers are therefore
  // made before, and the pugixml document after.
  const double heapBefore = HeapInUse();
  const auto tree = Parse<File>(*xml);
  const double treeSize = HeapInUse() - heapBefore;
  const auto document = LoadWithPugixml(xmlText);

  ZVBuffer rebuilt;
  BuildXml(*tree, rebuilt);
  // Proves that the parse kept everything, and that the build benchmark writes the same bytes that
  // the inputs hold.
  Require(rebuilt.View() == xmlText, "building the input back");

  // The closures run long after this function has returned, so they capture the shared pointers by
  // value.
  Measure(name + "/parse_xml", [=] { Parse<File>(*xml); });
  Measure(name + "/parse_sgml", [=] { Parse<File>(*sgml); });
  Measure(name + "/expat", [=] { ScanWithExpat(xml->View()); });
  Measure(name + "/pugixml_load", [=] { LoadWithPugixml(xml->View()); });
  Measure(name + "/build_xml", [=] {
    ZVBuffer output;
    BuildXml(*tree, output);
  });
  Measure(name + "/pugixml_save", [=] { SaveWithPugixml(*document); });
  // The new file is a temporary, so its destruction is timed along with the copy.
  Measure(name + "/copy", [=] { Require(File().DeepCopyFrom(tree.get()), "copying"); });

  Compare(name + ": parse XML and destroy / expat with empty handlers", name + "/parse_xml", name + "/expat");
  Compare(name + ": parse XML and destroy / pugixml load", name + "/parse_xml", name + "/pugixml_load");
  Compare(name + ": parse SGML / parse XML", name + "/parse_sgml", name + "/parse_xml");
  Compare(name + ": build XML / pugixml save", name + "/build_xml", name + "/pugixml_save");
  Compare(name + ": deep copy / parse XML", name + "/copy", name + "/parse_xml");
  Report(name + ": memory of the tree / XML text", treeSize / static_cast<double>(xmlText.size()));
}

void RegisterScaling() {
  for (const int count : {6000, 60000}) {
    const auto input = BufferOf(BankStatement(Form::kXml, count));
    Measure("scaling/" + std::to_string(count), [=] { Parse<ZVFileRs>(*input); });
  }
  // Ten times the transactions should take ten times as long, and the scale of 0.1 turns that into
  // 1.00. Quadratic work would show as about 10.
  Compare("time per transaction, 60,000 / 6,000", "scaling/60000", "scaling/6000", 0.1);

  // A parse only reads its buffer, so the threads can share one.
  constexpr int kThreads = 8;
  const auto input = BufferOf(BankStatement(Form::kXml, 1000));
  for (const int threads : {1, kThreads}) {
    Measure(
        "threads/" + std::to_string(threads), [=] { Parse<ZVFileRs>(*input); }, threads);
  }
  // The scale turns a time spread over the files of all 8 threads into the time that each thread
  // spends on one, so 1.00 means that they do not slow each other down.
  Compare("time per file, on each of 8 threads / on one", "threads/8", "threads/1", kThreads);
}

}  // namespace

// The inputs are generated, parsed and checked during registration, even for benchmarks that a
// filter then leaves out.
void RegisterStatements() {
  RegisterFile<ZVFileRs>("bank", BankStatement(Form::kSgml, 15000), BankStatement(Form::kXml, 15000));
  RegisterFile<ZVFileRs>("investment", InvestmentStatement(Form::kSgml, 7000), InvestmentStatement(Form::kXml, 7000));
  RegisterFile<ZVFileRq>("request", StatementRequest(Form::kSgml), StatementRequest(Form::kXml));
  RegisterScaling();
}
