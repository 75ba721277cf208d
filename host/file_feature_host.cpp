/*
 * Answers the features' requests for data objects, the module name, status texts and callback
 * registration from one set of module data. The six operations log themselves before checking
 * their output pointers, so refused calls are in the log too; GetDataObject and RegisterCallback
 * then complete the entry they have just added. Data objects pass through ReplyFor, which keeps
 * the last reply for a repeated request and for KeptReply until ReplaceData drops it.
 * Registrations are held by cookie, and the owner's close and notify rounds walk over a separate
 * copy, since a feature may call back into the host meanwhile.
 */
#include "host/file_feature_host.h"

#include <algorithm>
#include <exception>
#include <new>
#include <utility>

#include "host/data_object_replies.h"
#include "host/string_array.h"
#include "interfaces/data_objects.h"
#include "platform/com/com_error.h"
#include "platform/com/member_invoker.h"
#include "platform/com/member_lookup.h"
#include "platform/text/wide_integer.h"

namespace orvo::host {
namespace {

using platform::BStr;
using platform::Variant;

// A plain int without a lock, so hosts must not be created or destroyed on several threads at
// once.
int liveHosts = 0;

// The value of the request attribute "Language", or "" when the request has none.
std::u16string RequestedLanguage(const Variant* names, const Variant* values) {
  if (!names || !values) return {};
  const std::vector<std::u16string> requestNames = ReadStringArray(*names);
  const auto it = std::find(requestNames.begin(), requestNames.end(), attributes::kLanguage);
  if (it == requestNames.end()) return {};
  const std::vector<std::u16string> requestValues = ReadStringArray(*values);
  // Names and values pair up by position: "Language" as the second name takes the second value. A
  // value list too short for that counts as no language.
  const auto index = static_cast<std::size_t>(it - requestNames.begin());
  return index < requestValues.size() ? requestValues[index] : std::u16string();
}

// The "Count" a reply claims, 0 when it names none.
std::int32_t ClaimedCount(const SharedAttributeReply& reply) {
  for (std::size_t i = 0; i < reply.names.size() && i < reply.values.size(); ++i) {
    if (reply.names[i].View() == attributes::kCount) return platform::WToI(reply.values[i].View());
  }
  return 0;
}

HostCall CallOf(HostOperation operation) {
  HostCall call;
  call.operation = operation;
  return call;
}

}  // namespace

// Without a default case, a compiler that checks enum switches can point out an operation added
// without a name. A value outside the enum gives "".
std::string_view HostOperationName(HostOperation operation) {
  switch (operation) {
    case HostOperation::GetDataObject:
      return "GetDataObject";
    case HostOperation::SetDataObject:
      return "SetDataObject";
    case HostOperation::GetModuleName:
      return "GetModuleName";
    case HostOperation::ShowStatusText:
      return "ShowStatusText";
    case HostOperation::RegisterCallback:
      return "RegisterCallback";
    case HostOperation::UnregisterCallback:
      return "UnregisterCallback";
  }
  return "";
}

platform::ComPtr<CFeatureHost> CFeatureHost::Create(std::shared_ptr<const ModuleData> data) {
  return platform::ComPtr<CFeatureHost>::Adopt(new CFeatureHost(std::move(data)));
}

int CFeatureHost::LiveObjects() { return liveHosts; }

// Inside the initialiser's parentheses `data` is the parameter, not the member. Null becomes empty
// module data, so the other methods can dereference the member without a check.
CFeatureHost::CFeatureHost(std::shared_ptr<const ModuleData> data)
    : data(data ? std::move(data) : std::make_shared<const ModuleData>()) {
  ++liveHosts;
}

void CFeatureHost::ReplaceData(std::shared_ptr<const ModuleData> newData) {
  data = newData ? std::move(newData) : std::make_shared<const ModuleData>();
  // The kept reply is keyed by name and language alone, so it would still match after the change
  // and serve the old data. Pointers from KeptReply end here.
  lastReply.reset();
}

// The reference holds until another object or language is asked for, or the data is replaced. If
// building throws, nothing is kept and the next request builds afresh.
const SharedAttributeReply& CFeatureHost::ReplyFor(std::u16string_view dataObject, const std::u16string& language) {
  if (!lastReply || lastReply->dataObject != dataObject || lastReply->language != language) {
    // The kept reply goes before the next is built, so that two are never held at once.
    lastReply.reset();
    lastReply = ServedReply{std::u16string(dataObject), language, BuildSharedDataObjectReply(*data, dataObject, language)};
  }
  return lastReply->reply;
}

const SharedAttributeReply* CFeatureHost::KeptReply(const HostCall& call) const {
  if (!lastReply || lastReply->dataObject != call.dataObject || lastReply->language != call.language) return nullptr;
  return &lastReply->reply;
}

CFeatureHost::~CFeatureHost() { --liveHosts; }

// The platform's arrays fail as exceptions of its own, which end here: the host's users take
// a result.
template <typename Make>
platform::CExpected<Variant> MadeArray(Make make) {
  try {
    return make();
  } catch (const std::exception& failure) {
    return platform::Failure{failure.what()};
  }
}

platform::CExpected<Variant> CFeatureHost::DataObjectNamesArgument() const {
  return MadeArray([&] { return MakeStringArray(OfferedDataObjects(*data)); });
}

platform::CExpected<Variant> CFeatureHost::AttributeNameListsArgument() const {
  return MadeArray([&] {
    std::vector<std::vector<std::u16string>> lists;
    // Both arguments walk OfferedDataObjects of the same data, which makes list i belong to name
    // i. Replacing the data between the two calls would break that pairing.
    for (const std::u16string& name : OfferedDataObjects(*data)) lists.push_back(AttributeNamesOf(*data, name));
    return MakeStringArrayList(std::move(lists));
  });
}

HRESULT CFeatureHost::CloseFeatures(std::int32_t value) {
  // A feature may let go of its last reference to this host while it closes.
  const platform::ComPtr<CFeatureHost> keepAlive(this);
  // The map is emptied before the first feature is told. A feature that unregisters while closing
  // then gets error 1 rather than changing the map being walked, and one that registers lands in
  // the new map and is not closed in this round.
  const auto ended = std::exchange(registrations, {});
  HRESULT first = S_OK;
  for (const auto& [cookie, callback] : ended) {
    const HRESULT hr = callback->CloseFeature(value);
    // Later failures do not replace the first: with S_OK, E_FAIL, E_POINTER the answer is E_FAIL,
    // and all three features were called.
    if (FAILED(hr) && SUCCEEDED(first)) first = hr;
  }
  return first;
}

HRESULT CFeatureHost::NotifyFeatures(std::int32_t notification, const Variant& details) {
  // Keeps the host alive if a feature releases its last reference during the round.
  const platform::ComPtr<CFeatureHost> keepAlive(this);
  // The copy holds its own references, so a feature unregistered during the round is still valid
  // and still notified; one registered during it waits for the next.
  std::vector<platform::ComPtr<IFeatureCallback>> callbacks;
  for (const auto& [cookie, callback] : registrations) callbacks.push_back(callback);
  HRESULT first = S_OK;
  for (const auto& callback : callbacks) {
    const HRESULT hr = callback->NotifyFeature(notification, details);
    if (FAILED(hr) && SUCCEEDED(first)) first = hr;
  }
  return first;
}

void CFeatureHost::SetStatusTextHandler(std::function<void(std::u16string_view)> handler) {
  statusTextHandler = std::move(handler);
}

HRESULT CFeatureHost::GetTypeInfoCount(std::uint32_t* count) { return platform::NoTypeInfoCount(count); }

HRESULT CFeatureHost::GetTypeInfo(std::uint32_t, LCID, ITypeInfo** info) { return platform::NoTypeInfo(info); }

HRESULT CFeatureHost::GetIDsOfNames(const IID&, const std::u16string* names, std::uint32_t count, LCID,
                                    DISPID* ids) {
  return platform::FindDispatchIds(Members(), names, count, ids);
}

HRESULT CFeatureHost::Invoke(DISPID id, const IID&, LCID, std::uint16_t flags, DispParams* params, Variant* result) {
  // Uses the same table as GetIDsOfNames, so the IDs handed out there are the ones understood
  // here.
  return platform::InvokeMember(Members(), static_cast<IFeatureHost&>(*this), id, flags, params, result);
}

HRESULT CFeatureHost::GetDataObject(const BStr& name, Variant* names, Variant* values, std::int32_t* error) {
  HostCall call = CallOf(HostOperation::GetDataObject);
  call.dataObject = name.Str();
  call.language = RequestedLanguage(names, values);
  // Copied before the call is moved into the log, as ReplyFor still needs it.
  const std::u16string language = call.language;
  Log(std::move(call));
  if (!names || !values || !error) return E_POINTER;
  try {
    const SharedAttributeReply& reply = ReplyFor(name.View(), language);
    // A refusal by the data travels in `error` with S_OK, and the caller's names and values stay
    // as they were.
    if (reply.error != 0) {
      *error = reply.error;
      return S_OK;
    }
    const std::int32_t claimed = ClaimedCount(reply);
    // Both arrays are made before either output is assigned. If the second one throws, the caller
    // still has its request intact and not new names beside old values.
    Variant replyNames = MakeSharedStringArray(reply.names);
    Variant replyValues = MakeSharedStringArray(reply.values);
    *names = std::move(replyNames);
    *values = std::move(replyValues);
    *error = 0;
    // The entry logged above is still the last; it keeps 0 on the paths that left earlier.
    calls.back().servedCount = claimed;
    return S_OK;
  } catch (const platform::ComError& failure) {
    // Exceptions must not cross the COM interface, so they become result codes here.
    return failure.Error();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT CFeatureHost::SetDataObject(const BStr& name, const Variant&, const Variant&, std::int32_t* error) {
  HostCall call = CallOf(HostOperation::SetDataObject);
  call.dataObject = name.Str();
  Log(std::move(call));
  if (!error) return E_POINTER;
  *error = 1;
  return S_OK;
}

HRESULT CFeatureHost::GetModuleName(BStr* name) {
  Log(CallOf(HostOperation::GetModuleName));
  if (!name) return E_POINTER;
  const AttributeReply personality = BuildDataObjectReply(*data, data_objects::kPersonality, u"");
  const auto it = std::find(personality.names.begin(), personality.names.end(), attributes::kName);
  // Without a "Name" the index equals the number of names, which lies past the last value when
  // both lists are equally long, and the answer is an empty string.
  const auto index = static_cast<std::size_t>(it - personality.names.begin());
  *name = BStr(index < personality.values.size() ? personality.values[index] : std::u16string());
  return S_OK;
}

HRESULT CFeatureHost::ShowStatusText(const BStr& text) {
  HostCall call = CallOf(HostOperation::ShowStatusText);
  call.text = text.Str();
  Log(std::move(call));
  if (statusTextHandler) statusTextHandler(text.View());
  return S_OK;
}

HRESULT CFeatureHost::RegisterCallback(IFeatureCallback* callback, std::int32_t* cookie, std::int32_t* error) {
  Log(CallOf(HostOperation::RegisterCallback));
  if (!cookie || !error) return E_POINTER;
  if (!callback) {
    *error = 1;
    return S_OK;
  }
  // Cookies count up and are not reused: after 1 and 2 are handed out and 1 is unregistered, the
  // next is 3. A stale cookie therefore cannot end another feature's registration.
  const std::int32_t handedOut = nextCookie++;
  registrations.emplace(handedOut, platform::ComPtr<IFeatureCallback>(callback));
  calls.back().cookie = handedOut;
  *cookie = handedOut;
  *error = 0;
  return S_OK;
}

HRESULT CFeatureHost::UnregisterCallback(std::int32_t cookie, std::int32_t* error) {
  HostCall call = CallOf(HostOperation::UnregisterCallback);
  call.cookie = cookie;
  Log(std::move(call));
  if (!error) return E_POINTER;
  const auto it = registrations.find(cookie);
  if (it == registrations.end()) {
    *error = 1;
    return S_OK;
  }
  // The entry goes before the callback's reference, in case releasing it calls back.
  const platform::ComPtr<IFeatureCallback> released = std::move(it->second);
  // `released` holds the reference until the return, so a callback destroyed by it finds the entry
  // gone and `error` already set.
  registrations.erase(it);
  *error = 0;
  return S_OK;
}

}  // namespace orvo::host
