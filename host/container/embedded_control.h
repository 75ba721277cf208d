#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "host/container/control_site.h"
#include "interfaces/feature_access.h"
#include "interfaces/feature_callback.h"
#include "interfaces/help_access.h"
#include "interfaces/orvo_diagnostic_control.h"
#include "platform/com/com_ptr.h"
#include "platform/ole/in_place.h"
#include "platform/ole/ole_control.h"
#include "platform/ole/ole_object.h"

namespace orvo::host {

// The diagnostic control as a container holds it: activated through the settings store by its
// program identifier, given a site in the container's window, activated in place there, and
// driven through its automation and feature interfaces. The window backend must be installed
// before the first control is created, as the component module initialises its windows when it
// loads.
class CEmbeddedControl {
 public:
  static constexpr std::u16string_view kProgId = u"OrvoDiagnosticOCX.OrvoDiagnosticControl";

  // The control created and sited, not yet active; null with the failing result in `result`.
  static std::unique_ptr<CEmbeddedControl> Create(platform::ui::IWindow& containerWindow,
                                                  platform::ui::Rect position, HRESULT& result,
                                                  std::u16string_view progId = kProgId);
  // Ends a feature the control is still connected to and gives up its help service, deactivates
  // and closes it, then lets it go.
  ~CEmbeddedControl();
  CEmbeddedControl(const CEmbeddedControl&) = delete;
  CEmbeddedControl& operator=(const CEmbeddedControl&) = delete;

  // In-place activation creates the control's dialog in the container's window.
  HRESULT Activate();
  // Destroys the dialog window; the control lives on and can be activated again.
  HRESULT Deactivate();
  bool IsActive() const { return site.IsInPlaceActive(); }
  // The control's dialog window while active, or null.
  platform::ui::IWindow* Window() const;
  void SetPosition(platform::ui::Rect position);
  // Gives the control a new ambient background colour.
  void SetBackColour(std::optional<platform::ui::ColorRef> colour);

  IOrvoDiagnosticControl& Automation() const { return *automation; }
  IFeatureAccess& FeatureAccess() const { return *featureAccess; }
  IFeatureCallback& FeatureCallback() const { return *featureCallback; }
  IHelpAccess& HelpAccess() const { return *helpAccess; }
  IUnknown& Object() const { return *object; }
  CControlSite& Site() { return site; }

 private:
  CEmbeddedControl(platform::ui::IWindow& containerWindow, platform::ui::Rect position);

  CControlSite site;
  platform::ComPtr<IUnknown> object;
  platform::ComPtr<IOleObject> oleObject;
  platform::ComPtr<IOrvoDiagnosticControl> automation;
  platform::ComPtr<IFeatureAccess> featureAccess;
  platform::ComPtr<IFeatureCallback> featureCallback;
  platform::ComPtr<IHelpAccess> helpAccess;
};

}  // namespace orvo::host
