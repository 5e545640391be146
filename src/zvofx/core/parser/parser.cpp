#include <zvofx/core/parser/parser.h>

#include <zvofx/core/parser/parse_engine.h>
#include <zvofx/core/parser/parse_log.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/runtime/thread.h>
#include <zvofx/core/runtime/utility.h>
#include <zvofx/core/values/string.h>
#include <zvofx/framework/data_object.h>
#include <zvofx/framework/factory.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

ZVParseLogger* Log() { return ZVParseLogger::TheZVParseLogger(); }

using HeaderReader = ZVFlag (ZVParseEngine::*)(ZVHeaderTag&, ZVString&, ZVString*);

ZVParseStatus ReadHeaderBlock(ZVParseEngine& engine, HeaderReader read, ZVDataObj& file) {
  ZVHeaderTag tag{};
  ZVString value;
  ZVString name;
  while ((engine.*read)(tag, value, &name)) {
    if (const ZVParseStatus status = file.HandleHeader(tag, value, &name); status != ZVPS_OK) return status;
  }
  return engine.HasFailed() ? ZVPS_NOTHANDLED : ZVPS_OK;
}

ZVParseStatus ReadXMLProlog(ZVParseEngine& engine, ZVDataObj& root) {
  ZVHeaderTag tag{};
  ZVString value;
  ZVString name;
  engine.SkipXMLversion(&root, tag, value, &name);
  return ReadHeaderBlock(engine, &ZVParseEngine::GetXMLHeader, root);
}

/// HTTP-like headers and a blank line may stand before the OFX headers.
ZVParseStatus ReadSGMLHeaders(ZVParseEngine& engine, ZVDataObj& root) {
  const ZVParseStatus status = ReadHeaderBlock(engine, &ZVParseEngine::GetHeader, root);
  return status == ZVPS_OK ? ReadHeaderBlock(engine, &ZVParseEngine::GetHeader, root) : status;
}

ZVParseStatus ReadHeaders(ZVParseEngine& engine, ZVDataObj& root) {
  const ZVFlag xml = engine.IsXML();
  const ZVParseStatus status = xml ? ReadXMLProlog(engine, root) : ReadSGMLHeaders(engine, root);
  const bool isOFXFile = root.GetType() == ZVTAG_OFXFILERQ || root.GetType() == ZVTAG_OFXFILERS;
  return status == ZVPS_OK && isOFXFile && !root.ValidateHeaders(xml) ? ZVPS_NOTHANDLED : status;
}

void CheckRequiredTags(ZVDataObj* object) {
  ZVTagID missing = ZVTAG_NONE;
  if (!ZVUtility::AllRequiredPresent(&object, &missing)) zvofx::Warn(ZVPW_MISSINGTAG, {}, {}, missing, object);
}

/// Blots out whatever a handler has quoted, in the records from `first` on, of the credential that it was given.
void HideSecret(const ZVParser& parser, std::uint16_t first, const ZVTagDictionaryEntry& entry) {
  for (std::uint16_t index = first; index < parser.GetNumberParseExceptions(); ++index) {
    ZVParseException* record = parser.GetParseException(index);
    if (record && record->text.View() != zvofx::kSecretTooLong) record->text.Clear('*');
    if (record && record->context != entry.name) record->context.Clear('*');
  }
}

/// Whether `wanted` is `object` or below it.
bool Holds(const ZVDataObj& object, const ZVDataObj& wanted) {
  return &object == &wanted || !object.ForEachChild([&](const ZVDataObj* child) { return !Holds(*child, wanted); });
}

}  // namespace

// The running parser of each thread. Objects keep no link to a parser, which could outlive them.
constinit thread_local ZVParser* zvofx::detail::t_runningParser = nullptr;

