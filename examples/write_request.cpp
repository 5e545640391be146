// Signs on and asks for one month of a checking account. Prints the request that a client would post to the bank.

#include <zvofx/zvofx.h>

#include <ctime>
#include <iostream>

namespace {

// An object is made for a message-set version, and belongs to the parent that it is given to.
constexpr std::uint16_t kVersion = 1;

ZVMessageSetRq* NewSignOnSet() {
  auto* signOn = new ZVSignOnRq(kVersion);
  signOn->SetDtClient(ZVDateTime(ZVPrecisionInteger(std::time(nullptr))));
  signOn->SetUserId("ada");
  signOn->SetUserPass("made-up");
  signOn->SetLanguage("ENG");
  signOn->SetAppId("DEMO");
  signOn->SetAppVer(100);

  auto* set = new ZVMessageSetRq;
  set->SetType(ZVTAG_SIGNONMSGSRQV1);
  set->SetSignOnRq(signOn);
  return set;
}

ZVBankStatementRq* NewStatementRequest() {
  auto* account = new ZVBankAccount(kVersion);
  account->SetBankID("990000013");
  account->SetAccountID("1001-77");
  account->SetAccountType(ZVBANKACCTTYPE_CHECKING);

  auto* period = new ZVIncTransaction(kVersion);
  period->SetDtStart(ZVDateTime(2024, 1, 1));
  period->SetDtEnd(ZVDateTime(2024, 1, 31));
  period->SetInclude(1);

  auto* statement = new ZVBankStatementRq(kVersion);
  statement->SetAccountFrom(account);
  statement->SetIncTransaction(period);
  return statement;
}

ZVMessageSetRq* NewBankSet() {
  char id[37] = "";
  ZVUtility::GenerateTransactionID(id);

  auto* transaction = new ZVTransRq(kVersion);
  transaction->SetType(ZVTAG_STMTTRNRQ);
  transaction->SetTransUserID(id);
  transaction->SetActualTrans(NewStatementRequest());

  auto* set = new ZVMessageSetRq;
  set->SetType(ZVTAG_BANKMSGSRQV1);
  set->AppendTrans(transaction);
  return set;
}

}  // namespace

int main() {
  auto* request = new ZVRequest(kVersion);
  request->AppendMessageSet(NewSignOnSet());
  request->AppendMessageSet(NewBankSet());

  ZVFileRq file;
  file.AddDefaultOFXHeaders();
  file.AppendRequest(request);

  // The builder checks every length and required tag. ZVBuilder(ZVCRLF_CRLF, 1, 1) would write XML.
  ZVBuilder builder;
  ZVBuffer buffer;
  if (const ZVBuildStatus status = builder.Build(&buffer, &file); status != ZVBS_OK) {
    std::cerr << "cannot write " << ZVUtility::ObjectToString(builder.m_errorObject) << ": status " << status << '\n';
    return 1;
  }
  std::cout << buffer.View();
}
