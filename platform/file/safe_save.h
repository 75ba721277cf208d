#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/file/file_calls.h"
#include "platform/file/file_descriptor.h"
#include "platform/file/termination_cleanup.h"
#include "platform/text/expected.h"

namespace platform::file {

// Whether a regular file whose folder takes no new files may be written in place instead, emptied
// first. Such a write is no longer all or nothing; a store that readers open without a lock wants
// to fail instead.
enum class InPlaceFallback { Allowed, Refused };

struct SaveOptions {
  // The permissions of a file that did not exist before; without them, what the process's
  // file-creation mask leaves of read and write for everyone, as for any file a user saves.
  std::optional<mode_t> newFileMode;
  InPlaceFallback fallback = InPlaceFallback::Allowed;
  const FileCalls* calls = nullptr;
};

// Saves over an old file so that a failed save loses nothing where the system allows it.
//
// - A regular file, or a name nothing has yet, is written into a new temporary file beside it
//   (see save_leftovers.h), and only the complete file takes the name, keeping the earlier file's
//   permissions. Until Commit succeeds the earlier file stays exactly as it was. Other hard links
//   of the earlier file keep its earlier contents.
// - A regular file without any write permission is not replaced, by anyone.
// - When the folder refuses us a new entry (a shared or sticky folder) while the file itself may
//   be written, and the fallback is allowed, the file itself is emptied and written in place:
//   every hard link then sees the new contents, and a failure leaves what was written so far.
//   A temporary file that cannot be made for want of space, inodes, descriptors or memory fails
//   the save and leaves the earlier file whole, since a write in place would fail the same way.
// - Anything that is not a regular file (a pipe, a device) is never replaced: it is opened and
//   written in place, as the shell's redirection would. A pipe nobody reads, a socket and a
//   folder are refused with the system's reason.
// - A link is followed: it stays and leads to the new file; a link that leads nowhere yet gets
//   its target created.
class CSafeSave {
 public:
  enum class Way { Closed, ReplacingByRename, WritingInPlace };

  explicit CSafeSave(SaveOptions options = {});
  ~CSafeSave();
  CSafeSave(const CSafeSave&) = delete;
  CSafeSave& operator=(const CSafeSave&) = delete;

  // Prepares the save over `chosen`; a save opened before and not committed is abandoned first.
  CExpected<void> Open(const std::filesystem::path& chosen);
  // Appends the bytes. A failed write abandons the save.
  CExpected<void> Write(std::string_view bytes);
  // Makes the written bytes the file's contents under its name.
  CExpected<void> Commit();
  // Removes the temporary file written so far; what has the name is not touched.
  void Abandon();

  Way CurrentWay() const { return way; }

 private:
  CExpected<void> OpenExisting(const std::filesystem::path& chosen, const struct stat& found);
  CExpected<void> OpenMissing(const std::filesystem::path& chosen);
  CExpected<void> CreateTemporary(const std::filesystem::path& target, const struct stat* earlier);
  bool MayWriteInPlace(const CExpected<void>& created) const;
  mode_t CreationMode() const;

  SaveOptions options;
  const FileCalls& calls;
  CFileDescriptor descriptor;
  Way way = Way::Closed;
  std::filesystem::path targetPath;
  std::filesystem::path temporaryPath;
  CLeftoverMark temporaryMark;
};

// Saves `bytes` as the whole new contents of `chosen`, in one CSafeSave.
CExpected<void> SaveWholeFile(const std::filesystem::path& chosen, std::string_view bytes, SaveOptions options = {});

}  // namespace platform::file
