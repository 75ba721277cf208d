#pragma once
#include "platform/ole/ole_types.h"

// What a container tells a control beyond the embedding protocol: mnemonics, ambient property
// changes and whether events are frozen.
struct IOleControl : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("B196B288-BAB4-101A-B69C-00AA00341D07");

  virtual HRESULT GetControlInfo(CONTROLINFO* info) = 0;
  virtual HRESULT OnMnemonic(const platform::ui::Message* message) = 0;
  virtual HRESULT OnAmbientPropertyChange(DISPID id) = 0;
  virtual HRESULT FreezeEvents(bool freeze) = 0;

 protected:
  ~IOleControl() = default;
};

// The container's side of a control's site, as far as controls here use it: whether the control
// holds the keyboard focus.
struct IOleControlSite : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("B196B289-BAB4-101A-B69C-00AA00341D07");

  virtual HRESULT OnFocus(bool gotFocus) = 0;

 protected:
  ~IOleControlSite() = default;
};
