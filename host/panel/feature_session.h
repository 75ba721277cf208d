#pragma once
#include <QColor>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/container/embedded_control.h"
#include "host/file_feature_host.h"
#include "host/help_service.h"
#include "host/module_data.h"
#include "platform/com/com_ptr.h"
#include "platform/ui/qt/qt_backend.h"

class QWidget;

namespace orvo::panel {

// Something the panel could not do with the control; the text says what, for a message box.
class CPanelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How the host configures the feature before it connects it.
struct FeatureSettings {
  // The control's language; empty keeps the control's own.
  std::u16string language;
  bool extended = false;
  bool resizable = true;
  // The container's ambient background colour; an invalid colour offers none.
  QColor backColour;
};

// Where the session's host services report to: the help service's requests and the texts the
// feature asks the host to show.
struct SessionHandlers {
  std::function<void(std::int32_t helpContext)> showHelp;
  std::function<void(const QString& text)> showStatus;
};

// The feature of one module-data file: the file-backed host serving its data objects, the help
// service, and the diagnostic control embedded in the container widget, activated there and
// connected to both. The feature can be closed and opened again; the control object lives as long
// as the session, its dialog window only while the feature is open.
class CFeatureSession {
 public:
  static constexpr std::u16string_view kFeatureName = u"Diagnostic Buffer";

  // The control is created through the settings store, activated in `container`, configured and
  // connected. Throws CPanelError when it cannot be created, activated or connected.
  CFeatureSession(QString file, std::shared_ptr<const host::ModuleData> data, platform::ui::CQtBackend& backend,
                  QWidget& container, const FeatureSettings& settings, SessionHandlers handlers);
  ~CFeatureSession();
  CFeatureSession(const CFeatureSession&) = delete;
  CFeatureSession& operator=(const CFeatureSession&) = delete;

  const QString& File() const { return file; }
  const host::ModuleData& Data() const { return featureHost->Data(); }
  // The control's dialog while the feature is open, else null.
  platform::ui::IDialog* Dialog() const;
  host::CFeatureHost& Host() const { return *featureHost; }
  host::CHelpHost& HelpService() const { return *helpService; }
  host::CEmbeddedControl& Control() const { return *control; }

  bool IsOpen() const { return open; }
  // Whether the module data offers the buffer of the access mode with event-text languages, as
  // the control answered the last connection.
  bool IsOffered() const { return offered; }
  bool IsExtended() const { return extended; }
  std::u16string Language() const;
  // Whether the last reading the panel started (connecting, Reload, a new language) asked the
  // host for the buffer. It does not when none of the module's languages will do for the
  // control's, and the list then stays empty.
  bool BufferRequested() const { return bufferRequested; }
  // The host's last answer for the buffer: the data object and language the control asked for;
  // null before the first.
  const host::HostCall* LastBufferCall() const;

  // Reads the buffer again (UpdateDiagBuff).
  void Reload();
  // The control re-reads the buffer in the new language when connected.
  void SetLanguage(const std::u16string& language);
  // Connects again in the new access mode.
  void SetExtended(bool extendedAccess);
  void SetResizable(bool resizable);
  // Asks the control for its help (ShowFeatureHelp).
  void ShowFeatureHelp();
  // The container's ambient background colour.
  void SetBackColour(const QColor& colour);
  // Lays the control out for the container's new size. While the feature is open the control
  // first limits the size as a drag of the border would (WM_SIZING): a control that is not
  // resizable keeps its size.
  void Place(QSize containerSize);
  // The smallest container in which the control keeps every child clear of the others: at least
  // the size the control limits a drag to, and as wide as its captions in its language need.
  // Laid out at trial sizes, the control is placed in the container again afterwards. Nothing
  // while the feature is closed or the control keeps its size.
  std::optional<QSize> SmallestSize();

  // Ends the feature through the host (CloseFeature) and deactivates the control.
  void Close();
  // Activates the control again and connects it anew.
  void Reopen();

 private:
  void Connect();
  void PlaceAtContainerSize();
  // Runs a reading of the control and notes whether it asked for the buffer.
  void Read(const std::function<void()>& reading);
  std::size_t BufferRequestCount() const;

  QString file;
  QWidget& container;
  platform::ComPtr<host::CFeatureHost> featureHost;
  platform::ComPtr<host::CHelpHost> helpService;
  std::unique_ptr<host::CEmbeddedControl> control;
  std::optional<platform::ui::ColorRef> backColour;
  bool extended = false;
  bool open = false;
  bool offered = false;
  bool bufferRequested = false;
};

}  // namespace orvo::panel
