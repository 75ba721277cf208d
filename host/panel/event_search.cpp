/*
 * Finds the next or previous list row that holds a text. Find folds the text once and walks the
 * rows in a circle from the marked one, and RowMatches tests each against its visible cells first
 * and then against the event ID of its module entry.
 */
#include "host/panel/event_search.h"

#include "host/events/case_fold.h"
#include "interfaces/hex_notation.h"
#include "interfaces/list_columns.h"
#include "platform/text/wide_integer.h"
#include "platform/ui/qt/qt_text.h"

namespace orvo::panel {
namespace {

using platform::ui::ToU16;

constexpr int kSearchedColumns[] = {list_columns::kTime, list_columns::kDate, list_columns::kEvent};

}  // namespace

CEventSearch::CEventSearch(const CEventList& eventList, const host::ModuleData* moduleData)
    : list(eventList), data(moduleData) {}

bool CEventSearch::RowMatches(int row, const std::u16string& foldedText) const {
  for (const int column : kSearchedColumns) {
    if (events::ContainsFolded(events::FoldCase(ToU16(list.Cell(row, column))), foldedText)) return true;
  }
  if (!data) return false;
  // The entry is found by the number shown in the row, not by the row's index; it counts from 1,
  // so "3" means entries[2].
  const int number = platform::WToI(ToU16(list.Cell(row, list_columns::kNumber)));
  if (number < 1 || static_cast<std::size_t>(number) > data->entries.size()) return false;
  const std::u16string id = std::u16string(kHexNotationPrefix) + data->entries[static_cast<std::size_t>(number) - 1].eventId;
  return events::ContainsFolded(events::FoldCase(id), foldedText);
}

std::optional<SearchHit> CEventSearch::Find(const QString& text, int from, SearchDirection direction) const {
  const int rows = list.RowCount();
  if (text.isEmpty() || rows == 0) return std::nullopt;
  const std::u16string folded = events::FoldCase(ToU16(text));
  // Stepping back is adding rows - 1 modulo rows, which avoids a negative index: with 5 rows, row
  // 0 leads to (0 + 4) % 5 = 4.
  const int step = direction == SearchDirection::Next ? 1 : rows - 1;
  // Without a marked row the search starts before the first row (after the last), so reaching
  // any row does not go round.
  const bool fromMark = from >= 0 && from < rows;
  const int start = fromMark ? from : (direction == SearchDirection::Next ? rows - 1 : 0);
  for (int offset = 1, row = (start + step) % rows; offset <= rows; ++offset, row = (row + step) % rows) {
    if (!RowMatches(row, folded)) continue;
    // Equality counts as wrapped, because the marked row itself is reached only after a full
    // round.
    const bool wrapped = fromMark && (direction == SearchDirection::Next ? row <= start : row >= start);
    return SearchHit{row, wrapped};
  }
  return std::nullopt;
}

}  // namespace orvo::panel
