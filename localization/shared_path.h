#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace orvo {

// The per-machine setting that names the shared folder of the language modules, under the
// local-machine root.
inline constexpr std::u16string_view kGlobalSettingsKey = u"SOFTWARE\\HARVELL\\OBRIX\\Global";
inline constexpr std::u16string_view kSharedPathValue = u"SharedPath";
// The value is read into a buffer of this many bytes: 511 characters and the terminating zero.
inline constexpr std::size_t kSharedPathBufferBytes = 1024;

// The shared folder, or "" when the key or the value cannot be read. The key is opened for
// reading only, so nothing is created. A value too long for the buffer is refused whole (""),
// never read in part or past the buffer; a value holding a zero ends there.
std::u16string ReadSharedPath();

}  // namespace orvo
