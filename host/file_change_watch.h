#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/text/expected.h"

namespace orvo::host {

// Tells when one file may have changed, through inotify on the folder that holds it, so that a
// file replaced by a rename is seen as well as one rewritten in place. A symbolic link is watched
// together with the file it names, in that file's own folder, and a lost event (the kernel's
// queue overflowed) counts as a change. The descriptor is the caller's to wait on (poll, an event
// loop's notifier); what to do with a change, and when, is the caller's too.
class CFileChangeWatch {
 public:
  // The watch of `file`, or why its folder cannot be watched.
  static platform::CExpected<std::unique_ptr<CFileChangeWatch>> Open(const std::filesystem::path& file);
  ~CFileChangeWatch();
  CFileChangeWatch(const CFileChangeWatch&) = delete;
  CFileChangeWatch& operator=(const CFileChangeWatch&) = delete;

  // Readable when events are waiting; never blocks a read.
  int Descriptor() const { return watch; }
  // Reads every event waiting; true when one of them may concern the file.
  bool TakeEvents();
  // Whether events as the kernel lays them out (inotify_event records) concern the file.
  bool Concerns(const char* events, std::size_t length) const;
  // Watches the folder of the file a symbolic link names, as it names it now: called once a
  // change has been taken in, as a link re-pointed is a change of the link's folder.
  void WatchTarget();

 private:
  CFileChangeWatch(std::filesystem::path file, int watch, int folderWatch);

  std::filesystem::path file;
  // The names each watched folder knows the file by.
  std::map<int, std::set<std::string>> names;
  int targetWatch = -1;
  std::filesystem::path targetFolder;
  std::string targetName;
  int watch = -1;
};

}  // namespace orvo::host
