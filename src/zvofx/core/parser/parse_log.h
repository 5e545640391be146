#pragma once

#include <zvofx/core/containers/dynamic_array.h>
#include <zvofx/core/runtime/warning.h>
#include <zvofx/core/values/string.h>

#include <cstdint>

class ZVBuffer;
class ZVParser;

namespace zvofx::detail {
class RunningParse;
}  // namespace zvofx::detail

/// One record of the parse log.
class ZVParseException {
 public:
  static constexpr std::uint32_t kNoOffset = 0xFFFFFFFF;

  ZVParseException() = default;
  ZVParseException(const ZVParseException&) = default;
  ZVParseException& operator=(const ZVParseException&) = default;
  virtual ~ZVParseException() = default;

  /// Sets `name` to the name of the warning, such as "ZVPW_TOOLONG".
  void WarningString(ZVString& name) const;

  ZVParseWarning warning = ZVPW_UNKNOWNEXCEPTION;
  ZVDataObj* object = nullptr;     ///< The object that was being filled, not owned; null if it has since been replaced.
  ZVString context;                ///< The name of the tag, header or reader concerned, where that says more.
  std::uint16_t tag = ZVTAG_NONE;  ///< zvofx::kNoTag where the library logs an id that 16 bits cannot hold.
  ZVString text;                   ///< The offending value.
  std::uint32_t bufferOffset = kNoOffset;  ///< How far the input had been read.

 private:
  friend class zvofx::HeldMark;

  zvofx::HeldMark m_heldMark;
};

extern template class zvofx::TypedArray<ZVParseException>;
using ZVDynamicArrayParseException = zvofx::TypedArray<ZVParseException>;

namespace zvofx {

/// Takes `root`, and every object below it, out of the records of the calling thread's log. To be called before they
/// are deleted. The time that it takes does not grow with the log.
void ForgetObject(const ZVDataObj* root);

}  // namespace zvofx

/// A list of warnings. Each thread has one, which a parse empties when it starts and leaves for the host to read.
///
/// A parse that a handler runs inside another starts with an empty log too, and leaves its records for its caller to
/// read when it returns. The outer parse keeps its own records meanwhile, and gets them back, with any that were logged
/// since the inner parse ended, as soon as its parser reads the log or the parse ends.
///
/// It holds 65,535 records. When more come, they are dropped, and the last becomes ZVPW_TOOLONG with the context "log".
class ZVParseLogger : public ZVDynamicArrayParseException {
 public:
  ZVParseLogger() = default;
  ~ZVParseLogger() override;

  /// The calling thread's log; null after ZVDetachThread.
  static ZVParseLogger* TheZVParseLogger();

  /// Takes `record` over, also when the answer is 0, unless a log holds it already: that is refused and changes
  /// nothing. A record without an offset gets the current one.
  ZVFlag AppendParseException(ZVParseException* record);
  /// Without an object, the record names the current object of the parser, if one is set.
  ZVFlag AppendParseException(ZVParseWarning warning, const ZVString& text, const ZVString& context, std::uint16_t tag,
                              const ZVDataObj* object);

  /// While logging is off, appending keeps no record but answers 1 and counts as a warning.
  void EnableLogging(ZVFlag enabled) {
    m_enabled = enabled;
    ++m_choices;
  }
  ZVFlag GetLoggingEnabled() const { return m_enabled; }
  /// Whether there was a warning since the last DeleteAll, kept or not.
  ZVFlag GetAnyParseExceptionsLogged() const { return m_anyLogged; }

  /// With a buffer, records get an offset: how far the parser has scanned it, else its own. Neither is owned.
  void SetBuffer(const ZVBuffer* buffer) { m_buffer = buffer; }
  void SetParser(const ZVParser* parser) { m_parser = parser; }

  void DeleteAll() override;
  /// Takes the two flags of `source`, and appends copies of its records, made by the factory.
  ZVFlag DeepCopyFrom(const ZVParseLogger* source);

 private:
  class ObjectIndex;
  friend class zvofx::detail::RunningParse;
  friend void zvofx::Warn(ZVParseWarning, std::string_view, std::string_view, ZVTagID, const ZVDataObj*);
  friend void zvofx::ForgetObject(const ZVDataObj*);

  /// The log's id, which it takes when it is first asked for one.
  std::uint64_t Id() const;
  ZVFlag Log(ZVParseWarning warning, std::string_view text, std::string_view context, std::uint16_t tag,
             const ZVDataObj* object);
  std::uint32_t CurrentOffset() const;
  void UpdateIndex();
  void DropIndex();
  void Forget(const ZVDataObj* root);
  void OnRearranged() final { DropIndex(); }

  // The records of a parse that an inner one has interrupted are kept in a log of its own, `aside`.

  /// At the start of the inner parse: `aside` takes the records and the flag, and this log is left empty.
  void Suspend(ZVParseLogger& aside);
  /// At its end: this log keeps the inner records, and what is logged from now on goes to `aside`.
  void EndSuspension(ZVParseLogger& aside);
  /// Takes the records back from `aside`, once the inner parse has ended, and drops those that it left.
  void Resume(ZVParseLogger& aside);
  /// The log that takes a new record.
  ZVParseLogger& Receiver() { return m_aside && m_aside->m_innerEnded ? *m_aside : *this; }

  ZVFlag m_enabled = 1;
  // Which log this is, and how often EnableLogging has switched it, so that a parser made during a parse sees whether
  // its parse uses the same log and whether it has been switched since. No two logs of the process have one id; a log
  // takes its id only when a parser asks for it, so that making the log of a parse writes nothing shared.
  mutable std::uint64_t m_id = 0;
  std::uint32_t m_choices = 0;
  ZVFlag m_anyLogged = 0;
  const ZVBuffer* m_buffer = nullptr;
  const ZVParser* m_parser = nullptr;
  ObjectIndex* m_index = nullptr;  // owned; only a long log has one
  // In the thread's log: the records put aside for the innermost parse that another has interrupted. In such records:
  // those of the parse that it interrupted in turn. Not owned.
  ZVParseLogger* m_aside = nullptr;
  bool m_innerEnded = false;  // In records put aside: whether the inner parse has ended.
};
