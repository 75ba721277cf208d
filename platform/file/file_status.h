#pragma once
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace platform::file {

// The outcome of a file operation: success, or the system's error number, whose text is the
// system's own reason ("Read-only file system", "No space left on device").
class CFileStatus {
 public:
  CFileStatus() = default;
  static CFileStatus Failure(int code) { return CFileStatus(code); }

  explicit operator bool() const { return code == 0; }
  int Code() const { return code; }
  std::string Reason() const { return code == 0 ? std::string() : std::generic_category().message(code); }

 private:
  explicit CFileStatus(int failure) : code(failure) {}
  int code = 0;
};

// A value read from a file, or the reason there is none.
template <typename T>
class CFileResult {
 public:
  CFileResult(T result) : value(std::move(result)) {}
  CFileResult(CFileStatus failure) : status(failure) {}

  explicit operator bool() const { return value.has_value(); }
  T& operator*() { return *value; }
  const T& operator*() const { return *value; }
  const CFileStatus& Status() const { return status; }

 private:
  std::optional<T> value;
  CFileStatus status;
};

}  // namespace platform::file
