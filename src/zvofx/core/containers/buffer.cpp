/*
 * Keeps bytes in one heap block that grows on demand up to a limit. Writes and the growing paths
 * of Append and Extend ask MakeRoom for space, which calls Grow and, once the capacity is used up,
 * Reallocate. Reading and writing share m_offset, so fresh content can be read only after
 * SetBufferOffset has moved back. Bytes between m_allocation and m_capacity are undefined until
 * Grow zeroes them.
 */
#include <zvofx/core/containers/buffer.h>

#include <zvofx/core/runtime/fire_alarm.h>
#include <zvofx/core/runtime/wipe.h>
#include <zvofx/core/values/ascii.h>
#include <zvofx/core/values/string.h>

#include <algorithm>
#include <functional>
#include <new>

namespace {

using Bytes = std::string_view::traits_type;

constexpr std::uint32_t kDefaultGrowthStep = 512;
constexpr std::size_t kLargeWritePiece = 16384;
/// A move copies and wipes all the content, while spare capacity is never touched.
constexpr std::uint32_t kCapacityFactor = 4;

// Takes 64 bits so that a sum or product beyond 32 bits is clipped to the limit instead of
// wrapping.
std::uint32_t AtMost(std::uint64_t value, std::uint32_t limit) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(value, limit));
}

bool AcceptedOrAlarm(ZVBufferResult result) {
  // ZVBR_OUTOFRANGE raises the same alarm, as the callers pass on no reason for a refusal.
  if (result != ZVBR_OK) ZVSetFireAlarm(ZVFA_NOMEMORY);
  return result == ZVBR_OK;
}

}  // namespace

ZVBuffer::ZVBuffer(std::uint32_t initialSize, std::uint32_t growthStep, std::uint32_t maxSize) : m_maxSize(maxSize) {
  const std::uint32_t first = std::min(initialSize, maxSize);
  if (first == 0 && growthStep == 0) growthStep = kDefaultGrowthStep;
  Grow(first != 0 ? first : growthStep);
  // Stored after the first Grow, so that the step does not widen a smaller initial size. If that
  // Grow failed, a later write tries again.
  m_growthStep = growthStep;
}

ZVBuffer::~ZVBuffer() { Release(); }

ZVBufferResult ZVBuffer::Write(char character) { return Put({&character, 1}); }

ZVBufferResult ZVBuffer::Write(const void* bytes, std::uint16_t length) {
  return Put({static_cast<const char*>(bytes), length});
}

ZVBufferResult ZVBuffer::WriteLarge(const void* bytes, std::uint32_t length) {
  // Put would answer ZVBR_NOSTORAGE for no bytes when there is no storage.
  return length == 0 ? ZVBR_OK : Put({static_cast<const char*>(bytes), length}, kLargeWritePiece);
}

ZVBufferResult ZVBuffer::WriteString(const char* text) {
  const std::string_view view = zvofx::ViewOf(text);
  // The terminator is stored too, so "abc" takes four bytes; operator+= leaves it out.
  return Put({view.data(), view.size() + 1});
}

ZVBufferResult ZVBuffer::Write(const ZVBuffer* other) {
  return other ? WriteLarge(other->m_storage, other->m_size) : ZVBR_NOSTORAGE;
}

void ZVBuffer::operator+=(const char* text) { Append(zvofx::ViewOf(text)); }

ZVBufferResult ZVBuffer::AllocateTo(std::uint32_t size) {
  return size <= m_allocation || Grow(size - m_allocation) ? ZVBR_OK : ZVBR_NOMEMORY;
}

ZVBufferResult ZVBuffer::Read(char& character) {
  std::uint16_t count = 0;
  return Read(&character, count, 1);
}

ZVBufferResult ZVBuffer::Read(void* destination, std::uint16_t& count, std::uint16_t maxCount) {
  count = 0;
  if (m_offset >= m_size) return ZVBR_OUTOFRANGE;
  // A short read still succeeds: with 3 bytes left and a maxCount of 10, count becomes 3, and the
  // next call gives ZVBR_OUTOFRANGE.
  count = static_cast<std::uint16_t>(AtMost(m_size - m_offset, maxCount));
  Bytes::move(static_cast<char*>(destination), m_storage + m_offset, count);
  m_offset += count;
  return ZVBR_OK;
}

char ZVBuffer::GetCh(std::int32_t position) const {
  return position >= 0 && static_cast<std::uint32_t>(position) < m_size ? m_storage[position] : '\0';
}

ZVFlag ZVBuffer::FindSubChar(std::int32_t start, char character, std::int32_t* position) const {
  std::int32_t at = start;
  char found = GetCh(at);
  while (found != character && found != '\0' && at < INT32_MAX) found = GetCh(++at);
  // Set even when nothing was found; it then tells where the search stopped, at a zero character
  // or past the content.
  if (position) *position = at;
  return found == character;
}

std::uint16_t ZVBuffer::GetData(ZVString& text, std::int32_t start, std::uint16_t count) const {
  std::uint16_t length = 0;
  while (length < count && start <= INT32_MAX - length && GetCh(start + length) != '\0') ++length;
  if (length > ZVString::kMaxLength) {
    ZVSetFireAlarm(ZVFA_NOMEMORY);
    return 0;
  }
  // Room is asked for by `count`, not by the length found: a count of 10 asks for 11 even if only
  // 2 characters precede the zero.
  char* out = text.LockBuffer(static_cast<std::uint16_t>(std::min(count, ZVString::kMaxLength) + 1));
  if (!out) return 0;
  text.Clear('\0');
  for (std::uint16_t i = 0; i < length; ++i) out[i] = GetCh(start + i);
  text.UnlockBuffer();
  return length;
}

