/*
 * Builds the exception's text once, at construction, so that what() only returns stored
 * characters.
 */
#include "platform/com/com_error.h"

#include "platform/com/hresult_text.h"

namespace platform {

ComError::ComError(HRESULT error) : error(error), message("component error " + HResultText(error)) {}

ComError::~ComError() = default;

}  // namespace platform
