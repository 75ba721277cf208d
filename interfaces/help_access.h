#pragma once
#include <cstdint>

#include "interfaces/help_host.h"
#include "platform/com/dispatch.h"

// Through this interface the host hands the feature its help service and asks for its help.
// Defined by the host; the control implements it.
struct IHelpAccess : IDispatch {
  static constexpr IID Iid = platform::MakeGuid("B6820E8A-0705-4392-9466-565437AF8E6B");

  // Dispatch IDs 1 to 3.
  virtual HRESULT AttachHelpHost(IHelpHost* help, std::int32_t* error) = 0;
  virtual HRESULT ReleaseHelpHost(std::int32_t* error) = 0;
  virtual HRESULT ShowFeatureHelp(std::int32_t* error) = 0;

 protected:
  ~IHelpAccess() = default;
};
