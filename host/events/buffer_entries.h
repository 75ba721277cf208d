#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "host/data_object_replies.h"

namespace orvo::events {

// The texts the host gave for one entry of its buffer.
struct BufferEntryTexts {
  std::u16string time;
  std::u16string date;
  std::u16string shortText;
  std::u16string longText;
  std::u16string eventId;
  std::u16string hex;
};

// A buffer reply taken apart by entry, as the control takes it: "Count" as given, and for
// entry i the attributes numbered i ("Time_i", ...) of "Diagnostic", or fields 6i to 6i+5 of the
// "Buffer" of "Diagnostic_Ex". Entries the reply has no texts for stay empty.
struct BufferEntries {
  std::u16string count;
  std::vector<BufferEntryTexts> entries;
  std::u16string timeDiff{};  // "TimeDiff" as given
  std::u16string language{};  // the language the host was asked to give its texts in
};
BufferEntries ReadBufferEntries(const host::AttributeReply& reply, bool extended);

// The same texts as views into the reply they were read from, which must outlive them: for a
// reader of a large buffer that needs no copy of each text.
struct BufferEntryView {
  std::u16string_view time;
  std::u16string_view date;
  std::u16string_view shortText;
  std::u16string_view longText;
  std::u16string_view eventId;
  std::u16string_view hex;
};
std::vector<BufferEntryView> ReadBufferEntryViews(const host::SharedAttributeReply& reply, bool extended);
// Views of texts held elsewhere.
std::vector<BufferEntryView> ViewsOf(const BufferEntries& entries);

// A whole buffer reply as views, as BufferEntries holds it.
struct BufferEntryViews {
  std::u16string_view count;
  std::vector<BufferEntryView> entries;
  std::u16string_view timeDiff{};
  std::u16string_view language{};
};
BufferEntryViews ReadBufferViews(const host::SharedAttributeReply& reply, bool extended);
BufferEntryViews BufferViewsOf(const BufferEntries& entries);

}  // namespace orvo::events
