#pragma once
#include <cstdint>
#include <string_view>

#include "core/attribute_set.h"
#include "interfaces/feature_callback.h"
#include "interfaces/feature_host.h"
#include "interfaces/help_host.h"

namespace orvo {

// Calls into the host, written the way the host's generated wrappers behave: a failing result
// is raised as platform::ComError, which the control takes as the loss of the host. The error
// outputs are the host's own report and are handed back as they come.

// Asks for a data object. The set carries the request in and the reply out; a reply that is not
// a pair of text arrays leaves the set empty and counts as an error reply.
void GetDataObject(IFeatureHost& host, std::u16string_view name, AttributeSet& set, std::int32_t& error);
void RegisterCallback(IFeatureHost& host, IFeatureCallback* callback, std::int32_t& cookie, std::int32_t& error);
void UnregisterCallback(IFeatureHost& host, std::int32_t cookie, std::int32_t& error);
// Unlike the other calls, a failing result of the help service is not raised.
void ShowHelp(IHelpHost& help, std::int32_t helpContext);

}  // namespace orvo
