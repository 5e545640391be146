#pragma once

#include <zvofx/core/containers/dynamic_array.h>
#include <zvofx/core/dictionary/tag_id.h>
#include <zvofx/core/status.h>
#include <zvofx/core/values/fixed_string.h>

#include <cstdint>

// The arrays that hold the repeated children and elements of an aggregate. Each `Build` writes them in index order and
// stops at the first status other than ZVBS_OK.

class ZVBuilder;
class ZVDataObj;
enum ZVBankAccountType : std::int32_t;
enum ZVBankAccountType2 : std::int32_t;
enum ZVDayOfWeek : std::int32_t;
enum ZVService2 : std::int32_t;
enum ZVVelkService : std::int32_t;
enum ZVVelkService2 : std::int32_t;

extern template class zvofx::TypedArray<ZVDataObj>;
extern template class zvofx::TypedArray<ZVString>;
extern template class zvofx::TypedArray<std::uint16_t>;
extern template class zvofx::TypedArray<ZVLanguage>;

/// Aggregates of any class. `SetVal` and `operator[]` make plain ZVDataObj objects.
class ZVDynamicArrayDataObj : public zvofx::TypedArray<ZVDataObj> {
 public:
  using TypedArray::TypedArray;

  /// Whether `index` is below the count.
  ZVFlag OkToAlloc(std::uint16_t index) const override;
  virtual ZVDataObj* Get(std::uint16_t index) const { return TypedArray::Get(index); }
  /// Without a tag: the count.
  virtual std::uint16_t GetNumWithTag(ZVTagID tag) const;
  /// The n-th element with this tag, counting from 1. Without a tag: `Get(n)`, which counts from 0.
  virtual ZVDataObj* GetWithTag(ZVTagID tag, std::uint16_t n) const;
  /// Writes the elements with this tag. Without a tag: all of them, each under its own.
  virtual ZVBuildStatus Build(ZVBuilder* builder, ZVTagID tag = ZVTAG_NONE) const;
};

class ZVDynamicArrayString : public zvofx::TypedArray<ZVString> {
 public:
  using TypedArray::TypedArray;

  /// An empty slot, like an empty text, gives ZVBS_EMPTYSTRING.
  ZVBuildStatus Build(ZVBuilder* builder, std::uint16_t tag) const;
};

/// Strings that take the array's length limit when they are set. At first there is none.
class ZVDynamicArrayStringLen : public ZVDynamicArrayString {
 public:
  using ZVDynamicArrayString::ZVDynamicArrayString;

  void SetSpecLength(std::uint16_t limit) { m_lengthLimit = limit; }

  ZVFlag Set(std::uint16_t index, ZVString* element) override;
  ZVFlag SetVal(std::uint16_t index, const ZVString& value) override;
  /// Stores a copy of `value`, in a new string from the given factory.
  virtual ZVFlag SetCopyVal(ZVDataObjFactory* factory, std::uint16_t index, const ZVString& value);
  virtual ZVFlag SetCopy(ZVDataObjFactory* factory, std::uint16_t index, const ZVString* value);

 private:
  std::uint16_t m_lengthLimit = ZVString::kUnlimited;
};

class ZVDynamicArrayUShort : public zvofx::TypedArray<std::uint16_t> {
 public:
  using TypedArray::TypedArray;

  /// Passes over empty slots.
  ZVBuildStatus Build(ZVBuilder* builder, std::uint16_t tag) const;
};

class ZVDynamicArrayLanguage : public zvofx::TypedArray<ZVLanguage> {
 public:
  using TypedArray::TypedArray;

  /// Passes over empty slots.
  ZVBuildStatus Build(ZVBuilder* builder, std::uint16_t tag) const;
};

namespace zvofx {

/// Strings of at most `Limit` characters. The capacity grows one slot at a time, whatever sizes are given.
template <std::uint16_t Limit>
class FixedStringArray : public ZVDynamicArrayStringLen {
 public:
  explicit FixedStringArray(std::uint16_t /*initialSize*/ = 1, std::uint16_t /*growthStep*/ = 1) {
    SetSpecLength(Limit);
  }
};

/// Values of one enumeration, kept as 16-bit numbers and written as words.
template <class Enumeration>
class EnumerationArray : public ZVDynamicArrayUShort {
 public:
  using ZVDynamicArrayUShort::ZVDynamicArrayUShort;

  /// Passes over empty slots. A value without a word gives ZVBS_BADVALUE.
  ZVBuildStatus Build(ZVBuilder* builder, ZVTagID tag) const;
};

}  // namespace zvofx

using ZVDynamicArrayString1 = zvofx::FixedStringArray<1>;
using ZVDynamicArrayString3 = zvofx::FixedStringArray<3>;
using ZVDynamicArrayString9 = zvofx::FixedStringArray<9>;
using ZVDynamicArrayString16 = zvofx::FixedStringArray<16>;
using ZVDynamicArrayString32 = zvofx::FixedStringArray<32>;
using ZVDynamicArrayString64 = zvofx::FixedStringArray<64>;
using ZVDynamicArrayString255 = zvofx::FixedStringArray<255>;
using ZVDynamicArrayString1000 = zvofx::FixedStringArray<1000>;
using ZVDynamicArrayString1024 = zvofx::FixedStringArray<1024>;

using ZVDynamicArrayDayOfWeek = zvofx::EnumerationArray<ZVDayOfWeek>;
using ZVDynamicArrayBankAccountType = zvofx::EnumerationArray<ZVBankAccountType>;
using ZVDynamicArrayBankAccountType2 = zvofx::EnumerationArray<ZVBankAccountType2>;
using ZVDynamicArrayService2 = zvofx::EnumerationArray<ZVService2>;
using ZVDynamicArrayVelkService = zvofx::EnumerationArray<ZVVelkService>;
using ZVDynamicArrayVelkService2 = zvofx::EnumerationArray<ZVVelkService2>;
