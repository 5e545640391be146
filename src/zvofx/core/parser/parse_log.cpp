#include <zvofx/core/containers/buffer.h>
#include <zvofx/core/parser/parse_log.h>
#include <zvofx/core/parser/parser.h>
#include <zvofx/framework/data_object.h>
#include <zvofx/framework/factory.h>

#include <array>
#include <atomic>
#include <bit>
#include <charconv>
#include <cstddef>
#include <memory>
#include <utility>

namespace {

constexpr std::array kWarningNames{"ZVPW_UNKNOWNEXCEPTION", "ZVPW_UNKNOWNTAG",    "ZVPW_INVALIDAGG", "ZVPW_INVALIDELEM",
                                   "ZVPW_BADFORMAT",        "ZVPW_OUTOFRANGE",    "ZVPW_TOOLONG",    "ZVPW_SKIPFAILED",
                                   "ZVPW_NULLPOINTER",      "ZVPW_INVALIDENDAGG", "ZVPW_MISSINGTAG", "ZVPW_LOWERCASE",
                                   "ZVPW_EXTRAAGG",         "ZVPW_EMPTYELEM"};
static_assert(kWarningNames.size() == ZVPW_EMPTYELEM + 1);

// Up to this many records are searched one by one.
constexpr std::uint16_t kShortLog = 32;

// Takes `object` out of the record, and tells whether it was in it.
bool Unname(ZVParseException* record, const ZVDataObj* object) {
  if (!record || record->object != object) return false;
  record->object = nullptr;
  return true;
}

template <class Number>
void WarnAboutNumberOf(ZVParseWarning warning, Number number, ZVTagID tag, const ZVDataObj* object) {
  char text[sizeof "-9223372036854775808"];
  zvofx::Warn(warning, {text, std::to_chars(text, text + sizeof text, number).ptr}, {}, tag, object);
}

// A host that judges a parse by its records must learn that some are missing.
void ReportOverflow(ZVParseException* last) {
  if (!last) return;
  last->warning = ZVPW_TOOLONG;
  last->text = "";
  last->context = "log";
  last->tag = ZVTAG_NONE;
  last->object = nullptr;
}

}  // namespace

namespace zvofx {

template <>
ZVParseException* NewElement(ZVDataObjFactory& factory) {
  return factory.NewParseException();
}

template <>
bool CopyElement(ZVParseException& target, const ZVParseException& source) {
  target = source;
  return target.text == source.text && target.context == source.context;
}

template class TypedArray<ZVParseException>;

void Warn(ZVParseWarning warning, std::string_view text, std::string_view context, ZVTagID tag,
          const ZVDataObj* object) {
  if (ZVParseLogger* log = ZVParseLogger::TheZVParseLogger()) {
    // A record keeps the beginning of a text that no string can hold.
    log->Log(warning, text.substr(0, ZVString::kMaxLength), context.substr(0, ZVString::kMaxLength), NarrowTag(tag),
             object);
  }
}

void WarnAboutNumber(ZVParseWarning warning, std::int64_t number, ZVTagID tag, const ZVDataObj* object) {
  WarnAboutNumberOf(warning, number, tag, object);
}

void WarnAboutNumber(ZVParseWarning warning, std::uint64_t number, ZVTagID tag, const ZVDataObj* object) {
  WarnAboutNumberOf(warning, number, tag, object);
}

void ForgetObject(const ZVDataObj* root) {
  if (!root) return;
  for (ZVParseLogger* log = ZVParseLogger::TheZVParseLogger(); log; log = log->m_aside) {
    if (log->Entries() == 0) continue;
    if (log->Entries() > kShortLog) log->UpdateIndex();
    log->Forget(root);
  }
}

}  // namespace zvofx

void ZVParseException::WarningString(ZVString& name) const {
  const auto index = static_cast<std::size_t>(warning);
  name = kWarningNames[index < kWarningNames.size() ? index : 0];
}

// A hash table from an object to the records that name it. Without it, a text that repeats a single child, each time
// with a warning, would have the whole log searched for every repetition.
class ZVParseLogger::ObjectIndex {
 public:
  explicit ObjectIndex(const ZVParseLogger& log)
      : m_log(log),
        m_size(std::bit_ceil(std::size_t{log.Entries()})),
        m_links(new (std::nothrow) std::uint16_t[2 * m_size]()) {
    if (!m_links) ZVSetFireAlarm(ZVFA_NOMEMORY);
  }

  // Enters the records that were appended since the last call; false when there is no room for them.
  bool CatchUp() {
    if (!m_links || m_log.Entries() > m_size) return false;
    while (m_entered < m_log.Entries()) {
      const ZVParseException* record = m_log.Get(m_entered++);
      if (record && record->object) Next(m_entered) = std::exchange(First(record->object), m_entered);
    }
    return true;
  }

  void Forget(const ZVDataObj* object) {
    for (std::uint16_t* link = &First(object); *link;) {
      if (Unname(m_log.Get(static_cast<std::uint16_t>(*link - 1)), object)) {
        *link = Next(*link);
      } else {
        link = &Next(*link);
      }
    }
  }

