#include "core/control_object.h"
#include "server/orvo_control_embedding.h"
#include "server/placeholder_drawing.h"

namespace orvo {

// Without a window the control shows the composite control's placeholder; while it has one the
// dialog paints itself and drawing adds nothing.
HRESULT COrvoControlEmbedding::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, platform::ole::CPictureSurface*,
                                    platform::ole::CPictureSurface* surface, const RECTL* bounds, const RECTL*,
                                    ContinueDrawing, std::uintptr_t) {
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  if (!surface || !bounds) return E_INVALIDARG;
  if (control.ControlWindow()) return S_OK;
  DrawCompositeControlPlaceholder(*surface, *bounds);
  return S_OK;
}

// A new sink replaces the former one. A null sink ends the notifications and clears aspects and
// flags, so GetAdvise then reports zeros.
HRESULT COrvoControlEmbedding::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
  viewSink = platform::ComPtr<IAdviseSink>(sink);
  viewAspects = sink ? aspects : 0;
  viewFlags = sink ? flags : 0;
  return S_OK;
}

HRESULT COrvoControlEmbedding::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
  if (aspects) *aspects = viewAspects;
  if (flags) *flags = viewFlags;
  if (sink) viewSink.CopyTo(sink);
  return S_OK;
}

// Index and target device make no difference, so the overload shared with IOleObject answers.
HRESULT COrvoControlEmbedding::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* size) {
  return GetExtent(aspect, size);
}

HRESULT COrvoControlEmbedding::GetViewStatus(DWORD* status) {
  if (!status) return E_POINTER;
  // Neither opaque nor on a solid background: the container paints what lies behind.
  *status = 0;
  return S_OK;
}

HRESULT COrvoControlEmbedding::QueryHitPoint(DWORD aspect, const platform::ui::Rect* bounds, POINTL location, LONG,
                                             DWORD* hitResult) {
  if (!hitResult) return E_POINTER;
  *hitResult = HITRESULT_OUTSIDE;
  if (aspect != DVASPECT_CONTENT) return E_FAIL;
  if (!bounds) return E_POINTER;
  *hitResult = bounds->Contains(location) ? HITRESULT_HIT : HITRESULT_OUTSIDE;
  return S_OK;
}

HRESULT COrvoControlEmbedding::QueryHitRect(DWORD aspect, const platform::ui::Rect* bounds, const RECTL* location,
                                            LONG, DWORD* hitResult) {
  if (!hitResult) return E_POINTER;
  *hitResult = HITRESULT_OUTSIDE;
  if (aspect != DVASPECT_CONTENT) return E_FAIL;
  if (!bounds || !location) return E_POINTER;
  // The comparisons are strict, so rectangles that merely share an edge do not overlap: with
  // bounds from 0 to 100 across, a location starting at 100 is outside, while one starting at 99
  // can hit.
  const bool overlaps = location->left < bounds->right && bounds->left < location->right &&
                        location->top < bounds->bottom && bounds->top < location->bottom;
  *hitResult = overlaps ? HITRESULT_HIT : HITRESULT_OUTSIDE;
  return S_OK;
}

HRESULT COrvoControlEmbedding::GetNaturalExtent(DWORD aspect, LONG, DVTARGETDEVICE*, platform::ole::CPictureSurface*,
                                                const DVEXTENTINFO* extentInfo, SIZEL* size) {
  if (!extentInfo || !size) return E_POINTER;
  // Only the content mode is answered; a container proposing a size of its own gets E_FAIL. The
  // reported 5080 hundredths of a millimetre are two inches each way.
  if (aspect != DVASPECT_CONTENT || extentInfo->dwExtentMode != DVEXTENT_CONTENT) return E_FAIL;
  *size = kNaturalExtent;
  return S_OK;
}

}  // namespace orvo
