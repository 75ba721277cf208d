#include "host/events/list_rows.h"

#include <string_view>

#include "host/data_object_replies.h"
#include "host/events/event_moment.h"
#include "interfaces/data_objects.h"
#include "interfaces/list_columns.h"
#include "platform/text/wide_integer.h"

namespace orvo::events {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";

const std::u16string& CellOf(const ListCells& cells, std::size_t row, std::size_t column) {
  static const std::u16string empty;
  if (row >= cells.size() || column >= cells[row].size()) return empty;
  return cells[row][column];
}

}  // namespace

BufferEntries BufferEntriesOfCall(const host::ModuleData& data, const host::HostCall* call) {
  if (!call) return BufferEntries{};
  BufferEntries entries = ReadBufferEntries(host::BuildDataObjectReply(data, call->dataObject, call->language),
                                            call->dataObject == data_objects::kDiagnosticEx);
  entries.language = call->language;
  return entries;
}

std::vector<EventRow> ListEventRows(const ListCells& cells, const ListCells& otherCells, bool hexShown,
                                    const BufferEntries& entries) {
  std::vector<EventRow> rows(cells.size());
  const std::int32_t timeDiff = platform::WToI(entries.timeDiff);
  const bool monthFirst = DateTextFormOf(entries.language) == DateTextForm::MonthFirst12Hour;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EventRow& row = rows[r];
    row.number = platform::WToI(CellOf(cells, r, list_columns::kNumber));
    row.time = CellOf(cells, r, list_columns::kTime);
    row.date = CellOf(cells, r, list_columns::kDate);
    row.event = CellOf(cells, r, list_columns::kEvent);
    const std::u16string& other = CellOf(otherCells, r, list_columns::kEvent);
    row.labelledId = hexShown ? row.event : other;
    const std::u16string& textCell = hexShown ? other : row.event;
    // A Text-format cell that shows the labelled ID stands for an empty short text.
    row.shortText = textCell == row.labelledId ? u"" : textCell;
    row.count = entries.count;
    row.timeDiffHalfHours = timeDiff;
    row.hostMonthFirst12Hour = monthFirst;
    const auto index = static_cast<std::size_t>(row.number - 1);
    if (row.number >= 1 && index < entries.entries.size()) {
      row.eventId = entries.entries[index].eventId;
      row.longText = entries.entries[index].longText;
      row.hex = entries.entries[index].hex;
      row.hostTime = entries.entries[index].time;
      row.hostDate = entries.entries[index].date;
    }
    row.state = ReadEventState(row.hex);
  }
  return rows;
}

void SetRowDetails(EventRow& row, std::u16string details) {
  row.details = std::move(details);
  const std::size_t lineEnd = row.details.rfind(kLineEnd);
  if (row.state && lineEnd != std::u16string::npos) row.stateText = row.details.substr(lineEnd + kLineEnd.size());
}

}  // namespace orvo::events
