#pragma once
#include <string_view>

namespace orvo {

// The message module start shows when the common controls do not initialise.
inline constexpr std::u16string_view kCommonControlsFailedText = u"InitCommonControlsEx() false!";

// The module's application object: its start and end are the module's.
class COrvoDiagnosticApp {
 public:
  // Initialises the common controls (a failure is shown, and the module starts all the same),
  // the component module object with the object map, the module path and the type library, and
  // the control's source of type information.
  bool InitInstance();
  // Releases the component module object and the source of type information.
  int ExitInstance();
};

COrvoDiagnosticApp& TheApp();

}  // namespace orvo
