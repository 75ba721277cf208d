#pragma once
#include <QString>
#include <string>
#include <vector>

#include "host/events/event_row.h"
#include "platform/ui/qt/qt_backend.h"

namespace orvo::panel {

class CEventList;
class CFeatureSession;

// The formats File > Export writes, the same bytes as orvo-diag's list --format csv, list
// --format json and export --utf8 give for the same file and view.
enum class ExportFormat { Csv, Json, Utf8Text };

// The rows of the control's list as orvo-diag reads them from its own: the cells, the Event cell
// of the other format (the control switches there and back), the host's texts of each row's
// entry, and the detail box of each row, clicked in turn. The marked row is clicked again last.
std::vector<events::EventRow> CollectEventRows(CEventList& list, CFeatureSession& session);

// The rows without their details: the cells and the host's texts only.
std::vector<events::EventRow> CollectEventCells(CEventList& list, CFeatureSession& session);

// The bytes of the export in the format. The UTF-8 text is the event log the control saves (it
// is asked to save into a temporary folder, its save dialog answered by the panel) in UTF-8.
// Throws CPanelError when the control does not save its log.
std::string ExportBytes(ExportFormat format, CEventList& list, CFeatureSession& session,
                        platform::ui::CQtBackend& backend);

// The name filter and file suffix of the format, for the save dialog.
QString ExportFilter(ExportFormat format);
QString ExportSuffix(ExportFormat format);

}  // namespace orvo::panel