namespace zvofx::detail {

/// One parse on the calling thread, from its start to its end, also when a host's handler throws. It has the thread's
/// fire alarm, its log and the log's binding to itself, and where it runs inside another parse, hands them back to
/// that one.
class RunningParse {
 public:
  RunningParse(ZVSimpleParser& parser, ZVDataObj& root)
      : m_parser(parser),
        m_root(root),
        m_outer(std::exchange(t_innermost, this)),
        m_outerAlarm(ZVGetFireAlarm()),
        m_timesRaised(zvofx::TimesAlarmRaised()) {
    ZVSetFireAlarm(ZVFA_NONE);
    if (ZVParseLogger* log = Log()) {
      if (m_outer) {
        log->Suspend(m_outer->m_aside);
      } else {
        log->DeleteAll();
      }
      SwitchLogOn(*log);
    }
  }
  RunningParse(const RunningParse&) = delete;
  RunningParse& operator=(const RunningParse&) = delete;

  ~RunningParse() {
    m_parser.m_runningEngine = nullptr;
    t_innermost = m_outer;
    if (m_boundParser) t_runningParser = m_outerParser;
    if (ZVParseLogger* log = Log()) {
      if (m_outerLogging) log->m_enabled = *m_outerLogging;
      log->Resume(m_aside);
      if (m_outer) log->EndSuspension(m_outer->m_aside);
      log->SetBuffer(m_outer ? m_outer->m_buffer : nullptr);
      log->SetParser(m_outer ? m_outer->m_boundParser : nullptr);
    }
    // The outer parse gets back an alarm that it had raised, and keeps one that this parse raised.
    if (m_outer && m_outerAlarm != ZVFA_NONE) ZVSetFireAlarm(m_outerAlarm);
  }

  /// Whether an allocation failed during the parse, also where something has cleared the alarm since: a build, or a
  /// parse inside this one.
  bool RanOutOfMemory() const { return ZVGetFireAlarm() != ZVFA_NONE || zvofx::TimesAlarmRaised() != m_timesRaised; }

  /// Makes the parser the thread's running one, reading `buffer` through `engine`.
  void Bind(const ZVBuffer& buffer, const ZVParseEngine& engine) {
    m_parser.m_runningEngine = &engine;
    m_outerParser = std::exchange(t_runningParser, &m_parser);
    m_buffer = &buffer;
    m_boundParser = &m_parser;
    if (ZVParseLogger* log = Log()) {
      log->SetBuffer(&buffer);
      log->SetParser(&m_parser);
    }
  }

  /// Whether a parse by `parser` into `root` would disturb one that runs: the parsers and their engines read one text
  /// at a time, and the objects that a parse is filling must stay where they are.
  static bool Disturbs(const ZVSimpleParser& parser, const ZVDataObj* root) {
    for (const RunningParse* running = t_innermost; running; running = running->m_outer) {
      const ZVSimpleParser& other = running->m_parser;
      if (&other == &parser || (parser.m_installedEngine && parser.m_installedEngine == other.m_runningEngine)) {
        return true;
      }
      if (!root) continue;
      if (root == &running->m_root || other.IsFilling(*root)) return true;
      // Those objects lie on a path down from the root of the running parse; only a held root has objects above it.
      if (running->m_root.IsHeld() && Holds(*root, running->m_root)) return true;
    }
    return false;
  }

  /// The calling thread's log, with the records of `parser` in it if its parse is the innermost that runs.
  static ZVParseLogger* LogOf(const ZVParser& parser) {
    ZVParseLogger* log = Log();
    if (log && t_innermost && &t_innermost->m_parser == &parser) log->Resume(t_innermost->m_aside);
    return log;
  }

  static bool AnyRuns() { return t_innermost != nullptr; }
  /// Which log `log` is, and how often logging has been switched in it.
  static std::uint64_t IdOf(const ZVParseLogger* log) { return log ? log->Id() : 0; }
  static std::uint32_t LoggingChoices(const ZVParseLogger* log) { return log ? log->m_choices : 0; }
  /// Whether `parser`, made during a parse, still waits to switch `log` on: only the log of the thread that made it is
  /// its to switch, and that thread's choice takes the switch away.
  static bool Waits(const ZVParser& parser, const ZVParseLogger* log) {
    return parser.m_logsItsParses && IdOf(log) == parser.m_madeWithLog;
  }

