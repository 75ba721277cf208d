/*
 * Keeps a headless window's state in memory and turns simulated clicks and key presses into window
 * messages. ClickAt and PressKey check AcceptsUserInput, then call SendMessage, which checks again
 * before the virtual ProcessMessage handles the message. Screen positions are worked out on demand
 * through the parents, so moving a parent moves its children without touching them. The backend is
 * told when a window is created, marked destroyed and deleted, and it is called even from the
 * destructor, so it must outlive its windows.
 */
#include "platform/ui/headless/headless_window.h"

#include <algorithm>
#include <utility>

#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_dialog.h"
#include "platform/ui/headless/headless_drawing_surface.h"

namespace platform::ui {
namespace {

bool IsInputMessage(std::uint32_t code) {
  switch (code) {
    case WM_KEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
      return true;
    default:
      return false;
  }
}

// A mouse message carries each coordinate in 16 signed bits.
bool FitsMessagePoint(Point point) {
  constexpr int kLow = -32768;
  constexpr int kHigh = 32767;
  return point.x >= kLow && point.x <= kHigh && point.y >= kLow && point.y <= kHigh;
}

}  // namespace

Point MessagePoint(const Message& message) {
  const auto packed = static_cast<std::uintptr_t>(message.lParam);
  // The cast to a signed 16-bit type restores negative coordinates: a low word of 65535 becomes x
  // = -1.
  return Point{static_cast<std::int16_t>(LoWord(packed)), static_cast<std::int16_t>(HiWord(packed))};
}

CHeadlessWindow::CHeadlessWindow(CHeadlessBackend& owner, IWindow* parentWindow, CHeadlessDialog* ownerDialog,
                                 HeadlessWindowDescription description)
    : backend(owner),
      parent(parentWindow),
      dialog(ownerDialog),
      id(description.id),
      kind(description.kind),
      text(std::move(description.text)),
      style(description.style),
      placement(description.placement),
      visible(description.visible),
      font(std::move(description.font)) {
  backend.RegisterWindow(*this);
}

CHeadlessWindow::~CHeadlessWindow() {
  // MarkDestroyed has already made the backend forget a destroyed window, so this covers just a
  // window deleted without it. Unregistering happens either way, to match the constructor.
  if (!destroyed) backend.ForgetWindow(*this);
  backend.UnregisterWindow(*this);
}

void CHeadlessWindow::SetFont(const FontHandle& newFont, bool redraw) {
  font = newFont;
  fontRedrawn = redraw;
}

void CHeadlessWindow::Move(const Rect& rect, bool) { placement = rect; }

Point CHeadlessWindow::ClientOrigin() const {
  const Rect window = WindowRect();
  return Point{window.left + BorderWidth(), window.top + BorderWidth()};
}

Rect CHeadlessWindow::WindowRect() const {
  Point origin;
  // A headless parent offsets its children by its client origin, which includes its border: a
  // child placed at left 10 in a bordered parent at left 100 starts at 111. Another kind of parent
  // is asked for its window rectangle, with no border added.
  if (const auto* headlessParent = dynamic_cast<const CHeadlessWindow*>(parent)) {
    origin = headlessParent->ClientOrigin();
  } else if (parent) {
    const Rect parentRect = parent->WindowRect();
    origin = Point{parentRect.left, parentRect.top};
  }
  return Rect{placement.left + origin.x, placement.top + origin.y, placement.right + origin.x,
              placement.bottom + origin.y};
}

Size CHeadlessWindow::ClientSize() const {
  const int border = 2 * BorderWidth();
  // A window narrower than its two borders gets a client width of 0, not a negative one.
  return Size{std::max(0, placement.Width() - border), std::max(0, placement.Height() - border)};
}

void CHeadlessWindow::SetFocus() {
  if (!destroyed) backend.SetFocusWindow(this);
}

bool CHeadlessWindow::HasFocus() const { return backend.FocusWindow() == this; }

LResult CHeadlessWindow::SendMessage(const Message& message) {
  if (destroyed) return 0;
  // Ignored input answers 0, the same as ProcessMessage's default. Visibility is not checked here,
  // so a hidden window still handles messages sent to it directly.
  if (IsInputMessage(message.code) && !AcceptsInputMessages()) return 0;
  return ProcessMessage(message);
}

std::unique_ptr<IDrawingSurface> CHeadlessWindow::GetDrawingSurface() {
  if (destroyed || !backend.DrawingSurfacesAvailable()) return nullptr;
  return std::make_unique<CHeadlessDrawingSurface>(backend);
}

bool CHeadlessWindow::ClickAt(Point clientPoint) {
  if (!AcceptsUserInput() || !FitsMessagePoint(clientPoint)) return false;
  // The dialog's handler may disable or destroy this window. SendMessage then drops the button
  // messages, yet the click still returns true.
  MouseActivateDialog();
  // The conversion keeps the low 16 bits, so -1 travels as 65535 and MessagePoint reads it back as
  // -1.
  const auto x = static_cast<std::uint16_t>(clientPoint.x);
  const auto y = static_cast<std::uint16_t>(clientPoint.y);
  SendMessage(Message{WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(x, y)});
  SendMessage(Message{WM_LBUTTONUP, 0, MakeLParam(x, y)});
  return true;
}

void CHeadlessWindow::MouseActivateDialog() {
  CHeadlessDialog* owner = dialog ? dialog : CHeadlessDialog::From(this);
  if (owner && !owner->IsDestroyed()) owner->Deliver(Message{WM_MOUSEACTIVATE});
}

bool CHeadlessWindow::Click() {
  const Size client = ClientSize();
  return ClickAt(Point{client.cx / 2, client.cy / 2});
}

bool CHeadlessWindow::PressKey(int virtualKey) {
  if (!AcceptsUserInput()) return false;
  SetFocus();
  SendMessage(Message{WM_KEYDOWN, static_cast<WParam>(virtualKey), 0});
  return true;
}

bool CHeadlessWindow::AcceptsUserInput() const { return visible && AcceptsInputMessages(); }

bool CHeadlessWindow::AcceptsInputMessages() const {
  if (destroyed || !enabled) return false;
  return dialog == nullptr || (!dialog->IsDestroyed() && dialog->IsEnabled());
}

LResult CHeadlessWindow::ProcessMessage(const Message& message) {
  // F1 in any child asks the dialog for help, as the platform turns the key into WM_HELP.
  if (message.code == WM_KEYDOWN && message.wParam == static_cast<WParam>(VK_F1) && dialog) {
    return dialog->Deliver(Message{WM_HELP});
  }
  // With Shift held, the flag passed on is true. Without a dialog, the key falls through to the
  // default answer.
  if (message.code == WM_KEYDOWN && message.wParam == static_cast<WParam>(VK_TAB) && dialog) {
    dialog->MoveFocusToNextTabStop(backend.IsKeyDown(VK_SHIFT));
    return 0;
  }
  return 0;
}

void CHeadlessWindow::MarkDestroyed() {
  if (destroyed) return;
  // Setting the flag first makes a nested or repeated call return at once, and stops SetFocus from
  // giving the focus back.
  destroyed = true;
  backend.ForgetWindow(*this);
}

}  // namespace platform::ui
