#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/events/buffer_entries.h"
#include "host/events/event_conditions.h"

namespace orvo::events {

// One entry of a buffer as a German host gives it: `id`'s first byte is also the record's state
// byte (bit 0 incoming, bit 2 internal and bit 3 external error), the record padded to the 24
// digits a state line needs.
inline BufferEntryTexts Entry(std::u16string id, std::u16string time, std::u16string date = u"02.05.24",
                              std::u16string shortText = u"") {
  std::u16string hex = id;
  if (hex.size() < 24) hex.resize(24, u'0');
  if (shortText.empty()) shortText = u"Event " + id;
  return {std::move(time), std::move(date), std::move(shortText), u"", std::move(id), std::move(hex)};
}

// A time of day as the host writes it, from milliseconds after midnight.
inline std::u16string Clock(std::int64_t milliseconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", static_cast<int>(milliseconds / 3'600'000),
                static_cast<int>(milliseconds / 60'000 % 60), static_cast<int>(milliseconds / 1000 % 60),
                static_cast<int>(milliseconds % 1000));
  return std::u16string(text, text + std::char_traits<char>::length(text));
}

inline BufferEntries Buffer(std::vector<BufferEntryTexts> entries) {
  const std::string count = std::to_string(entries.size());
  return BufferEntries{std::u16string(count.begin(), count.end()), std::move(entries)};
}

inline BufferConditions Paired(std::vector<BufferEntryTexts> entries, const std::vector<ConditionKey>& named = {}) {
  return PairConditions(Buffer(std::move(entries)), DateTextForm::DayFirst24Hour, named);
}

// The Nos. of every entry of a buffer of `count`.
inline std::vector<int> AllNumbers(std::size_t count) {
  std::vector<int> numbers;
  for (std::size_t i = 1; i <= count; ++i) numbers.push_back(static_cast<int>(i));
  return numbers;
}

}  // namespace orvo::events
