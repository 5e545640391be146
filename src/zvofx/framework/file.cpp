#include <zvofx/framework/file.h>

#include <zvofx/core/containers/buffer.h>
#include <zvofx/framework/define.h>
#include <zvofx/framework/storage.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <span>

using namespace zvofx;

namespace {

constexpr std::string_view kDashes = "--";

/// One line of the OFX header block.
struct Header {
  ZVHeaderTag tag;
  const char* sgmlDefault;
  const char* xmlDefault = nullptr;           ///< Null: the XML form has no such header.
  const Words* words = nullptr;               ///< Any other value ends a parse.
  std::span<const std::string_view> known{};  ///< Any other value is logged.

  const char* Default(ZVFlag xml) const { return xml ? xmlDefault : sgmlDefault; }
};

constexpr std::string_view kHeaderVersions[] = {"100", "200"};
/// In the order of their codes, which count from 1.
constexpr std::string_view kVersions[] = {"102", "151", "200", "201", "202"};

constexpr Header kHeaderBlock[] = {
    {ZVHEADERTAG_OFXHEADER, "100", "200", nullptr, kHeaderVersions},
    {ZVHEADERTAG_DATA, "OFXSGML", nullptr, &kWords<ZVOFXData>},
    {ZVHEADERTAG_VERSION, "102", "102", nullptr, kVersions},
    {ZVHEADERTAG_SECURITY, "NONE", "NONE"},
    {ZVHEADERTAG_ENCODING, "USASCII", nullptr, &kWords<ZVOFXEncoding>},
    {ZVHEADERTAG_CHARSET, "1252", nullptr, &kWords<ZVOFXCharSet>},
    {ZVHEADERTAG_COMPRESSION, "NONE", nullptr, &kWords<ZVOFXCompression>},
    {ZVHEADERTAG_OLDFILEUID, "NONE", "NONE"},
    {ZVHEADERTAG_NEWFILEUID, "NONE", "NONE"},
};

bool IsOFXHeader(ZVHeaderTag tag) { return tag >= ZVHEADERTAG_OFXHEADER && tag <= ZVHEADERTAG_STANDALONE; }

/// Logs what is amiss with one header, and answers whether a parse may go on.
bool CheckHeader(const ZVFile& file, const Header& header, ZVFlag xml) {
  const std::string_view name = kWords<ZVHeaderTag>.WordOf(header.tag);
  const ZVString* stored = file.GetHeader(header.tag);
  if (!stored && !xml) {
    Warn(ZVPW_MISSINGTAG, {}, name, file.GetType(), &file);
    return true;
  }
  ZVString value(stored ? stored->View() : "XML");
  value.MakeUpper();
  std::int32_t word = 0;
  const bool converts = !header.words || header.words->Read(value.View(), word);
  const bool known = header.known.empty() || std::ranges::count(header.known, value.View());
  if (!converts || !known) Warn(ZVPW_BADFORMAT, value.View(), name, file.GetType(), &file);
  return converts;
}

ZVBuildStatus BuildHeaderBlock(const ZVFile& file, ZVBuilder& builder) {
  const ZVFlag xml = builder.IsXMLHeader();
  ZVBuildStatus status = xml ? builder.OpenXMLHeader() : ZVBS_OK;
  for (const Header& header : kHeaderBlock) {
    if (status != ZVBS_OK || !header.Default(xml)) continue;
    const ZVString* stored = file.GetHeader(header.tag);
    status = stored ? builder.AddHeader(header.tag, *stored) : builder.AddHeader(header.tag, header.Default(xml));
  }
  if (status == ZVBS_OK && xml) status = builder.CloseXMLHeader();
  return status == ZVBS_OK ? builder.AddBlankLine() : status;
}

ZVBuildStatus AddLine(ZVBuilder& builder, const ZVString& text) {
  return builder.AddString(text, ZVBSMO_NONE, ZVCRLF_NEWLINE);
}

/// Whether a reader could take some of `text` for a boundary line.
bool ContainsDelimiter(std::string_view text, std::string_view boundary) {
  if (boundary.empty()) return false;
  for (std::size_t at = text.find(kDashes); at != text.npos; at = text.find(kDashes, at + 1)) {
    if (text.substr(at + kDashes.size()).starts_with(boundary)) return true;
  }
  return false;
}

/// A build within the build of `outer`, which hears of its failing object and keeps its fire alarm.
ZVBuildStatus BuildApart(ZVFile& part, ZVBuffer& output, ZVBuilder& outer) {
  const ZVFireAlarm alarm = ZVGetFireAlarm();
  ZVBuilder builder;
  const ZVBuildStatus status = builder.Build(&output, &part);
  if (alarm != ZVFA_NONE) ZVSetFireAlarm(alarm);
  outer.Fail(builder.m_errorObject);
  return status;
}

}  // namespace

