/*
 * Keeps named streams in memory, each shared by reference count between the storage and its
 * callers. Every opener of a name gets the same stream object, not a copy, so writes are seen at
 * once and Commit has nothing to do.
 */
#include "platform/ole/storage.h"

#include <new>

namespace platform::ole {

CMemoryStorage* CMemoryStorage::Create() { return new CMemoryStorage(); }

HRESULT CMemoryStorage::CreateStream(std::u16string_view name, std::uint32_t mode, IStream** stream) {
  if (!stream) return E_POINTER;
  *stream = nullptr;
  if (name.empty()) return STG_E_INVALIDFUNCTION;
  const auto found = streams.find(name);
  // Without STGM_CREATE an existing name is an error; with it, a new empty stream takes the name.
  if (found != streams.end() && (mode & STGM_CREATE) == 0) return STG_E_FILEALREADYEXISTS;
  try {
    auto created = ComPtr<CMemoryStream>::Adopt(CMemoryStream::Create());
    // The map holds its own reference, and Detach then hands the creating one to the caller.
    streams.insert_or_assign(std::u16string(name), created);
    *stream = created.Detach();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT CMemoryStorage::OpenStream(std::u16string_view name, std::uint32_t, IStream** stream) {
  if (!stream) return E_POINTER;
  *stream = nullptr;
  const auto found = streams.find(name);
  if (found == streams.end()) return STG_E_FILENOTFOUND;
  // The position belongs to the shared stream, so this rewinds it for earlier openers too.
  found->second->Seek(0, STREAM_SEEK_SET, nullptr);
  found->second->AddRef();
  *stream = found->second.Get();
  return S_OK;
}

HRESULT CMemoryStorage::DestroyElement(std::u16string_view name) {
  const auto found = streams.find(name);
  if (found == streams.end()) return STG_E_FILENOTFOUND;
  // Drops only the storage's reference; a caller still holding the stream can go on using it.
  streams.erase(found);
  return S_OK;
}

HRESULT CMemoryStorage::Commit(std::uint32_t) { return S_OK; }

std::vector<std::u16string> CMemoryStorage::StreamNames() const {
  std::vector<std::u16string> names;
  for (const auto& [name, stream] : streams) names.push_back(name);
  return names;
}

}  // namespace platform::ole
