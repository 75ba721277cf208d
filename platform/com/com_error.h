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
  HRESULT Error() const { return error_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  HRESULT error_;
  std::string message_;
};

// The wrappers' rule: a failing result becomes a ComError.
inline void ThrowIfFailed(HRESULT hr) {
  if (FAILED(hr)) throw ComError(hr);
}

}  // namespace platform
