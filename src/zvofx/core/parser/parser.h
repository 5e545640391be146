#pragma once

#include <zvofx/core/dictionary/tag_id.h>
#include <zvofx/core/runtime/warning.h>
#include <zvofx/core/status.h>
#include <zvofx/core/types.h>

#include <array>
#include <cstdint>
#include <utility>

class ZVBuffer;
class ZVDataObj;
class ZVParseEngine;
class ZVParseException;
class ZVParseLogger;
class ZVString;

namespace zvofx::detail {
class RunningParse;
}  // namespace zvofx::detail

/// The stack of objects that are being filled, and a view of the calling thread's parse log.
class ZVParser {
 public:
  /// Switches the calling thread's parse log on and empties it. While a parse runs on the thread, whose log it is, the
  /// parser leaves the log alone and switches it on for its own parses instead: for each that runs inside another
  /// parse, which gets its own setting back when that one ends, and for good at its first parse outside any other.
  /// Where logging is switched in the meantime, through this parser or any other way, that choice stands instead. A
  /// parse on another thread leaves that thread's logging alone, and this thread's switch waiting.
  ZVParser();
  ZVParser(const ZVParser&) = delete;
  ZVParser& operator=(const ZVParser&) = delete;
  virtual ~ZVParser() = default;

  /// Empties the stack and makes `root` the current object. Reads nothing: see ZVSimpleParser.
  virtual ZVParseStatus Parse(ZVBuffer* buffer, ZVDataObj* root, ZVFlag checkRequired = 0);
  /// Answers 0 when ten objects are already nested below the root.
  virtual ZVFlag PushObject(ZVDataObj* object);
  virtual ZVFlag PopObject();
  /// Replaces the table that IsValidTag consults for the current object. A table without an address lets every tag
  /// through; one that has an address but no entries lets none through.
  virtual ZVFlag SetValidTags(const ZVArrayOfTags& tags);
  virtual ZVFlag IsValidTag(ZVTagID tag);

  ZVDataObj* GetCurrentObj() const { return m_current.object; }
  /// How many bytes of the buffer the running parse has scanned. The parse log stamps this on each warning.
  virtual std::uint32_t GetScanPosition() const { return 0; }

  // Of the calling thread's log. While this parser's parse runs, its own records, also after a parse that a handler
  // ran inside it.

  std::uint16_t GetNumberParseExceptions() const;
  /// Null past the end. The log owns the record, until the thread's next parse or parser.
  ZVParseException* GetParseException(std::uint16_t index) const;
  /// Takes the record over, also when it cannot be stored, unless a log holds it already.
  ZVFlag AppendParseException(ZVParseException* record);
  ZVFlag AppendParseException(ZVParseWarning warning, const ZVString& text, const ZVString& context, ZVTagID tag,
                              ZVDataObj* object);
  /// Appends a copy of every record to `log`.
  ZVFlag CopyExceptionListTo(ZVParseLogger* log) const;
  /// At once, also where another parse is using the log.
  void EnableLogging(ZVFlag enabled);
  /// Also counts the warnings that were dropped while logging was off.
  ZVFlag GetAnyParseExceptionsLogged() const;

 protected:
  bool IsInsideAggregate() const { return m_depth > 0; }
  /// Whether `object` is the current object or waits below it.
  bool IsFilling(const ZVDataObj& object) const;
  /// The object that asked, since the last call, for the start tag that it handles to be passed over; or null.
  ZVDataObj* TakePassOver() { return std::exchange(m_passOver, nullptr); }

 private:
  friend class ZVDataObj;  // for PassOver
  friend class zvofx::detail::RunningParse;

  /// Asked by the current object's HandleTagStart, for a tag that the object lists but does not read.
  void PassOver(ZVDataObj& object) { m_passOver = &object; }

  struct Frame {
    ZVDataObj* object = nullptr;
    ZVArrayOfTags validTags;
  };
  static constexpr std::uint16_t kMaxDepth = 10;

