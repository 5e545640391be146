/*
 * Builds OFX statements and requests as plain strings, in SGML or XML form. Each generator drives
 * a Writer, which appends to one string and keeps a stack of the tags still open, so that Finish
 * can close whatever is left. The values are worked out from the loop number, so the same
 * arguments give the same bytes on every run. RegisterFile compares the XML form byte for byte
 * with what the library builds, so the header, the element order and the line ends written here
 * have to match the builder's.
 */
#include "inputs.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace {

class Writer {
 public:
  explicit Writer(Form form) : m_xml(form == Form::kXml) {
    m_text =
        m_xml ? "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n"
                "<?OFX OFXHEADER=\"200\" VERSION=\"202\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" NEWFILEUID=\"NONE\" "
                "?>\r\n\r\n"
              : "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\nCHARSET:1252\r\n"
                "COMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n";
    Open("OFX");
  }

  Writer& Open(const std::string& tag) {
    m_open.push_back(tag);
    m_text += "<" + tag + ">\n";
    return *this;
  }
  // Writes the value as it is, without escaping. In SGML the line end finishes a value and no end
  // tag follows, while tags from Open get their end tag in both forms.
  Writer& Add(const std::string& tag, const std::string& value) {
    m_text += "<" + tag + ">" + value + (m_xml ? "</" + tag + ">\n" : "\n");
    return *this;
  }
  // Closes the innermost tag first. The count must not exceed the number of open tags, since
  // back() needs a stack that is not empty.
  Writer& Close(int count = 1) {
    for (; count > 0; --count, m_open.pop_back()) m_text += "</" + m_open.back() + ">\n";
    return *this;
  }
  Writer& Status() { return Open("STATUS").Add("CODE", "0").Add("SEVERITY", "INFO").Close(); }
  Writer& BankAccount() {
    return Open("BANKACCTFROM").Add("BANKID", "990000013").Add("ACCTID", "1001-77").Add("ACCTTYPE", "CHECKING").Close();
  }

  /// The sign-on response, and the start of one response in the message set `set`.
  Writer& OpenResponse(const std::string& set, const std::string& body) {
    // Close(2) ends SONRS and the sign-on set. The next line leaves three tags open below OFX: for
    // "BANK" and "STMT" they are BANKMSGSRSV1, STMTTRNRS and STMTRS.
    Open("SIGNONMSGSRSV1").Open("SONRS").Status().Add("DTSERVER", "20241231120000").Add("LANGUAGE", "ENG").Close(2);
    return Open(set + "MSGSRSV1").Open(body + "TRNRS").Add("TRNUID", "1").Status().Open(body + "RS");
  }

  // Moves the text out, so the Writer is finished with after this call.
  std::string Finish() { return std::move(Close(static_cast<int>(m_open.size())).m_text); }

 private:
  bool m_xml;
  std::string m_text;
  std::vector<std::string> m_open;
};

// Adding 100 keeps the leading zero: 7 becomes 107, and without its first digit 07.
std::string TwoDigits(int number) { return std::to_string(100 + number % 100).substr(1); }

// Days stop at 28, so the date exists in every month. For 13 the result is
// 20240214131300.000[-5:EST].
std::string Date(int n) {
  return "2024" + TwoDigits(1 + n % 12) + TwoDigits(1 + n % 28) + TwoDigits(n % 24) + TwoDigits(n % 60) +
         "00.000[-5:EST]";
}

// The whole part runs from 1 to 2500, so no amount is zero: 100 gives 1 + 3700 % 2500 = 1201, and
// the text 1201.05.
std::string Amount(int n, std::string sign = {}) {
  return sign + std::to_string(1 + n * 37 % 2500) + "." + std::to_string(n % 10) + "5";
}

template <std::size_t N>
std::string OneOf(const std::array<const char*, N>& texts, int n) {
  return texts[static_cast<std::size_t>(n) % N];
}

