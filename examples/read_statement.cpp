// Prints the bank and credit-card statements in a response file, SGML or XML, and what the parser found amiss.

#include <zvofx/zvofx.h>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Answers why the file cannot be loaded, or nothing once it is in the buffer.
std::string Load(const char* path, ZVBuffer& buffer) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return error.message();
  if (size > buffer.GetMaxBufferSize()) {
    return "has " + std::to_string(size) + " bytes, more than the " + std::to_string(buffer.GetMaxBufferSize()) +
           " that a buffer holds";
  }
  // A write that makes the buffer grow has to end below its maximum, so the room for the whole file comes first.
  if (buffer.AllocateTo(static_cast<std::uint32_t>(size)) != ZVBR_OK) return "does not fit in memory";
  std::ifstream input(path, std::ios::binary);
  for (char block[4096]; input.read(block, sizeof block) || input.gcount() > 0;) {
    if (buffer.Write(block, static_cast<std::uint16_t>(input.gcount())) != ZVBR_OK) return "grew while it was read";
  }
  return input.eof() ? "" : "cannot be read";
}

void PrintWarnings(const ZVParser& parser) {
  for (std::uint16_t index = 0; index < parser.GetNumberParseExceptions(); ++index) {
    const ZVParseException& record = *parser.GetParseException(index);
    ZVString warning;
    record.WarningString(warning);
    const ZVString tag = record.context.IsEmpty() ? ZVUtility::TagToString(ZVTagID(record.tag)) : record.context;
    std::cerr << "warning at byte " << record.bufferOffset << ": " << warning << ' ' << tag << ' '
              << std::quoted(record.text.View()) << '\n';
  }
}

void PrintLine(const ZVDateTime& date, const ZVPrecisionInteger& amount, const ZVString& text) {
  std::cout << "  " << ZVString(date).View().substr(0, 8) << std::setw(12) << amount << "  " << text << '\n';
}

// A getter lends its child, and answers null for one that the file lacks.
void PrintStatement(const ZVGenericStatementRs& statement) {
  if (const ZVAccount* account = statement.GetAccountFrom()) {
    std::cout << "Account " << account->GetAccountID() << ", in " << statement.GetCurrencyDefault() << '\n';
  }
  const ZVBankTransactionList* list = statement.GetBankTransactionList();
  for (std::uint16_t index = 0; list && index < list->GetNumStatementTx(); ++index) {
    const ZVBankStatementTx& transaction = *list->GetStatementTx(index);
    const ZVPayee* payee = transaction.GetPayee();
    PrintLine(transaction.GetDateTimePosted(), transaction.GetTxAmount(),
              payee ? payee->GetName() : transaction.GetName());
  }
  if (const ZVLedgerBalance* balance = statement.GetLedgerBalance()) {
    PrintLine(balance->GetDateAsOf(), balance->GetBalanceAmount(), "Balance");
  }
}

// Answers how many statements the tree holds.
int PrintStatements(const ZVDataObj& object) {
  if (const auto* statement = dynamic_cast<const ZVGenericStatementRs*>(&object)) {
    PrintStatement(*statement);
    return 1;
  }
  int count = 0;
  object.ForEachChild([&](const ZVDataObj* child) {
    count += PrintStatements(*child);
    return true;
  });
  return count;
}

int Fail(const char* path, std::string_view reason) {
  std::cerr << path << ": " << reason << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage", "read_statement FILE");
  const char* path = argv[1];
  ZVBuffer buffer;
  if (const std::string fault = Load(path, buffer); !fault.empty()) return Fail(path, fault);

  ZVFileRs file;
  ZVSimpleParser parser;
  const ZVParseStatus status = parser.Parse(&buffer, &file, /*checkRequired=*/1);
  if (!file.GetResponse(0) && !file.GetHeader(ZVHEADERTAG_OFXHEADER)) return Fail(path, "is not an OFX file");
  PrintWarnings(parser);
  if (status != ZVPS_OK && status != ZVPS_WARNINGS) {
    const ZVString object = ZVUtility::ObjectToString(parser.GetObjectWithError());
    return Fail(path, "cannot be parsed: the fault is in " + std::string(object.View()));
  }
  return PrintStatements(file) > 0 ? 0 : Fail(path, "holds no bank or credit-card statement");
}
