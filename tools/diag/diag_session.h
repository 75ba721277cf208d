#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/container/embedded_control.h"
#include "host/feature_host.h"
#include "platform/com/com_ptr.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_dialog.h"
#include "tools/diag/diag_options.h"

namespace orvo::diag {

// A failure the command reports on standard error before it ends.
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
  // Clicks the row (0-based) and answers the position box, the event-ID box and the detail box.
  std::vector<std::u16string> ShowRow(int row);
  // Presses Save and answers the save-file dialog with `output`.
  void Export(const std::filesystem::path& output);

 private:
  // Whether the list stays empty although the buffer the host served claimed entries.
  bool ReadingWasAbandoned() const;
  void ApplyViewOptions(const DiagOptions& options);
  platform::ui::CHeadlessDialog& Dialog() const;

  platform::ui::CInstalledHeadlessBackend backend;
  platform::ComPtr<host::CFeatureHost> featureHost;
  std::unique_ptr<host::CEmbeddedControl> control;
};

}  // namespace orvo::diag
