#include "host/events/buffer_entries.h"

#include <algorithm>
#include <array>
#include <optional>

#include "interfaces/data_objects.h"
#include "platform/text/wide_integer.h"

namespace orvo::events {
namespace {

// A buffer holds at most this many entries; a larger count is bad data the control abandons.
constexpr std::int32_t kMostEntries = 99'999;
constexpr std::size_t kFieldsPerEntry = 6;
constexpr char16_t kFieldEnd = u'@';

using Field = std::u16string BufferEntryTexts::*;
struct NumberedName {
  std::u16string_view prefix;
  Field field;
};
constexpr std::array<NumberedName, 6> kNumberedNames{{
    {attributes::kTimePrefix, &BufferEntryTexts::time},
    {attributes::kDatePrefix, &BufferEntryTexts::date},
    {attributes::kEventShortPrefix, &BufferEntryTexts::shortText},
    {attributes::kEventLongPrefix, &BufferEntryTexts::longText},
    {attributes::kEventIdPrefix, &BufferEntryTexts::eventId},
    {attributes::kEventHexPrefix, &BufferEntryTexts::hex},
}};
constexpr std::array<Field, kFieldsPerEntry> kExtendedFields{
    &BufferEntryTexts::time,     &BufferEntryTexts::date,    &BufferEntryTexts::shortText,
    &BufferEntryTexts::longText, &BufferEntryTexts::eventId, &BufferEntryTexts::hex};

std::optional<std::size_t> Index(std::u16string_view digits) {
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  std::size_t value = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + static_cast<std::size_t>(c - u'0');
  }
  return value;
}

}  // namespace

BufferEntries ReadBufferEntries(const host::AttributeReply& reply, bool extended) {
  BufferEntries result;
  const std::size_t attributes = std::min(reply.names.size(), reply.values.size());
  std::u16string buffer;
  for (std::size_t i = 0; i < attributes; ++i) {
    if (reply.names[i] == attributes::kCount) result.count = reply.values[i];
    if (reply.names[i] == attributes::kBuffer) buffer = reply.values[i];
  }
  const std::int32_t count = std::clamp(platform::WToI(result.count), 0, kMostEntries);
  result.entries.resize(static_cast<std::size_t>(count));
  if (extended) {
    std::size_t field = 0;
    std::size_t start = 0;
    for (std::size_t end = buffer.find(kFieldEnd); end != std::u16string::npos; end = buffer.find(kFieldEnd, start)) {
      const std::size_t entry = field / kFieldsPerEntry;
      if (entry >= result.entries.size()) break;
      result.entries[entry].*kExtendedFields[field % kFieldsPerEntry] = buffer.substr(start, end - start);
      ++field;
      start = end + 1;
    }
    return result;
  }
  for (std::size_t i = 0; i < attributes; ++i) {
    const std::u16string& name = reply.names[i];
    for (const NumberedName& numbered : kNumberedNames) {
      if (name.compare(0, numbered.prefix.size(), numbered.prefix) != 0) continue;
      const std::optional<std::size_t> index = Index(std::u16string_view(name).substr(numbered.prefix.size()));
      if (index && *index < result.entries.size()) result.entries[*index].*numbered.field = reply.values[i];
      break;
    }
  }
  return result;
}

}  // namespace orvo::events
