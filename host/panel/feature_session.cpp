/*
 * Runs one diagnostic control against a file-backed host, from creation to teardown. The
 * constructor creates, activates and places the control, sets its language and then connects it;
 * Close and Reopen end and repeat the activation and connection on the same control object.
 * Connecting, reloading and changing the language go through Read, which compares the host's call
 * log before and after to learn whether the buffer was asked for. The `open` flag guards the
 * operations that need the control's window.
 */
#include "host/panel/feature_session.h"

#include <QCoreApplication>
#include <QWidget>

#include "host/data_object_replies.h"
#include "host/panel/control_smallest_size.h"
#include "interfaces/data_objects.h"
#include "platform/activation/activation.h"
#include "platform/com/hresult_text.h"
#include "platform/registry/settings_location.h"
#include "platform/ui/qt/qt_text.h"

namespace orvo::panel {
namespace {

// The border a user drags to make a window larger or smaller to the right and below.
constexpr platform::ui::WParam kSizingBottomRight = 8;

QString HexResult(HRESULT result) { return QString::fromStdString(platform::HResultText(result)); }

// A message of the session in the panel's language.
QString Translated(const char* text) { return QCoreApplication::translate("CFeatureSession", text); }

// No language's captions need a wider control than this to stand clear of each other.
constexpr int kWidestTrial = 2000;

platform::ui::Rect ContainerRect(QSize size) { return platform::ui::Rect::FromXYWH(0, 0, size.width(), size.height()); }

}  // namespace

CFeatureSession::CFeatureSession(QString moduleDataFile, std::shared_ptr<const host::ModuleData> data,
                                 platform::ui::CQtBackend& backend, QWidget& containerWidget,
                                 const FeatureSettings& settings, SessionHandlers handlers)
    : file(std::move(moduleDataFile)),
      container(containerWidget),
      featureHost(host::CFeatureHost::Create(std::move(data))),
      helpService(host::CHelpHost::Create()),
      extended(settings.extended) {
  if (handlers.showHelp) helpService->SetShowHandler(std::move(handlers.showHelp));
  // Without a handler the host is given none, so an empty function is never called.
  if (handlers.showStatus) {
    featureHost->SetStatusTextHandler(
        [show = std::move(handlers.showStatus)](std::u16string_view text) { show(platform::ui::ToQString(text)); });
  }

  platform::ui::IWindow* containerWindow = backend.WrapWidget(&container);
  HRESULT result = S_OK;
  control = host::CEmbeddedControl::Create(*containerWindow, ContainerRect(container.size()), result);
  if (!control) {
    // The activation's own reason (a store that cannot be read, a module that is no full path)
    // follows, in the words the settings store and the loader give it.
    const std::string reason = platform::ActivationFailureText();
    throw CPanelError(
        Translated(
            QT_TRANSLATE_NOOP("CFeatureSession",
                              "The diagnostic control cannot be created (%1). Is OrvoDiagnosticOCX registered in "
                              "the settings store %2 (orvo-regsvr)?"))
            .arg(HexResult(result), QString::fromStdString(platform::registry::SettingsFolder().string()))
            .toStdString() +
        (reason.empty() ? "" : "\n" + reason));
  }
  // A valid colour is handed over before activation and also kept in `backColour`, from which
  // Reopen offers it again.
  if (settings.backColour.isValid()) SetBackColour(settings.backColour);
  result = control->Activate();
  if (FAILED(result) || !control->Window())
    throw CPanelError(
        Translated(QT_TRANSLATE_NOOP("CFeatureSession", "The diagnostic control cannot be activated (%1)."))
            .arg(HexResult(result))
            .toStdString());
  open = true;
  PlaceAtContainerSize();

  // The language and resizability are set before Connect, so the first reading already comes in
  // the wanted language. Nothing is connected yet, which is why this call does not go through
  // Read.
  IOrvoDiagnosticControl& automation = control->Automation();
  if (!settings.language.empty()) automation.put_LanguageIdentifier(platform::BStr(settings.language));
  automation.put_Resizable(settings.resizable ? 1 : 0);
  Connect();
}

// The control gives up the feature and the help host while both services still exist, and is
// destroyed before the session drops its own references to them. The unused libraries are freed
// last, since a module can be unloaded only once no object of it is alive.
CFeatureSession::~CFeatureSession() {
  if (control) {
    std::int32_t error = 0;
    control->FeatureAccess().DisconnectFeature(&error);
    control->HelpAccess().ReleaseHelpHost(&error);
    control.reset();
  }
  featureHost = nullptr;
  helpService = nullptr;
  platform::CoFreeUnusedLibraries();
}

platform::ui::IDialog* CFeatureSession::Dialog() const {
  if (!open) return nullptr;
  platform::ui::IWindow* window = control->Window();
  return window ? window->AsDialog() : nullptr;
}

std::u16string CFeatureSession::Language() const {
  platform::BStr language;
  control->Automation().get_LanguageIdentifier(&language);
  return language.Str();
}

void CFeatureSession::Reload() {
  Read([this] {
    std::int32_t error = 0;
    control->Automation().UpdateDiagBuff(&error);
  });
}

void CFeatureSession::SetLanguage(const std::u16string& language) {
  Read([this, &language] { control->Automation().put_LanguageIdentifier(platform::BStr(language)); });
}

void CFeatureSession::SetExtended(bool extendedAccess) {
  if (extendedAccess == extended) return;
  // The mode is noted even while the feature is closed; the Connect in Reopen then applies it.
  extended = extendedAccess;
  if (!open) return;
  std::int32_t error = 0;
  // The old connection ends first, so that Connect switches the access mode while no feature is
  // connected.
  control->FeatureAccess().DisconnectFeature(&error);
  Connect();
}

void CFeatureSession::SetResizable(bool resizable) {
  control->Automation().put_Resizable(resizable ? 1 : 0);
  // A control that did not follow the container while it kept its size catches up with it here.
  if (resizable) Place(container.size());
}

void CFeatureSession::ShowFeatureHelp() {
  std::int32_t error = 0;
  control->HelpAccess().ShowFeatureHelp(&error);
}

void CFeatureSession::SetBackColour(const QColor& colour) {
  backColour = platform::ui::Rgb(colour.red(), colour.green(), colour.blue());
  control->SetBackColour(backColour);
}

void CFeatureSession::Place(QSize containerSize) {
  if (!open) return;
  platform::ui::IWindow* window = control->Window();
  if (!window) return;
  const platform::ui::Rect current = window->WindowRect();
  // The proposal keeps the window's present corner, as a drag of the bottom right border would.
  // The control may change the rectangle while it handles the message, so the size is read back
  // from it afterwards; its corner is dropped, as the control sits at the container's origin.
  platform::ui::Rect proposed{current.left, current.top, current.left + containerSize.width(),
                              current.top + containerSize.height()};
  platform::ui::Message sizing{platform::ui::WM_SIZING, kSizingBottomRight, 0};
  sizing.sizingRect = &proposed;
  window->SendMessage(sizing);
  control->SetPosition(platform::ui::Rect::FromXYWH(0, 0, proposed.Width(), proposed.Height()));
}

std::optional<QSize> CFeatureSession::SmallestSize() {
  if (!open) return std::nullopt;
  platform::ui::IWindow* window = control->Window();
  platform::ui::IDialog* dialog = Dialog();
  std::int32_t resizable = 0;
  if (!window || !dialog || FAILED(control->Automation().get_Resizable(&resizable)) || !resizable) return std::nullopt;
  // The control's own limit: what a drag of the border down to nothing is kept at.
  const platform::ui::Rect current = window->WindowRect();
  // One pixel each way is below any useful size, so what the control raises it to is its limit: an
  // answer 600 wide and 400 high would make the search below begin at 600 by 400.
  platform::ui::Rect proposed{current.left, current.top, current.left + 1, current.top + 1};
  platform::ui::Message sizing{platform::ui::WM_SIZING, kSizingBottomRight, 0};
  sizing.sizingRect = &proposed;
  window->SendMessage(sizing);
  // The trials move the real control, not a copy, so it has to be put back at the container's size
  // afterwards.
  const QSize smallest = SmallestClearSize(*dialog, QSize(proposed.Width(), proposed.Height()), kWidestTrial,
                                           [this](QSize size) { control->SetPosition(ContainerRect(size)); });
  PlaceAtContainerSize();
  return smallest;
}

void CFeatureSession::Close() {
  if (!open) return;
  // A feature that was not offered its buffer never registered, so the host cannot reach it.
  const bool registered = featureHost->RegistrationCount() > 0;
  featureHost->CloseFeatures(0);
  if (!registered) {
    std::int32_t error = 0;
    control->FeatureAccess().DisconnectFeature(&error);
  }
  // Only the activation ends here. The control object stays, as Reopen activates it again, and
  // `offered` is cleared because it belonged to the ended connection.
  control->Deactivate();
  open = false;
  offered = false;
}

void CFeatureSession::Reopen() {
  if (open) return;
  // Place does nothing while the feature is closed, so the container may have changed size since;
  // the control gets the present size before it is activated.
  control->SetPosition(ContainerRect(container.size()));
  const HRESULT result = control->Activate();
  if (FAILED(result) || !control->Window())
    throw CPanelError(
        Translated(QT_TRANSLATE_NOOP("CFeatureSession", "The diagnostic control cannot be activated again (%1)."))
            .arg(HexResult(result))
            .toStdString());
  open = true;
  PlaceAtContainerSize();
  // The optional tells a colour never set from black, whose value is 0.
  if (backColour) control->SetBackColour(backColour);
  Connect();
}

// The help service is handed after connecting: a connection begins by ending the one before,
// and that gives up the help service.
void CFeatureSession::Connect() {
  // The access mode is set before connecting because the connection reads the buffer in that mode.
  control->Automation().AccessDiagEx(extended ? 1 : 0);
  std::int32_t available = 0;
  std::int32_t error = 0;
  HRESULT result = S_OK;
  // Both arguments are passed by address, so they are kept in locals that outlive the call; if
  // either cannot be built, nothing is connected.
  platform::CExpected<platform::Variant> names = featureHost->DataObjectNamesArgument();
  platform::CExpected<platform::Variant> lists = featureHost->AttributeNameListsArgument();
  if (!names || !lists)
    throw CPanelError(Translated(QT_TRANSLATE_NOOP("CFeatureSession", "The feature cannot be connected: %1"))
                          .arg(QString::fromStdString(!names ? names.Error() : lists.Error()))
                          .toStdString());
  Read([&] {
    result = control->FeatureAccess().ConnectFeature(platform::BStr(kFeatureName), featureHost.Get(), &*names, &*lists,
                                                     &available, &error);
  });
  // Success is S_OK alone: S_FALSE, which FAILED would let through, counts as a failure here, and
  // so does a nonzero error with S_OK.
  if (result != S_OK || error != 0)
    throw CPanelError(Translated(QT_TRANSLATE_NOOP("CFeatureSession",
                                                   "The diagnostic control could not connect to the module data (%1)."))
                          .arg(HexResult(result))
                          .toStdString());
  offered = available != 0;
  control->HelpAccess().AttachHelpHost(helpService.Get(), &error);
}

// Unlike Place, this sends no WM_SIZING, so the control is given the container's full size without
// being asked for its limits.
void CFeatureSession::PlaceAtContainerSize() { control->SetPosition(ContainerRect(container.size())); }

void CFeatureSession::Read(const std::function<void()>& reading) {
  // The log is compared by count: 3 requests before and 4 after mean the reading asked for the
  // buffer. This needs the request to be made before `reading` returns and the log not to be cut
  // short meanwhile.
  const std::size_t before = BufferRequestCount();
  reading();
  bufferRequested = BufferRequestCount() > before;
}

const host::HostCall* CFeatureSession::LastBufferCall() const {
  const std::vector<host::HostCall>& calls = featureHost->Calls();
  // Searched from the newest call back. The result points into the host's own log, so it should
  // not be kept across a further reading, which can add calls and move the entries.
  for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
    if (call->operation == host::HostOperation::GetDataObject &&
        (call->dataObject == data_objects::kDiagnostic || call->dataObject == data_objects::kDiagnosticEx))
      return &*call;
  }
  return nullptr;
}

// Counts requests for either data object, so the comparison in Read works in both access modes.
std::size_t CFeatureSession::BufferRequestCount() const {
  std::size_t count = 0;
  for (const host::HostCall& call : featureHost->Calls()) {
    if (call.operation == host::HostOperation::GetDataObject &&
        (call.dataObject == data_objects::kDiagnostic || call.dataObject == data_objects::kDiagnosticEx))
      ++count;
  }
  return count;
}

}  // namespace orvo::panel
