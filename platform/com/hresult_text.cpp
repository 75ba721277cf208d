/*
 * Formats through unsigned, so a negative code prints its bit pattern.
 */
#include "platform/com/hresult_text.h"

#include <cstdio>

namespace platform {

std::string HResultText(HRESULT result) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(result));
  return text;
}

}  // namespace platform