 private:
  /// Makes the switch that the constructor of a parser made during a parse left to its parses, unless logging has been
  /// switched since, which then stands. Inside another parse, this one logs, and the outer one gets its own setting
  /// back when it ends; outside any, the switch is made for good, as the constructor would have made it.
  void SwitchLogOn(ZVParseLogger& log) {
    if (!Waits(m_parser, &log)) return;
    if (log.m_choices != m_parser.m_loggingChoices) {
      m_parser.m_logsItsParses = false;
      return;
    }
    if (m_outer) {
      m_outerLogging = log.m_enabled;
    } else {
      m_parser.m_logsItsParses = false;
    }
    log.m_enabled = 1;
  }

  static constinit thread_local RunningParse* t_innermost;

  ZVSimpleParser& m_parser;
  ZVDataObj& m_root;
  RunningParse* m_outer;
  ZVFireAlarm m_outerAlarm;
  std::uint32_t m_timesRaised;           // Before the parse.
  std::optional<ZVFlag> m_outerLogging;  // Where this parse has switched logging on for itself.
  ZVParser* m_outerParser = nullptr;
  const ZVBuffer* m_buffer = nullptr;       // Once bound.
  const ZVParser* m_boundParser = nullptr;  // Once bound.
  ZVParseLogger m_aside;  // This parse's records while an inner one runs, and until it reads them back.
};

constinit thread_local RunningParse* RunningParse::t_innermost = nullptr;

}  // namespace zvofx::detail

using zvofx::detail::RunningParse;

ZVParser::ZVParser()
    : m_logsItsParses(RunningParse::AnyRuns()),
      m_madeWithLog(m_logsItsParses ? RunningParse::IdOf(Log()) : 0),
      m_loggingChoices(RunningParse::LoggingChoices(Log())) {
  if (m_logsItsParses) return;
  EnableLogging(1);
  if (Log()) Log()->DeleteAll();
}

ZVParseStatus ZVParser::Parse(ZVBuffer*, ZVDataObj* root, ZVFlag) {
  if (!root) return ZVPS_NOOBJECT;
  m_depth = 0;
  m_passOver = nullptr;
  MakeCurrent(*root);
  return ZVPS_OK;
}

void ZVParser::MakeCurrent(ZVDataObj& object) {
  m_current = {&object, {}};
  object.GetArrayOfValidTags(m_current.validTags);
  object.SetupForParsing(this);
}

ZVFlag ZVParser::PushObject(ZVDataObj* object) {
  if (!object || m_depth == kMaxDepth) return 0;
  m_frames[m_depth++] = m_current;
  MakeCurrent(*object);
  return 1;
}

ZVFlag ZVParser::PopObject() {
  if (m_depth == 0) return 0;
  m_current = m_frames[--m_depth];
  if (m_current.object) m_current.object->SetupForParsing(this);
  return 1;
}

ZVFlag ZVParser::SetValidTags(const ZVArrayOfTags& tags) {
  m_current.validTags = tags;
  return 1;
}

bool ZVParser::IsFilling(const ZVDataObj& object) const {
  return m_current.object == &object || std::any_of(m_frames.begin(), m_frames.begin() + m_depth,
                                                    [&](const Frame& frame) { return frame.object == &object; });
}

ZVFlag ZVParser::IsValidTag(ZVTagID tag) {
  if (!m_current.validTags.entries) return 1;
  const std::uint16_t version = m_current.object ? m_current.object->GetMsgSetVersion() : 0;
  return m_current.validTags.Find(tag, version) != ZVArrayOfTags::kNotListed;
}

std::uint16_t ZVParser::GetNumberParseExceptions() const {
  const ZVParseLogger* log = RunningParse::LogOf(*this);
  return log ? log->Entries() : 0;
}

ZVParseException* ZVParser::GetParseException(std::uint16_t index) const {
  const ZVParseLogger* log = RunningParse::LogOf(*this);
  return log ? log->Get(index) : nullptr;
}