ZV_DEFINE(File);
ZV_DEFINE_BASE(FileOFX);
ZV_DEFINE_BASE(FileOFXBase);
ZV_DEFINE(FileRq);
ZV_DEFINE(FileRs);

#define ZV_DEFINE_ARRAY(Name)                                         \
  template <>                                                         \
  ZV##Name* zvofx::NewElement(ZVDataObjFactory& factory) {            \
    return factory.New##Name(0);                                      \
  }                                                                   \
  template <>                                                         \
  bool zvofx::CopyElement(ZV##Name& target, const ZV##Name& source) { \
    return target.DeepCopyFrom(&source);                              \
  }                                                                   \
  template class zvofx::TypedArray<ZV##Name>

ZV_DEFINE_ARRAY(File);
ZV_DEFINE_ARRAY(Request);
ZV_DEFINE_ARRAY(Response);

// ZVFile: headers and subfiles.

ZVString* ZVFile::GetHeader(ZVHeaderTag tag) const {
  return IsOFXHeader(tag) ? m_headers.Get(static_cast<std::uint16_t>(tag)) : nullptr;
}

ZVFlag ZVFile::SetHeader(ZVHeaderTag tag, const ZVString& value) {
  return IsOFXHeader(tag) && !value.IsWhiteSpace() && m_headers.SetVal(static_cast<std::uint16_t>(tag), value);
}

ZVFlag ZVFile::ValidateHeader(ZVHeaderTag tag) const { return GetHeader(tag) != nullptr; }

ZVParseStatus ZVFile::HandleHeader(ZVHeaderTag tag, const ZVString& value, ZVString* name) {
  if (value.IsWhiteSpace() || SetHeader(tag, value)) return ZVPS_OK;
  return name && !name->IsEmpty() && m_mimeHeaders.Put(name->View(), value.View()) ? ZVPS_OK : ZVPS_NOOBJECT;
}

ZVParseStatus ZVFile::HandleTagStart(const ZVTagDictionaryEntry*) { return ZVPS_NOTSUPPORTED; }

ZVParseStatus ZVFile::HandleTagElement(const ZVTagDictionaryEntry*, const ZVString&) { return ZVPS_NOTSUPPORTED; }

ZVFlag ZVFile::SetFactory(ZVDataObjFactory* factory) { return factory && ZVDataObj::SetFactory(factory); }

ZVFlag ZVFile::SetSubfile(std::uint16_t index, ZVFile* subfile) {
  if (!subfile || IsWithin(*subfile) || !m_Subfile.Set(index, subfile)) return 0;
  subfile->JoinParent(*this);
  return 1;
}

void ZVFile::JoinParent(ZVDataObj& parent) { m_parent = Link<ZVFile>::Down(&parent); }

bool ZVFile::IsWithin(const ZVFile& file) const { return this == &file || (m_parent && m_parent->IsWithin(file)); }

