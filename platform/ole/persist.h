#pragma once
#include <cstdint>

#include "platform/ole/ole_types.h"
#include "platform/ole/storage.h"
#include "platform/ole/stream.h"

// Persistence of an object: its class (IPersist), into a stream (IPersistStreamInit) or into a
// storage (IPersistStorage).

struct IPersist : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("0000010C-0000-0000-C000-000000000046");

  virtual HRESULT GetClassID(CLSID* clsid) = 0;

 protected:
  ~IPersist() = default;
};

struct IPersistStreamInit : IPersist {
  static constexpr IID Iid = platform::MakeGuid("7FD52380-4E07-101B-AE2D-08002B2EC713");

  // S_OK when changed since the last save, S_FALSE otherwise.
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT Load(IStream* stream) = 0;
  virtual HRESULT Save(IStream* stream, bool clearDirty) = 0;
  virtual HRESULT GetSizeMax(std::uint64_t* size) = 0;
  virtual HRESULT InitNew() = 0;

 protected:
  ~IPersistStreamInit() = default;
};

struct IPersistStorage : IPersist {
  static constexpr IID Iid = platform::MakeGuid("0000010A-0000-0000-C000-000000000046");

  virtual HRESULT IsDirty() = 0;
  virtual HRESULT InitNew(IStorage* storage) = 0;
  virtual HRESULT Load(IStorage* storage) = 0;
  virtual HRESULT Save(IStorage* storage, bool sameAsLoad) = 0;
  virtual HRESULT SaveCompleted(IStorage* storage) = 0;
  virtual HRESULT HandsOffStorage() = 0;

 protected:
  ~IPersistStorage() = default;
};
