#pragma once
#include <string>
#include <string_view>

#include "interfaces/event_log_labels.h"

namespace orvo {

// The controller module the buffer was read from, as its personality names it.
struct ModuleIdentity {
  std::u16string name;
  std::u16string productCode;
  std::u16string swRelease;
  std::u16string rack;
  std::u16string slot;
};

// The texts of one buffer entry as the host delivered them; time and date are never shifted here.
struct EventLogEntry {
  std::u16string eventId;
  std::u16string longText;
  std::u16string hexText;
  std::u16string time;
  std::u16string date;
};

// The same texts read in place, as the export takes them from the reading.
struct EventLogEntryView {
  std::u16string_view eventId;
  std::u16string_view longText;
  std::u16string_view hexText;
  std::u16string_view time;
  std::u16string_view date;
};

// The head of the event log: the module, its order number and firmware, rack and slot.
std::u16string BuildEventLogHeader(const EventLogLabels& labels, const ModuleIdentity& module);

// The block of one entry, numbered out of the buffer's count text as the host wrote it. In Hex
// format the raw fields are written from whatever the hex text holds, cut where it ends.
std::u16string BuildEventLogEntry(int number, std::u16string_view countText,
                                  const EventLogEntry& entry, bool hexFormat,
                                  const EventLogLabels& labels);

// Appends the blocks of one log's entries, as BuildEventLogEntry writes them, to a text the
// caller keeps; what every block shares is made once. The labels must outlive the writer.
class CEventLogEntryWriter {
 public:
  CEventLogEntryWriter(std::u16string_view countText, bool hexFormat, const EventLogLabels& labels);
  void Append(std::u16string& out, int number, const EventLogEntryView& entry) const;

 private:
  std::u16string afterNumber;  // from the position word to the prefix of the event ID
  bool hexFormat;
  const EventLogLabels& labels;
};

}  // namespace orvo
