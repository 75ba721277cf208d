#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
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

// A failure the command reports on standard error before it ends. Thrown where it is found,
// however deep in the command's output, and caught by main alone, which reports it and exits with
// status 1: it never leaves the program, and the libraries the program uses return their
// failures as results.
class CDiagError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The control as orvo-diag runs it: embedded in a headless host window, connected to the
// file-backed host of one module-data file, and acted on through the clicks a user would make.
class CDiagSession {
 public:
  explicit CDiagSession(const DiagOptions& options);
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
  // Clicks the row (0-based) and puts the detail box and its state line into `row`.
  void FillDetails(events::EventRow& row, int index);
  // How the shown times and dates read: in the form the host delivered them, or, when the time
  // shift rewrote them, in the form of the control's language.
  events::DateTextForm ShownDateForm() const;
  // The event log as Save writes it, read back.
  std::u16string SavedLogText();
  // Serves the file's content now and presses Update; the failure says why the file cannot be
  // loaded (it may be half written).
  platform::CExpected<void> Reload(const std::filesystem::path& file);
  const std::vector<events::LanguageLogLabels>& Labels() const { return labels; }
  // The name the buffer's rows carry among those of other buffers (see buffer_source.h).
  std::string SourceName(const std::filesystem::path& file) const;
  // Clicks the row (0-based) and answers the position box, the event-ID box and the detail box.
  std::vector<std::u16string> ShowRow(int row);
  // Presses Save and answers the save-file dialog with `output`.
  void Export(const std::filesystem::path& output);

 private:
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
  // Clicks the row (0-based) as ShowRow does and answers the dialog that shows its details.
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
