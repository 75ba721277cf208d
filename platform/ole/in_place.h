#pragma once
#include "platform/ole/ole_types.h"

// In-place activation: the object's side (IOleWindow, IOleInPlaceObject,
// IOleInPlaceObjectWindowless, IOleInPlaceActiveObject) and the container's side
// (IOleInPlaceUIWindow, IOleInPlaceFrame, IOleInPlaceSite). Windows are the window layer's.

struct IOleInPlaceActiveObject;

struct IOleWindow : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("00000114-0000-0000-C000-000000000046");

  virtual HRESULT GetWindow(platform::ui::IWindow** window) = 0;
  virtual HRESULT ContextSensitiveHelp(bool enterMode) = 0;

 protected:
  ~IOleWindow() = default;
};

struct IOleInPlaceObject : IOleWindow {
  static constexpr IID Iid = platform::MakeGuid("00000113-0000-0000-C000-000000000046");

  virtual HRESULT InPlaceDeactivate() = 0;
  virtual HRESULT UIDeactivate() = 0;
  // Positions in the container window's client coordinates, in pixels.
  virtual HRESULT SetObjectRects(const platform::ui::Rect* position, const platform::ui::Rect* clip) = 0;
  virtual HRESULT ReactivateAndUndo() = 0;

 protected:
  ~IOleInPlaceObject() = default;
};

struct IOleInPlaceObjectWindowless : IOleInPlaceObject {
  static constexpr IID Iid = platform::MakeGuid("1C2056CC-5EF4-101B-8BC8-00AA003E3B29");

  virtual HRESULT OnWindowMessage(const platform::ui::Message& message, platform::ui::LResult* result) = 0;
  virtual HRESULT GetDropTarget(IDropTarget** target) = 0;

 protected:
  ~IOleInPlaceObjectWindowless() = default;
};

struct IOleInPlaceUIWindow : IOleWindow {
  static constexpr IID Iid = platform::MakeGuid("00000115-0000-0000-C000-000000000046");

  virtual HRESULT GetBorder(platform::ui::Rect* border) = 0;
  virtual HRESULT RequestBorderSpace(const platform::ui::Rect* widths) = 0;
  virtual HRESULT SetBorderSpace(const platform::ui::Rect* widths) = 0;
  virtual HRESULT SetActiveObject(IOleInPlaceActiveObject* object, const char16_t* name) = 0;

 protected:
  ~IOleInPlaceUIWindow() = default;
};

struct IOleInPlaceFrame : IOleInPlaceUIWindow {
  static constexpr IID Iid = platform::MakeGuid("00000116-0000-0000-C000-000000000046");

  // Menus are the frame's own business; this system merges none.
  virtual HRESULT InsertMenus(void* menu, void* widths) = 0;
  virtual HRESULT SetMenu(void* menu, void* descriptor, platform::ui::IWindow* activeObject) = 0;
  virtual HRESULT RemoveMenus(void* menu) = 0;
  virtual HRESULT SetStatusText(const char16_t* text) = 0;
  virtual HRESULT EnableModeless(bool enable) = 0;
  virtual HRESULT TranslateAccelerator(const platform::ui::Message* message, std::uint16_t id) = 0;

 protected:
  ~IOleInPlaceFrame() = default;
};

struct IOleInPlaceActiveObject : IOleWindow {
  static constexpr IID Iid = platform::MakeGuid("00000117-0000-0000-C000-000000000046");

  // S_OK when the object took the keystroke, S_FALSE when the container is to handle it.
  virtual HRESULT TranslateAccelerator(const platform::ui::Message* message) = 0;
  virtual HRESULT OnFrameWindowActivate(bool activate) = 0;
  virtual HRESULT OnDocWindowActivate(bool activate) = 0;
  virtual HRESULT ResizeBorder(const platform::ui::Rect* border, IOleInPlaceUIWindow* window, bool frameWindow) = 0;
  virtual HRESULT EnableModeless(bool enable) = 0;

 protected:
  ~IOleInPlaceActiveObject() = default;
};

struct IOleInPlaceSite : IOleWindow {
  static constexpr IID Iid = platform::MakeGuid("00000119-0000-0000-C000-000000000046");

  // S_OK when the container lets the object activate in place.
  virtual HRESULT CanInPlaceActivate() = 0;
  virtual HRESULT OnInPlaceActivate() = 0;
  virtual HRESULT OnUIActivate() = 0;
  // The frame and document window (either may come back null), the object's position and clip
  // rectangle in the site window's client pixels, and the frame's information.
  virtual HRESULT GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                   platform::ui::Rect* position, platform::ui::Rect* clip,
                                   OLEINPLACEFRAMEINFO* frameInfo) = 0;
  virtual HRESULT Scroll(platform::ui::Size extent) = 0;
  virtual HRESULT OnUIDeactivate(bool undoable) = 0;
  virtual HRESULT OnInPlaceDeactivate() = 0;
  virtual HRESULT DiscardUndoState() = 0;
  virtual HRESULT DeactivateAndUndo() = 0;
  virtual HRESULT OnPosRectChange(const platform::ui::Rect* position) = 0;

 protected:
  ~IOleInPlaceSite() = default;
};
