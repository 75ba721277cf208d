#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "interfaces/feature_host.h"
#include "interfaces/help_host.h"
#include "platform/com/com_error.h"
#include "platform/com/com_ptr.h"
#include "platform/text/utf.h"
#include "tests/support/com_arrays.h"

namespace orvo::test {

// The unknown and dispatch parts of a scripted host interface: a count of references that
// starts at 1 (the test's own, on its stack) and must come back to 1, and no late binding.
template <typename I>
class CFakeDual : public I {
 public:
  ULONG references = 1;
  int queries = 0;

  HRESULT QueryInterface(const IID& iid, void** object) override {
    ++queries;
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid != IUnknown::Iid && iid != IDispatch::Iid && iid != I::Iid) return E_NOINTERFACE;
    *object = static_cast<I*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }
  HRESULT GetTypeInfoCount(std::uint32_t* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(std::uint32_t, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(const IID&, const std::u16string*, std::uint32_t, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT Invoke(DISPID, const IID&, LCID, std::uint16_t, DispParams*, platform::Variant*) override {
    return E_NOTIMPL;
  }
};

// A scripted host data interface: it answers each data object as the test says, records every
// call, fails on demand and counts its references. It lives on the test's stack, so its count
// starts at 1 (the test's own) and must come back to 1.
class CFakeFeatureHost final : public CFakeDual<IFeatureHost> {
 public:
  struct Reply {
    std::vector<std::u16string> names;
    std::vector<std::u16string> values;
    std::int32_t error = 0;
  };
  struct Call {
    std::string operation;
    std::u16string name;                        // data object of GetDataObject
    std::vector<std::u16string> requestNames;   // what the control sent
    std::vector<std::u16string> requestValues;
    std::int32_t cookie = 0;                    // of UnregisterCallback
  };

  // Replies by data-object name; a data object without one answers error 1.
  std::map<std::u16string, Reply> replies;
  // Replies by data-object name and requested "Language", taking precedence.
  std::map<std::pair<std::u16string, std::u16string>, Reply> repliesByLanguage;
  // An operation named here returns that failing result (the control's wrappers raise it);
  // "GetDataObject NAME" fails for one data object only.
  std::map<std::string, HRESULT> failures;
  std::int32_t registerError = 0;
  std::int32_t nextCookie = 41;
  // Replies of any form by data-object name, answered with error 0 and taking precedence over
  // `replies`: a host may hand back what is not a pair of text arrays.
  std::map<std::u16string, std::pair<platform::Variant, platform::Variant>> rawReplies;
  // Runs inside GetDataObject before the reply is handed back: a host may end the feature there.
  std::function<void(const std::u16string& name)> duringGetDataObject;

  std::vector<Call> calls;
  std::vector<platform::ComPtr<IFeatureCallback>> registered;

  HRESULT GetDataObject(const platform::BStr& name, platform::Variant* names, platform::Variant* values,
                        std::int32_t* error) override {
    Call call{"GetDataObject", name.Str(), Texts(*names), Texts(*values), 0};
    calls.push_back(call);
    if (duringGetDataObject) duringGetDataObject(call.name);
    if (HRESULT hr = Failure("GetDataObject"); FAILED(hr)) return hr;
    if (HRESULT hr = Failure("GetDataObject " + platform::ToUtf8(call.name)); FAILED(hr)) return hr;
    if (const auto raw = rawReplies.find(call.name); raw != rawReplies.end()) {
      *names = raw->second.first;
      *values = raw->second.second;
      *error = 0;
      return S_OK;
    }
    const Reply* reply = Find(call);
    if (!reply) {
      *error = 1;
      return S_OK;
    }
    *error = reply->error;
    // A reply with an error leaves the request alone, unless the test makes the host leave
    // attributes behind with its error.
    if (reply->error != 0 && reply->names.empty()) return S_OK;
    *names = StringArray(reply->names);
    *values = StringArray(reply->values);
    return S_OK;
  }
  HRESULT SetDataObject(const platform::BStr&, const platform::Variant&, const platform::Variant&,
                        std::int32_t* error) override {
    *error = 1;
    return S_OK;
  }
  HRESULT GetModuleName(platform::BStr* name) override {
    *name = platform::BStr(u"Orvo CX-240");
    return S_OK;
  }
  HRESULT ShowStatusText(const platform::BStr&) override { return S_OK; }
  HRESULT RegisterCallback(IFeatureCallback* callback, std::int32_t* cookie, std::int32_t* error) override {
    calls.push_back(Call{"RegisterCallback", {}, {}, {}, 0});
    if (HRESULT hr = Failure("RegisterCallback"); FAILED(hr)) return hr;
    *error = registerError;
    if (registerError != 0) {
      *cookie = 77;  // a refusing host may still leave a number behind; it is no registration
      return S_OK;
    }
    registered.emplace_back(callback);
    *cookie = nextCookie++;
    return S_OK;
  }
  HRESULT UnregisterCallback(std::int32_t cookie, std::int32_t* error) override {
    calls.push_back(Call{"UnregisterCallback", {}, {}, {}, cookie});
    if (HRESULT hr = Failure("UnregisterCallback"); FAILED(hr)) return hr;
    if (!registered.empty()) registered.erase(registered.begin());
    *error = 0;
    return S_OK;
  }

  // The operations called, in order, with the data-object name where there is one.
  std::vector<std::string> CallNames() const {
    std::vector<std::string> result;
    for (const Call& call : calls) {
      std::string text = call.operation;
      if (!call.name.empty()) text += " " + std::string(call.name.begin(), call.name.end());
      result.push_back(text);
    }
    return result;
  }

 private:
  HRESULT Failure(const std::string& operation) const {
    auto it = failures.find(operation);
    return it == failures.end() ? S_OK : it->second;
  }
  const Reply* Find(const Call& call) const {
    for (std::size_t i = 0; i < call.requestNames.size() && i < call.requestValues.size(); ++i) {
      if (call.requestNames[i] != u"Language") continue;
      auto it = repliesByLanguage.find({call.name, call.requestValues[i]});
      if (it != repliesByLanguage.end()) return &it->second;
    }
    auto it = replies.find(call.name);
    return it == replies.end() ? nullptr : &it->second;
  }
};

// A scripted help service that records the context numbers and fails on demand: with a failing
// result, by raising the host's component error, or by throwing anything else.
class CFakeHelpHost final : public CFakeDual<IHelpHost> {
 public:
  std::vector<std::int32_t> shown;
  HRESULT failWith = S_OK;
  // A failing code here is raised as the host's component error.
  HRESULT raiseComponentError = S_OK;
  bool throwOther = false;

  HRESULT ShowHelp(std::int32_t helpContext) override {
    shown.push_back(helpContext);
    if (FAILED(raiseComponentError)) throw platform::ComError(raiseComponentError);
    if (throwOther) throw std::runtime_error("the help viewer broke down");
    return failWith;
  }
};

}  // namespace orvo::test