ZVFlag ZVFile::CopyFrom(const ZVDataObj& source) {
  const auto& file = static_cast<const ZVFile&>(source);
  // The headers are replaced before the rest, which would change a source that lies within this file's tree, or that
  // holds this file. So such a copy starts from a whole copy of the source.
  if (IsWithin(file) || file.IsWithin(*this)) {
    const std::unique_ptr<ZVDataObj> whole = zvofx::Duplicate(file);
    return whole && CopyFrom(*whole);
  }
  m_headers.DeleteAll();
  for (std::uint16_t tag = 0; tag < file.m_headers.Entries(); ++tag) {
    if (const ZVString* value = file.m_headers.Get(tag); value && !m_headers.SetVal(tag, *value)) return 0;
  }
  return m_mimeHeaders.CopyFrom(file.m_mimeHeaders) && ZVDataObj::CopyFrom(source);
}

// ZVFile: writing.

ZVBuildStatus ZVFile::Build(ZVBuilder* builder) const {
  if (!builder || !builder->GetBuffer()) return ZVBS_NULLOBJECT;
  ZVBuildStatus status = m_parent ? ZVBS_OK : BuildHeaders(builder);
  for (std::uint16_t index = 0; status == ZVBS_OK && index < GetNumberOfSubfiles(); ++index) {
    ZVFile* part = GetSubfile(index);
    status = part ? BuildDelimiter(*builder, "") : ZVBS_NULLOBJECT;
    if (status == ZVBS_OK && (status = part->BuildAsPart(*builder)) != ZVBS_OK) builder->Fail(part);
  }
  if (status == ZVBS_OK) status = BuildDelimiter(*builder, "--");
  if (status == ZVBS_OK) status = BuildMIMEBody(*builder);
  if (status != ZVBS_OK) builder->Fail(this);
  return status;
}

ZVBuildStatus ZVFile::BuildHeaders(ZVBuilder* builder) const {
  if (!builder) return ZVBS_NULLOBJECT;
  // A reader knows multipart content, and the kind of a part, by the first line alone.
  const ZVMIMEHeader* first = IsMIMEContent() ? m_mimeHeaders.Find(kContentType) : nullptr;
  ZVBuildStatus status = first ? first->Build(builder) : ZVBS_OK;
  for (std::uint16_t index = 0; status == ZVBS_OK && index < m_mimeHeaders.Count(); ++index) {
    if (const ZVMIMEHeader* line = m_mimeHeaders.At(index); line != first) status = line->Build(builder);
  }
  return status == ZVBS_OK && m_parent ? AddLine(*builder, "\r") : status;
}

ZVBuildStatus ZVFile::BuildDelimiter(ZVBuilder& builder, const char* suffix) const {
  const std::string_view boundary = m_Boundary.View();
  if (boundary.empty()) return ZVBS_OK;
  if (boundary.find_first_of("\r\n") != boundary.npos) return ZVBS_BADVALUE;
  ZVString line;
  return line.Assign(kDashes) && line.Append(boundary) && line.Append(suffix) ? AddLine(builder, line) : ZVBS_NOMEMORY;
}

ZVBuildStatus ZVFile::BuildAsPart(ZVBuilder& builder) {
  ZVBuffer content;
  if (const ZVBuildStatus status = BuildApart(*this, content, builder)) return status;
  if (!DescribeContent(content.GetBufferSize())) return ZVBS_NOMEMORY;

  const ZVBuffer& output = *builder.GetBuffer();
  const std::uint32_t start = output.GetBufferOffset();
  const ZVFlag xml = builder.IsXMLHeader();
  builder.SetXMLHeader(0);  // The content is in SGML form.
  ZVBuildStatus status = BuildHeaders(&builder);
  builder.SetXMLHeader(xml);
  if (status == ZVBS_OK) status = builder.AddBuffer(&content);
  // The boundary line that follows stands on a line of its own, whose line end a reader takes as part of the content
  // only where the content length covers it.
  if (status == ZVBS_OK && !content.View().ends_with('\n')) status = AddLine(builder, "");
  if (status != ZVBS_OK) return status;
  return ContainsDelimiter(output.View().substr(start), m_parent->m_Boundary.View()) ? ZVBS_BADVALUE : ZVBS_OK;
}

