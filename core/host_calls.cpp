#include "core/host_calls.h"

#include "platform/com/bstr.h"
#include "platform/com/com_error.h"
#include "platform/com/variant.h"

namespace orvo {

void GetDataObject(IFeatureHost& host, std::u16string_view name, AttributeSet& set, std::int32_t& error) {
  platform::Variant names;
  platform::Variant values;
  set.names.Detach(names);
  set.values.Detach(values);
  const HRESULT hr = host.GetDataObject(platform::BStr(name), &names, &values, &error);
  // Whatever the host left in the variants is ours again before anything else can happen.
  const bool namesTaken = set.names.Attach(names) == 0;
  const bool valuesTaken = set.values.Attach(values) == 0;
  platform::ThrowIfFailed(hr);
  if (!namesTaken || !valuesTaken) {
    set.Clear();
    if (error == 0) error = 1;
  }
}

void RegisterCallback(IFeatureHost& host, IFeatureCallback* callback, std::int32_t& cookie, std::int32_t& error) {
  platform::ThrowIfFailed(host.RegisterCallback(callback, &cookie, &error));
}

void UnregisterCallback(IFeatureHost& host, std::int32_t cookie, std::int32_t& error) {
  platform::ThrowIfFailed(host.UnregisterCallback(cookie, &error));
}

// The help service's result is not looked at: a service that fails to show a topic goes unnoticed.
// Only a component error its code raises reaches the caller.
void ShowHelp(IHelpHost& help, std::int32_t helpContext) { (void)help.ShowHelp(helpContext); }

}  // namespace orvo
