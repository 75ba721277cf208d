#include "server/orvo_control_embedding.h"

namespace orvo {

// Every container-facing operation this control does not support, in one place. Each answers
// E_NOTIMPL, which the container protocol allows for all of them; out-pointers are cleared first.

// IViewObject, IViewObjectEx: no palette, no frozen views, no separate view rectangle.
HRESULT COrvoControlEmbedding::GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, platform::ole::CPictureSurface*,
                                           LOGPALETTE** colours) {
  if (colours) *colours = nullptr;
  return E_NOTIMPL;
}
HRESULT COrvoControlEmbedding::Freeze(DWORD, LONG, void*, DWORD* freeze) {
  if (freeze) *freeze = 0;
  return E_NOTIMPL;
}
HRESULT COrvoControlEmbedding::Unfreeze(DWORD) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::GetRect(DWORD, RECTL*) { return E_NOTIMPL; }

// IOleWindow, IOleInPlaceObject, IOleInPlaceObjectWindowless: no context help, no undo, never
// windowless.
HRESULT COrvoControlEmbedding::ContextSensitiveHelp(bool) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::ReactivateAndUndo() { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::OnWindowMessage(const platform::ui::Message&, platform::ui::LResult* result) {
  if (result) *result = 0;
  return E_NOTIMPL;
}
HRESULT COrvoControlEmbedding::GetDropTarget(IDropTarget** target) {
  if (target) *target = nullptr;
  return E_NOTIMPL;
}

// IOleInPlaceActiveObject: no tools, no modeless windows of its own.
HRESULT COrvoControlEmbedding::OnFrameWindowActivate(bool) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::OnDocWindowActivate(bool) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::ResizeBorder(const platform::ui::Rect*, IOleInPlaceUIWindow*, bool) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::EnableModeless(bool) { return E_NOTIMPL; }

// IOleControl: no mnemonics, no events to freeze.
HRESULT COrvoControlEmbedding::GetControlInfo(CONTROLINFO*) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::OnMnemonic(const platform::ui::Message*) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::FreezeEvents(bool) { return E_NOTIMPL; }

// IOleObject: no links, no data transfer through the object, no colour schemes.
HRESULT COrvoControlEmbedding::SetHostNames(const char16_t*, const char16_t*) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::SetMoniker(DWORD, IMoniker*) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::GetMoniker(DWORD, DWORD, IMoniker** moniker) {
  if (moniker) *moniker = nullptr;
  return E_NOTIMPL;
}
HRESULT COrvoControlEmbedding::InitFromData(IDataObject*, bool, DWORD) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::GetClipboardData(DWORD, IDataObject** data) {
  if (data) *data = nullptr;
  return E_NOTIMPL;
}
HRESULT COrvoControlEmbedding::Update() { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::IsUpToDate() { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::EnumAdvise(IEnumSTATDATA** advises) {
  if (advises) *advises = nullptr;
  return E_NOTIMPL;
}
HRESULT COrvoControlEmbedding::SetColorScheme(LOGPALETTE*) { return E_NOTIMPL; }

// IDataObject: the control offers no data formats.
HRESULT COrvoControlEmbedding::GetData(FORMATETC*, STGMEDIUM*) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::GetDataHere(FORMATETC*, STGMEDIUM*) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::QueryGetData(FORMATETC*) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::SetData(FORMATETC*, STGMEDIUM*, bool) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::EnumFormatEtc(DWORD, IEnumFORMATETC** formats) {
  if (formats) *formats = nullptr;
  return E_NOTIMPL;
}
HRESULT COrvoControlEmbedding::DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD* connection) {
  if (connection) *connection = 0;
  return E_NOTIMPL;
}
HRESULT COrvoControlEmbedding::DUnadvise(DWORD) { return E_NOTIMPL; }
HRESULT COrvoControlEmbedding::EnumDAdvise(IEnumSTATDATA** advises) {
  if (advises) *advises = nullptr;
  return E_NOTIMPL;
}

}  // namespace orvo
