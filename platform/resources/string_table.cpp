/*
 * Finds texts by ID with a linear search, so the entries need no order and the first of several
 * equal IDs wins. LoadStringW cuts what FindString returns to the caller's buffer.
 */
#include "platform/resources/string_table.h"

#include <algorithm>

namespace platform::resources {

std::optional<std::u16string_view> FindString(const StringTable* table, std::uint32_t id) {
  if (!table || !table->entries) return std::nullopt;
  const StringEntry* end = table->entries + table->count;
  const StringEntry* entry = std::find_if(table->entries, end, [id](const StringEntry& e) { return e.id == id; });
  if (entry == end) return std::nullopt;
  // An entry with a null text is found but empty, unlike a missing ID.
  return entry->text ? std::u16string_view(entry->text, entry->length) : std::u16string_view();
}

int LoadStringW(const StringTable* table, std::uint32_t id, char16_t* buffer, int bufferSize) {
  if (!buffer || bufferSize <= 0) return 0;
  const std::u16string_view text = FindString(table, id).value_or(std::u16string_view());
  // A buffer of 4 takes 3 code units of a longer text, and the zero.
  const std::size_t count = std::min(text.size(), static_cast<std::size_t>(bufferSize - 1));
  std::copy_n(text.data(), count, buffer);
  buffer[count] = u'\0';
  return static_cast<int>(count);
}

}  // namespace platform::resources
