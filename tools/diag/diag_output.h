#pragma once
#include <filesystem>
#include <string_view>

#include "platform/text/expected.h"

namespace orvo::diag {

// Makes sure a closed standard output stays an error to write to, and that a reader that went
// away (a closed pipe) is reported rather than ending the process without a word.
void GuardStandardOutput();

// Writes to standard output. A write that fails (closed, full) is remembered and nothing more is
// written: the helpers that only write output stay plain, and the failure is answered by the next
// StandardOutputWritten or FlushStandardOutput.
void WriteStandardOutput(std::string_view bytes);
// Whether every write so far was taken; the failure of the first that was not.
platform::CExpected<void> StandardOutputWritten();
// Hands what is written to the system; the failure of a write before or of the handing itself.
platform::CExpected<void> FlushStandardOutput();

// Refuses an output path that names a folder, before anything is done.
platform::CExpected<void> CheckOutputPath(const std::filesystem::path& output);

// Writes `bytes` to `output` as every file of ours is saved (platform/file's safe save): a
// failure leaves an old file whole, a link leads to the new file, permissions stay.
platform::CExpected<void> WriteOutputFile(const std::filesystem::path& output, std::string_view bytes);

}  // namespace orvo::diag
