#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/container/embedded_control.h"
#include "host/events/buffer_entries.h"
#include "host/events/event_conditions.h"
#include "host/events/event_moment.h"
#include "host/events/event_row.h"
#include "host/events/language_log_labels.h"
#include "host/file_feature_host.h"
#include "platform/com/com_ptr.h"
#include "platform/text/expected.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_dialog.h"
#include "tools/diag/diag_options.h"

namespace orvo::diag {

// The control as orvo-diag runs it: embedded in a headless host window, connected to the
// file-backed host of one module-data file, and acted on through the clicks a user would make.
class CDiagSession {
 public:
  // The control embedded and connected to the file `options` name, with the view options applied;
  // the failure says why the file cannot be loaded or the control cannot be made to show it.
  static platform::CExpected<std::unique_ptr<CDiagSession>> Open(const DiagOptions& options);
  ~CDiagSession();
  CDiagSession(const CDiagSession&) = delete;
  CDiagSession& operator=(const CDiagSession&) = delete;

  // The list's rows in the order shown, each No., Time, Date and Event.
  std::vector<std::vector<std::u16string>> Rows() const;
  // The No. of each row, in the order shown.
  std::vector<int> RowNumbers() const;
  // The buffer of the control's last reading paired into conditions, its times read as the host
  // gave them; `named` are keys that come and go even without an outgoing entry.
  events::BufferConditions Conditions(const std::vector<events::ConditionKey>& named) const;
  // The rows in the order shown with what belongs to each: both formats' Event texts, the
  // host's texts for its entry, and, when asked, the detail box as a click on the row fills it.
  enum class RowDetail { Cells, WithDetails };
  std::vector<events::EventRow> EventRows(RowDetail detail);
  // Clicks the row (0-based, one of the list's) and puts the detail box and its state line into `row`.
  void FillDetails(events::EventRow& row, int index);
  // How the shown times and dates read: in the form the host delivered them, or, when the time
  // shift rewrote them, in the form of the control's language.
  events::DateTextForm ShownDateForm() const;
  // The event log as Save writes it, read back.
  platform::CExpected<std::u16string> SavedLogText();
  // Serves the file's content now and presses Update; the failure says why the file cannot be
  // loaded (it may be half written).
  platform::CExpected<void> Reload(const std::filesystem::path& file);
  const std::vector<events::LanguageLogLabels>& Labels() const { return labels; }
  // The name the buffer's rows carry among those of other buffers (see buffer_source.h).
  std::string SourceName(const std::filesystem::path& file) const;
  // Clicks the row (0-based) and answers the position box, the event-ID box and the detail box;
  // refuses a row the list does not have.
  platform::CExpected<std::vector<std::u16string>> ShowRow(int row);
  // Presses Save and answers the save-file dialog with `output`; the failure says why nothing
  // was written there.
  platform::CExpected<void> Export(const std::filesystem::path& output);

 private:
  explicit CDiagSession(const DiagOptions& options);
  // Loads the file, embeds the control and connects it, as Open says.
  platform::CExpected<void> Start(const DiagOptions& options);
  // The host's texts of the entries of the control's last reading, as views into the reply the
  // host served it and still keeps; read once for each reply. Null when the host keeps none.
  const events::BufferEntryViews* KeptViews() const;
  // The rows in the order shown as Rows gives them, every cell or the Event cells alone filled.
  enum class ColumnsRead { All, EventOnly };
  std::vector<std::vector<std::u16string>> Cells(ColumnsRead read) const;
  // Whether the list stays empty although the buffer the host served claimed entries.
  bool ReadingWasAbandoned() const;
  // Says on standard error that the last reading was abandoned, once until a reading succeeds.
  void SayIfAbandoned();
  // The last request for the buffer the control made, if any.
  const host::HostCall* LastBufferCall() const;
  // Why the list stays empty when the control did not even ask for the buffer.
  void ExplainUnmetLanguage() const;
  void ClickAndPump(platform::ui::ControlId id);
  // Reads every row's details, in the order shown, as a user stepping through the list would.
  void FillAllDetails(std::vector<events::EventRow>& rows);
  // Clicks the row (0-based, one of the list's) and answers the dialog that shows its details.
  platform::ui::CHeadlessDialog& ClickRow(int row);
  void ApplyViewOptions(const DiagOptions& options);
  platform::ui::CHeadlessDialog& Dialog() const;

  std::vector<events::LanguageLogLabels> labels;
  std::string language;
  bool timeShifted = false;
  bool abandonmentSaid = false;
  platform::ui::CInstalledHeadlessBackend backend;
  platform::ComPtr<host::CFeatureHost> featureHost;
  std::unique_ptr<host::CEmbeddedControl> control;
  mutable std::optional<events::BufferEntryViews> keptViews;
  mutable const host::SharedAttributeReply* keptViewsOf = nullptr;
  mutable std::size_t keptViewsCalls = 0;
};

}  // namespace orvo::diag
