/*
 * Stores, finds and writes a file's MIME header lines, with a table of line numbers once the list
 * is long. Put alone uses the table, and UpdateIndex must bring it up to date before SlotFor is
 * called. Find scans the list at every length.
 */
#include <zvofx/framework/mime_header.h>

#include <zvofx/core/builder/builder.h>
#include <zvofx/framework/factory.h>

#include <bit>

namespace {

/// Up to this many headers are searched one by one.
constexpr std::uint16_t kShortList = 32;

bool Fill(ZVMIMEHeader& header, std::string_view name, std::string_view value) {
  return header.name.Assign(name) && header.value.Assign(value);
}

std::uint64_t HashIgnoringCase(std::string_view text, std::uint64_t hash) {
  constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
  for (const char character : text) {
    hash = (hash ^ static_cast<unsigned char>(zvofx::ToLower(character))) * kGoldenRatio;
    // Multiplication carries upwards only, and SlotFor uses the low bits, so the high half is
    // folded down after each character.
    hash ^= hash >> 32;
  }
  return hash;
}

}  // namespace

ZVMIMEHeader* ZVDataObjFactory::NewMIMEHeader() { return zvofx::New<ZVMIMEHeader>(); }

ZVFlag ZVMIMEHeader::DeepCopyFrom(const ZVMIMEHeader* source) {
  return source && Fill(*this, source->name.View(), source->value.View());
}

ZVBuildStatus ZVMIMEHeader::Build(ZVBuilder* builder) const {
  if (!builder) return ZVBS_NULLOBJECT;
  ZVString line;
  if (!line.Assign(name.View()) || !line.Append(": ") || !line.Append(value.View()) || !line.Append("\r")) {
    return ZVBS_NOMEMORY;
  }
  // The appended CR must be both the first line end and the last character. For "a: b" and CR, the
  // length is 5 and the first line end is at 4, and 4 + 1 is not below 5.
  if (line.View().find_first_of("\r\n") + 1 < line.GetStrLength()) return ZVBS_BADVALUE;
  return builder->AddString(&line, ZVBSMO_NONE, ZVCRLF_NEWLINE);
}

namespace zvofx {

template <>
ZVMIMEHeader* NewElement(ZVDataObjFactory& factory) {
  return factory.NewMIMEHeader();
}

template <>
bool CopyElement(ZVMIMEHeader& target, const ZVMIMEHeader& source) {
  return target.DeepCopyFrom(&source);
}

template class TypedArray<ZVMIMEHeader>;

ZVMIMEHeader* MIMEHeaders::Find(std::string_view name) const {
  for (std::uint16_t index = 0; index < Count(); ++index) {
    if (EqualsIgnoringCase(At(index)->name.View(), name)) return At(index);
  }
  return nullptr;
}

bool MIMEHeaders::Put(std::string_view name, std::string_view value) {
  // Both texts are copied before the list is touched, so running out of memory here leaves a known
  // header whole.
  ZVMIMEHeader line;
  if (!Fill(line, name, value)) return false;

  ZVMIMEHeader* known = nullptr;
  if (Count() <= kShortList) {
    known = Find(name);
  } else if (!UpdateIndex()) {
    return false;
  } else if (const std::uint16_t number = SlotFor(name)) {
    known = At(number - 1);
  }
  if (!known) return m_lines.SetVal(Count(), line);
  known->name = std::move(line.name);
  known->value = std::move(line.value);
  return true;
}

bool MIMEHeaders::CopyFrom(const MIMEHeaders& source) {
  m_lines.DeleteAll();
  // A size of 0 makes the next UpdateIndex build a new table; the old one numbers deleted lines.
  m_indexSize = 0;
  for (std::uint16_t index = 0; index < source.Count(); ++index) {
    if (!m_lines.SetVal(index, *source.At(index))) return false;
  }
  return true;
}

bool MIMEHeaders::UpdateIndex() {
  // At least half of the slots stay empty, which ends the search in SlotFor, and its mask needs a
  // power of two. With 33 lines, 66 rounds up to 128, which lasts until 65 lines ask for 130.
  if (m_indexSize < std::size_t{2} * Count()) {
    const std::size_t size = std::bit_ceil(std::size_t{2} * Count());
    m_index.reset(new (std::nothrow) std::uint16_t[size]());
    m_indexSize = m_index ? size : 0;
    m_indexed = 0;
    if (!m_index) {
      ZVSetFireAlarm(ZVFA_NOMEMORY);
      return false;
    }
  }
  while (m_indexed < Count()) {
    std::uint16_t& slot = SlotFor(At(m_indexed++)->name.View());
    if (!slot) slot = m_indexed;
  }
  return true;
}

/// The slot that holds this name, or the empty one where it belongs. The table's address seeds the hash, so that a
/// sender cannot choose names that collide.
std::uint16_t& MIMEHeaders::SlotFor(std::string_view name) {
  for (std::uint64_t hash = HashIgnoringCase(name, reinterpret_cast<std::uintptr_t>(m_index.get()));; ++hash) {
    std::uint16_t& number = m_index[hash & (m_indexSize - 1)];
    if (!number || EqualsIgnoringCase(At(number - 1)->name.View(), name)) return number;
  }
}

}  // namespace zvofx
