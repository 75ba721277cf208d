#pragma once
#include "platform/com/unknown.h"

// A small in-process class for the activation tests, served by the test module
// orvo_activation_test_module.so.
struct ICounter : IUnknown {
  static constexpr IID Iid = platform::MakeGuid("5A0C2E71-8D4B-4C39-9E6F-1B7D2A4C8E90");

  virtual int Increment() = 0;
  // The outer object the counter was made for, or null.
  virtual IUnknown* Outer() = 0;

 protected:
  ~ICounter() = default;
};

inline constexpr CLSID CLSID_TestCounter = platform::MakeGuid("7E3B9C15-2F6A-4D80-A1C4-5B9E0D3F7A26");
