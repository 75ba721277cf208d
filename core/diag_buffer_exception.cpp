/*
 * Defines the exception classes' out-of-line members; the base GetErrorMessage also wipes the
 * caller's old text.
 */
#include "core/diag_buffer_exception.h"

#include <utility>

namespace orvo {

CObject::~CObject() = default;

bool CException::GetErrorMessage(std::u16string& message) const {
  message.clear();
  return false;
}

CDiagBufferException::CDiagBufferException(std::u16string message) : message(std::move(message)) {}

}  // namespace orvo
