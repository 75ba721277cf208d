#pragma once
#include <string>
#include <vector>

#include "platform/com/bstr.h"
#include "platform/com/variant.h"

namespace orvo::host {

// A variant holding a string array (VT_ARRAY | VT_BSTR) with the texts in order; a caller done
// with its texts moves them in. Throws platform::ComError when the platform cannot make the array.
platform::Variant MakeStringArray(std::vector<std::u16string> texts);
// The same for texts already in the platform's form, which the array takes over as they are.
platform::Variant MakeSharedStringArray(std::vector<platform::BStr> texts);

// A variant holding an array of variants (VT_ARRAY | VT_VARIANT) whose element i holds the
// string array of lists[i], which shares their texts. Throws platform::ComError as above.
platform::Variant MakeStringArrayList(std::vector<std::vector<platform::BStr>> lists);

// The texts of a variant holding a string array, null elements read as ""; none for anything else.
std::vector<std::u16string> ReadStringArray(const platform::Variant& variant);

}  // namespace orvo::host
