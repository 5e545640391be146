/*
 * Gives tests the parse log as plain values they can compare, and clears it before each test
 * through a gtest listener. ReadLog copies the records, while TakeLog and TakeWarnings also empty
 * the log, so a second call sees only what was logged since.
 */
#include <gtest/gtest.h>
#include <support/log.h>

#include <iomanip>
#include <ostream>

namespace zvofx::test {
namespace {

// Every test starts with an empty log and no fire alarm, whatever ran before it.
class LogClearer : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override { ClearLog(); }
};

// Runs during static initialization, before any test starts. gtest's listener list takes ownership
// of the object.
[[maybe_unused]] const bool kClearerInstalled =
    (testing::UnitTest::GetInstance()->listeners().Append(new LogClearer), true);

}  // namespace

std::ostream& operator<<(std::ostream& out, const Record& record) {
  // The warning's name comes from a member of the library's record, so a scratch record carries
  // just the warning.
  ZVParseException named;
  named.warning = record.warning;
  ZVString name;
  named.WarningString(name);
  return out << '{' << name.View() << ", " << std::quoted(record.text) << ", " << std::quoted(record.context)
             << ", tag " << record.tag << ", object " << record.object << '}';
}

void ClearLog() {
  ZVSetFireAlarm(ZVFA_NONE);
  if (ZVParseLogger* log = ZVParseLogger::TheZVParseLogger()) {
    log->DeleteAll();
    log->EnableLogging(1);
  }
}

Records ReadLog(const ZVParseLogger& log) {
  Records records;
  for (std::uint16_t i = 0; i < log.Entries(); ++i) {
    const ZVParseException& record = *log.Get(i);
    records.push_back({record.warning, std::string(record.text.View()), std::string(record.context.View()),
                       static_cast<ZVTagID>(record.tag), record.object});
  }
  return records;
}

Records TakeLog() {
  // Copies before deleting, since DeleteAll discards the records.
  Records records = ReadLog();
  ZVParseLogger::TheZVParseLogger()->DeleteAll();
  return records;
}

Warnings TakeWarnings() {
  Warnings warnings;
  for (const Record& record : TakeLog()) warnings.push_back(record.warning);
  return warnings;
}

}  // namespace zvofx::test
