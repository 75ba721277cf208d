/*
 * Adapts the variadic open, and write beside it, to the fixed signatures FileCalls points to.
 */
#include "platform/file/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform::file {
namespace {

int SystemOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t SystemWrite(int descriptor, const void* data, std::size_t size) { return ::write(descriptor, data, size); }

}  // namespace

const FileCalls& SystemFileCalls() {
  // Static, because CSafeSave keeps a reference to this table.
  static constexpr FileCalls kSystem{SystemOpen, SystemWrite};
  return kSystem;
}

}  // namespace platform::file
