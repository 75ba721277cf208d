#pragma once
#include <sys/types.h>

#include <cstddef>

namespace platform::file {

// The system calls through which a save creates and writes its files. Tests hand in ones that
// refuse or fail the way a shared folder, a read-only mount or a full device would, so those
// cases run whoever runs the tests, the superuser included.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int descriptor, const void* data, std::size_t size);
};

const FileCalls& SystemFileCalls();

}  // namespace platform::file
