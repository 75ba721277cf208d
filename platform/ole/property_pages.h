#pragma once
#include "platform/ole/ole_types.h"

// The property pages an object names for its properties.
struct ISpecifyPropertyPages : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("B196B28B-BAB4-101A-B69C-00AA00341D07");

  virtual HRESULT GetPages(CAUUID* pages) = 0;

 protected:
  ~ISpecifyPropertyPages() = default;
};
