#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/com/heap_object.h"
#include "platform/com/unknown.h"

// A stand-in for the platform's byte stream, with the operations persistence uses.

inline constexpr std::uint32_t STREAM_SEEK_SET = 0;
inline constexpr std::uint32_t STREAM_SEEK_CUR = 1;
inline constexpr std::uint32_t STREAM_SEEK_END = 2;

inline constexpr HRESULT STG_E_INVALIDFUNCTION = static_cast<HRESULT>(0x80030001u);
inline constexpr HRESULT STG_E_FILENOTFOUND = static_cast<HRESULT>(0x80030002u);
inline constexpr HRESULT STG_E_ACCESSDENIED = static_cast<HRESULT>(0x80030005u);
inline constexpr HRESULT STG_E_FILEALREADYEXISTS = static_cast<HRESULT>(0x80030050u);
inline constexpr HRESULT STG_E_MEDIUMFULL = static_cast<HRESULT>(0x80030070u);

struct IStream : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("0000000C-0000-0000-C000-000000000046");

  // Reads up to `size` bytes; fewer at the end of the stream, with S_OK. `read` may be null.
  virtual HRESULT Read(void* buffer, std::uint32_t size, std::uint32_t* read) = 0;
  virtual HRESULT Write(const void* buffer, std::uint32_t size, std::uint32_t* written) = 0;
  // `newPosition` may be null.
  virtual HRESULT Seek(std::int64_t move, std::uint32_t origin, std::uint64_t* newPosition) = 0;
  virtual HRESULT SetSize(std::uint64_t size) = 0;
  // The size of the stream in bytes (the platform's Stat, as far as it is needed).
  virtual HRESULT Stat(std::uint64_t* size) = 0;

 protected:
  ~IStream() = default;
};

namespace platform::ole {

// A growable stream in memory, as the platform makes one over global memory.
class CMemoryStream final : public platform::CHeapObject<CMemoryStream, IStream> {
 public:
  // A new stream holding `bytes`, positioned at the start, with one reference for the caller.
  static CMemoryStream* Create(std::vector<std::uint8_t> bytes = {});

  HRESULT Read(void* buffer, std::uint32_t size, std::uint32_t* read) override;
  HRESULT Write(const void* buffer, std::uint32_t size, std::uint32_t* written) override;
  HRESULT Seek(std::int64_t move, std::uint32_t origin, std::uint64_t* newPosition) override;
  HRESULT SetSize(std::uint64_t size) override;
  HRESULT Stat(std::uint64_t* size) override;

  const std::vector<std::uint8_t>& Bytes() const { return bytes; }

 private:
  friend CHeapObject;
  explicit CMemoryStream(std::vector<std::uint8_t> bytes) : bytes(std::move(bytes)) {}
  ~CMemoryStream() = default;

  std::vector<std::uint8_t> bytes;
  std::uint64_t position = 0;
};

// The platform's stream over memory: a new, empty CMemoryStream.
HRESULT CreateStreamOnHGlobal(IStream** stream);

}  // namespace platform::ole
