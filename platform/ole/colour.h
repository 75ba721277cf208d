#pragma once
#include <optional>

#include "platform/com/unknown.h"
#include "platform/ole/ole_types.h"

namespace platform::ole {

// An automation colour to a colour of the window layer: 0x00bbggrr is the colour itself,
// 0x800000nn the system colour nn (through the installed backend), 0x02bbggrr a palette-relative
// colour (taken as the colour, there being no palettes). A palette index or any other high byte
// gives E_INVALIDARG; a system colour without a backend gives E_FAIL.
HRESULT OleTranslateColor(OLE_COLOR colour, platform::ui::ColorRef* translated);

// An ambient property of a container: a property get through the site's IDispatch.
// E_NOINTERFACE when the site has no dispatch interface, else what the site answers.
HRESULT GetAmbientProperty(IUnknown* site, DISPID id, platform::Variant* value);

// The container's ambient background colour, translated; nothing when the site has none or
// gives something that is not a colour.
std::optional<platform::ui::ColorRef> AmbientBackColour(IUnknown* site);

}  // namespace platform::ole
