#pragma once
#include "platform/com/unknown.h"

namespace orvo::test {

// A second interface for the counted object, so that queries can succeed for more than IUnknown.
struct ICountedProbe : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("A58D9B99-E8D3-402E-8E1A-5B031EE7B207");

  virtual int Probe() = 0;

 protected:
  ~ICountedProbe() = default;
};

// An interface no counted object implements.
struct IUnimplementedProbe : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("7ACC1203-9137-4AC3-9089-A2B8EB86BC4B");

 protected:
  ~IUnimplementedProbe() = default;
};

// An instrumented object for reference-counting tests. It lives on the test's stack and counts
// every AddRef, Release and QueryInterface. `references` starts at 1, the creator's own; when it
// reaches 0 the object counts as gone, and every later call, and every Release that would go
// below 0, is counted as misuse instead of being carried out. A test that balanced its
// references ends with `references` back where it started and `misuse` at 0.
class CCountedUnknown final : public ICountedProbe {
 public:
  ULONG references = 1;
  int addRefs = 0;
  int releases = 0;
  int queries = 0;
  int misuse = 0;

  HRESULT QueryInterface(const IID& iid, void** object) override {
    ++queries;
    if (references == 0) ++misuse;
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid == IUnknown::Iid || iid == ICountedProbe::Iid) {
      *object = static_cast<ICountedProbe*>(this);
      AddRef();
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  ULONG AddRef() override {
    ++addRefs;
    if (references == 0) ++misuse;
    return ++references;
  }
  ULONG Release() override {
    ++releases;
    if (references == 0) {
      ++misuse;
      return 0;
    }
    return --references;
  }
  int Probe() override {
    if (references == 0) ++misuse;
    return 42;
  }

  // Every reference but the creator's was given back, and nothing was misused.
  bool Balanced() const { return references == 1 && misuse == 0; }
};

}  // namespace orvo::test