// Seven types run against eight names, so a pair of the two comes back only after 56 transactions.
constexpr std::array kTypes{"DEBIT", "POS", "CHECK", "CREDIT", "ATM", "DIRECTDEBIT", "XFER"};
// The ampersand is already escaped here, because Add does not do it.
constexpr std::array kNames{"CORNER GROCERY 114", "CITY WATER AND POWER",     "NORTH STREET BOOKS",
                            "FUEL STOP 2207",     "PAYROLL DEPOSIT",          "HARBOUR CAFE",
                            "TRANSIT AUTHORITY",  "GREEN &amp; SONS HARDWARE"};

}  // namespace

std::string BankStatement(Form form, int transactions) {
  Writer out(form);
  out.OpenResponse("BANK", "STMT").Add("CURDEF", "USD").BankAccount();
  out.Open("BANKTRANLIST").Add("DTSTART", "20240101").Add("DTEND", "20241231");
  for (int n = 0; n < transactions; ++n) {
    out.Open("STMTTRN").Add("TRNTYPE", OneOf(kTypes, n)).Add("DTPOSTED", Date(n)).Add("TRNAMT", Amount(n, "-"));
    out.Add("FITID", std::to_string(2024000000 + n)).Add("NAME", OneOf(kNames, n));
    out.Add("MEMO", "Card purchase, reference " + std::to_string(n)).Close();
  }
  // The first Close ends the transaction list, so that the balance stands beside it and not
  // inside.
  return out.Close().Open("LEDGERBAL").Add("BALAMT", "5120.75").Add("DTASOF", "20241231").Finish();
}

std::string InvestmentStatement(Form form, int trades) {
  Writer out(form);
  out.OpenResponse("INVSTMT", "INVSTMT").Add("DTASOF", "20241231").Add("CURDEF", "USD");
  out.Open("INVACCTFROM").Add("BROKERID", "broker.example").Add("ACCTID", "7700123").Close();
  out.Open("INVTRANLIST").Add("DTSTART", "20240101").Add("DTEND", "20241231");
  for (int n = 0; n < trades; ++n) {
    // An odd count gives the extra trade to the sales: 7 trades are 3 purchases and 4 sales.
    const std::string side = n < trades / 2 ? "BUY" : "SELL";
    out.Open(side + "STOCK").Open("INV" + side).Open("INVTRAN").Add("FITID", std::to_string(2024000000 + n));
    out.Add("DTTRADE", Date(n)).Add("DTSETTLE", Date(n + 2)).Add("MEMO", "Order " + std::to_string(n)).Close();
    out.Open("SECID").Add("UNIQUEID", std::to_string(900000000 + n % 50)).Add("UNIQUEIDTYPE", "CUSIP").Close();
    out.Add("UNITS", std::to_string(1 + n % 400)).Add("UNITPRICE", Amount(n)).Add("COMMISSION", "4.95");
    out.Add("TOTAL", Amount(n + 1)).Add("SUBACCTSEC", "CASH").Add("SUBACCTFUND", "CASH").Close();
    // The INVBUY or INVSELL tag was closed just above, so the type becomes its sibling within the
    // stock trade.
    out.Add(side + "TYPE", side).Close();
  }
  return out.Finish();
}

std::string StatementRequest(Form form) {
  Writer out(form);
  out.Open("SIGNONMSGSRQV1").Open("SONRQ").Add("DTCLIENT", Date(0)).Add("USERID", "ada").Add("USERPASS", "made-up");
  out.Add("LANGUAGE", "ENG").Add("APPID", "DEMO").Add("APPVER", "0100").Close(2);
  out.Open("BANKMSGSRQV1").Open("STMTTRNRQ").Add("TRNUID", "1").Open("STMTRQ").BankAccount();
  return out.Open("INCTRAN").Add("DTSTART", "20240101").Add("INCLUDE", "Y").Finish();
}
