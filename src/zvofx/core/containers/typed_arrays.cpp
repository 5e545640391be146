#include <zvofx/core/builder/builder.h>
#include <zvofx/core/containers/typed_arrays.h>
#include <zvofx/core/conversion/enumerations.h>
#include <zvofx/core/conversion/vendor_enumerations.h>
#include <zvofx/core/values/fixed_string.h>
#include <zvofx/framework/data_object.h>
#include <zvofx/framework/factory.h>

#include <type_traits>

namespace {

// Hands every slot to `write`, the empty ones too, until it fails.
template <class T, class Write>
ZVBuildStatus BuildEach(const zvofx::TypedArray<T>& array, const ZVBuilder* builder, Write write) {
  if (!builder) return ZVBS_NULLOBJECT;
  for (std::uint16_t i = 0; i < array.Entries(); ++i) {
    if (const ZVBuildStatus status = write(array.Get(i)); status != ZVBS_OK) return status;
  }
  return ZVBS_OK;
}

bool HasTag(const ZVDataObj* object, ZVTagID tag) { return object && object->GetType() == tag; }

}  // namespace

namespace zvofx {

template <>
ZVDataObj* NewElement(ZVDataObjFactory& factory) {
  return factory.NewDataObj(0);
}

template <>
ZVString* NewElement(ZVDataObjFactory& factory) {
  return factory.NewString(0);
}

template <>
std::uint16_t* NewElement(ZVDataObjFactory& factory) {
  return factory.NewUShort();
}

template <>
ZVLanguage* NewElement(ZVDataObjFactory& factory) {
  return factory.NewLanguage();
}

template <>
bool CopyElement(ZVDataObj& target, const ZVDataObj& source) {
  return target.CopyBaseMembersFrom(&source);
}

template <>
bool CopyElement(ZVString& target, const ZVString& source) {
  target = source;
  return target == source;
}

template <>
bool CopyElement(std::uint16_t& target, const std::uint16_t& source) {
  target = source;
  return true;
}

template <>
bool CopyElement(ZVLanguage& target, const ZVLanguage& source) {
  target = source;
  return target.GetString() == source.GetString();
}

template class TypedArray<ZVDataObj>;
template class TypedArray<ZVString>;
template class TypedArray<std::uint16_t>;
template class TypedArray<ZVLanguage>;

template <class Enumeration>
ZVBuildStatus EnumerationArray<Enumeration>::Build(ZVBuilder* builder, ZVTagID tag) const {
  return BuildEach(*this, builder, [&](const std::uint16_t* cell) {
    if (!cell) return ZVBS_OK;
    const auto value = static_cast<Enumeration>(*cell);
    // A list of services is written as text, although the builder has a writer for their words.
    if constexpr (std::is_same_v<Enumeration, ZVService2>) return builder->AddElement<ZVService2>(tag, value);
    return builder->AddElement(tag, value);
  });
}

template class EnumerationArray<ZVDayOfWeek>;
template class EnumerationArray<ZVBankAccountType>;
template class EnumerationArray<ZVBankAccountType2>;
template class EnumerationArray<ZVService2>;
template class EnumerationArray<ZVVelkService>;
template class EnumerationArray<ZVVelkService2>;

}  // namespace zvofx

ZVFlag ZVDynamicArrayDataObj::OkToAlloc(std::uint16_t index) const { return index < Entries(); }

std::uint16_t ZVDynamicArrayDataObj::GetNumWithTag(ZVTagID tag) const {
  if (tag == ZVTAG_NONE) return Entries();
  std::uint16_t count = 0;
  for (std::uint16_t i = 0; i < Entries(); ++i) {
    if (HasTag(Get(i), tag)) ++count;
  }
  return count;
}

ZVDataObj* ZVDynamicArrayDataObj::GetWithTag(ZVTagID tag, std::uint16_t n) const {
  if (tag == ZVTAG_NONE) return Get(n);
  for (std::uint16_t i = 0; n > 0 && i < Entries(); ++i) {
    if (ZVDataObj* element = Get(i); HasTag(element, tag) && --n == 0) return element;
  }
  return nullptr;
}

ZVBuildStatus ZVDynamicArrayDataObj::Build(ZVBuilder* builder, ZVTagID tag) const {
  return BuildEach(*this, builder, [&](const ZVDataObj* element) {
    return element && (tag == ZVTAG_NONE || HasTag(element, tag)) ? element->BuildObject(builder) : ZVBS_OK;
  });
}

ZVBuildStatus ZVDynamicArrayString::Build(ZVBuilder* builder, std::uint16_t tag) const {
  return BuildEach(*this, builder,
                   [&](const ZVString* text) { return builder->AddTagZVString(static_cast<ZVTagID>(tag), text); });
}

ZVFlag ZVDynamicArrayStringLen::Set(std::uint16_t index, ZVString* element) {
  if (!ZVDynamicArrayString::Set(index, element)) return 0;
  element->SetSpecLength(m_lengthLimit);
  return 1;
}

ZVFlag ZVDynamicArrayStringLen::SetVal(std::uint16_t index, const ZVString& value) {
  if (!ZVDynamicArrayString::SetVal(index, value)) return 0;
  Get(index)->SetSpecLength(m_lengthLimit);
  return 1;
}

ZVFlag ZVDynamicArrayStringLen::SetCopyVal(ZVDataObjFactory* factory, std::uint16_t index, const ZVString& value) {
  return SetCopy(factory, index, &value);
}

ZVFlag ZVDynamicArrayStringLen::SetCopy(ZVDataObjFactory* factory, std::uint16_t index, const ZVString* value) {
  if (!factory || !value) return 0;
  ZVString* copy = factory->NewString(0);
  if (copy && zvofx::CopyElement(*copy, *value) && Set(index, copy)) return 1;
  delete copy;
  return 0;
}

ZVBuildStatus ZVDynamicArrayUShort::Build(ZVBuilder* builder, std::uint16_t tag) const {
  return BuildEach(*this, builder, [&](const std::uint16_t* cell) {
    return cell ? builder->AddTagZVUShort(static_cast<ZVTagID>(tag), *cell) : ZVBS_OK;
  });
}

ZVBuildStatus ZVDynamicArrayLanguage::Build(ZVBuilder* builder, std::uint16_t tag) const {
  return BuildEach(*this, builder, [&](const ZVLanguage* language) {
    return language ? builder->AddTagZVLanguage(static_cast<ZVTagID>(tag), *language) : ZVBS_OK;
  });
}
