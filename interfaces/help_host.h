#pragma once
#include <cstdint>

#include "platform/com/dispatch.h"

// The host's help service.
struct IHelpHost : IDispatch {
  static constexpr IID Iid = platform::MakeGuid("9C097141-D977-42C0-A0AD-60F9ED64FF27");

  // Dispatch ID 1. Shows the topic of the help context number.
  virtual HRESULT ShowHelp(std::int32_t helpContext) = 0;

 protected:
  ~IHelpHost() = default;
};