  void MakeCurrent(ZVDataObj& object);

  Frame m_current;
  std::array<Frame, kMaxDepth> m_frames;
  std::uint16_t m_depth = 0;
  ZVDataObj* m_passOver = nullptr;
  // Made while a parse ran, the parser switches logging on for its parses rather than at once, only in the log that
  // the thread had then, and unless logging has been switched in it since.
  bool m_logsItsParses;
  std::uint64_t m_madeWithLog;
  std::uint32_t m_loggingChoices;
};

namespace zvofx {

namespace detail {
extern constinit thread_local ZVParser* t_runningParser;  // constinit: read without a call
}  // namespace detail

/// The parser whose parse is running on the calling thread, the innermost one where a parse runs inside another; null
/// between parses. Only the current object of this parser handles tags.
inline ZVParser* RunningParser() { return detail::t_runningParser; }

}  // namespace zvofx

/// Reads one OFX file, SGML or XML, into a tree of data objects.
class ZVSimpleParser : public ZVParser {
 public:
  /// Fills the tree under `root`, which keeps what was read before a failure. Starts by emptying the thread's parse
  /// log and clearing its fire alarm. With `checkRequired`, the first missing tag of the tree is logged as a warning.
  ///
  /// A handler may run a parse of its own, with another parser and engine, which leaves this one its records and its
  /// fire alarm. Such a parse answers ZVPS_NOOBJECT and changes nothing when its root is an object that a running parse
  /// of the thread is filling, or holds one, or when the parser or its installed engine is reading for such a parse.
  ZVParseStatus Parse(ZVBuffer* buffer, ZVDataObj* root, ZVFlag checkRequired = 0) override;
  /// Where the last parse stopped: the root after mere warnings, null after ZVPS_OK.
  virtual ZVDataObj* GetObjectWithError() const { return m_objectWithError; }
  /// Has no effect: see ZVParseEngine::SetDictionary.
  virtual ZVFlag SetParseTable(const ZVTagDictionaryEntry* table);
  /// Later parses read through this engine, which stays the host's. Null has each parse make its own.
  virtual ZVFlag SetParseEngine(ZVParseEngine* engine);

  std::uint32_t GetScanPosition() const override;

 protected:
  /// Reads the engine's text into `root`. Answers ZVPS_OK also when it logged warnings.
  using Reader = ZVParseStatus (ZVSimpleParser::*)(ZVParseEngine& engine, ZVDataObj& root, ZVFlag checkRequired);

  /// One whole parse around `read`: prepares the log, the fire alarm and the engine, and afterwards turns warnings and
  /// the alarm into the status.
  ZVParseStatus Run(ZVBuffer* buffer, ZVDataObj* root, ZVFlag checkRequired, Reader read);
  /// The Reader of an OFX file: its headers and its body. Another Reader may call it for each part that it finds; the
  /// log keeps its records, and the current object stays in the part.
  ZVParseStatus ReadFile(ZVParseEngine& engine, ZVDataObj& root, ZVFlag checkRequired);
  /// Hands one block of `NAME:VALUE` lines to `file`.
  static ZVParseStatus ReadHeaderLines(ZVParseEngine& engine, ZVDataObj& file);

 private:
  friend class zvofx::detail::RunningParse;

  ZVParseStatus ReadBody(ZVParseEngine& engine);
  ZVParseStatus ReadStartTag(ZVParseEngine& engine, const ZVTagDictionaryEntry& entry);
  ZVParseStatus ReadElement(const ZVTagDictionaryEntry& entry, ZVString& text, bool secret);
  ZVParseStatus Report(ZVParseWarning warning, const ZVTagDictionaryEntry& entry, const ZVString& text,
                       ZVParseStatus status);

  ZVParseEngine* m_installedEngine = nullptr;
  const ZVParseEngine* m_runningEngine = nullptr;
  ZVDataObj* m_objectWithError = nullptr;
};
