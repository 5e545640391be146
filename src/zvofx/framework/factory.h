#pragma once

#include <zvofx/framework/schema.h>

#include <cstdint>

class ZVLanguage;
class ZVMIMEHeader;
class ZVParseException;
class ZVString;

#define ZV_BASE_CLASS(Name) \
  class ZV##Name;           \
  extern template struct zvofx::Link<ZV##Name>;
#define ZV_CLASS(Name) ZV_BASE_CLASS(Name)
#define ZV_BODY(Name, TAG) ZV_CLASS(Name)
#include <zvofx/framework/classes.inc>
#undef ZV_BODY
#undef ZV_CLASS
#undef ZV_BASE_CLASS

/// Makes every object that the library creates on its own. A host that wants objects of its own classes overrides their
/// creators, and installs its factory with ZVDataObj::SetFactory.
///
/// A creator answers an object that the caller owns, or null with the fire alarm raised. Version 0 stands for the
/// factory's own version. Creators may run on several threads at once.
class ZVDataObjFactory {
 public:
  constexpr explicit ZVDataObjFactory(std::uint16_t version = 1) : m_version(version) {}
  ZVDataObjFactory(const ZVDataObjFactory&) = default;
  ZVDataObjFactory& operator=(const ZVDataObjFactory&) = default;
  virtual ~ZVDataObjFactory();

  virtual std::uint16_t GetVersion() const;

  virtual std::uint16_t* NewUShort();
  virtual ZVString* NewString(std::uint16_t version = 0);
  virtual ZVDataObj* NewDataObj(std::uint16_t version = 0);
  virtual ZVParseException* NewParseException();
  virtual ZVMIMEHeader* NewMIMEHeader();
  virtual ZVLanguage* NewLanguage();

#define ZV_BASE_CLASS(Name)
#define ZV_CLASS(Name) virtual ZV##Name* New##Name(std::uint16_t version = 0);
#define ZV_BODY(Name, TAG) ZV_CLASS(Name)
#include <zvofx/framework/classes.inc>
#undef ZV_BODY
#undef ZV_CLASS
#undef ZV_BASE_CLASS

 protected:
  /// The last step of a creator. The object may be null.
  template <class T>
  T* WithVersion(T* object, std::uint16_t version) const {
    if (object) object->SetMsgSetVersion(version ? version : GetVersion());
    return object;
  }

 private:
  std::uint16_t m_version;
};
