#pragma once
#include <string>
#include <string_view>

namespace platform {

// A label as it stands in the middle of a line, before its value: without its colons (the ASCII
// one and the full-width one of Chinese and Japanese) and without the blank that French
// typography puts before a colon (a space, a no-break space or a narrow no-break space), so no
// language's label ends in a stray blank. The event log writes its ID label so, and whoever reads
// such a log back looks for the label in the same form.
std::u16string WithoutColons(std::u16string_view label);

}  // namespace platform
