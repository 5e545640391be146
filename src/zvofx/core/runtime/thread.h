#pragma once

#include <zvofx/core/types.h>

#include <cstdint>

// Each thread has a record: its parse log and its fire alarm. It gets one on first use, also in the initialiser or
// destructor of a static or thread-local object, and loses it when it ends. Most hosts need nothing of this header.

/// The identifier by which any thread can name the calling one to the two functions below. Never 0.
std::uint32_t ZVGetThreadID();

/// Takes the record of a thread away: its warnings are dropped from now on, its fire alarm reads ZVFA_NOMEMORY, and so
/// its builds and parses fail. The thread may be running; it frees the record itself. Answers 1 for any identifier.
ZVFlag ZVDetachThread(std::uint32_t threadID);

/// Gives a detached thread a new record, and leaves any other as it is. Answers 1, since a record takes no allocation.
ZVFlag ZVAttachThread(std::uint32_t threadID);

namespace zvofx {

/// How often the calling thread's fire alarm has been raised. Whoever clears the alarm, a parse that compares this
/// count at its start and end sees every allocation that failed meanwhile.
std::uint32_t TimesAlarmRaised();

}  // namespace zvofx
