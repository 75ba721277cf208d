#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/resources/string_table.h"
#include "platform/text/expected.h"

namespace platform::resources {

// A module opened as a data file, the way a module that holds only resources is opened for its
// texts: its string table is read from the resource section of the file into memory, and nothing
// of the module is mapped, relocated or run. A file cut short or rewritten after the load leaves
// the texts as they were read.
class CDataModule {
 public:
  // Opens the module file at `fullPath` (read as ReadModuleFile reads it). A file that is not a
  // complete, well-formed module with a string table gives the reason, naming the file.
  static CExpected<CDataModule> Load(const std::u16string& fullPath);

  // The same from the bytes of a whole module file. The string table must be whole: every entry
  // of the resource section well-formed, every string an even number of bytes, no string ID
  // twice or above kLargestStringId, and at least one string. So a table holds at most 65,536
  // texts, however large the file.
  static CExpected<CDataModule> FromFile(std::span<const std::uint8_t> file);

  const StringTable* Strings() const { return &table->view; }

 private:
  // Kept on the heap, so the view's pointers stay valid however the module is moved.
  struct Table {
    std::vector<std::u16string> texts;
    std::vector<StringEntry> entries;
    StringTable view{nullptr, 0};
  };
  explicit CDataModule(std::unique_ptr<const Table> strings) : table(std::move(strings)) {}

  std::unique_ptr<const Table> table;
};

}  // namespace platform::resources