bool ZVFile::DescribeContent(std::uint32_t length) {
  const auto store = [this](ZVString name, std::string_view value) {
    const ZVString text(value);
    return !text.IsEmpty() && HandleHeader(static_cast<ZVHeaderTag>(-1), text, &name) == ZVPS_OK;
  };
  char digits[sizeof "4294967295"];
  if (!store(kContentLength, {digits, std::to_chars(digits, digits + sizeof digits, length).ptr})) return false;
  if (zvofx::IsOFXFile(*this)) return store(kContentType, "application/x-ofx");
  return m_mimeHeaders.Find(kContentType) || store(kContentType, "text/plain");
}

/// The text of a part is its content. That of multipart content follows the closing boundary line, where a reader
/// takes all up to the end. In a request or response it would stand between the header block and OFX, where it is lost.
ZVBuildStatus ZVFile::BuildMIMEBody(ZVBuilder& builder) const {
  if (m_MIMEBody.IsEmpty()) return ZVBS_OK;
  if (zvofx::IsOFXFile(*this) || ContainsDelimiter(m_MIMEBody.View(), m_Boundary.View())) return ZVBS_BADVALUE;
  return builder.AddString(m_MIMEBody, ZVBSMO_NONE, IsMIMEContent() ? ZVCRLF_NONE : ZVCRLF_NEWLINE);
}

// ZVFileOFX.

ZVFlag ZVFileOFX::AddDefaultOFXHeaders(std::uint16_t versionCode, ZVFlag xml) {
  const std::size_t code = versionCode ? versionCode : GetMsgSetVersion();
  const std::string_view version = kVersions[code >= 1 && code <= std::size(kVersions) ? code - 1 : 0];
  return std::ranges::all_of(kHeaderBlock, [&](const Header& header) {
    if (GetHeader(header.tag) || !header.Default(xml)) return true;
    return SetHeader(header.tag, ZVString(header.tag == ZVHEADERTAG_VERSION ? version : header.Default(xml))) != 0;
  });
}

ZVFlag ZVFileOFX::AllRequiredPresent() { return ValidateHeader(ZVHEADERTAG_OFXHEADER) && ZVFile::AllRequiredPresent(); }

ZVBuildStatus ZVFileOFX::BuildHeaders(ZVBuilder* builder) const {
  if (!builder) return ZVBS_NULLOBJECT;
  ZVBuildStatus status = IsMIMEContent() ? ZVFile::BuildHeaders(builder) : ZVBS_OK;
  // The lines of a part have ended with a blank one already, and an XML document must start with its declaration.
  const bool blankLineFirst = IsMIMEContent() ? !HasParent() : !builder->IsXMLHeader();
  if (status == ZVBS_OK && blankLineFirst && GetNumberMIMEHeaders()) status = builder->AddBlankLine();
  return status == ZVBS_OK ? BuildHeaderBlock(*this, *builder) : status;
}

ZVFlag ZVFileOFX::ValidateHeaders(ZVFlag xml) const {
  bool valid = true;
  for (const Header& header : kHeaderBlock) valid &= CheckHeader(*this, header, xml);
  return valid;
}

// Request and response files.

ZVBuildStatus ZVFileOFXBase::Build(ZVBuilder* builder) const {
  const ZVBuildStatus status = ZVFile::Build(builder);
  return status == ZVBS_OK ? ZVDataObj::Build(builder) : status;
}

ZVParseStatus ZVFileOFXBase::HandleTagStart(const ZVTagDictionaryEntry* entry) {
  return !entry || entry->id == ZVTAG_OFX ? ZVDataObj::HandleTagStart(entry) : PassOver(*entry);
}

ZVParseStatus ZVFileOFXBase::HandleTagElement(const ZVTagDictionaryEntry* entry, const ZVString& text) {
  if (entry) Warn(ZVPW_INVALIDELEM, LoggableText(entry->id, text.View()), ViewOf(entry->name), GetType(), this);
  return ZVPS_NOTHANDLED;
}
