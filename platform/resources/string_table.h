#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::resources {

// String IDs are 16-bit numbers, as the platform's are.
inline constexpr std::uint32_t kLargestStringId = 65535;

// A string table as a module carries it: texts by ID, each with its length in code units (texts
// hold no terminating zero of their own).
struct StringEntry {
  std::uint32_t id;
  const char16_t* text;
  std::uint32_t length;
};

struct StringTable {
  const StringEntry* entries;
  std::size_t count;
};

// The whole text of `id`, or nullopt when the table is null or has no such ID.
std::optional<std::u16string_view> FindString(const StringTable* table, std::uint32_t id);

// The platform's string lookup: copies at most bufferSize - 1 code units of the text and a
// terminating zero into `buffer` and returns the number of code units copied; 0 when the table
// is null, has no such ID, the text is empty or the buffer has no room.
int LoadStringW(const StringTable* table, std::uint32_t id, char16_t* buffer, int bufferSize);

}  // namespace platform::resources
