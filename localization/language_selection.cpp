#include "core/control_object.h"
#include "interfaces/language_modules.h"
#include "platform/ui/wait_cursor.h"

namespace orvo {

HRESULT COrvoDiagnosticControl::put_LanguageIdentifier(const platform::BStr& newVal) {
  try {
    const std::u16string_view name = newVal.View();
    if (name == languageName) return S_OK;
    platform::ui::CWaitCursor wait;
    languageName = std::u16string(name);
    LoadLanguageModule(languageName, kLanguageModuleBaseName);
    diagLanguageAvailable = FindAttribute(languageName, languageAttributes.values) >= 0;
    // Without a dialog window there are no children to re-caption; the window takes the
    // language in force when it is created.
    if (dialogWindow && !dialogWindow->IsDestroyed()) ApplyDialogLanguage();
    if (featureHost) {
      if (extendedAccess)
        ReadDiagnosticBufferEx();
      else
        ReadDiagnosticBuffer();
    }
  } catch (...) {
    // The property write reports nothing; the control keeps what it could apply.
  }
  return S_OK;
}

}  // namespace orvo
