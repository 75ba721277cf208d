#include "host/events/buffer_entries.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/text/wide_integer.h"

namespace orvo::events {
namespace {

// A buffer holds at most this many entries; a larger count is bad data the control abandons.
constexpr std::int32_t kMostEntries = 99'999;
constexpr std::size_t kFieldsPerEntry = 6;
constexpr char16_t kFieldEnd = u'@';

template <typename Entry>
using Field = decltype(Entry::time) Entry::*;
template <typename Entry>
struct NumberedName {
  std::u16string_view prefix;
  Field<Entry> field;
};
template <typename Entry>
constexpr std::array<NumberedName<Entry>, 6> kNumberedNames{{
    {u"Time_", &Entry::time},
    {u"Date_", &Entry::date},
    {u"EventShort_", &Entry::shortText},
    {u"EventLong_", &Entry::longText},
    {u"EventID_", &Entry::eventId},
    {u"EventHex_", &Entry::hex},
}};
template <typename Entry>
constexpr std::array<Field<Entry>, kFieldsPerEntry> kExtendedFields{&Entry::time,     &Entry::date,
                                                                   &Entry::shortText, &Entry::longText,
                                                                   &Entry::eventId,  &Entry::hex};

std::u16string_view ViewOf(const std::u16string& text) { return text; }
std::u16string_view ViewOf(const platform::BStr& text) { return text.View(); }

std::optional<std::size_t> Index(std::u16string_view digits) {
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  std::size_t value = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + static_cast<std::size_t>(c - u'0');
  }
  return value;
}

// What a reply gives besides its entries' texts.
struct BufferTexts {
  std::u16string_view count;
  std::u16string_view timeDiff;
};

// Takes the reply apart into `entries`, each field assigned from a view of the reply's text.
template <typename Text, typename Entry>
BufferTexts ReadEntries(const host::BasicAttributeReply<Text>& reply, bool extended, std::vector<Entry>& entries) {
  const std::size_t attributes = std::min(reply.names.size(), reply.values.size());
  BufferTexts texts;
  std::u16string_view buffer;
  for (std::size_t i = 0; i < attributes; ++i) {
    const std::u16string_view name = ViewOf(reply.names[i]);
    if (name == u"Count") texts.count = ViewOf(reply.values[i]);
    if (name == u"Buffer") buffer = ViewOf(reply.values[i]);
    if (name == u"TimeDiff") texts.timeDiff = ViewOf(reply.values[i]);
  }
  const std::int32_t claimed = std::clamp(platform::WToI(texts.count), 0, kMostEntries);
  entries.resize(static_cast<std::size_t>(claimed));
  if (extended) {
    std::size_t field = 0;
    std::size_t start = 0;
    for (std::size_t end = buffer.find(kFieldEnd); end != std::u16string_view::npos;
         end = buffer.find(kFieldEnd, start)) {
      const std::size_t entry = field / kFieldsPerEntry;
      if (entry >= entries.size()) break;
      entries[entry].*kExtendedFields<Entry>[field % kFieldsPerEntry] = buffer.substr(start, end - start);
      ++field;
      start = end + 1;
    }
    return texts;
  }
  for (std::size_t i = 0; i < attributes; ++i) {
    const std::u16string_view name = ViewOf(reply.names[i]);
    for (const NumberedName<Entry>& numbered : kNumberedNames<Entry>) {
      if (name.substr(0, numbered.prefix.size()) != numbered.prefix) continue;
      const std::optional<std::size_t> index = Index(name.substr(numbered.prefix.size()));
      if (index && *index < entries.size()) entries[*index].*numbered.field = ViewOf(reply.values[i]);
      break;
    }
  }
  return texts;
}

// The whole reply taken apart, as copies or as views of its texts.
template <typename Buffer, typename Reply>
Buffer ReadBuffer(const Reply& reply, bool extended) {
  Buffer result;
  const BufferTexts texts = ReadEntries(reply, extended, result.entries);
  result.count = texts.count;
  result.timeDiff = texts.timeDiff;
  return result;
}

}  // namespace

BufferEntries ReadBufferEntries(const host::AttributeReply& reply, bool extended) {
  return ReadBuffer<BufferEntries>(reply, extended);
}

std::vector<BufferEntryView> ReadBufferEntryViews(const host::SharedAttributeReply& reply, bool extended) {
  return ReadBufferViews(reply, extended).entries;
}

std::vector<BufferEntryView> ViewsOf(const BufferEntries& entries) {
  std::vector<BufferEntryView> views;
  views.reserve(entries.entries.size());
  for (const BufferEntryTexts& e : entries.entries)
    views.push_back({e.time, e.date, e.shortText, e.longText, e.eventId, e.hex});
  return views;
}

BufferEntryViews ReadBufferViews(const host::SharedAttributeReply& reply, bool extended) {
  return ReadBuffer<BufferEntryViews>(reply, extended);
}

BufferEntryViews BufferViewsOf(const BufferEntries& entries) {
  return {entries.count, ViewsOf(entries), entries.timeDiff, entries.language};
}

}  // namespace orvo::events
