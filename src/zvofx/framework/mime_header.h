#pragma once

#include <zvofx/core/containers/dynamic_array.h>
#include <zvofx/core/status.h>
#include <zvofx/core/values/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

class ZVBuilder;

/// One MIME header line of a file.
class ZVMIMEHeader {
 public:
  ZVMIMEHeader() = default;
  ZVMIMEHeader(const ZVMIMEHeader&) = default;
  ZVMIMEHeader& operator=(const ZVMIMEHeader&) = default;
  virtual ~ZVMIMEHeader() = default;

  ZVFlag DeepCopyFrom(const ZVMIMEHeader* source);
  /// Writes "name: value" and CR LF. ZVBS_BADVALUE when either holds a line end.
  ZVBuildStatus Build(ZVBuilder* builder) const;

  ZVString name;
  ZVString value;

 private:
  friend class zvofx::HeldMark;

  zvofx::HeldMark m_heldMark;
};

extern template class zvofx::TypedArray<ZVMIMEHeader>;
using ZVDynamicArrayMIMEHeader = zvofx::TypedArray<ZVMIMEHeader>;

namespace zvofx {

inline constexpr char kContentType[] = "content-type";
inline constexpr char kContentLength[] = "content-length";

/// The MIME headers of a file, in the order of their arrival. Names are compared without regard to case.
class MIMEHeaders {
 public:
  std::uint16_t Count() const { return m_lines.Entries(); }
  ZVMIMEHeader* At(std::uint16_t index) const { return m_lines.Get(index); }
  ZVMIMEHeader* Find(std::string_view name) const;
  /// Overwrites the header with this name, or appends one. The time that it takes does not grow with the count.
  bool Put(std::string_view name, std::string_view value);
  bool CopyFrom(const MIMEHeaders& source);

 private:
  bool UpdateIndex();
  std::uint16_t& SlotFor(std::string_view name);

  ZVDynamicArrayMIMEHeader m_lines{1, 4};
  // An open hash table of line numbers, which count from 1. Only a long list has one.
  std::unique_ptr<std::uint16_t[]> m_index;
  std::size_t m_indexSize = 0;
  std::uint16_t m_indexed = 0;
};

}  // namespace zvofx
