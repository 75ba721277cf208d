#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/com/heap_object.h"
#include "platform/ole/stream.h"

// A stand-in for the platform's structured storage: named streams in one storage object, with
// the operations persistence uses.

inline constexpr std::uint32_t STGM_READ = 0x0;
inline constexpr std::uint32_t STGM_WRITE = 0x1;
inline constexpr std::uint32_t STGM_READWRITE = 0x2;
inline constexpr std::uint32_t STGM_SHARE_EXCLUSIVE = 0x10;
inline constexpr std::uint32_t STGM_CREATE = 0x1000;

struct IStorage : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("0000000B-0000-0000-C000-000000000046");

  // Without STGM_CREATE an existing stream of that name is refused with STG_E_FILEALREADYEXISTS;
  // with it the stream is replaced by an empty one.
  virtual HRESULT CreateStream(std::u16string_view name, std::uint32_t mode, IStream** stream) = 0;
  virtual HRESULT OpenStream(std::u16string_view name, std::uint32_t mode, IStream** stream) = 0;
  virtual HRESULT DestroyElement(std::u16string_view name) = 0;
  virtual HRESULT Commit(std::uint32_t flags) = 0;

 protected:
  ~IStorage() = default;
};

namespace platform::ole {

// A storage in memory. Streams opened from it are the stored streams themselves, each
// positioned at its start when opened.
class CMemoryStorage final : public platform::CHeapObject<CMemoryStorage, IStorage> {
 public:
  // A new, empty storage with one reference for the caller.
  static CMemoryStorage* Create();

  HRESULT CreateStream(std::u16string_view name, std::uint32_t mode, IStream** stream) override;
  HRESULT OpenStream(std::u16string_view name, std::uint32_t mode, IStream** stream) override;
  HRESULT DestroyElement(std::u16string_view name) override;
  HRESULT Commit(std::uint32_t flags) override;

  std::vector<std::u16string> StreamNames() const;

 private:
  friend CHeapObject;
  CMemoryStorage() = default;
  ~CMemoryStorage() = default;

  std::map<std::u16string, ComPtr<CMemoryStream>, std::less<>> streams;
};

}  // namespace platform::ole
