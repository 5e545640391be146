#include <zvofx/zvofx.h>

// Builds a small file and parses it again, which reaches the library's code, tables and thread-local data from outside.
int main() {
  auto* signOn = new ZVSignOnRq(1);
  signOn->SetUserId("ada");
  auto* set = new ZVMessageSetRq;
  set->SetType(ZVTAG_SIGNONMSGSRQV1);
  set->SetSignOnRq(signOn);
  auto* request = new ZVRequest(1);
  request->AppendMessageSet(set);
  ZVFileRq written;
  written.AppendRequest(request);

  ZVBuffer buffer;
  if (ZVBuilder().Build(&buffer, &written, ZVBSO_STRICT, 0) != ZVBS_OK) return 1;
  ZVFileRq read;
  if (ZVSimpleParser().Parse(&buffer, &read) != ZVPS_OK) return 2;
  return read.GetRequest(0)->GetMessageSet(0)->GetSignOnRq()->GetUserId() == "ada" ? 0 : 3;
}
