/*
 * Holds a table of texts made by repeating one awkward piece between a fixed start and end, each
 * with the status its parse should end with. OfSize builds such a text at a chosen size, and Parse
 * feeds it to the MIME or the plain parser according to its start.
 */
#include <support/hostile_texts.h>

#include <support/text_buffer.h>
#include <zvofx/framework/file.h>
#include <zvofx/framework/mime_parser.h>

namespace zvofx::test {
namespace {

// Stops before the closing "?>", so that the "attributes" text can go on adding attributes inside
// the declaration. kOfx closes it and opens the root element.
const std::string kProlog = "<?xml version=\"1.0\"?><?OFX OFXHEADER=\"200\" VERSION=\"202\"";
const std::string kOfx = kProlog + "?><OFX>";
const std::string kList = kOfx + "<BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKTRANLIST>";
const std::string kListEnd = "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>";
const std::string kMultipart = "Content-Type: multipart/mixed; boundary=b\n\n";
const std::string kTextPart = kMultipart + "--b\nContent-Type: text/plain\n";

// The order of the fields is name, status, start, piece, end. The statuses belong to the size
// named in the header, so changing a piece or a start can change the status too.
const HostileText kTexts[] = {
    {"unclosed_unknown_tags", ZVPS_WARNINGS, kOfx, "<A>", "</OFX>"},
    {"tags_that_no_end_tag_matches", ZVPS_WARNINGS, kOfx, "<A#></B#>", "</OFX>"},
    {"unclosed_invalid_aggregates", ZVPS_WARNINGS, kOfx, "<STATUS>", "</OFX>"},
    {"unclosed_cdata", ZVPS_WARNINGS, kOfx, "<![CDATA[]]]x>", "</OFX>"},
    {"unclosed_comments", ZVPS_WARNINGS, kOfx, "<!-- -- >", "</OFX>"},
    {"angle_brackets", ZVPS_NOTHANDLED, kOfx, "<"},
    {"ampersands", ZVPS_NOTHANDLED, kList + "<STMTTRN><MEMO>", "&"},
    {"secrets_after_a_long_text", ZVPS_WARNINGS, kOfx + "<NAME>" + std::string(65'534, 'a'), "<TAN>123456", "</OFX>"},
    {"values_after_a_long_text", ZVPS_WARNINGS, kList + "<STMTTRN><MEMO>" + std::string(65'534, 'a'), "<MEMO>a",
     "</STMTTRN>" + kListEnd},

    {"lines_without_a_colon", ZVPS_WARNINGS, "", "no colon\r", "VERSION:102\r"},
    {"declarations", ZVPS_WARNINGS, "", "<!--x>", "VERSION:102\n"},
    {"one_header_repeated", ZVPS_WARNINGS, "", "VERSION:102\n"},
    {"distinct_headers", ZVPS_WARNINGS, "", "Name#:" + std::string(60, 'a') + '\n'},
    {"more_headers_than_a_file_holds", ZVPS_NOOBJECT, "", "A#:a\n"},
    {"attributes", ZVPS_WARNINGS, kProlog, " SECURITY=\"NONE\""},

    {"replaced_children", ZVPS_WARNINGS, kList + "<STMTTRN>", "<PAYEE><CODE>a</PAYEE>", "</STMTTRN>" + kListEnd},
    {"items_with_a_warning", ZVPS_WARNINGS, kList, "<STMTTRN><TRNAMT>" + std::string(40, 'x') + "</STMTTRN>", kListEnd},
    {"more_items_than_a_list_holds", ZVPS_NOOBJECT, kList, "<STMTTRN></STMTTRN>", kListEnd},

    {"near_boundaries", ZVPS_NOTHANDLED, kMultipart, "--a\n"},
    {"dashes", ZVPS_NOTHANDLED, kTextPart + '\n', "-"},
    {"boundaries_on_one_line", ZVPS_NOTHANDLED, kTextPart + '\n', "--b"},
    {"part_lines_without_a_colon", ZVPS_WARNINGS, kTextPart, "no colon\n", "A:a\n\n--b--\n"},
    {"parts_passed_over", ZVPS_WARNINGS, kMultipart, "--b\nA#:a\n--b\nContent-Length:\n" + std::string(40, '\n'),
     "--b--\n"},
    {"parts_without_a_sign_on", ZVPS_OK, kMultipart,
     "--b\nContent-Type: application/x-ofx\n\n" + std::string(30, 'a') + '\n', "--b--\n"},
    {"parts_with_unclosed_tags", ZVPS_WARNINGS, kMultipart,
     "--b\nContent-Type: application/x-ofx\n\n<OFX><SONRS><A><!--><![CDATA[></OFX>\n", "--b--\n"},
};

}  // namespace

std::unique_ptr<ZVBuffer> HostileText::OfSize(std::size_t size) const {
  std::string text = start;
  // Without "#" the copies are made in one go: for size 10 the piece "<A>" gives three, nine
  // characters. Less than one piece then remains, so the loop below adds nothing.
  if (piece.find('#') == piece.npos) text += Repeated(piece, size / piece.size());
  // Each "#" within one copy gets the same number, so "<A#></B#>" begins "<A0></B0>". Longer
  // numbers, the start and the end can carry the text somewhat past the size.
  for (int number = 0; text.size() + piece.size() <= size; ++number) {
    for (const char character : piece) character == '#' ? text += std::to_string(number) : text += character;
  }
  return BufferOf(text + end);
}

ZVParseStatus HostileText::Parse(ZVBuffer& text) const {
  // The start of the table entry decides, not the buffer, so the text passed in should come from
  // OfSize of the same entry.
  if (ZVFile file; start.starts_with(kMultipart)) return ZVMIMEParser().Parse(&text, &file, 1);
  ZVFileRs file;
  return ZVSimpleParser().Parse(&text, &file, 1);
}

std::span<const HostileText> HostileTexts() { return kTexts; }

}  // namespace zvofx::test
