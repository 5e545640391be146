// Asks a broker for one year's forms 1099, in one call. Prints the request that a client would post.

#include <zvofx/zvofx.h>

#include <iostream>

int main() {
  TaxOFX tax;
  ZVBuffer buffer;
  const ZvTxErrCode result = tax.Make1099OFXRequestBuffer(
      &buffer, /*userId=*/"ada", /*password=*/"made-up", /*taxYear=*/"2024", /*appId=*/"DEMO", /*appVersion=*/100,
      /*recipientId=*/"000-12-3456", /*accountNumber=*/"1001-77", /*org=*/"Harbour Securities", /*fid=*/"4100",
      /*transactionId=*/nullptr, /*xml=*/1);
  if (result != ZVTX_SUCCESS) {
    std::cerr << "cannot write the request: code " << result << '\n';
    return 1;
  }
  std::cout << buffer.View();
}
