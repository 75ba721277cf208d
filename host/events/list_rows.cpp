/*
 * Joins the cells of the control's list with the host's entry texts, giving one row per list line.
 * The entry texts come from a reply built afresh or as views into an existing one, and both ways
 * end in the same row builder. There the number in a row's No. cell, not its place in the list,
 * picks the entry. The details are set afterwards, because their state line is taken only for a
 * row whose record already gave a state.
 */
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

// The cell's text, taken out of `cells`; "" for a cell the list has not.
std::u16string TakeCell(ListCells& cells, std::size_t row, std::size_t column) {
  // Either list may lack the row or the column, so both bounds are tested. The text is moved out,
  // so each cell can be taken only once.
  if (row >= cells.size() || column >= cells[row].size()) return {};
  return std::move(cells[row][column]);
}

}  // namespace

BufferEntries BufferEntriesOfCall(const host::ModuleData& data, const host::HostCall* call) {
  if (!call) return BufferEntries{};
  BufferEntries entries = ReadBufferEntries(host::BuildDataObjectReply(data, call->dataObject, call->language),
                                            call->dataObject == data_objects::kDiagnosticEx);
  entries.language = call->language;
  return entries;
}

BufferEntryViews BufferViewsOfReply(const host::SharedAttributeReply& reply, const host::HostCall& call) {
  BufferEntryViews views = ReadBufferViews(reply, call.dataObject == data_objects::kDiagnosticEx);
  views.language = call.language;
  return views;
}

std::vector<EventRow> ListEventRows(ListCells cells, ListCells otherCells, bool hexShown,
                                    const BufferEntries& entries) {
  return ListEventRows(std::move(cells), std::move(otherCells), hexShown, BufferViewsOf(entries));
}

std::vector<EventRow> ListEventRows(ListCells cells, ListCells otherCells, bool hexShown,
                                    const BufferEntryViews& entries) {
  std::vector<EventRow> rows(cells.size());
  const std::int32_t timeDiff = platform::WToI(entries.timeDiff);
  const bool monthFirst = DateTextFormOf(entries.language) == DateTextForm::MonthFirst12Hour;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EventRow& row = rows[r];
    row.number = platform::WToI(TakeCell(cells, r, list_columns::kNumber));
    row.time = TakeCell(cells, r, list_columns::kTime);
    row.date = TakeCell(cells, r, list_columns::kDate);
    row.event = TakeCell(cells, r, list_columns::kEvent);
    std::u16string other = TakeCell(otherCells, r, list_columns::kEvent);
    // A Text-format cell that shows the labelled ID stands for an empty short text.
    if (hexShown) {
      row.labelledId = row.event;
      if (other != row.labelledId) row.shortText = std::move(other);
    } else {
      row.labelledId = std::move(other);
      if (row.event != row.labelledId) row.shortText = row.event;
    }
    row.count = entries.count;
    row.timeDiffHalfHours = timeDiff;
    row.hostMonthFirst12Hour = monthFirst;
    // No. 3 reads entries[2]. A number below 1 turns into a huge index here, which the test for at
    // least 1 rejects; a row without an entry keeps its default texts.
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
  // The state line is what follows the last line end: "A\r\nB" gives "B". Without a state or a
  // line end, stateText stays as it was.
  const std::size_t lineEnd = row.details.rfind(kLineEnd);
  if (row.state && lineEnd != std::u16string::npos) row.stateText = row.details.substr(lineEnd + kLineEnd.size());
}

}  // namespace orvo::events
