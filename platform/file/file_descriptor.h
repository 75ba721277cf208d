#pragma once
#include <unistd.h>

#include <utility>

namespace platform::file {

// A descriptor that closes itself. Release hands it over for a close whose result matters.
class CFileDescriptor {
 public:
  CFileDescriptor() = default;
  explicit CFileDescriptor(int descriptor) : fd(descriptor) {}
  CFileDescriptor(CFileDescriptor&& other) noexcept : fd(other.Release()) {}
  CFileDescriptor& operator=(CFileDescriptor&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  CFileDescriptor(const CFileDescriptor&) = delete;
  CFileDescriptor& operator=(const CFileDescriptor&) = delete;
  ~CFileDescriptor() { Reset(); }

  int Get() const { return fd; }
  bool Valid() const { return fd >= 0; }
  int Release() { return std::exchange(fd, -1); }
  void Reset(int descriptor = -1) {
    if (fd >= 0) ::close(fd);
    fd = descriptor;
  }

 private:
  int fd = -1;
};

}  // namespace platform::file
