#pragma once
#include <string>

namespace orvo {

// The shared folder of the language modules as the setting names it (SharedFolderOf), or "" when
// the key or the value cannot be read. The key is opened for reading only, so nothing is created.
std::u16string ReadSharedPath();

}  // namespace orvo
