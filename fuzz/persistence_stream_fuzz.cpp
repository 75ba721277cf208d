// Any bytes as the stream a container saved the control into, loaded back as a container does:
// the load fails or succeeds with a code, never crashes; a stream that loads is saved again as
// the same bytes it began with, and the control reports the extent it read.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/ole/ole_object.h"
#include "platform/ole/persist.h"
#include "platform/ole/stream.h"
#include "server/orvo_class_factory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::ComPtr<IClassFactory> factory;
  if (FAILED(orvo::COrvoDiagnosticClassFactory::CreateClassObject(factory.ReleaseAndGetAddressOf()))) std::abort();
  platform::ComPtr<IPersistStreamInit> persist;
  if (FAILED(factory->CreateInstance(nullptr, IPersistStreamInit::Iid, persist.ReleaseAndGetVoidAddress())))
    std::abort();

  const auto stream = platform::ComPtr<IStream>::Adopt(
      platform::ole::CMemoryStream::Create(std::vector<std::uint8_t>(data, data + size)));
  if (FAILED(persist->Load(stream.Get()))) return 0;

  std::uint64_t most = 0;
  persist->GetSizeMax(&most);
  auto* saved = platform::ole::CMemoryStream::Create();
  const auto savedStream = platform::ComPtr<IStream>::Adopt(saved);
  if (FAILED(persist->Save(saved, true)) || saved->Bytes().size() != most || most > size ||
      !std::equal(saved->Bytes().begin(), saved->Bytes().end(), data))
    std::abort();

  platform::ComPtr<IOleObject> object;
  persist->QueryInterface(IOleObject::Iid, object.ReleaseAndGetVoidAddress());
  SIZEL extent{};
  if (!object || FAILED(object->GetExtent(DVASPECT_CONTENT, &extent))) std::abort();
  return 0;
}
