/*
 * Carries the window layer's calls over to Qt: dialogs, prompts, cursor, posted messages and
 * system colours. A widget that is not already one of the layer's windows gets a single wrapper,
 * found by its address and set aside rather than deleted when the widget dies. Prompts go through
 * one replaceable answerer, and the cursor state decides whether an arrow is laid over the wait
 * cursor while they run.
 */
#include "platform/ui/qt/qt_backend.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QPalette>

#include "platform/ui/qt/qt_dialog.h"
#include "platform/ui/qt/qt_font.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/qt_widget_window.h"

namespace platform::ui {
namespace {

// The group is part of the entry because grey text (17) comes from the Disabled colours, while the
// others come from the Active ones.
struct SysColorRole {
  int index;
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// The system colours by the platform's index, and the palette role that has their meaning.
constexpr SysColorRole kSysColorRoles[] = {
    {5, QPalette::Active, QPalette::Base},              // window
    {7, QPalette::Active, QPalette::WindowText},        // menu text
    {COLOR_WINDOWTEXT, QPalette::Active, QPalette::WindowText},
    {13, QPalette::Active, QPalette::Highlight},        // highlight
    {14, QPalette::Active, QPalette::HighlightedText},  // highlighted text
    {COLOR_BTNFACE, QPalette::Active, QPalette::Button},
    {16, QPalette::Active, QPalette::Dark},             // button shadow
    {17, QPalette::Disabled, QPalette::Text},           // grey text
    {18, QPalette::Active, QPalette::ButtonText},       // button text
    {20, QPalette::Active, QPalette::Light},            // button highlight
    {21, QPalette::Active, QPalette::Shadow},           // dark shadow
    {22, QPalette::Active, QPalette::Midlight},         // light
    {23, QPalette::Active, QPalette::ToolTipText},      // info text
    {24, QPalette::Active, QPalette::ToolTipBase},      // info background
};

ColorRef ToColorRef(const QColor& colour) { return Rgb(colour.red(), colour.green(), colour.blue()); }

// Over a question to the user the pointer is an arrow, also while the wait cursor is shown:
// Qt's override cursor would otherwise cover the modal dialog too.
class CPromptCursor {
 public:
  // Remembers whether it pushed, so the destructor pops only its own entry from Qt's stack of
  // override cursors and the wait cursor beneath shows again.
  explicit CPromptCursor(Cursor current) : pushed(current == Cursor::Wait) {
    if (pushed) QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
  }
  ~CPromptCursor() {
    if (pushed) QGuiApplication::restoreOverrideCursor();
  }
  CPromptCursor(const CPromptCursor&) = delete;
  CPromptCursor& operator=(const CPromptCursor&) = delete;