ZVFlag ZVParser::AppendParseException(ZVParseException* record) {
  if (ZVParseLogger* log = RunningParse::LogOf(*this)) return log->AppendParseException(record);
  if (record && !zvofx::HeldMark::Of(*record)->held) delete record;
  return 0;
}

ZVFlag ZVParser::AppendParseException(ZVParseWarning warning, const ZVString& text, const ZVString& context,
                                      ZVTagID tag, ZVDataObj* object) {
  ZVParseLogger* log = RunningParse::LogOf(*this);
  return log && log->AppendParseException(warning, text, context, zvofx::NarrowTag(tag), object);
}

ZVFlag ZVParser::CopyExceptionListTo(ZVParseLogger* log) const {
  const ZVParseLogger* own = RunningParse::LogOf(*this);
  return log && own && log->DeepCopyFrom(own);
}

void ZVParser::EnableLogging(ZVFlag enabled) {
  if (RunningParse::Waits(*this, Log())) m_logsItsParses = false;  // The host has chosen.
  if (Log()) Log()->EnableLogging(enabled);
}

ZVFlag ZVParser::GetAnyParseExceptionsLogged() const {
  const ZVParseLogger* log = RunningParse::LogOf(*this);
  return log && log->GetAnyParseExceptionsLogged();
}

ZVFlag ZVSimpleParser::SetParseTable(const ZVTagDictionaryEntry*) { return 1; }

ZVFlag ZVSimpleParser::SetParseEngine(ZVParseEngine* engine) {
  m_installedEngine = engine;
  return 1;
}

std::uint32_t ZVSimpleParser::GetScanPosition() const {
  return m_runningEngine ? m_runningEngine->GetScanPosition() : 0;
}

ZVParseStatus ZVSimpleParser::Parse(ZVBuffer* buffer, ZVDataObj* root, ZVFlag checkRequired) {
  return Run(buffer, root, checkRequired, &ZVSimpleParser::ReadFile);
}

ZVParseStatus ZVSimpleParser::Run(ZVBuffer* buffer, ZVDataObj* root, ZVFlag checkRequired, Reader read) {
  if (RunningParse::Disturbs(*this, root)) return ZVPS_NOOBJECT;
  m_objectWithError = nullptr;
  if (!buffer || !root) return ZVPS_NOOBJECT;
  RunningParse parse(*this, *root);

  std::optional<ZVParseEngine> ownEngine;
  if (m_installedEngine) m_installedEngine->Reload();
  ZVParseEngine& engine = m_installedEngine ? *m_installedEngine : ownEngine.emplace(*buffer);
  if (ZVGetFireAlarm() != ZVFA_NONE) return ZVPS_NOOBJECT;

  parse.Bind(*buffer, engine);
  ZVParseStatus status = (this->*read)(engine, *root, checkRequired);
  const bool outOfMemory = parse.RanOutOfMemory();
  if (outOfMemory) ZVSetFireAlarm(ZVFA_NOMEMORY);
  if (status == ZVPS_OK && GetAnyParseExceptionsLogged()) status = ZVPS_WARNINGS;
  if (!m_objectWithError && (outOfMemory || status == ZVPS_WARNINGS)) m_objectWithError = root;
  return outOfMemory ? ZVPS_NOOBJECT : status;
}

ZVParseStatus ZVSimpleParser::ReadFile(ZVParseEngine& engine, ZVDataObj& root, ZVFlag checkRequired) {
  ZVParser::Parse(nullptr, &root);
  const std::uint16_t earlierRecords = GetNumberParseExceptions();
  ZVParseStatus status = ReadHeaders(engine, root);
  if (status == ZVPS_OK) status = ReadBody(engine);
  if (status != ZVPS_OK && status != ZVPS_NOOBJECT) m_objectWithError = GetCurrentObj();
  if (checkRequired) CheckRequiredTags(&root);
  if (status == ZVPS_OK && GetNumberParseExceptions() > earlierRecords) m_objectWithError = &root;
  return ZVGetFireAlarm() == ZVFA_NONE ? status : ZVPS_NOOBJECT;
}

