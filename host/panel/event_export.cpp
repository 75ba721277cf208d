/*
 * Turns the event list into the bytes of an export by working the control's own widgets. CSV and
 * JSON read the cells in both display formats, then mark each row in turn to read its details. The
 * text export presses the control's save button while scripted prompts stand in for the usual
 * ones, then reads the saved file back. What the control shows changes on the way, so the order of
 * clicks and reads matters.
 */
#include "host/panel/event_export.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include "host/events/event_conditions.h"
#include "host/events/event_formats.h"
#include "host/events/list_rows.h"
#include "host/events/reading_texts.h"
#include "host/events/saved_event_log.h"
#include "host/events/viewable_data.h"
#include "host/panel/event_list.h"
#include "host/panel/feature_session.h"
#include "interfaces/dialog_control_ids.h"
#include "interfaces/list_columns.h"
#include "platform/file/scratch_folder.h"
#include "platform/text/utf.h"
#include "platform/ui/qt/qt_held_edit_texts.h"
#include "platform/ui/qt/qt_prompts.h"
#include "platform/ui/qt/qt_text.h"

namespace orvo::panel {
namespace {

using platform::ui::ToU16;

constexpr platform::ui::ControlId kTextRadioId = control_ids::kTextRadio;
constexpr platform::ui::ControlId kHexRadioId = control_ids::kHexRadio;
constexpr platform::ui::ControlId kSaveButtonId = control_ids::kSaveButton;

// A message of the export in the panel's language.
std::string Translated(const char* text) { return QCoreApplication::translate("ExportBytes", text).toStdString(); }

// Null when there is no dialog or the widget is not a button. Click accepts null, so the result
// can be passed on unchecked.
QAbstractButton* ButtonOf(CFeatureSession& session, platform::ui::ControlId id) {
  platform::ui::IDialog* dialog = session.Dialog();
  if (!dialog) return nullptr;
  return qobject_cast<QAbstractButton*>(platform::ui::CQtBackend::WidgetOf(dialog->Child(id)));
}

// A click as the user's, and what the event loop does after it.
void Click(QAbstractButton* button) {
  if (!button) return;
  button->click();
  // Delivers what the click has posted before returning, so that the caller's next read of the
  // list comes after it.
  QCoreApplication::sendPostedEvents();
}

// The cells of every row, as the list shows them now.
events::ListCells Cells(const CEventList& list) {
  events::ListCells cells(static_cast<std::size_t>(list.RowCount()));
  for (int row = 0; row < list.RowCount(); ++row) {
    for (int column = 0; column < list_columns::kCount; ++column)
      cells[static_cast<std::size_t>(row)].push_back(ToU16(list.Cell(row, column)));
  }
  return cells;
}

}  // namespace

std::vector<events::EventRow> CollectEventCells(CEventList& list, CFeatureSession& session) {
  // An empty list returns before the radio buttons are touched.
  if (list.RowCount() == 0) return {};
  // The Event column of the other format, by a click on its radio button and one back.
  QAbstractButton* hexRadio = ButtonOf(session, kHexRadioId);
  // Settles both clicks below and tells ReadingEventRows which set of cells is which. With Hex
  // checked, `cells` holds the hex view, Text is clicked for `otherCells`, and Hex is clicked
  // again.
  const bool hex = hexRadio && hexRadio->isChecked();
  events::ListCells cells = Cells(list);
  Click(ButtonOf(session, hex ? kTextRadioId : kHexRadioId));
  events::ListCells otherCells = Cells(list);
  Click(ButtonOf(session, hex ? kHexRadioId : kTextRadioId));
  return events::ReadingEventRows(session.Host(), session.LastBufferCall(), std::move(cells), std::move(otherCells), hex);
}

std::vector<events::EventRow> CollectEventRows(CEventList& list, CFeatureSession& session) {
  std::vector<events::EventRow> rows = CollectEventCells(list, session);
  // Taken before the loop, because MarkRow moves the mark.
  const int marked = list.MarkedRow();
  {
    // The boxes lay out only the last row's details: no one sees the others.
    const platform::ui::CHeldEditTexts held;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // The mark has to move first: DetailText gives the details of the row marked at that moment.
      list.MarkRow(static_cast<int>(r));
      events::SetRowDetails(rows[r], list.DetailText());
    }
  }
  // Runs after the block above has ended the hold on the edit texts. A negative value means no row
  // was marked, and none is selected.
  if (marked >= 0) list.SelectRow(marked);
  return rows;
}

// An empty list is no error for CSV and JSON, which format zero rows; only the text format needs
// the save button and can throw here for want of it.
std::string ExportBytes(ExportFormat format, CEventList& list, CFeatureSession& session,
                        platform::ui::CQtBackend& backend) {
  if (format == ExportFormat::Csv) return events::FormatCsv(CollectEventRows(list, session));
  if (format == ExportFormat::Json) {
    std::vector<events::EventRow> rows = CollectEventRows(list, session);
    // Only JSON gets the conditions; the CSV rows are formatted without them.
    events::AttachConditions(rows, events::ReadingConditions(session.Host(), session.LastBufferCall(), {}));
    return events::FormatJson(rows);
  }

  QAbstractButton* save = ButtonOf(session, kSaveButtonId);
  if (!save || !save->isEnabled())
    throw CPanelError(Translated(QT_TRANSLATE_NOOP("ExportBytes", "There is nothing to export: the list is empty.")));
  const platform::CExpected<platform::file::CScratchFolder> folder = platform::file::CScratchFolder::Create();
  if (!folder)
    throw CPanelError(
        Translated(QT_TRANSLATE_NOOP("ExportBytes", "No temporary folder for the event log can be made.")));
  const QString saved = QString::fromStdString((folder->Path() / "EventLog.txt").string());
  // The control asks where to save; the panel has asked the user already.
  platform::ui::CScriptedPrompts answer;
  // Queued before the click, since the control asks for the path while the click is being handled.
  answer.QueueSaveAnswer(ToU16(saved));
  platform::ui::IPrompts* previous = backend.Prompts();
  backend.SetPrompts(&answer);
  Click(save);
  // `answer` is local to this function, so the backend must have its former prompts back before
  // the function returns, or it would keep a pointer to a dead object.
  backend.SetPrompts(previous);
  const platform::CExpected<std::string> bytes = events::ReadFileBytes(saved.toStdString());
  // Success needs all three: the control asked for a path, showed no message box, and left a
  // readable file. A message box counts as failure even if a file was written.
  if (answer.SaveRequests().empty() || !answer.MessageBoxes().empty() || !bytes)
    throw CPanelError(Translated(QT_TRANSLATE_NOOP("ExportBytes", "The control did not save its event log.")));
  return platform::ToUtf8(events::DecodeEventLogBytes(*bytes));
}

QString ExportFilter(ExportFormat format) {
  switch (format) {
    case ExportFormat::Csv: return QStringLiteral("CSV (*.csv)");
    case ExportFormat::Json: return QStringLiteral("JSON (*.json)");
    case ExportFormat::Utf8Text: return QStringLiteral("Text (*.txt)");
  }
  // Reached only by a value outside the enumeration, which gets an empty filter.
  return QString();
}

// The suffix comes without its dot and matches the pattern in ExportFilter, as "csv" does "*.csv";
// a new format needs a case in both.
QString ExportSuffix(ExportFormat format) {
  switch (format) {
    case ExportFormat::Csv: return QStringLiteral("csv");
    case ExportFormat::Json: return QStringLiteral("json");
    case ExportFormat::Utf8Text: return QStringLiteral("txt");
  }
  return QString();
}

}  // namespace orvo::panel