 private:
  bool pushed;
};

}  // namespace

// Without the exact value "scripted", `prompts` keeps its initial target, Qt's dialogs. Otherwise
// environmentPrompts owns the answerer and `prompts` merely points at it.
CQtBackend::CQtBackend() {
  if (qEnvironmentVariable("ORVO_QT_PROMPTS") != QStringLiteral("scripted")) return;
  environmentPrompts = std::make_unique<CScriptedPrompts>();
  environmentPrompts->EchoTo(stderr);
  if (qEnvironmentVariableIsSet("ORVO_QT_SAVE_FILE")) {
    environmentPrompts->SetStandingSaveAnswer(ToU16(qEnvironmentVariable("ORVO_QT_SAVE_FILE")));
  }
  prompts = environmentPrompts.get();
}

// The override cursor belongs to the application, which outlives the backend, so a wait cursor
// still shown has to be taken off here.
CQtBackend::~CQtBackend() {
  if (cursor == Cursor::Wait) QGuiApplication::restoreOverrideCursor();
}

bool CQtBackend::InitCommonControls(std::uint32_t) {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

std::unique_ptr<IDialog> CQtBackend::CreateDialog(const DialogTemplate& dialogTemplate, IWindow* parent) {
  QWidget* parentWidget = WidgetOf(parent);
  // A parent with no widget behind it is refused; going on with null would make a top-level dialog
  // instead of an embedded one.
  if (parent && !parentWidget) return nullptr;
  return std::make_unique<CQtDialog>(dialogTemplate, parentWidget);
}

Size CQtBackend::DialogBaseUnits(std::u16string_view fontFace, int pointSize) {
  // An empty face measures the default font, the same choice CQtDialog makes for its template, so
  // both arrive at the same units.
  if (fontFace.empty()) return DialogBaseUnitsOf(FontHandle());
  return DialogBaseUnitsOf(CreateFontIndirect(TemplateFontDefinition(fontFace, pointSize)));
}

int CQtBackend::MessageBox(IWindow* owner, std::u16string_view text, std::u16string_view caption,
                           std::uint32_t style) {
  const CPromptCursor arrow(cursor);
  return prompts->MessageBox(MessageBoxRequest{owner, std::u16string(text), std::u16string(caption), style});
}

std::optional<std::u16string> CQtBackend::GetSaveFileName(const SaveFileRequest& request) {
  const CPromptCursor arrow(cursor);
  const QString name = ToQString(request.initialName);
  // A name with a slash already names its folder and goes through unchanged. With the folder
  // "/data", "a.txt" becomes "/data/a.txt", while "sub/a.txt" stays as it is.
  if (saveFolder.isEmpty() || name.contains(QLatin1Char('/'))) return prompts->GetSaveFileName(request);
  SaveFileRequest inFolder = request;
  inFolder.initialName = ToU16(QDir(saveFolder).filePath(name));
  return prompts->GetSaveFileName(inFolder);
}

Cursor CQtBackend::SetCursor(Cursor wanted) {
  const Cursor previous = cursor;
  // Qt stacks override cursors: a second Wait would push another one, and the single restore later
  // would leave the first showing.
  if (wanted == previous) return previous;
  if (wanted == Cursor::Wait) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
  cursor = wanted;
  return previous;
}

IWindow* CQtBackend::ActiveTopLevelWindow() {
  QWidget* active = QApplication::activeWindow();
  // hostWindow is a QPointer, so it turns null by itself once the host widget is destroyed, and
  // the answer is then null.
  if (!active) active = hostWindow;
  return active ? WrapWidget(active) : nullptr;
}

void CQtBackend::PostMessage(IWindow* target, const Message& message) {
  // The cast turns away null and windows that are not Qt ones; both are dropped silently, like a
  // window whose widget is gone.
  auto* window = dynamic_cast<CQtWindow*>(target);
  if (!window || window->IsGone()) return;
  window->Post(message);
}

ColorRef CQtBackend::SysColor(int index) const {
  // The palette is read on each call, so a changed application palette shows at the next query. An
  // index the table lacks gets the window background colour.
  const QPalette palette = QApplication::palette();
  for (const SysColorRole& entry : kSysColorRoles) {
    if (entry.index == index) return ToColorRef(palette.color(entry.group, entry.role));
  }
  return ToColorRef(palette.color(QPalette::Active, QPalette::Window));
}

IWindow* CQtBackend::WrapWidget(QWidget* widget) {
  if (!widget) return nullptr;
  // The layer's own windows come first, since a wrapper would give the same widget a second window
  // object.
  if (CQtWindow* own = WindowOfWidget(widget)) return own;
  return Wrapper(widget);
}

IWindow* CQtBackend::RegisterHostWindow(QWidget* widget, IMessageHandler* handler) {
  if (!widget) return nullptr;
  CQtWidgetWindow* window = Wrapper(widget);
  window->SetMessageHandler(handler);
  // The latest registration becomes the fallback window; a host registered earlier keeps its
  // wrapper and its handler.
  hostWindow = widget;
  return window;
}

// Finds or makes the widget's one wrapper. The connection to `destroyed` has connectionContext as
// its receiver, so it ends with the backend and a widget that outlives it does not call into a
// dead object.
CQtWidgetWindow* CQtBackend::Wrapper(QWidget* widget) {
  if (const auto found = wrappers.find(widget); found != wrappers.end()) return found->second.get();
  auto wrapper = std::make_unique<CQtWidgetWindow>(widget);
  CQtWidgetWindow* window = wrapper.get();
  wrappers.emplace(widget, std::move(wrapper));
  // The address may come back for another widget; the old wrapper stays valid but empty.
  QObject::connect(widget, &QObject::destroyed, &connectionContext, [this, widget] {
    // The widget is being destroyed, so its pointer serves only as a key and is not dereferenced.
    const auto found = wrappers.find(widget);
    if (found == wrappers.end()) return;
    // Ownership moves out before the erase, which would otherwise delete a wrapper that callers
    // may still hold.
    retiredWrappers.push_back(std::move(found->second));
    wrappers.erase(found);
  });
  return window;
}

QWidget* CQtBackend::WidgetOf(IWindow* window) {
  const auto* qtWindow = dynamic_cast<CQtWindow*>(window);
  return qtWindow ? qtWindow->Widget() : nullptr;
}

// The caller's answerer comes first, then the scripted one if the constructor made it, then Qt's
// dialogs. A caller's answerer must stay alive until it is replaced.
void CQtBackend::SetPrompts(IPrompts* answering) {
  prompts = answering ? answering : (environmentPrompts ? static_cast<IPrompts*>(environmentPrompts.get()) : &qtPrompts);
}

}  // namespace platform::ui
