#include "core/control_object.h"

#include <array>
#include <cstdio>
#include <new>

#include "interfaces/language_modules.h"
#include "interfaces/language_string_ids.h"
#include "localization/language_source.h"
#include "platform/com/interface_map.h"
#include "platform/text/utf.h"
#include "platform/ui/backend.h"

namespace orvo {
namespace {

int liveControls = 0;

// The critical-error box: an error icon, one OK button, system-modal.
constexpr std::uint32_t kCriticalErrorStyle = platform::ui::MB_OK | platform::ui::MB_ICONERROR |
                                              platform::ui::MB_SYSTEMMODAL;

}  // namespace

HRESULT COrvoDiagnosticControl::CreateInstance(IUnknown* outer, const IID& iid, void** object,
                                               COrvoDiagnosticControl** created) {
  if (created) *created = nullptr;
  if (!object) return E_POINTER;
  *object = nullptr;
  if (outer && iid != IUnknown::Iid) return CLASS_E_NOAGGREGATION;
  COrvoDiagnosticControl* control = nullptr;
  try {
    control = new COrvoDiagnosticControl(outer);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  // Hold the object while it is asked for the interface, so that a refused request frees it.
  control->innerUnknown.AddRef();
  const HRESULT hr = control->innerUnknown.QueryInterface(iid, object);
  if (SUCCEEDED(hr) && created) *created = control;
  control->innerUnknown.Release();
  return hr;
}

int COrvoDiagnosticControl::LiveObjects() { return liveControls; }

COrvoDiagnosticControl::COrvoDiagnosticControl(IUnknown* outerUnknown)
    : languageModule(std::make_unique<CLanguageSource>()),
      outer(outerUnknown ? outerUnknown : &innerUnknown) {
  ++liveControls;
  ResetConnectionState(u"");
  LoadLanguageModule(languageName, kLanguageModuleBaseName);
  extendedAccess = false;
}

COrvoDiagnosticControl::~COrvoDiagnosticControl() {
  Teardown();
  --liveControls;
}

void COrvoDiagnosticControl::Teardown() {
  std::int32_t error = 0;
  DisconnectFeature(&error);
  ReleaseHelpHost(&error);
  if (dialogWindow) DestroyControlWindow();
  languageModule->Unload();
  detailLabels = {};
  closeButtonBitmap.reset();
  ReleaseDialogControls();
  bufferAttributes.Clear();
  personalityAttributes.Clear();
  languageAttributes.Clear();
  embedding.reset();
}

// --- identity -----------------------------------------------------------------------------------

void* COrvoDiagnosticControl::FindOwnInterface(const IID& iid) {
  using Control = COrvoDiagnosticControl;
  using platform::InterfaceOf;
  // The control's own interfaces, in the order a request is matched. Late binding sees the
  // control's automation interface: IDispatch is the dispatch part of IOrvoDiagnosticControl.
  static constexpr std::array<platform::InterfaceEntry<Control>, 5> kInterfaceMap{{
      {&IOrvoDiagnosticControl::Iid, &InterfaceOf<Control, IOrvoDiagnosticControl>},
      {&IDispatch::Iid, &InterfaceOf<Control, IDispatch, IOrvoDiagnosticControl>},
      {&IFeatureAccess::Iid, &InterfaceOf<Control, IFeatureAccess>},
      {&IFeatureCallback::Iid, &InterfaceOf<Control, IFeatureCallback>},
      {&IHelpAccess::Iid, &InterfaceOf<Control, IHelpAccess>},
  }};
  return platform::FindInMap(kInterfaceMap, *this, iid);
}

HRESULT COrvoDiagnosticControl::CInnerUnknown::QueryInterface(const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (iid == IUnknown::Iid) {
    *object = static_cast<IUnknown*>(this);
    AddRef();
    return S_OK;
  }
  void* found = control.FindOwnInterface(iid);
  if (!found && control.embedding) found = control.embedding->FindInterface(iid);
  if (!found) return E_NOINTERFACE;
  // Every interface of the object starts with the unknown's operations, which count on the
  // controlling unknown.
  static_cast<IUnknown*>(found)->AddRef();
  *object = found;
  return S_OK;
}

ULONG COrvoDiagnosticControl::CInnerUnknown::AddRef() { return ++control.referenceCount; }

ULONG COrvoDiagnosticControl::CInnerUnknown::Release() {
  const ULONG count = --control.referenceCount;
  if (count == 0) {
    // Teardown may hand the object's interfaces around; keep the count off zero meanwhile.
    control.referenceCount = 1;
    delete &control;
  }
  return count;
}

HRESULT COrvoDiagnosticControl::QueryInterface(const IID& iid, void** object) {
  return outer->QueryInterface(iid, object);
}
ULONG COrvoDiagnosticControl::AddRef() { return outer->AddRef(); }
ULONG COrvoDiagnosticControl::Release() { return outer->Release(); }

void COrvoDiagnosticControl::AttachEmbedding(std::unique_ptr<IControlEmbedding> newEmbedding) {
  embedding = std::move(newEmbedding);
}

// --- IOrvoDiagnosticControl ---------------------------------------------------------------------

HRESULT COrvoDiagnosticControl::get_FeatureAccess(IFeatureAccess** ppIFeature) {
  if (!ppIFeature) return S_FALSE;
  *ppIFeature = static_cast<IFeatureAccess*>(this);
  AddRef();
  return S_OK;
}

HRESULT COrvoDiagnosticControl::get_LanguageIdentifier(platform::BStr* pVal) {
  if (!pVal) return S_FALSE;
  try {
    *pVal = platform::BStr(languageName);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT COrvoDiagnosticControl::get_Resizable(std::int32_t* pVal) {
  if (!pVal) return S_FALSE;
  *pVal = resizable;
  return S_OK;
}

HRESULT COrvoDiagnosticControl::put_Resizable(std::int32_t newVal) {
  resizable = newVal;
  return S_OK;
}

HRESULT COrvoDiagnosticControl::AccessDiagEx(std::int32_t isDiagEx) {
  extendedAccess = isDiagEx != 0;
  return S_OK;
}

HRESULT COrvoDiagnosticControl::UpdateDiagBuff(std::int32_t* pErrorID) {
  if (pErrorID) *pErrorID = 0;
  try {
    RefreshDiagnosticBuffer();
  } catch (...) {
    // A reading reports nothing to the caller; what the user sees is the emptied list.
  }
  return S_OK;
}

// --- connection state and the critical error ----------------------------------------------------

void COrvoDiagnosticControl::ResetConnectionState(std::u16string_view language) {
  callbackCookie = -1;
  // The callers have given up their reference on the host already.
  (void)featureHost.Detach();
  helpService.Reset();
  bufferAttributes.Clear();
  personalityAttributes.Clear();
  languageAttributes.Clear();
  languageName = std::u16string(language);
}

void COrvoDiagnosticControl::DropHost() {
  std::int32_t error = 0;
  DisconnectFeature(&error);
  ReleaseHelpHost(&error);
}

void COrvoDiagnosticControl::ReportCriticalError() {
  // The message is shown whole: cut to the lookup's length it would stop mid-sentence.
  const std::u16string text = LoadWholeText(string_ids::kCriticalErrorMessage);
  const std::u16string caption = LoadText(string_ids::kCaption);
  platform::ui::IWindow* owner = dialogWindow && !dialogWindow->IsDestroyed() ? dialogWindow.get() : nullptr;
  if (!owner && embedding) owner = embedding->SiteWindow();
  if (platform::ui::IBackend* backend = platform::ui::Backend()) {
    backend->MessageBox(owner, text, caption, kCriticalErrorStyle);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", platform::ToUtf8(caption).c_str(), platform::ToUtf8(text).c_str());
}

// --- texts --------------------------------------------------------------------------------------

void COrvoDiagnosticControl::LoadLanguageModule(std::u16string& language, std::u16string_view baseName) {
  languageModule->LoadLanguageModule(language, baseName);
  // The labels come from the module: those made from the one before are of no use now.
  detailLabels = {};
}

std::u16string COrvoDiagnosticControl::LoadText(std::uint32_t id) const { return languageModule->LoadText(id); }

std::u16string COrvoDiagnosticControl::LoadWholeText(std::uint32_t id) const {
  return languageModule->LoadWholeText(id);
}

void COrvoDiagnosticControl::LoadTextInto(std::uint32_t id, const char16_t*& buffer, int* length) const {
  languageModule->LoadTextInto(id, buffer, length);
}

}  // namespace orvo
