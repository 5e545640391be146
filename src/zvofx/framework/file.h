#pragma once

#include <zvofx/framework/fields.h>
#include <zvofx/framework/mime_header.h>
#include <zvofx/framework/ofx.h>

#include <cstdint>

/// The root of a tree: header lines and a text, or MIME multipart content with one subfile for each part.
///
/// To write multipart content, set the boundary, and name it for the reader in a "content-type" header. Each part is
/// written in SGML form and checked for required tags, whatever the builder's settings, and gets its own "content-type"
/// and "content-length". A part that contains the boundary line fails with ZVBS_BADVALUE. The text of multipart content
/// follows its closing boundary line, and a request or response has no room for one.
class ZVFile : public ZVDataObj {
  ZV_UNCOPYABLE_AGGREGATE(ZVFile, ZVDataObj, MIME, TakesAnyTag);

  ZV_MEMBER(Boundary, ZVString);
  ZV_MEMBER(MIMEBody, ZVString);
  ZV_CUSTOM_MIXED_LIST(Subfile);

  // The OFX headers, OFXHEADER to STANDALONE.

  /// Null when the header has no value.
  ZVString* GetHeader(ZVHeaderTag tag) const;
  /// Refuses any other header, and a blank text.
  ZVFlag SetHeader(ZVHeaderTag tag, const ZVString& value);
  /// Whether the header has a value.
  virtual ZVFlag ValidateHeader(ZVHeaderTag tag) const;

  // Every other header line.

  /// Stores a line as an OFX header if `tag` is one, else as the MIME header called `name`. Ignores a blank value.
  ZVParseStatus HandleHeader(ZVHeaderTag tag, const ZVString& value, ZVString* name) override;
  std::uint16_t GetNumberMIMEHeaders() const { return m_mimeHeaders.Count(); }
  /// Null when there is none. The case of a name does not count. A host may change the value, but not the name.
  ZVMIMEHeader* GetMIMEHeader(zvofx::WholeNumber auto index) const {
    return m_mimeHeaders.At(static_cast<std::uint16_t>(index));
  }
  ZVMIMEHeader* GetMIMEHeader(const ZVString* name) const { return name ? m_mimeHeaders.Find(name->View()) : nullptr; }

  // Content.

  /// Without the leading "--". Empty unless the file is multipart.
  const ZVString& GetBoundary() const { return m_Boundary; }
  ZVFlag SetBoundary(const ZVString& boundary) { return zvofx::CopyValue(m_Boundary, boundary); }
  /// The text of a part that is not OFX, or what follows the parts of multipart content. The text of a part that was
  /// read includes its last line end, unless its content length leaves that out. A request or response with a text
  /// fails to build with ZVBS_BADVALUE.
  const ZVString& GetMIMEBody() const { return m_MIMEBody; }
  ZVFlag SetMIMEBody(const ZVString& body) { return zvofx::CopyValue(m_MIMEBody, body); }

  std::uint16_t GetNumberOfSubfiles() const { return m_Subfile.Entries(); }
  ZVFile* GetSubfile(std::uint16_t index) const { return static_cast<ZVFile*>(m_Subfile.Get(index)); }
  /// Takes `subfile` over and deletes the one that it replaces. A file that is refused stays the caller's.
  ZVFlag SetSubfile(std::uint16_t index, ZVFile* subfile);
  ZVFlag AppendSubfile(ZVFile* subfile) { return SetSubfile(GetNumberOfSubfiles(), subfile); }

  /// ZVDataObj::SetFactory, except that null is refused.
  virtual ZVFlag SetFactory(ZVDataObjFactory* factory);

  ZVBuildStatus Build(ZVBuilder* builder) const override;
  /// Build calls this for a file without a parent, and for each subfile.
  virtual ZVBuildStatus BuildHeaders(ZVBuilder* builder) const;

