/*
 * Cuts a saved event log down to its header and the chosen entries' blocks, in the order
 * `log.entries` lists them, before converting to UTF-8.
 */
#include "host/events/event_log_utf8.h"

#include "platform/text/utf.h"

namespace orvo::events {

std::string EventLogUtf8(std::u16string_view text, const SavedEventLog& log, const std::set<int>& numbers) {
  std::u16string kept(text.substr(0, log.headerEnd));
  for (const SavedEventEntry& entry : log.entries)
    if (numbers.count(entry.number)) kept += text.substr(entry.begin, entry.end - entry.begin);
  return platform::ToUtf8(kept);
}

}  // namespace orvo::events
