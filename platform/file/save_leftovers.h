#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::file {

// A save writes into a hidden file beside its target whose name says it is ours and which process
// wrote it: ".orvo-save-<process id>-<random>.tmp". A save that is killed half-way leaves that file
// behind; the next save into the same folder removes it once its process is gone.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& folder);

// The process that wrote a temporary file of that name, or none for a name that is not ours.
std::optional<pid_t> TemporaryOwner(std::string_view fileName);

// Removes the temporary files of processes that no longer run. A live process's file, anything
// whose name is not ours and anything that is not a regular file stays.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

// A scratch folder a program keeps for a while in a folder everyone shares (the system's temporary
// folder) is named the same way, without the dot and the suffix: "orvo-scratch-<process id>-<random>".
std::filesystem::path ScratchFolderNameIn(const std::filesystem::path& folder);
std::optional<pid_t> ScratchFolderOwner(std::string_view folderName);

// Removes, with everything in them, the scratch folders of processes that no longer run, where
// they belong to this process's user and are folders, not links.
void RemoveStaleScratchFolders(const std::filesystem::path& folder);

}  // namespace platform::file