ZVParseStatus ZVSimpleParser::ReadHeaderLines(ZVParseEngine& engine, ZVDataObj& file) {
  return ReadHeaderBlock(engine, &ZVParseEngine::GetHeader, file);
}

ZVParseStatus ZVSimpleParser::ReadBody(ZVParseEngine& engine) {
  engine.ResetToEndOfHeader();
  ZVTagDictionaryEntry entry;
  ZVString text;
  ZVTagID openElement = ZVTAG_NONE;  // Its end tag is optional.
  ZVParseStatus status = ZVPS_OK;
  while (status == ZVPS_OK) {
    const ZVTagType event = engine.GetZVTag(entry, text);
    switch (event) {
      case ZVTT_START: status = ReadStartTag(engine, entry); break;
      case ZVTT_ELEMENT: status = ReadElement(entry, text, engine.MayBeSecret() || zvofx::IsSecret(entry.id)); break;
      case ZVTT_END:
        if (entry.id != openElement) status = GetCurrentObj()->HandleTagEnd(&entry);
        if (entry.id == ZVTAG_OFX) return status;
        break;
      case ZVTT_ENDOFDATA: return IsInsideAggregate() || engine.HasFailed() ? ZVPS_NOTHANDLED : ZVPS_OK;
      default: return Report(ZVPW_UNKNOWNTAG, entry, {}, ZVPS_NOTHANDLED);
    }
    openElement = event == ZVTT_ELEMENT ? entry.id : ZVTAG_NONE;
  }
  return status;
}

ZVParseStatus ZVSimpleParser::ReadStartTag(ZVParseEngine& engine, const ZVTagDictionaryEntry& entry) {
  ZVDataObj* const current = GetCurrentObj();
  const bool valid = IsValidTag(entry.id);
  TakePassOver();  // Only a request of the handler that is called now counts.
  const ZVParseStatus status = valid ? current->HandleTagStart(&entry) : ZVPS_OK;
  // A tag that the object lists but does not read, it has logged; it is skipped as one that the object does not list.
  const bool passedOver = status == ZVPS_OK && TakePassOver() == current && GetCurrentObj() == current;
  if (!valid || status != ZVPS_OK) zvofx::Warn(ZVPW_INVALIDAGG, {}, zvofx::ViewOf(entry.name), entry.id);
  if (!valid || passedOver) engine.SkipCurrentTag();
  return status;
}

ZVParseStatus ZVSimpleParser::ReadElement(const ZVTagDictionaryEntry& entry, ZVString& text, bool secret) {
  const std::uint16_t earlierRecords = secret ? GetNumberParseExceptions() : 0;
  const bool valid = IsValidTag(entry.id);
  const ZVParseStatus status = valid ? GetCurrentObj()->HandleTagElement(&entry, text) : ZVPS_OK;
  if (secret) {
    // Not Clear, whose time is that of the longest text so far.
    std::fill_n(text.LockBuffer(0), text.GetStrLength(), '*');
    HideSecret(*this, earlierRecords, entry);
  }
  return valid && status == ZVPS_OK ? ZVPS_OK : Report(ZVPW_INVALIDELEM, entry, text, status);
}

/// Logs a record made by the factory, and answers `status` unless there is none.
ZVParseStatus ZVSimpleParser::Report(ZVParseWarning warning, const ZVTagDictionaryEntry& entry, const ZVString& text,
                                     ZVParseStatus status) {
  ZVDataObjFactory* factory = ZVDataObj::GetFactory();
  ZVParseException* record = factory ? factory->NewParseException() : nullptr;
  if (!record) {
    ZVSetFireAlarm(ZVFA_NOMEMORY);
    return ZVPS_NOOBJECT;
  }
  record->warning = warning;
  record->text = text;
  record->context = entry.name;
  record->tag = zvofx::NarrowTag(entry.id);
  record->object = GetCurrentObj();
  AppendParseException(record);
  return status;
}
