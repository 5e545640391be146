#include <zvofx/zvofx.h>

// Reaches the library's code and its thread-local data from outside.
int main() {
  ZVSetFireAlarm(ZVFA_NOMEMORY);
  ZVSetFireAlarm(ZVFA_NONE);
  return ZVGetFireAlarm() == ZVFA_NONE ? 0 : 1;
}