  ZVParseStatus HandleBoundary() { return ZVPS_OK; }
  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry) override;
  using ZVDataObj::HandleTagElement;
  ZVParseStatus HandleTagElement(const ZVTagDictionaryEntry* entry, const ZVString& text) override;
  void JoinParent(ZVDataObj& parent) override;

 protected:
  ZVFlag CopyFrom(const ZVDataObj& source) override;
  bool HasParent() const { return m_parent != nullptr; }
  /// Whether the file is multipart content, or a part of some.
  bool IsMIMEContent() const { return m_parent || !m_Boundary.IsEmpty(); }

 private:
  bool IsWithin(const ZVFile& file) const;
  ZVBuildStatus BuildDelimiter(ZVBuilder& builder, const char* suffix) const;
  ZVBuildStatus BuildAsPart(ZVBuilder& builder);
  ZVBuildStatus BuildMIMEBody(ZVBuilder& builder) const;
  bool DescribeContent(std::uint32_t length);

  ZVFile* m_parent = nullptr;
  zvofx::MIMEHeaders m_mimeHeaders;
  ZVDynamicArrayString m_headers{1, 8};  // indexed by ZVHeaderTag
};

namespace zvofx {

/// Whether the file holds a request or a response, rather than other content.
inline bool IsOFXFile(const ZVFile& file) {
  return file.GetType() == ZVTAG_OFXFILERQ || file.GetType() == ZVTAG_OFXFILERS;
}

}  // namespace zvofx

/// A file with an OFX header block, which is written as header lines or as an XML prolog, as the builder says.
///
/// Its version decides which message sets a parse accepts. One that the host constructs accepts all of them; one from
/// the factory has the version that it was made with.
class ZVFileOFX : public ZVFile {
  ZV_UNCOPYABLE_AGGREGATE(ZVFileOFX, ZVFile, NONE);

  ZV_ENTRY(OFX, Required);

  /// Gives each header that has no value its default. The codes 1 to 5 stand for VERSION 102, 151, 200, 201 and 202,
  /// and 0 for the code that equals the file's version.
  virtual ZVFlag AddDefaultOFXHeaders(std::uint16_t versionCode = 0, ZVFlag xml = 0);

  /// OFXHEADER needs a value too.
  ZVFlag AllRequiredPresent() override;
  /// Writes the default for a header that has no value.
  ZVBuildStatus BuildHeaders(ZVBuilder* builder) const override;
  /// Answers 0 for an unknown DATA, ENCODING, CHARSET or COMPRESSION. Other faults are only logged.
  ZVFlag ValidateHeaders(ZVFlag xml) const override;

 private:
  void Initialize() { ZVDataObj::SetMsgSetVersion(0xFFFF); }
};

/// What request and response files share: OFX aggregates follow the header block.
class ZVFileOFXBase : public ZVFileOFX {
  ZV_UNCOPYABLE_AGGREGATE(ZVFileOFXBase, ZVFileOFX, NONE);

  ZVBuildStatus Build(ZVBuilder* builder) const override;
  ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry) override;
  using ZVFileOFX::HandleTagElement;
  ZVParseStatus HandleTagElement(const ZVTagDictionaryEntry* entry, const ZVString& text) override;
};

/// What a client sends.
class ZVFileRq : public ZVFileOFXBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVFileRq, ZVFileOFXBase, OFXFILERQ);

  ZV_LIST(OFX, Request, ZVRequest, Required, WrittenWhole);
  std::uint16_t GetNumberOfRequest() const { return GetNumRequest(); }
};

/// What a server answers.
class ZVFileRs : public ZVFileOFXBase {
  ZV_UNCOPYABLE_AGGREGATE(ZVFileRs, ZVFileOFXBase, OFXFILERS);

  ZV_LIST(OFX, Response, ZVResponse, Required, WrittenWhole);
  std::uint16_t GetNumberOfResponse() const { return GetNumResponse(); }
};

extern template class zvofx::TypedArray<ZVFile>;
extern template class zvofx::TypedArray<ZVRequest>;
extern template class zvofx::TypedArray<ZVResponse>;
using ZVDynamicArrayFile = zvofx::TypedArray<ZVFile>;
using ZVDynamicArrayRequest = zvofx::TypedArray<ZVRequest>;
using ZVDynamicArrayResponse = zvofx::TypedArray<ZVResponse>;
