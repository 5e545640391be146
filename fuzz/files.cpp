/*
 * Puts one input through parsing, copying and building, and aborts when the results disagree.
 * CheckFile parses the text into a tree, checks the log against it, and compares what the tree and
 * its deep copy build. Only when both the parse and the build succeed without complaint does it go
 * on to compare tags and to parse and build the output again. The mutator at the end feeds this
 * with inputs whose lines were dropped, repeated or moved.
 */
#include "files.h"

#include <zvofx/core/builder/builder.h>
#include <zvofx/core/containers/buffer.h>
#include <zvofx/core/dictionary/dictionary.h>
#include <zvofx/core/parser/parse_engine.h>
#include <zvofx/core/parser/parse_log.h>
#include <zvofx/core/values/ascii.h>
#include <zvofx/framework/file.h>
#include <zvofx/framework/mime_parser.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "require.h"

namespace {

std::unique_ptr<ZVFile> NewFile(Root root) {
  if (root == Root::kRequest) return std::make_unique<ZVFileRq>();
  if (root == Root::kResponse) return std::make_unique<ZVFileRs>();
  return std::make_unique<ZVFile>();
}

/// Has no room to spare, so that the sanitizer sees a read past the text.
struct Input : std::unique_ptr<ZVBuffer> {
  // The text is copied in through the raw pointer, which tells the buffer nothing, so its size has
  // to be set afterwards.
  explicit Input(std::string_view text)
      : unique_ptr(std::make_unique<ZVBuffer>(static_cast<std::uint32_t>(text.size()), 1U)) {
    std::ranges::copy(text, get()->GetBufferPtr());
    get()->SetBufferSize(static_cast<std::uint32_t>(text.size()));
  }
};

// The Input is gone when the call returns. A tree that still pointed into the text would then read
// freed memory, which the sanitizer reports.
ZVParseStatus Parse(Root root, std::string_view text, ZVFile& file, ZVFlag checkRequired = 0) {
  if (root == Root::kMultipart) return ZVMIMEParser().Parse(Input(text).get(), &file, checkRequired);
  return ZVSimpleParser().Parse(Input(text).get(), &file, checkRequired);
}

// Equality covers the status as well: when a build fails, the copy has to fail in the same way and
// with the same text so far.
struct Output {
  ZVBuildStatus status;
  std::string text;

  bool operator==(const Output&) const = default;
};

Output Build(ZVFile& file, ZVFlag xml) {
  ZVBuffer buffer;
  const ZVBuildStatus status = ZVBuilder(ZVCRLF_CRLF, xml, xml).Build(&buffer, &file, ZVBSO_TRUNCATE, 0);
  return {status, std::string(buffer.View())};
}

void Collect(const ZVDataObj* object, std::set<const ZVDataObj*>& objects) {
  objects.insert(object);
  object->ForEachChild([&](const ZVDataObj* child) {
    Collect(child, objects);
    return true;
  });
}

// The log is shared and its records hold plain pointers, so this has to run while the tree is
// alive and before another parse. A record may name no object, hence the null in the set, and a
// position just past the last byte is allowed.
void CheckLog(const ZVFile& file, std::size_t size) {
  const ZVParseLogger& log = *ZVParseLogger::TheZVParseLogger();
  std::set<const ZVDataObj*> objects{nullptr};
  if (log.Entries() > 0) Collect(&file, objects);
  for (std::uint16_t index = 0; index < log.Entries(); ++index) {
    Require(objects.contains(log.Get(index)->object), "a record names an object of the tree");
    Require(log.Get(index)->bufferOffset <= size, "a record names a position in the input");
  }
}

// Compares sets and not counts, so a tag that was read twice and written once passes. Tags that
// only the output has are no failure.
void CheckNoTagIsLost(std::string_view read, std::string_view written) {
  const auto tagsOf = [](std::string_view text) {
    const Input input(text);
    ZVParseEngine engine(*input);
    std::set<ZVTagID> tags;
    ZVTagID tag = ZVTAG_NONE;
    while (engine.GetTagID(&tag) && !(tag == ZVTAG_OFX && engine.CurrTagItemType() == engine.ZVTI_ENDTAG)) {
      // The set stays empty until the first OFX tag, which keeps anything in the header out of it.
      if (tag == ZVTAG_OFX || !tags.empty()) tags.insert(tag);
    }
    return tags;
  };
  const std::set<ZVTagID> kept = tagsOf(written);
  for (const ZVTagID tag : tagsOf(read)) Require(kept.contains(tag), "a tag is written back", zvofx::TagName(tag));
}

std::string WithoutBlanks(std::string text) {
  std::erase_if(text, zvofx::IsWhiteSpace);
  return text;
}

// One more round of parsing and building. Warnings are accepted here, although CheckFile starts a
// round trip only after a parse without them.
std::string Rebuilt(Root root, const std::string& text, ZVFlag xml) {
  const auto file = NewFile(root);
  const ZVParseStatus status = Parse(root, text, *file);
  Require(status == ZVPS_OK || status == ZVPS_WARNINGS, "what was built parses", text);
  const Output output = Build(*file, xml);
  Require(output.status == ZVBS_OK, "what was built builds again", text);
  return output.text;
}

/// A text may begin or end with a blank that came as "&nbsp;". It is written as it is, and the next parse trims it.
void CheckRoundTrip(Root root, const std::string& first, ZVFlag xml) {
  const std::string second = Rebuilt(root, first, xml);
  if (second == first) return;
  Require(WithoutBlanks(second) == WithoutBlanks(first), "only blanks change", first + "\n=====\n" + second);
  // The second text has to be stable: a third round may not change it again.
  Require(Rebuilt(root, second, xml) == second, "blanks change only once", second);
}

}  // namespace

