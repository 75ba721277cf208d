#include <array>
#include <cstdint>
#include <string_view>

#include "interfaces/orvo_diagnostic_control.h"
#include "server/orvo_control_embedding.h"

namespace orvo {
namespace {

// The persisted properties, in the order they are written: the extent and nothing else. The
// language, Resizable and the access mode are the host's to set anew each time.
struct PersistedProperty {
  // The stream carries neither names nor types, so a value is known by its place in the table
  // alone; reordering or adding entries changes the layout.
  std::u16string_view name;
  VARTYPE type;
  int SIZEL::*field;
};
constexpr std::array kPropertyMap{
    PersistedProperty{u"_cx", VT_UI4, &SIZEL::cx},
    PersistedProperty{u"_cy", VT_UI4, &SIZEL::cy},
};

// A stream starts with the version of its layout; each property follows as four bytes, least
// significant first.
constexpr std::uint32_t kStreamVersion = 1;
// One version field and two properties make 4 * (1 + 2) = 12 bytes.
constexpr std::uint64_t kStreamSize = 4 * (1 + kPropertyMap.size());

// A storage keeps the stream under this name.
constexpr std::u16string_view kContentsStream = u"Contents";

// An extent of 5080 is 0x13D8 and is written as D8 13 00 00. A write that succeeds but stores
// fewer than four bytes is reported as a full medium.
HRESULT WriteUnsigned(IStream* stream, std::uint32_t value) {
  std::array<std::uint8_t, 4> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
  std::uint32_t written = 0;
  const HRESULT hr = stream->Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &written);
  if (FAILED(hr)) return hr;
  return written == bytes.size() ? S_OK : STG_E_MEDIUMFULL;
}

HRESULT ReadUnsigned(IStream* stream, std::uint32_t& value) {
  std::array<std::uint8_t, 4> bytes{};
  std::uint32_t read = 0;
  const HRESULT hr = stream->Read(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &read);
  if (FAILED(hr)) return hr;
  // A read at the end of a stream can succeed with fewer bytes, so the count is checked as well;
  // value is left alone on failure.
  if (read != bytes.size()) return STG_E_READFAULT;
  // Each byte is widened before its shift, because a plain byte would be promoted to a signed int
  // and a high top byte would reach the sign bit.
  value = std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) | (std::uint32_t{bytes[2]} << 16) |
          (std::uint32_t{bytes[3]} << 24);
  return S_OK;
}

}  // namespace

HRESULT COrvoControlEmbedding::SaveProperties(IStream* stream) {
  HRESULT hr = WriteUnsigned(stream, kStreamVersion);
  for (const PersistedProperty& property : kPropertyMap) {
    // Checks the preceding write, the version's on the first pass; the last property's result
    // leaves through the final return.
    if (FAILED(hr)) return hr;
    hr = WriteUnsigned(stream, static_cast<std::uint32_t>(extent.*property.field));
  }
  return hr;
}

HRESULT COrvoControlEmbedding::LoadProperties(IStream* stream) {
  std::uint32_t version = 0;
  HRESULT hr = ReadUnsigned(stream, version);
  if (FAILED(hr)) return hr;
  if (version != kStreamVersion) return E_FAIL;
  // Values gather in a copy, so a stream that ends early leaves the current extent unchanged.
  SIZEL loaded = extent;
  for (const PersistedProperty& property : kPropertyMap) {
    std::uint32_t value = 0;
    hr = ReadUnsigned(stream, value);
    if (FAILED(hr)) return hr;
    loaded.*property.field = static_cast<int>(value);
  }
  extent = loaded;
  return S_OK;
}

HRESULT COrvoControlEmbedding::GetClassID(CLSID* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = CLSID_OrvoDiagnosticControl;
  return S_OK;
}

// S_FALSE is a success code, so callers must compare with S_OK rather than test for failure.
HRESULT COrvoControlEmbedding::IsDirty() { return dirty ? S_OK : S_FALSE; }

HRESULT COrvoControlEmbedding::Load(IStream* stream) {
  if (!stream) return E_POINTER;
  const HRESULT hr = LoadProperties(stream);
  if (FAILED(hr)) return hr;
  dirty = false;
  return S_OK;
}

HRESULT COrvoControlEmbedding::Save(IStream* stream, bool clearDirty) {
  if (!stream) return E_POINTER;
  const HRESULT hr = SaveProperties(stream);
  if (FAILED(hr)) return hr;
  if (clearDirty) dirty = false;
  return S_OK;
}

HRESULT COrvoControlEmbedding::GetSizeMax(std::uint64_t* size) {
  if (!size) return E_POINTER;
  *size = kStreamSize;
  return S_OK;
}

// Only the dirty flag is reset; the extent stays as it was.
HRESULT COrvoControlEmbedding::InitNew() {
  dirty = false;
  return S_OK;
}

HRESULT COrvoControlEmbedding::InitNew(IStorage*) { return InitNew(); }

HRESULT COrvoControlEmbedding::Load(IStorage* storage) {
  if (!storage) return E_POINTER;
  platform::ComPtr<IStream> stream;
  const HRESULT hr =
      storage->OpenStream(kContentsStream, STGM_READ | STGM_SHARE_EXCLUSIVE, stream.ReleaseAndGetAddressOf());
  if (FAILED(hr)) return hr;
  return Load(stream.Get());
}

HRESULT COrvoControlEmbedding::Save(IStorage* storage, bool) {
  if (!storage) return E_POINTER;
  platform::ComPtr<IStream> stream;
  // STGM_CREATE replaces a stream left by an earlier save.
  const HRESULT hr = storage->CreateStream(kContentsStream, STGM_WRITE | STGM_SHARE_EXCLUSIVE | STGM_CREATE,
                                           stream.ReleaseAndGetAddressOf());
  if (FAILED(hr)) return hr;
  return Save(stream.Get(), true);
}

// No storage or stream is held between calls, so there is nothing to reopen here or to let go in
// HandsOffStorage.
HRESULT COrvoControlEmbedding::SaveCompleted(IStorage*) { return S_OK; }

HRESULT COrvoControlEmbedding::HandsOffStorage() { return S_OK; }

}  // namespace orvo
