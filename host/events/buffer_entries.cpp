/*
 * Takes an attribute reply apart into entries from either of two layouts: attributes numbered by
 * entry, or one text of fields ended by "@". ReadEntries does this for copies and for views alike,
 * as it is a template over the reply's text type and the entry type, and ReadBuffer adds the count
 * and time difference. "Count" fixes the number of entries before a field is placed, and fields
 * beyond it are dropped. Reading leaves `language` empty; BufferViewsOf only passes on what its
 * argument holds.
 */
#include "host/events/buffer_entries.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "interfaces/buffer_limits.h"
#include "interfaces/data_objects.h"
#include "platform/text/wide_integer.h"

namespace orvo::events {
namespace {

constexpr std::size_t kFieldsPerEntry = 6;
constexpr char16_t kFieldEnd = u'@';

// A pointer to one text member of an entry. Its type is taken from `time`, so the other five
// members must have that same type.
template <typename Entry>
using Field = decltype(Entry::time) Entry::*;
template <typename Entry>
struct NumberedName {
  std::u16string_view prefix;
  Field<Entry> field;
};
// The position in this table is also the position in the `seen` flags of ReadEntries. The first
// prefix that matches ends the search, so a prefix must not be the beginning of a later one.
template <typename Entry>
constexpr std::array<NumberedName<Entry>, 6> kNumberedNames{{
    {attributes::kTimePrefix, &Entry::time},
    {attributes::kDatePrefix, &Entry::date},
    {attributes::kEventShortPrefix, &Entry::shortText},
    {attributes::kEventLongPrefix, &Entry::longText},
    {attributes::kEventIdPrefix, &Entry::eventId},
    {attributes::kEventHexPrefix, &Entry::hex},
}};
// The order of the fields within the "Buffer" text: field 13 is 13 / 6 = entry 2 and 13 % 6 = 1,
// its date.
template <typename Entry>
constexpr std::array<Field<Entry>, kFieldsPerEntry> kExtendedFields{&Entry::time,     &Entry::date,
                                                                   &Entry::shortText, &Entry::longText,
                                                                   &Entry::eventId,  &Entry::hex};

// The view points into the argument, so neither overload may be given a temporary whose view is
// kept.
std::u16string_view ViewOf(const std::u16string& text) { return text; }
std::u16string_view ViewOf(const platform::BStr& text) { return text.View(); }

// The row of a numbered name's digits, written as the control writes the names it asks for: no
// sign, no leading zero ("Time_07" is no row's name).
std::optional<std::size_t> Index(std::u16string_view digits) {
  // Five digits at most keep the value under 100000, so the sum below cannot overflow. A lone "0"
  // passes, as the first entry's number.
  if (digits.empty() || digits.size() > 5 || (digits.size() > 1 && digits[0] == u'0')) return std::nullopt;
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
  // A name without a value, or a value without a name, is left out.
  const std::size_t attributeCount = std::min(reply.names.size(), reply.values.size());
  // The control takes the first attribute of a name; a later one of the same name is not read.
  std::optional<std::u16string_view> count;
  std::optional<std::u16string_view> buffer;
  std::optional<std::u16string_view> timeDiff;
  // Found and empty differ here: a first "Count" with an empty text is still set, so a later one
  // does not replace it.
  for (std::size_t i = 0; i < attributeCount; ++i) {
    const std::u16string_view name = ViewOf(reply.names[i]);
    if (!count && name == attributes::kCount) count = ViewOf(reply.values[i]);
    if (!buffer && name == attributes::kBuffer) buffer = ViewOf(reply.values[i]);
    if (!timeDiff && name == attributes::kTimeDiff) timeDiff = ViewOf(reply.values[i]);
  }
  const BufferTexts texts{count.value_or(u""), timeDiff.value_or(u"")};
  // A negative number gives no entries and a large one at most kMostBufferEntries, which bounds
  // the allocation. The count returned in `texts` keeps its text as given.
  const std::int32_t claimed = std::clamp(platform::WToI(count.value_or(u"")), 0, kMostBufferEntries);
  entries.resize(static_cast<std::size_t>(claimed));
  if (extended) {
    std::size_t field = 0;
    std::size_t start = 0;
    const std::u16string_view fields = buffer.value_or(u"");
    // Only text closed by "@" is a field: "a@b@c" fills time and date of entry 0 and leaves "c"
    // unread. Two marks in a row give an empty field that still counts, so the later ones keep
    // their places. A reply without "Buffer" has no mark to find, and its entries stay empty.
    for (std::size_t end = fields.find(kFieldEnd); end != std::u16string_view::npos;
         end = fields.find(kFieldEnd, start)) {
      const std::size_t entry = field / kFieldsPerEntry;
      if (entry >= entries.size()) break;
      entries[entry].*kExtendedFields<Entry>[field % kFieldsPerEntry] = fields.substr(start, end - start);
      ++field;
      start = end + 1;
    }
    return texts;
  }
  // One flag per entry and name, because an empty text in the entry could be either unread or read
  // as empty.
  std::vector<std::array<bool, kFieldsPerEntry>> seen(entries.size());
  for (std::size_t i = 0; i < attributeCount; ++i) {
    const std::u16string_view name = ViewOf(reply.names[i]);
    for (std::size_t n = 0; n < kNumberedNames<Entry>.size(); ++n) {
      const NumberedName<Entry>& numbered = kNumberedNames<Entry>[n];
      if (name.substr(0, numbered.prefix.size()) != numbered.prefix) continue;
      const std::optional<std::size_t> index = Index(name.substr(numbered.prefix.size()));
      // The flag is touched only once the index is known to be in range. The exchange marks the
      // field as read and tells whether it already was, so the first attribute of a name wins.
      if (index && *index < entries.size() && !std::exchange(seen[*index][n], true))
        entries[*index].*numbered.field = ViewOf(reply.values[i]);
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
  // The members are set by position, so this order must follow BufferEntryView.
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