int CheckFile(Root root, const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The two low bits of the size choose the options, so no input byte is spent on them: 5 bytes
  // select XML without the check for required tags, 7 bytes select both.
  const ZVFlag xml = size & 1;
  const ZVFlag checkRequired = size & 2;

  auto file = NewFile(root);
  const ZVParseStatus status = Parse(root, text, *file, checkRequired);
  CheckLog(*file, size);

  const auto copy = NewFile(root);
  Require(copy->DeepCopyFrom(file.get()), "a tree can be copied");
  const Output output = Build(*file, xml);
  // The source goes before its copy is built, so that a copy which still shares memory with it is
  // found out.
  file.reset();
  Require(Build(*copy, xml) == output, "a copy builds the same bytes", output.text);

  if (status == ZVPS_OK && output.status == ZVBS_OK) {
    if (root != Root::kMultipart) CheckNoTagIsLost(text, output.text);
    CheckRoundTrip(root, output.text, xml);
  }
  return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// Changed bytes seldom leave a file clean, so half of the mutations drop, repeat or move whole lines.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  // All choices come from the seed, so the same input and seed give the same mutation.
  std::minstd_rand random(seed);
  // The size is tested first because the remainders below would divide by zero.
  if (size == 0 || random() % 2) return LLVMFuzzerMutate(data, size, maxSize);

  std::string text(data, data + size);
  // Finds the start of the line around a position. In "ab\ncd" position 4 gives 3; position 1 has
  // no line end before it, and npos + 1 wraps to 0.
  const auto lineAt = [&](std::size_t position) { return text.rfind('\n', position) + 1; };
  const std::size_t start = lineAt(random() % size);
  // `start` is itself the start of a line, so the second lineAt cannot fall before it and the
  // length cannot go negative. It can be zero, and then nothing changes.
  const std::string lines = text.substr(start, lineAt(start + random() % (random() % 2 ? 100 : 1000)) - start);
  // 0 drops the lines, 1 moves them, 2 repeats them elsewhere and 3 repeats them on the spot.
  const auto action = random() % 4;
  if (action < 2) text.erase(start, lines.size());
  // After an erase the position may lie past the end; rfind then searches from the end, so the
  // insertion stays within the text.
  if (action > 0) text.insert(action == 3 ? start : lineAt(random() % size), lines);
  // A text that has grown past maxSize is cut there, and the length that was copied is returned.
  return text.copy(reinterpret_cast<char*>(data), maxSize);
}
