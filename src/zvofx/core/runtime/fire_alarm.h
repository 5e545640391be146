#pragma once

#include <cstdint>
#include <new>
#include <utility>

/// The calling thread's out-of-memory flag. Every failed allocation raises it; a build or a parse clears it when it
/// starts and reports it when it ends.
enum ZVFireAlarm : std::int32_t { ZVFA_NONE, ZVFA_NOMEMORY };

/// Has no effect on a thread without a record (see ZVDetachThread).
void ZVSetFireAlarm(std::int32_t alarm);
/// A thread without a record reads ZVFA_NOMEMORY.
ZVFireAlarm ZVGetFireAlarm();

namespace zvofx {

/// How the library creates an object: null, with the fire alarm raised, when memory runs out.
template <class T, class... Arguments>
[[nodiscard]] T* New(Arguments&&... arguments) {
  T* object = new (std::nothrow) T(std::forward<Arguments>(arguments)...);
  if (!object) ZVSetFireAlarm(ZVFA_NOMEMORY);
  return object;
}

}  // namespace zvofx
