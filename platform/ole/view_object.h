/*
 * Declares three interfaces for drawing and measuring an object that need not have a window. Each
 * one derives from the one before, so an implementation of the last carries the operations of all
 * three in a single table. That table follows declaration order, which makes the order of the
 * methods part of the binary contract with callers.
 */
#pragma once
#include <cstdint>

#include "platform/ole/advise_sink.h"
#include "platform/ole/ole_types.h"
#include "platform/ole/picture.h"

// Drawing an object without its window (IViewObject), its extent (IViewObject2), and the view
// status, hit tests and natural extent of controls (IViewObjectEx).

using ContinueDrawing = bool (*)(std::uintptr_t argument);

struct IViewObject : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("0000010D-0000-0000-C000-000000000046");

  // Draws the aspect into `surface` within `bounds` (the surface's coordinates).
  virtual HRESULT Draw(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* targetDevice,
                       platform::ole::CPictureSurface* targetInfo, platform::ole::CPictureSurface* surface,
                       const RECTL* bounds, const RECTL* windowBounds, ContinueDrawing shouldContinue,
                       std::uintptr_t continueArgument) = 0;
  virtual HRESULT GetColorSet(DWORD aspect, LONG index, void* aspectInfo, DVTARGETDEVICE* targetDevice,
                              platform::ole::CPictureSurface* targetInfo, LOGPALETTE** colours) = 0;
  virtual HRESULT Freeze(DWORD aspect, LONG index, void* aspectInfo, DWORD* freeze) = 0;
  // Takes the value that Freeze stored through its `freeze` pointer.
  virtual HRESULT Unfreeze(DWORD freeze) = 0;
  // One sink hears of view changes of the aspects; a null sink ends the advice.
  virtual HRESULT SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) = 0;
  virtual HRESULT GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) = 0;

 protected:
  // Protected, so holders of an interface pointer cannot delete the object and have to give up
  // their reference with Release.
  ~IViewObject() = default;
};

struct IViewObject2 : IViewObject {
  // Hides the inherited Iid; without it, code that asks by type would request the base interface.
  static constexpr IID Iid = platform::MakeGuid("00000127-0000-0000-C000-000000000046");

  virtual HRESULT GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* targetDevice, SIZEL* size) = 0;

 protected:
  ~IViewObject2() = default;
};

struct IViewObjectEx : IViewObject2 {
  static constexpr IID Iid = platform::MakeGuid("3AF24292-0C96-11CE-A0CF-00AA00600AB8");

  virtual HRESULT GetRect(DWORD aspect, RECTL* rect) = 0;
  virtual HRESULT GetViewStatus(DWORD* status) = 0;
  // The outcome of the test arrives in `hitResult`; the returned HRESULT tells whether the test
  // could be made.
  virtual HRESULT QueryHitPoint(DWORD aspect, const platform::ui::Rect* bounds, POINTL location, LONG closeHint,
                                DWORD* hitResult) = 0;
  virtual HRESULT QueryHitRect(DWORD aspect, const platform::ui::Rect* bounds, const RECTL* location,
                               LONG closeHint, DWORD* hitResult) = 0;
  virtual HRESULT GetNaturalExtent(DWORD aspect, LONG index, DVTARGETDEVICE* targetDevice,
                                   platform::ole::CPictureSurface* targetInfo, const DVEXTENTINFO* extentInfo,
                                   SIZEL* size) = 0;

 protected:
  ~IViewObjectEx() = default;
};
