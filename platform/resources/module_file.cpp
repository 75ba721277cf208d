/*
 * Checks module paths and reads whole module files, turning each refusal into a message that names
 * the path. FullModulePath is the common first step: LoadableModulePath adds a check of the file's
 * type for the system's loader, while ReadModuleFile passes the path to the regular-file reader
 * and words its failures through Unread.
 */
#include "platform/resources/module_file.h"

#include <sys/stat.h>

#include <span>

#include "platform/file/regular_file.h"
#include "platform/text/utf.h"

namespace platform::resources {
namespace {

const char* KindOf(file::FileKind kind) {
  switch (kind) {
    case file::FileKind::Folder:
      return "a folder";
    case file::FileKind::Fifo:
      return "a FIFO";
    case file::FileKind::CharacterDevice:
    case file::FileKind::BlockDevice:
      return "a device";
    case file::FileKind::Socket:
      return "a socket";
    case file::FileKind::Regular:
    case file::FileKind::Other:
      break;
  }
  return "not a plain file";
}

// Why the module file at `path` was not read, in the words of the module loader's messages.
Failure Unread(const file::RegularFileFailure& failure, const std::string& path) {
  using Step = file::RegularFileFailure::Step;
  // Each step fills in its own detail: the kind for a file that is not regular, the size for one
  // too large, otherwise the reason. Measure and Read share the message at the end.
  switch (failure.step) {
    case Step::Open:
      return Failure{"cannot open " + path + ": " + failure.reason};
    case Step::NotRegular:
      return Failure{path + " is " + KindOf(failure.kind) + ", not a module file"};
    case Step::TooLarge:
      return Failure{path + " is larger than a module file may be (" + std::to_string(failure.size) +
                     " bytes, at most " + std::to_string(kMaxModuleFileSize) + ")"};
    case Step::Measure:
    case Step::Read:
      break;
  }
  return Failure{"cannot read " + path + ": " + failure.reason};
}

}  // namespace

CExpected<std::string> FullModulePath(const std::u16string& path) {
  std::string file = ToUtf8(path);
  // Converting back must give the same text, which refuses a path that UTF-8 cannot carry
  // unchanged. A zero inside would end the name early in a C call, so "/a\0b" would open "/a".
  if (FromUtf8(file) != path || file.find('\0') != std::string::npos || !file.starts_with('/'))
    return Failure{"not a full path: " + file};
  return file;
}

CExpected<std::string> LoadableModulePath(const std::u16string& path) {
  auto file = FullModulePath(path);
  if (!file) return file;
  struct stat status {};
  // A file that does not exist is left to the loader, whose reason says so.
  if (::stat(file->c_str(), &status) == 0 && !S_ISREG(status.st_mode))
    return Failure{*file + " is " + KindOf(file::KindOfFile(status.st_mode)) + ", not a module file"};
  return file;
}

CExpected<std::vector<std::uint8_t>> ReadModuleFile(const std::u16string& fullPath) {
  const std::string path = ORVO_TRY(FullModulePath(fullPath));
  std::vector<std::uint8_t> bytes;
  const CExpected<std::size_t, file::RegularFileFailure> read =
      file::ReadRegularFile(path, kMaxModuleFileSize, [&](std::size_t size) {
        bytes.resize(size);
        return std::span(reinterpret_cast<char*>(bytes.data()), bytes.size());
      });
  if (!read) return Unread(read.GetFailure(), path);
  // A file cut short since it was measured: the reader sees the shorter file.
  bytes.resize(*read);
  return bytes;
}

}  // namespace platform::resources