 private:
  // A link is the number of a record, counting from 1, or 0 at the end of a chain.
  std::uint16_t& Next(std::uint16_t number) { return m_links[m_size + number - 1]; }
  std::uint16_t& First(const ZVDataObj* object) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    return m_links[(reinterpret_cast<std::uintptr_t>(object) * kGoldenRatio >> 48) & (m_size - 1)];
  }

  const ZVParseLogger& m_log;
  std::size_t m_size;
  std::unique_ptr<std::uint16_t[]> m_links;  // the first of each chain, then the next of each record
  std::uint16_t m_entered = 0;
};

ZVParseLogger::~ZVParseLogger() { delete m_index; }

ZVFlag ZVParseLogger::AppendParseException(ZVParseException* record) {
  if (record && zvofx::HeldMark::Of(*record)->held) return 0;
  ZVParseLogger& receiver = Receiver();
  receiver.m_anyLogged = 1;
  if (!record) return 0;
  if (record->bufferOffset == ZVParseException::kNoOffset) record->bufferOffset = CurrentOffset();
  if (m_enabled && receiver.Append(record)) return 1;
  delete record;
  if (m_enabled && receiver.Entries() == UINT16_MAX) ReportOverflow(receiver.Get(UINT16_MAX - 1));
  return !m_enabled;
}

ZVFlag ZVParseLogger::AppendParseException(ZVParseWarning warning, const ZVString& text, const ZVString& context,
                                           std::uint16_t tag, const ZVDataObj* object) {
  return Log(warning, text.View(), context.View(), tag, object);
}

void ZVParseLogger::DeleteAll() {
  TypedArray::DeleteAll();
  m_anyLogged = 0;
}

std::uint64_t ZVParseLogger::Id() const {
  // Asked for only by a parser made during a parse, and by that parser's parses.
  static std::atomic<std::uint64_t> next{1};
  if (!m_id) m_id = next.fetch_add(1, std::memory_order_relaxed);
  return m_id;
}

ZVFlag ZVParseLogger::DeepCopyFrom(const ZVParseLogger* source) {
  if (!source) return 0;
  if (source == this) return 1;
  EnableLogging(source->m_enabled);
  m_anyLogged = source->m_anyLogged;
  for (std::uint16_t i = 0; i < source->Entries(); ++i) {
    const ZVParseException* record = source->Get(i);
    std::unique_ptr<ZVParseException> copy(record ? Create() : nullptr);
    if (!copy || !zvofx::CopyElement(*copy, *record) || !AppendParseException(copy.release())) return 0;
  }
  return 1;
}

ZVFlag ZVParseLogger::Log(ZVParseWarning warning, std::string_view text, std::string_view context, std::uint16_t tag,
                          const ZVDataObj* object) {
  Receiver().m_anyLogged = 1;
  if (!m_enabled) return 1;
  std::unique_ptr<ZVParseException> record(zvofx::New<ZVParseException>());
  if (!record || !record->text.Assign(text) || !record->context.Assign(context)) return 0;
  record->warning = warning;
  record->tag = tag;
  // The log never changes an object: it only hands the host back a pointer into the host's own tree.
  record->object = object || !m_parser ? const_cast<ZVDataObj*>(object) : m_parser->GetCurrentObj();
  return AppendParseException(record.release());
}

std::uint32_t ZVParseLogger::CurrentOffset() const {
  if (!m_buffer) return ZVParseException::kNoOffset;
  return m_parser ? m_parser->GetScanPosition() : m_buffer->GetBufferOffset();
}

void ZVParseLogger::Suspend(ZVParseLogger& aside) {
  Resume(aside);
  aside.DeleteAll();  // Left over, if the thread was detached since they were put aside.
  SwapContents(aside);
  std::swap(m_anyLogged, aside.m_anyLogged);
  aside.m_aside = std::exchange(m_aside, &aside);
  aside.m_innerEnded = false;
}

void ZVParseLogger::EndSuspension(ZVParseLogger& aside) {
  if (m_aside == &aside) aside.m_innerEnded = true;
}

void ZVParseLogger::Resume(ZVParseLogger& aside) {
  if (m_aside != &aside || !aside.m_innerEnded) return;
  SwapContents(aside);
  std::swap(m_anyLogged, aside.m_anyLogged);
  m_aside = std::exchange(aside.m_aside, nullptr);
  aside.m_innerEnded = false;
  aside.DeleteAll();
}

// Leaves an index of all the records, or none when memory runs out.
void ZVParseLogger::UpdateIndex() {
  if (m_index && m_index->CatchUp()) return;
  DropIndex();
  m_index = zvofx::New<ObjectIndex>(*this);
  if (m_index && !m_index->CatchUp()) DropIndex();
}

void ZVParseLogger::DropIndex() { delete std::exchange(m_index, nullptr); }

void ZVParseLogger::Forget(const ZVDataObj* root) {
  if (m_index) {
    m_index->Forget(root);
  } else {
    for (std::uint16_t i = 0; i < Entries(); ++i) Unname(Get(i), root);
  }
  root->ForEachChild([this](const ZVDataObj* child) {
    Forget(child);
    return true;
  });
}
