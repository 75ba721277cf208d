// The event list of the control: its columns, its rows' records, sorting, and the switch of the
// Event column between Text and Hex format.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/control_object.h"
#include "dialog/rules/dialog_layout.h"
#include "interfaces/data_objects.h"
#include "interfaces/language_string_ids.h"
#include "interfaces/list_columns.h"
#include "platform/com/com_error.h"
#include "presentation/rules/event_sort.h"

namespace orvo {
namespace {

using platform::ui::CheckState;
using platform::ui::ColumnAlignment;
using platform::ui::ListColumn;

constexpr std::uint32_t kFirstColumnCaption = string_ids::kNumberColumn;

// The columns as a fresh list gets them; the Event column is widened to fit later.
const ListColumn& CreatedColumn(int index) {
  static const ListColumn columns[list_columns::kCount] = {
      {u"", ColumnAlignment::Center, 30},
      {u"", ColumnAlignment::Center, 95},
      {u"", ColumnAlignment::Center, 70},
      {u"", ColumnAlignment::Left, 190},
  };
  return columns[index];
}

// What the Event column of a row shows for its record in the chosen format.
std::u16string_view EventColumnText(const EventItemRecord& record, bool hexFormat) {
  if (hexFormat || record.eventText.View().empty()) return record.idText;
  return record.eventText.View();
}

// What a callback cell of a row shows for its record.
std::u16string_view CellText(const EventItemRecord& record, int column, bool hexFormat) {
  switch (column) {
    case list_columns::kTime:
      return record.timeText.View();
    case list_columns::kDate:
      return record.dateText.View();
    case list_columns::kEvent:
      return EventColumnText(record, hexFormat);
    default:
      return {};
  }
}

}  // namespace

void COrvoDiagnosticControl::SetUpEventColumns() {
  if (eventList.ColumnCount() == list_columns::kCount) {
    for (int i = 0; i < list_columns::kCount; ++i) {
      char16_t storage[50] = {};
      const char16_t* caption = storage;
      int length = 0;
      LoadTextInto(kFirstColumnCaption + static_cast<std::uint32_t>(i), caption, &length);
      eventList.SetColumnCaption(i, std::u16string_view(caption, static_cast<std::size_t>(length)));
    }
    return;
  }
  for (int i = eventList.ColumnCount() - 1; i >= 0; --i) eventList.DeleteColumn(i);
  for (int i = 0; i < list_columns::kCount; ++i) {
    ListColumn column = CreatedColumn(i);
    column.caption = LoadText(kFirstColumnCaption + static_cast<std::uint32_t>(i));
    eventList.InsertColumn(i, column);
  }
}

void COrvoDiagnosticControl::FitEventColumns() {
  const EventColumnWidths widths = FitEventColumnWidths(eventList.ClientSize().cx, eventList.WidestTextWidth(0));
  eventList.SetColumnWidth(0, widths.no);
  eventList.SetColumnWidth(1, widths.time);
  eventList.SetColumnWidth(2, widths.date);
  eventList.SetColumnWidth(3, widths.event);
}

void COrvoDiagnosticControl::ClearEventView() {
  bufferAttributes.Clear();
  // The rows let go of their records before the records go, so no row ever points at a freed one.
  for (int row = 0, rows = eventList.ItemCount(); row < rows; ++row) eventList.SetItemData(row, 0);
  eventRecords.clear();
  eventOrderKeys.Forget();
  eventList.DeleteAllItems();
  positionBox.SetText(u"");
  eventIdBox.SetText(u"");
  SetDetailText(u"");
}

EventItemRecord* COrvoDiagnosticControl::RowRecord(int row) const {
  if (row < 0) return nullptr;
  return reinterpret_cast<EventItemRecord*>(eventList.ItemData(row));
}

void COrvoDiagnosticControl::SortEventList(int column) {
  bool ascending = false;
  if (column == static_cast<int>(EventSortColumn::Number)) {
    sortEventAscendingNext = true;
    ascending = sortNumberAscendingNext;
    sortNumberAscendingNext = !sortNumberAscendingNext;
  } else if (column == static_cast<int>(EventSortColumn::Event)) {
    sortNumberAscendingNext = true;
    ascending = sortEventAscendingNext;
    sortEventAscendingNext = !sortEventAscendingNext;
  } else {
    return;
  }
  const bool hex = hexRadio.Check() == CheckState::Checked;
  const int direction = ascending ? 1 : -1;
  // Each key is taken once for every record and kept until the records change; the list then
  // takes each row's key by its record's place. A row whose item data was set to anything but
  // one of the reading's records has no key, and then the rows are compared record by record, as
  // the rule states it.
  const auto sortColumn = static_cast<EventSortColumn>(column);
  const bool keyed = eventList.SortItemsByKeys(
      [this, sortColumn, hex, direction](const std::vector<std::uintptr_t>& data) -> std::optional<std::vector<std::int64_t>> {
        const std::vector<int>& keys = eventOrderKeys.Of(eventRecords, sortColumn, hex);
        std::vector<std::int64_t> rowKeys(data.size());
        for (std::size_t row = 0; row < data.size(); ++row) {
          const std::optional<std::size_t> index = RecordIndex(data[row]);
          if (!index) return std::nullopt;
          rowKeys[row] = direction * std::int64_t{keys[*index]};
        }
        return rowKeys;
      });
  if (keyed) return;
  eventList.SortItems([column, hex, direction](std::uintptr_t a, std::uintptr_t b) {
    return direction * CompareEventRecords(reinterpret_cast<const EventItemRecord*>(a),
                                           reinterpret_cast<const EventItemRecord*>(b), column, hex);
  });
}

void COrvoDiagnosticControl::RefreshEventTexts() {
  saveButton.Enable(false);
  closeButton.Enable(false);
  eventHelpButton.Enable(false);
  try {
    if (bufferAttributes.names.GetCount() == 0) return;
    if (AttributeInteger(GetAttributeValue(attributes::kCount, bufferAttributes, MissingAttribute::ReadsEmpty)) == 0) return;
    // The Event cells ask the records for their texts: a cell given a text of its own meanwhile
    // is made a callback cell again, and the Event column's strip of the list is painted again.
    eventCellsHexFormat = hexFormat;
    for (int row = 0, rows = eventList.ItemCount(); row < rows; ++row)
      eventList.SetItemText(row, list_columns::kEvent, platform::ui::LPSTR_TEXTCALLBACKW);
    InvalidateEventColumn();
    FitEventColumns();
    if (eventList.ItemCount() < 1) return;
    ShowEventDetails(eventList.SelectionMark(), hexFormat);
    saveButton.Enable(true);
    closeButton.Enable(true);
    eventHelpButton.Enable(true);
    eventList.SetFocus();
  } catch (const platform::ComError&) {
    DropHost();
  } catch (...) {
    ClearEventView();
    saveButton.Enable(false);
    closeButton.Enable(false);
    eventHelpButton.Enable(false);
  }
}

void COrvoDiagnosticControl::OnListClick() {
  ShowEventDetails(eventList.SelectionMark(), hexRadio.Check() == CheckState::Checked);
}

void COrvoDiagnosticControl::InvalidateEventColumn() {
  const std::optional<platform::ui::Rect> firstRow = eventList.ItemRect(0);
  if (!firstRow) return;
  // A row's rectangle starts where the first column does, wherever the list is scrolled to.
  int left = firstRow->left;
  for (int column = 0; column < list_columns::kEvent; ++column) left += eventList.Column(column).width;
  const int width = eventList.Column(list_columns::kEvent).width;
  eventList.InvalidateRect(platform::ui::Rect{left, 0, left + width, eventList.ClientSize().cy});
}

void COrvoDiagnosticControl::OnListDisplayText(const platform::ui::NotifyInfo& info) const {
  if (!info.text) return;
  // Only a row that still points at one of the reading's records has texts to show.
  if (const std::optional<std::size_t> index = RecordIndex(eventList.ItemData(info.item)))
    *info.text = CellText(eventRecords[*index], info.subItem, eventCellsHexFormat);
}

void COrvoDiagnosticControl::OnListItemChanged(const platform::ui::NotifyInfo& info) {
  constexpr std::uint32_t kSelectedAndFocused = platform::ui::LVIS_SELECTED | platform::ui::LVIS_FOCUSED;
  if (info.newState != kSelectedAndFocused) return;
  ShowEventDetails(eventList.SelectionMark(), hexRadio.Check() == CheckState::Checked);
}

void COrvoDiagnosticControl::OnHexRadioClicked() {
  if (hexRadio.Check() != CheckState::Checked) {
    hexFormat = false;
    return;
  }
  hexFormat = true;
  RefreshEventTexts();
}

void COrvoDiagnosticControl::OnTextRadioClicked() {
  if (hexRadio.Check() == CheckState::Checked) {
    hexFormat = true;
    return;
  }
  hexFormat = false;
  RefreshEventTexts();
}

}  // namespace orvo
