#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/data_object_replies.h"
#include "host/module_data.h"
#include "interfaces/feature_callback.h"
#include "interfaces/feature_host.h"
#include "platform/com/com_ptr.h"
#include "platform/com/heap_object.h"
#include "platform/com/variant.h"
#include "platform/text/expected.h"

namespace orvo::host {

// The operations of IFeatureHost, for the call log.
enum class HostOperation {
  GetDataObject,
  SetDataObject,
  GetModuleName,
  ShowStatusText,
  RegisterCallback,
  UnregisterCallback,
};
std::string_view HostOperationName(HostOperation operation);

// One call the host received, in the order received.
struct HostCall {
  HostOperation operation = HostOperation::GetDataObject;
  std::u16string dataObject;  // GetDataObject and SetDataObject
  std::u16string language;    // the "Language" of a GetDataObject request, "" without one
  std::int32_t cookie = 0;    // handed out by RegisterCallback (0 when none), given to UnregisterCallback
  std::u16string text;        // ShowStatusText
  // GetDataObject: the "Count" the served reply claimed, 0 when it served none or claimed none.
  std::int32_t servedCount = 0;
};

// The host's data interface over a controller module's data: it serves the module's data
// objects, keeps the features' callback registrations, and lets its owner (the panel, the CLI,
// a test) end or notify the features. A heap object, reference counted, destroyed by the last
// Release.
class CFeatureHost final : public platform::CHeapObject<CFeatureHost, IFeatureHost, IDispatch> {
 public:
  static platform::ComPtr<CFeatureHost> Create(std::shared_ptr<const ModuleData> data);
  // Host objects alive in this process.
  static int LiveObjects();

  const ModuleData& Data() const { return *data; }
  // Serves `newData` from now on, as a module whose buffer changed does; the features see it at
  // their next request.
  void ReplaceData(std::shared_ptr<const ModuleData> newData);

  // The arguments of IFeatureAccess::ConnectFeature: the offered data-object names as a string
  // array, and the attribute-name lists as an array of variants, element i holding the string
  // array of data object i. A failure says why the platform cannot make the arrays.
  platform::CExpected<platform::Variant> DataObjectNamesArgument() const;
  platform::CExpected<platform::Variant> AttributeNameListsArgument() const;

  // Ends every registration and tells each feature through CloseFeature(value); the host ends
  // the registrations itself, so the features need not unregister. Answers the first failure of
  // a feature, after all were told.
  HRESULT CloseFeatures(std::int32_t value);
  // Calls NotifyFeature on every registered feature; answers the first failure, after all.
  HRESULT NotifyFeatures(std::int32_t notification, const platform::Variant& details);
  std::size_t RegistrationCount() const { return registrations.size(); }
  bool IsRegistered(std::int32_t cookie) const { return registrations.count(cookie) > 0; }

  // Receives the texts of ShowStatusText.
  void SetStatusTextHandler(std::function<void(std::u16string_view)> handler);

  const std::vector<HostCall>& Calls() const { return calls; }
  // The reply last served for `call`, while the host still keeps it (until another data object
  // or language is asked for, or the data is replaced); null otherwise. Whoever reads what the
  // control read takes it from here rather than building it again.
  const SharedAttributeReply* KeptReply(const HostCall& call) const;
  void ClearCalls() { calls.clear(); }

  // IDispatch: the six operations by name and by dispatch IDs 1 to 6; no type information.
  HRESULT GetTypeInfoCount(std::uint32_t* count) override;
  HRESULT GetTypeInfo(std::uint32_t index, LCID lcid, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(const IID& reserved, const std::u16string* names, std::uint32_t count, LCID lcid,
                        DISPID* ids) override;
  HRESULT Invoke(DISPID id, const IID& reserved, LCID lcid, std::uint16_t flags, DispParams* params,
                 platform::Variant* result) override;

  // IFeatureHost
  HRESULT GetDataObject(const platform::BStr& name, platform::Variant* names, platform::Variant* values,
                        std::int32_t* error) override;
  // The module data is read-only: answers error 1.
  HRESULT SetDataObject(const platform::BStr& name, const platform::Variant& names, const platform::Variant& values,
                        std::int32_t* error) override;
  // The module's "Name" from its "Personality".
  HRESULT GetModuleName(platform::BStr* name) override;
  HRESULT ShowStatusText(const platform::BStr& text) override;
  // A null callback answers error 1; otherwise the callback gets a reference and a fresh cookie of 1 or more.
  HRESULT RegisterCallback(IFeatureCallback* callback, std::int32_t* cookie, std::int32_t* error) override;
  // An unknown cookie answers error 1.
  HRESULT UnregisterCallback(std::int32_t cookie, std::int32_t* error) override;

 private:
  friend CHeapObject;
  explicit CFeatureHost(std::shared_ptr<const ModuleData> data);
  ~CFeatureHost();

  void Log(HostCall call) { calls.push_back(std::move(call)); }

  // The last reply served, kept so that the next request of the same data object in the same
  // language shares its texts instead of making every one again; the module data changes only
  // through ReplaceData, which lets it go.
  struct ServedReply {
    std::u16string dataObject;
    std::u16string language;
    SharedAttributeReply reply;
  };
  const SharedAttributeReply& ReplyFor(std::u16string_view dataObject, const std::u16string& language);

  std::shared_ptr<const ModuleData> data;
  std::optional<ServedReply> lastReply;
  std::map<std::int32_t, platform::ComPtr<IFeatureCallback>> registrations;
  std::int32_t nextCookie = 1;
  std::function<void(std::u16string_view)> statusTextHandler;
  std::vector<HostCall> calls;
};

}  // namespace orvo::host
