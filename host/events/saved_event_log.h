#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/events/event_row.h"
#include "host/events/language_log_labels.h"
// What ImportEventLog gives is written out as ModuleDataJson writes module data.
#include "host/events/module_data_json.h"
#include "host/module_data.h"
#include "platform/text/expected.h"

namespace orvo::events {

enum class SavedFormat { Text, Hex };

// One entry block of a saved event log, as written.
struct SavedEventEntry {
  int number = 0;
  std::u16string eventId;    // as written after "16# "
  std::u16string details;    // the long text in Text format, the five field lines in Hex format
  std::u16string hex;        // the record the Hex lines show; "" in Text format
  EventState state;
  std::u16string time;
  std::u16string date;
  std::size_t begin = 0;     // the block's code units in the log's text, end excluded
  std::size_t end = 0;
};

// An event log the control saved, read back.
struct SavedEventLog {
  LanguageLogLabels labels;     // the language and label set the log is written in
  SavedFormat format = SavedFormat::Text;
  host::ModulePersonality personality;
  std::u16string count;
  std::size_t headerEnd = 0;  // code units of the header
  std::vector<SavedEventEntry> entries;
};

// The text of a saved log's bytes: UTF-16 little-endian as the control saves it, UTF-8 as
// orvo-diag exports it with --utf8, or either with a byte-order mark, or UTF-16 big-endian, as
// an editor may have saved it again. Without a mark the line ends tell the encoding; half a code
// unit at the end of a cut file is dropped.
std::u16string DecodeEventLogBytes(std::string_view bytes);

// Whether the bytes begin the way a saved event log in one of the label sets does.
bool LooksLikeEventLog(std::string_view bytes, const std::vector<LanguageLogLabels>& labelSets);

// Reads a saved log in whichever of the label sets it is written in. The count the entries' heads
// name is the number of entries, so a long text that holds what reads as another entry's head
// stays one entry's text. A text that is not such a log fails with "line N: ..." naming the line
// where it stops fitting; a log that ends before its count of entries is said to be cut short.
platform::CExpected<SavedEventLog> ReadSavedEventLog(std::u16string_view text,
                                                    const std::vector<LanguageLogLabels>& labelSets);

// The module data whose buffer the control shows as the log does: the header's personality, the
// log's language (also as the fallback language, so that a control in any language shows the
// log), and every entry with its ID, time and date texts, long text, short text (the
// long text's first line) and record. Entries the structured form cannot hold as written (a time
// that is not the host's form, an ID or record of another length) make the buffer replayed as
// raw data objects instead.
host::ModuleData ImportEventLog(const SavedEventLog& log);

}  // namespace orvo::events
