#include "platform/com/com_error.h"

#include <cstdio>

namespace platform {

ComError::ComError(HRESULT error) : error(error) {
  char text[48];
  std::snprintf(text, sizeof text, "component error 0x%08X", static_cast<unsigned>(error));
  message = text;
}

ComError::~ComError() = default;

}  // namespace platform
