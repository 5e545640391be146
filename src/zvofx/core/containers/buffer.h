#pragma once

#include <zvofx/core/types.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

class ZVString;

enum ZVBufferResult : std::int32_t {
  ZVBR_OK = 0,
  ZVBR_OUTOFRANGE = -9996,  ///< A write that needs room would reach the maximum size, or a read would pass the content.
  ZVBR_NOMEMORY = -9997,    ///< The buffer could not grow.
  ZVBR_NOSTORAGE = -9998,   ///< A buffer involved has no storage.
};

/// The bytes of an OFX file, on their way in or out.
///
/// One offset serves reading and writing. A write goes to the offset and makes the content end where it ends; it may
/// take its bytes from the buffer itself. Storage is wiped before it is released, since a request holds a password.
class ZVBuffer {
 public:
  static constexpr std::uint32_t kDefaultMaxSize = 4'000'000;

  /// The allocation grows by at least `growthStep`, which is 512 when both it and `initialSize` are 0.
  explicit ZVBuffer(std::uint32_t initialSize = 0, std::uint32_t growthStep = 0,
                    std::uint32_t maxSize = kDefaultMaxSize);
  ZVBuffer(const ZVBuffer&) = delete;
  ZVBuffer& operator=(const ZVBuffer&) = delete;
  virtual ~ZVBuffer();

  ZVBufferResult Write(char character);
  ZVBufferResult Write(const void* bytes, std::uint16_t length);
  /// Writes in pieces of 16,384 bytes; those before a refused one stay written.
  ZVBufferResult WriteLarge(const void* bytes, std::uint32_t length);
  /// Writes the text and its zero byte, which counts as content.
  ZVBufferResult WriteString(const char* text);
  /// Writes the other's whole content, as WriteLarge does.
  ZVBufferResult Write(const ZVBuffer* other);
  ZVBufferResult operator+=(const ZVBuffer* other) { return Write(other); }

  // These write all or nothing, and raise the fire alarm whenever they are refused, so that a build fails.
  void operator+=(char character) { Append({&character, 1}); }
  void operator+=(const char* text);
  bool Append(std::string_view bytes) {
    if (bytes.size() >= m_allocation - m_offset) return AppendGrowing(bytes);
    std::string_view::traits_type::move(Advance(bytes.size()), bytes.data(), bytes.size());
    return true;
  }
  /// Adds `count` bytes of content for the caller to fill; null when refused.
  char* Extend(std::size_t count) { return count < m_allocation - m_offset ? Advance(count) : ExtendGrowing(count); }

  /// Makes the allocation at least `size`. A host may then fill GetBufferPtr() itself and call SetBufferSize. Writes
  /// that fit in the allocation are accepted up to the maximum size, which a write that makes the buffer grow must
  /// stay below.
  ZVBufferResult AllocateTo(std::uint32_t size);

  ZVBufferResult Read(char& character);
  /// Reads at most `maxCount` bytes, and says in `count` how many.
  ZVBufferResult Read(void* destination, std::uint16_t& count, std::uint16_t maxCount);
  /// The byte at a position; 0 outside the content.
  virtual char GetCh(std::int32_t position) const;
  /// Searches from `start`: 1 with the character's position, or 0 with that of the first zero byte or of the end.
  ZVFlag FindSubChar(std::int32_t start, char character, std::int32_t* position) const;
  /// Copies at most `count` bytes from `start`, up to a zero byte, and answers how many.
  std::uint16_t GetData(ZVString& text, std::int32_t start, std::uint16_t count) const;

  /// The content as it is stored, not read through GetCh.
  std::string_view View() const { return {m_storage, m_size}; }
  /// Null without storage. The content is not ended by a zero byte, and a write may move it.
  char* GetBufferPtr() const { return m_storage; }
  /// As GetBufferPtr while the allocation is below 65,535 bytes, else null.
  char* GetSmallBufferPtr() const { return m_allocation < UINT16_MAX ? m_storage : nullptr; }
  std::uint32_t GetBufferSize() const { return m_size; }
  std::uint32_t GetBufferAllocation() const { return m_allocation; }
  std::uint32_t GetBufferOffset() const { return m_offset; }
  virtual std::uint32_t GetMaxBufferSize() const;

  /// 0, and no change, for a position past the size.
  ZVFlag SetBufferOffset(std::uint32_t offset);
  /// Sets the size, to the allocation at most; 0 stands for the offset.
  void SetBufferSize(std::uint32_t size);

  /// Copies `count` bytes from `start` (0: all the rest) to the beginning of the destination, and ends it there.
  ZVBufferResult CopyBuffer(ZVBuffer& destination, std::uint32_t start, std::uint32_t count) const;
  /// 1 when both have storage and the same content.
  ZVFlag CompareBuffer(const ZVBuffer& other) const;
  /// Overwrites the content. The size becomes the offset, not 0, and the offset becomes 0.
  void ClearBuffer(char fill);

 private:
  char* Advance(std::size_t count) {
    char* const start = m_storage + m_offset;
    m_size = m_offset += static_cast<std::uint32_t>(count);
    return start;
  }
  bool AppendGrowing(std::string_view bytes);
  char* ExtendGrowing(std::size_t count);
  ZVBufferResult Put(std::string_view bytes, std::size_t pieceSize = SIZE_MAX);
  ZVBufferResult MakeRoom(std::size_t count);
  bool Grow(std::uint32_t needed);
  bool Reallocate(std::uint32_t capacity);
  void Release();

  char* m_storage = nullptr;
  std::uint32_t m_size = 0;
  std::uint32_t m_offset = 0;
  std::uint32_t m_allocation = 0;  // The part of the storage that is initialised and in use; it grows by steps.
  std::uint32_t m_capacity = 0;    // The whole storage; it grows geometrically.
  std::uint32_t m_growthStep = 0;
  std::uint32_t m_maxSize;
};
