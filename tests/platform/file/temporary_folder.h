/*
 * Gives file tests a scratch folder that lives as long as one object, and helpers that read and
 * write whole files as raw bytes.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform::file::test {

// A fresh folder of the test's own, removed with everything in it.
class CTemporaryFolder {
 public:
  CTemporaryFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable buffer; the path is stored
    // only on success and otherwise stays empty.
    std::string pattern = (std::filesystem::temp_directory_path() / "orvo-file-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) folder = pattern;
  }
  ~CTemporaryFolder() {
    // The error_code overload reports a failed removal here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  // A copy would remove the same folder a second time, while the other object still uses it.
  CTemporaryFolder(const CTemporaryFolder&) = delete;
  CTemporaryFolder& operator=(const CTemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return folder; }
  std::vector<std::filesystem::path> Entries() const {
    // Lists the top level only, as full paths. Directory order is unspecified, so it is sorted for
    // comparison.
    std::vector<std::filesystem::path> entries{std::filesystem::directory_iterator(folder),
                                               std::filesystem::directory_iterator()};
    std::sort(entries.begin(), entries.end());
    return entries;
  }

 private:
  std::filesystem::path folder;
};

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteContents(const std::filesystem::path& path, std::string_view content) {
  // The unnamed stream closes at the end of this statement, so the content can be read back on
  // return.
  std::ofstream(path, std::ios::binary) << content;
}

}  // namespace platform::file::test
