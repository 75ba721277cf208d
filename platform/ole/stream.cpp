/*
 * Implements a growable byte stream over one vector and one position, which reads, writes and
 * seeks share. The position may lie past the end, after a seek or a shrink. A read there delivers
 * nothing, while a write there grows the vector first and so fills the gap with zeros.
 */
#include "platform/ole/stream.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace platform::ole {

CMemoryStream* CMemoryStream::Create(std::vector<std::uint8_t> bytes) { return new CMemoryStream(std::move(bytes)); }

HRESULT CMemoryStream::Read(void* buffer, std::uint32_t size, std::uint32_t* read) {
  if (read) *read = 0;
  if (!buffer && size > 0) return E_POINTER;
  // The comparison guards an unsigned subtraction that would wrap past the end. With 10 bytes and
  // position 8, a request for 5 gets 2.
  const std::uint64_t available = position < bytes.size() ? bytes.size() - position : 0;
  const auto count = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, available));
  if (count > 0) std::memcpy(buffer, bytes.data() + position, count);
  position += count;
  if (read) *read = count;
  return S_OK;
}

HRESULT CMemoryStream::Write(const void* buffer, std::uint32_t size, std::uint32_t* written) {
  if (written) *written = 0;
  if (!buffer && size > 0) return E_POINTER;
  try {
    // Growth comes before the copy, so running out of memory leaves content and position
    // unchanged.
    if (position + size > bytes.size()) bytes.resize(position + size);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  if (size > 0) std::memcpy(bytes.data() + position, buffer, size);
  position += size;
  if (written) *written = size;
  return S_OK;
}

HRESULT CMemoryStream::Seek(std::int64_t move, std::uint32_t origin, std::uint64_t* newPosition) {
  std::int64_t base = 0;
  switch (origin) {
    case STREAM_SEEK_SET: base = 0; break;
    case STREAM_SEEK_CUR: base = static_cast<std::int64_t>(position); break;
    case STREAM_SEEK_END: base = static_cast<std::int64_t>(bytes.size()); break;
    default: return STG_E_INVALIDFUNCTION;
  }
  // A target before the start is refused and the position stays.
  if (base + move < 0) return STG_E_INVALIDFUNCTION;
  position = static_cast<std::uint64_t>(base + move);
  if (newPosition) *newPosition = position;
  return S_OK;
}

// Leaves the position alone, even when the stream shrinks below it.
HRESULT CMemoryStream::SetSize(std::uint64_t size) {
  try {
    bytes.resize(size);
  } catch (const std::exception&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT CMemoryStream::Stat(std::uint64_t* size) {
  if (!size) return E_POINTER;
  *size = bytes.size();
  return S_OK;
}

HRESULT CreateStreamOnHGlobal(IStream** stream) {
  if (!stream) return E_POINTER;
  *stream = nullptr;
  try {
    *stream = CMemoryStream::Create();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

}  // namespace platform::ole
