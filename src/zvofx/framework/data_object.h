#pragma once

#include <zvofx/core/dictionary/tag_id.h>
#include <zvofx/core/status.h>
#include <zvofx/core/types.h>

#include <array>
#include <cstdint>

class ServerImpl;
class ZVBuilder;
class ZVDataObjFactory;
class ZVParser;
class ZVString;
enum ZVHeaderTag : std::int32_t;

/// The base of every aggregate and file: all that builder and parser know of them.
class ZVDataObj {
 public:
  explicit ZVDataObj(std::uint16_t version = 0) : m_version(version) {}
  ZVDataObj(const ZVDataObj&) = delete;
  ZVDataObj& operator=(const ZVDataObj&) = delete;
  virtual ~ZVDataObj();

  virtual ZVParseStatus SetupForParsing(ZVParser* parser);
  virtual ZVParseStatus HandleTagStart(const ZVTagDictionaryEntry* entry);
  virtual ZVParseStatus HandleTagElement(const ZVTagDictionaryEntry* entry, const char* text);
  virtual ZVParseStatus HandleTagElement(const ZVTagDictionaryEntry* entry, const ZVString& text);
  virtual ZVParseStatus HandleTagEnd(const ZVTagDictionaryEntry* entry);
  virtual ZVParseStatus HandleHeader(ZVHeaderTag tag, const ZVString& value, ZVString* name);
  virtual ZVParseStatus PushAndSetObject(ZVDataObj* child, ZVTagID tag);

  virtual ZVBuildStatus Build(ZVBuilder* builder) const;
  virtual ZVBuildStatus BuildObject(ZVBuilder* builder, ZVTagID tag = ZVTAG_NONE) const;

  virtual ZVFlag GetArrayOfValidTags(ZVArrayOfTags& tags) const;
  virtual ZVFlag GetArrayOfRequiredTags(ZVArrayOfTags& tags) const;
  virtual ZVFlag AllRequiredPresent();
  virtual ZVTagID GetFirstMissingRequiredTag(ZVTagID after = ZVTAG_NONE);
  virtual ZVFlag IsValidTag(ZVTagID tag) const;
  virtual ZVFlag IsTagRequired(ZVTagID tag);
  virtual ZVFlag AnyValidPresent();
  virtual ZVFlag OneValidPresent();
  ZVFlag SetTag(ZVTagID tag);
  ZVFlag ClearTag(ZVTagID tag);
  ZVFlag ValidateTag(ZVTagID tag) const;

  virtual ZVFlag SetMsgSetVersion(std::uint16_t version);
  virtual std::uint16_t GetMsgSetVersion() const;
  virtual std::uint16_t GetMsgSetVersionFromTag() const;
  virtual ZVTagID GetType() const;
  virtual void SetType(ZVTagID type);

  virtual ZVDataObj* GetChild(std::uint16_t index) const;
  virtual std::uint16_t GetNumberOfChildren() const;
  virtual ZVFlag ProcessResponse();
  virtual ZVFlag ProcessRequest(const ServerImpl* server);

  ZVFlag CopyBaseMembersFrom(const ZVDataObj* source);

  static ZVDataObjFactory* GetFactory();
  static ZVFlag SetFactory(ZVDataObjFactory* factory);
  static const char* GetZVSDKVersion();

 private:
  ZVParser* m_parser = nullptr;
  std::array<std::uint32_t, 3> m_marks{};
  std::uint16_t m_type = ZVTAG_NONE;
  std::uint16_t m_version;
};
