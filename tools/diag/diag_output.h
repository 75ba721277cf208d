#pragma once
#include <filesystem>
#include <string_view>

namespace orvo::diag {

// Makes sure a closed standard output stays an error to write to, and that a reader that went
// away (a closed pipe) is reported rather than ending the process without a word.
void GuardStandardOutput();

// Writes to standard output; throws CDiagError when it cannot be written (closed, full).
void WriteStandardOutput(std::string_view bytes);
void FlushStandardOutput();

// Refuses an output path that names a folder, before anything is done.
void CheckOutputPath(const std::filesystem::path& output);

// Writes `bytes` to `output` as every file of ours is saved (platform/file's safe save): a
// failure leaves an old file whole, a link leads to the new file, permissions stay.
void WriteOutputFile(const std::filesystem::path& output, std::string_view bytes);

}  // namespace orvo::diag
