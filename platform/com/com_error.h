#pragma once
#include <exception>
#include <string>

#include "platform/com/hresult.h"

namespace platform {

// A failure that the host's code raises as an exception, as the host's generated wrappers do
// for a failing result. The control takes it as the loss of the host.
class ComError : public std::exception {
 public:
  explicit ComError(HRESULT error);
  ~ComError() override;
  HRESULT Error() const { return error; }
  const char* what() const noexcept override { return message.c_str(); }

 private:
  HRESULT error;
  std::string message;
};

// The wrappers' rule: a failing result becomes a ComError.
inline void ThrowIfFailed(HRESULT hr) {
  if (FAILED(hr)) throw ComError(hr);
}

}  // namespace platform
