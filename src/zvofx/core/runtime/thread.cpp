#include <zvofx/core/parser/parse_log.h>
#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/runtime/thread.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// What is asked of a record. Detaching cancels an earlier request to attach; attaching adds to one to detach.
constexpr unsigned kDetach = 1;
constexpr unsigned kAttach = 2;

// Where other threads leave their requests: only its own thread ever touches a record. A thread has a mailbox once it
// has asked for its identifier, since nobody can name it before. So a thread that only parses never takes the lock.
struct Mailbox {
  std::uint32_t threadID = 0;
  std::atomic<unsigned> requests = 0;
  Mailbox* next = nullptr;
};

constinit std::atomic<std::uint32_t> g_lastThreadID = 0;
constinit std::mutex g_mailboxesMutex;
constinit Mailbox* g_mailboxes = nullptr;

// The link that points at a thread's mailbox, or the null one at the end of the list. The caller holds the mutex.
Mailbox*& LinkTo(std::uint32_t threadID) {
  Mailbox** link = &g_mailboxes;
  while (*link && (*link)->threadID != threadID) link = &(*link)->next;
  return *link;
}

// Needs neither construction nor destruction, and so is there at every moment of a thread's life.
class ThreadRecord {
 public:
  void SetAlarm(ZVFireAlarm alarm) {
    if (!IsAttached()) return;
    m_alarm = alarm;
    if (alarm != ZVFA_NONE) ++m_timesRaised;
  }

  std::uint32_t TimesRaised() const { return m_timesRaised; }

  ZVFireAlarm Alarm() { return IsAttached() ? m_alarm : ZVFA_NOMEMORY; }

  ZVParseLogger* Log() {
    if (!IsAttached()) return nullptr;
    if (!m_releasePending) ScheduleRelease();
    if (!m_log) m_log = new (m_logStorage) ZVParseLogger;
    return m_log;
  }

  std::uint32_t ID() {
    while (m_id == 0) m_id = ++g_lastThreadID;
    if (!m_mailbox) OpenMailbox();
    return m_id;
  }

  void Send(std::uint32_t threadID, unsigned request) {
    if (threadID != 0 && threadID == m_id) {
      ReadMail();
      Obey(request);
      return;
    }
    const std::lock_guard lock(g_mailboxesMutex);
    Mailbox* mailbox = LinkTo(threadID);
    if (!mailbox) return;
    if (request == kDetach) {
      mailbox->requests = kDetach;
    } else {
      mailbox->requests |= kAttach;
    }
  }

  // Frees all that the record holds on the heap. It stays usable.
  void Release() {
    m_releasePending = false;
    if (m_log) m_log->DeleteAll();
    if (!m_mailbox) return;
    const std::lock_guard lock(g_mailboxesMutex);
    ReadMail();
    LinkTo(m_id) = m_mailbox->next;
    delete std::exchange(m_mailbox, nullptr);
  }

 private:
  bool IsAttached() {
    ReadMail();
    return !m_detached;
  }

  void ReadMail() {
    if (m_mailbox && m_mailbox->requests.load(std::memory_order_relaxed)) Obey(m_mailbox->requests.exchange(0));
  }

  void Obey(unsigned requests) {
    m_detached = !(requests & kAttach);
    if (!(requests & kDetach)) return;
    m_alarm = ZVFA_NONE;
    if (!m_log) return;
    // A blank log takes the place of the old one, which a caller further up may still point at.
    std::destroy_at(m_log);
    std::construct_at(m_log);
  }

  void OpenMailbox() {
    m_mailbox = zvofx::New<Mailbox>();
    if (!m_mailbox) return;
    if (!m_releasePending) ScheduleRelease();
    m_mailbox->threadID = m_id;
    const std::lock_guard lock(g_mailboxesMutex);
    m_mailbox->next = std::exchange(g_mailboxes, m_mailbox);
  }

  void ScheduleRelease();

  ZVFireAlarm m_alarm = ZVFA_NONE;
  std::uint32_t m_timesRaised = 0;
  std::uint32_t m_id = 0;
  bool m_detached = false;
  bool m_releasePending = false;
  std::uint8_t m_releasesScheduled = 0;
  Mailbox* m_mailbox = nullptr;
  ZVParseLogger* m_log = nullptr;
  alignas(ZVParseLogger) std::byte m_logStorage[sizeof(ZVParseLogger)]{};
};

constinit thread_local ThreadRecord t_record;

template <int Round>
void ReleaseAtThreadEnd() {
  struct Releaser {
    ~Releaser() { t_record.Release(); }
  };
  thread_local const Releaser releaser;
}

// The destructor of a host's thread-local object may use the record after its release, which then has to be repeated.
// A thread-local object is destroyed only once, so each round has its own; POSIX allows its keys as many.
void ThreadRecord::ScheduleRelease() {
  static constexpr std::array kRounds{ReleaseAtThreadEnd<0>, ReleaseAtThreadEnd<1>, ReleaseAtThreadEnd<2>,
                                      ReleaseAtThreadEnd<3>};
  m_releasePending = true;
  if (m_releasesScheduled < kRounds.size()) kRounds[m_releasesScheduled++]();
}

}  // namespace

void ZVSetFireAlarm(std::int32_t alarm) { t_record.SetAlarm(static_cast<ZVFireAlarm>(alarm)); }

ZVFireAlarm ZVGetFireAlarm() { return t_record.Alarm(); }

std::uint32_t zvofx::TimesAlarmRaised() { return t_record.TimesRaised(); }

ZVParseLogger* ZVParseLogger::TheZVParseLogger() { return t_record.Log(); }

std::uint32_t ZVGetThreadID() { return t_record.ID(); }

ZVFlag ZVDetachThread(std::uint32_t threadID) {
  t_record.Send(threadID, kDetach);
  return 1;
}

ZVFlag ZVAttachThread(std::uint32_t threadID) {
  t_record.Send(threadID, kAttach);
  return 1;
}