std::uint32_t ZVBuffer::GetMaxBufferSize() const { return m_maxSize; }

ZVFlag ZVBuffer::SetBufferOffset(std::uint32_t offset) {
  if (offset > m_size) return 0;
  m_offset = offset;
  return 1;
}

// Zero means a cut at the offset, not an empty buffer.
void ZVBuffer::SetBufferSize(std::uint32_t size) { m_size = size == 0 ? m_offset : std::min(size, m_allocation); }

ZVBufferResult ZVBuffer::CopyBuffer(ZVBuffer& destination, std::uint32_t start, std::uint32_t count) const {
  // Compared by subtraction, since start + count could wrap.
  if (start > m_size || count > m_size - start) return ZVBR_OUTOFRANGE;
  if (count == 0) count = m_size - start;
  if (destination.AllocateTo(count) != ZVBR_OK) return ZVBR_NOMEMORY;
  if (!m_storage || !destination.m_storage) return ZVBR_NOSTORAGE;
  Bytes::move(destination.m_storage, m_storage + start, count);
  destination.SetBufferSize(count);
  destination.m_offset = count;
  return ZVBR_OK;
}

ZVFlag ZVBuffer::CompareBuffer(const ZVBuffer& other) const {
  return m_storage && other.m_storage && View() == other.View();
}

void ZVBuffer::ClearBuffer(char fill) {
  // Fills before the size changes: with size 10 and offset 4, ten bytes are overwritten, then the
  // size becomes 4 and the offset 0.
  std::fill_n(m_storage, m_size, fill);
  m_size = m_offset;
  m_offset = 0;
}

bool ZVBuffer::AppendGrowing(std::string_view bytes) {
  // Appending nothing to a buffer without storage succeeds and raises no alarm.
  return (bytes.empty() && !m_storage) || AcceptedOrAlarm(Put(bytes));
}

// The new bytes count as content at once, so the caller has to fill them, and before the next
// growth moves the storage.
char* ZVBuffer::ExtendGrowing(std::size_t count) { return AcceptedOrAlarm(MakeRoom(count)) ? Advance(count) : nullptr; }

// Room is made piece by piece but the bytes move at once, afterwards: they may lie in the storage, which growth moves.
ZVBufferResult ZVBuffer::Put(std::string_view bytes, std::size_t pieceSize) {
  // The function objects give a defined order even for pointers into unrelated arrays, which the
  // plain operators do not.
  const bool own = std::greater_equal()(bytes.data(), m_storage) && std::less()(bytes.data(), m_storage + m_allocation);
  const std::ptrdiff_t ownStart = own ? bytes.data() - m_storage : 0;
  std::size_t accepted = 0;
  ZVBufferResult result = ZVBR_OK;
  do {
    const std::size_t wanted = accepted + std::min(pieceSize, bytes.size() - accepted);
    result = MakeRoom(wanted);
    if (result == ZVBR_OK) accepted = wanted;
  } while (result == ZVBR_OK && accepted < bytes.size());
  // Pieces accepted before a refusal are kept. Of 40000 bytes in pieces of 16384, a refusal of the
  // third stores 32768 and still returns the error.
  if (result == ZVBR_OK || accepted != 0) {
    Bytes::move(Advance(accepted), own ? m_storage + ownStart : bytes.data(), accepted);
  }
  return result;
}

ZVBufferResult ZVBuffer::MakeRoom(std::size_t count) {
  const std::uint32_t room = m_allocation - m_offset;
  if (count <= room) return m_storage ? ZVBR_OK : ZVBR_NOSTORAGE;
  const std::uint32_t maxSize = GetMaxBufferSize();
  // A write that needs growth must end below the limit: with a limit of 100 and an offset of 90, 9
  // bytes may pass but 10 may not. The first test keeps the subtraction from wrapping.
  if (m_offset >= maxSize || count >= maxSize - m_offset) return ZVBR_OUTOFRANGE;
  if (Grow(static_cast<std::uint32_t>(count - room))) return ZVBR_OK;
  return m_storage && m_growthStep == 0 ? ZVBR_OUTOFRANGE : ZVBR_NOMEMORY;
}

bool ZVBuffer::Grow(std::uint32_t needed) {
  const std::uint32_t maxSize = GetMaxBufferSize();
  if (std::uint64_t{m_allocation} + needed > maxSize) return false;
  // Only the step is clipped, never the need: 1000 allocated, 10 needed, a step of 512 and a limit
  // of 1200 give 1200.
  const std::uint32_t allocation = AtMost(std::uint64_t{m_allocation} + std::max(needed, m_growthStep), maxSize);
  if (allocation > m_capacity &&
      !Reallocate(std::max(allocation, AtMost(std::uint64_t{m_capacity} * kCapacityFactor, maxSize)))) {
    return false;
  }
  std::fill(m_storage + m_allocation, m_storage + allocation, '\0');
  m_allocation = allocation;
  return true;
}

bool ZVBuffer::Reallocate(std::uint32_t capacity) {
  char* storage = new (std::nothrow) char[capacity];
  if (!storage) {
    ZVSetFireAlarm(ZVFA_NOMEMORY);
    return false;
  }
  // Copied before the old block is released, and only up to m_allocation, as nothing beyond it is
  // initialized. A failed allocation leaves the old block in place.
  std::copy_n(m_storage, m_allocation, storage);
  Release();
  m_storage = storage;
  m_capacity = capacity;
  return true;
}

// Leaves m_storage dangling, so a caller that lives on must replace it at once, as Reallocate
// does.
void ZVBuffer::Release() {
  zvofx::Wipe(m_storage, m_allocation);
  delete[] m_storage;
}
