#pragma once

#include <zvofx/core/parser/parse_log.h>

#include <iosfwd>
#include <string>
#include <vector>

namespace zvofx::test {

/// A record of the parse log as a plain value: `EXPECT_EQ(TakeLog(), (Records{{ZVPW_BADFORMAT, "1x"}}))`.
struct Record {
  ZVParseWarning warning = ZVPW_UNKNOWNEXCEPTION;
  std::string text{};
  std::string context{};
  ZVTagID tag = ZVTAG_NONE;
  const ZVDataObj* object = nullptr;

  bool operator==(const Record&) const = default;
};
using Records = std::vector<Record>;
using Warnings = std::vector<ZVParseWarning>;

std::ostream& operator<<(std::ostream& out, const Record& record);

/// Empties the calling thread's log, switches it on and clears the fire alarm.
void ClearLog();
/// The records of a log, by default the calling thread's.
Records ReadLog(const ZVParseLogger& log = *ZVParseLogger::TheZVParseLogger());
/// The records of the calling thread's log, or only their warnings. Both leave the log empty.
Records TakeLog();
Warnings TakeWarnings();

}  // namespace zvofx::test
