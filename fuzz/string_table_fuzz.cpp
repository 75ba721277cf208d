// Any string table a language module could carry, and any lookup into it: IDs found or not, empty
// and long texts, buffers of every size. A lookup never writes past the caller's buffer and always
// ends its copy with a zero.
//
// Input: records of an ID (two bytes), a length (one byte) and that many code units (two bytes
// each); the last byte of each record's length also asks for a lookup with that buffer size.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "platform/resources/string_table.h"

namespace {

using platform::resources::StringEntry;
using platform::resources::StringTable;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::u16string> texts;
  std::vector<std::uint32_t> ids;
  std::vector<int> bufferSizes;
  std::size_t at = 0;
  while (at + 3 <= size) {
    ids.push_back(data[at] | (data[at + 1] << 8));
    const std::size_t length = data[at + 2];
    bufferSizes.push_back(static_cast<int>(length % 64) - 2);
    at += 3;
    const std::size_t bytes = std::min(2 * length, size - at);
    texts.push_back(orvo::fuzz::CodeUnits(orvo::fuzz::Bytes(data + at, bytes)));
    at += bytes;
  }
  std::vector<StringEntry> entries;
  for (std::size_t i = 0; i < texts.size(); ++i)
    entries.push_back({ids[i], texts[i].empty() ? nullptr : texts[i].data(), static_cast<std::uint32_t>(texts[i].size())});
  const StringTable table{entries.data(), entries.size()};

  for (std::size_t i = 0; i < ids.size(); ++i) {
    for (const StringTable* source : {&table, static_cast<const StringTable*>(nullptr)}) {
      const auto whole = platform::resources::FindString(source, ids[i] + (i % 2));
      std::vector<char16_t> buffer(static_cast<std::size_t>(std::max(bufferSizes[i], 0)), u'x');
      const int copied = platform::resources::LoadStringW(source, ids[i] + (i % 2), buffer.data(), bufferSizes[i]);
      if (bufferSizes[i] <= 0) {
        if (copied != 0) std::abort();
        continue;
      }
      const std::u16string_view text = whole.value_or(std::u16string_view());
      const std::size_t expected = std::min(text.size(), buffer.size() - 1);
      if (static_cast<std::size_t>(copied) != expected || buffer[expected] != u'\0' ||
          text.substr(0, expected) != std::u16string_view(buffer.data(), expected))
        std::abort();
    }
  }
  return 0;
}
