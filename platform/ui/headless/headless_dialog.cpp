/*
 * Builds a dialog and its children from a template and routes messages to the dialog's handler.
 * Simulated actions such as F1, resizing and border dragging end in Deliver, which asks the
 * handler first and applies default processing when it gives no result. The dialog owns its
 * children in one list and keeps plain pointers to them in tabOrder, which serves lookup by ID,
 * focus movement and radio groups. Destroy only marks the windows as destroyed; the objects live
 * on until the dialog itself is deleted, which a handler may do while it is being called.
 */
#include "platform/ui/headless/headless_dialog.h"

#include <utility>

#include "platform/ui/dialog_units.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/headless_button.h"
#include "platform/ui/headless/headless_edit.h"
#include "platform/ui/headless/headless_list_view.h"

namespace platform::ui {
namespace {

constexpr std::uint8_t kDefaultCharset = 1;
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

// The font a template names, as the dialog manager creates it: the point size at the screen's
// 96 dots per inch as a character height, rounded.
FontHandle TemplateFont(const DialogTemplate& dialogTemplate) {
  // No face name gives a null handle, which stands for the platform's default font.
  if (dialogTemplate.fontFace.empty()) return nullptr;
  LogicalFont definition;
  // 8 points give (768 + 36) / 72 = 11, stored as -11 because a negative height means character
  // height.
  definition.height = -((dialogTemplate.fontPointSize * kScreenDpi + kPointsPerInch / 2) / kPointsPerInch);
  definition.charSet = kDefaultCharset;
  definition.faceName = dialogTemplate.fontFace;
  return CreateFontIndirect(definition);
}

HeadlessWindowDescription DialogSpec(const DialogTemplate& dialogTemplate, Size baseUnits, const FontHandle& font) {
  const int border = (dialogTemplate.style & WS_BORDER) != 0 ? 2 * CHeadlessWindow::kBorderWidth : 0;
  // The template states the client size, so the borders of both sides are added on top. With base
  // units of 6 x 13, 200 x 100 dialog units become 300 x 163 pixels, as 162.5 rounds up.
  const Size client = DialogUnitsToPixels(dialogTemplate.dialogUnits, baseUnits);
  HeadlessWindowDescription description;
  description.id = static_cast<ControlId>(dialogTemplate.id);
  description.style = dialogTemplate.style;
  description.placement = Rect::FromXYWH(0, 0, client.cx + border, client.cy + border);
  description.font = font;
  return description;
}

}  // namespace

CHeadlessDialog::CHeadlessDialog(CHeadlessBackend& owner, const DialogTemplate& source, IWindow* parentWindow,
                                 Size baseUnits)
    : CHeadlessWindow(owner, parentWindow, nullptr, DialogSpec(source, baseUnits, TemplateFont(source))),
      dialogTemplate(source) {
  for (const ChildTemplate& child : dialogTemplate.children) {
    HeadlessWindowDescription description;
    description.id = child.id;
    description.kind = child.kind;
    description.text = child.caption;
    description.style = child.style;
    description.placement = DialogUnitsToPixels(child.dialogUnits, baseUnits);
    description.visible = (child.style & WS_VISIBLE) != 0;
    description.font = GetFont();
    std::unique_ptr<CHeadlessWindow> window;
    switch (child.kind) {
      case ChildKind::ListView:
        window = std::make_unique<CHeadlessListView>(owner, *this, std::move(description));
        break;
      case ChildKind::Edit:
        window = std::make_unique<CHeadlessEdit>(owner, *this, std::move(description));
        break;
      case ChildKind::CheckBox:
      case ChildKind::RadioButton:
      case ChildKind::PushButton:
        window = std::make_unique<CHeadlessButton>(owner, *this, std::move(description));
        break;
      case ChildKind::Label:
        window = std::make_unique<CHeadlessWindow>(owner, this, this, std::move(description));
        break;
    }
    // The plain pointer is taken before the move below empties window. Both lists keep the
    // template's order.
    tabOrder.push_back(window.get());
    children.push_back(std::move(window));
  }
  // Registered only once the children exist: if building one throws, the destructor does not run
  // and could not take the dialog off the list again.
  backend.RegisterDialog(*this);
}

// Clearing the shared flag tells a Deliver still running further up the stack that the dialog is
// gone.
CHeadlessDialog::~CHeadlessDialog() {
  *alive = false;
  backend.UnregisterDialog(*this);
}

CHeadlessDialog* CHeadlessDialog::From(IWindow* window) { return dynamic_cast<CHeadlessDialog*>(window); }

IWindow* CHeadlessDialog::Child(ControlId id) {
  // FindChild would still find the children of a destroyed dialog, since the objects remain; here
  // they count as gone.
  if (IsDestroyed()) return nullptr;
  return FindChild(id);
}

void CHeadlessDialog::Destroy() {
  // The second test stops a handler that calls Destroy again while it processes WM_DESTROY.
  if (IsDestroyed() || destroying) return;
  destroying = true;
  // Sent while the children are not yet marked, so the handler can still read their contents.
  if (handler) handler->HandleMessage(Message{WM_DESTROY});
  for (CHeadlessWindow* child : tabOrder) child->MarkDestroyed();
  // From here on Deliver answers 0 without asking the handler, so the final message goes to the
  // handler directly.
  MarkDestroyed();
  // The handler may delete the dialog on its last message: nothing touches it afterwards.
  if (IMessageHandler* receiver = handler) receiver->HandleMessage(Message{WM_NCDESTROY});
}

void CHeadlessDialog::Move(const Rect& rect, bool repaint) {
  const Rect before = Placement();
  CHeadlessWindow::Move(rect, repaint);
  // A move that keeps the size sends no size message. The message carries the client size, not the
  // outer one compared here.
  if (rect.Width() == before.Width() && rect.Height() == before.Height()) return;
  const Size client = ClientSize();
  Deliver(SizeMessage(client.cx, client.cy));
}

CHeadlessWindow* CHeadlessDialog::FindChild(ControlId id) const {
  // When several children share an ID, the first in tab order wins.
  for (CHeadlessWindow* child : tabOrder) {
    if (child->Id() == id) return child;
  }
  return nullptr;
}

CHeadlessListView* CHeadlessDialog::FindListView(ControlId id) const {
  // Null both for an unknown ID and for a child of another kind.
  return dynamic_cast<CHeadlessListView*>(FindChild(id));
}

CHeadlessEdit* CHeadlessDialog::FindEdit(ControlId id) const { return dynamic_cast<CHeadlessEdit*>(FindChild(id)); }

CHeadlessButton* CHeadlessDialog::FindButton(ControlId id) const {
  return dynamic_cast<CHeadlessButton*>(FindChild(id));
}

CHeadlessWindow* CHeadlessDialog::FocusedChild() const {
  for (CHeadlessWindow* child : tabOrder) {
    if (child->HasFocus()) return child;
  }
  return nullptr;
}

void CHeadlessDialog::MoveFocusToNextTabStop(bool backward) {
  const std::size_t count = tabOrder.size();
  if (count == 0) return;
  std::size_t at = 0;
  while (at < count && !tabOrder[at]->HasFocus()) ++at;
  // Without a focused child the search starts beside the end, so Tab finds the first stop.
  if (at == count) at = backward ? 0 : count - 1;
  for (std::size_t step = 1; step <= count; ++step) {
    // Adding count before subtracting keeps the unsigned index from wrapping below zero: with 5
    // children, one step back from 0 is (0 + 5 - 1) % 5 = 4. The last step comes round to the
    // starting child, so a lone tab stop gets the focus again.
    CHeadlessWindow* next = tabOrder[(backward ? at + count - step : at + step) % count];
    if ((next->Style() & WS_TABSTOP) != 0 && next->AcceptsUserInput()) {
      next->SetFocus();
      return;
    }
  }
}

bool CHeadlessDialog::ClickChild(ControlId id) {
  CHeadlessWindow* child = FindChild(id);
  return child && child->Click();
}

// True means that the dialog took the key, not that a handler dealt with the help request.
bool CHeadlessDialog::PressF1() {
  if (!AcceptsInputMessages()) return false;
  Deliver(Message{WM_HELP});
  return true;
}

// Keeps the top left corner and, unlike Move, sends the size message even if the size stays the
// same.
void CHeadlessDialog::Resize(Size clientSize) {
  if (IsDestroyed()) return;
  const int border = 2 * BorderWidth();
  const Rect before = Placement();
  SetPlacement(Rect::FromXYWH(before.left, before.top, clientSize.cx + border, clientSize.cy + border));
  const Size client = ClientSize();
  Deliver(SizeMessage(client.cx, client.cy));
}

Rect CHeadlessDialog::DragBorder(SizingEdge edge, const Rect& proposedWindowRect) {
  if (IsDestroyed()) return WindowRect();
  Rect rect = proposedWindowRect;
  Message message;
  message.code = WM_SIZING;
  message.wParam = static_cast<WParam>(edge);
  // The handler may change the rectangle through this pointer. Delivery is finished before rect is
  // read again, so a local is enough.
  message.sizingRect = &rect;
  Deliver(message);
  if (IsDestroyed()) return rect;
  // The window takes the rectangle in its parent's client coordinates.
  const Rect onScreen = WindowRect();
  const Rect placed = Placement();
  // The offset between screen and parent coordinates: a window at 110 on the screen and 10 in its
  // parent gives 100, so a proposed left edge of 150 is placed at 50. The caller gets the screen
  // rectangle back.
  const int dx = onScreen.left - placed.left;
  const int dy = onScreen.top - placed.top;
  Move(Rect{rect.left - dx, rect.top - dy, rect.right - dx, rect.bottom - dy}, true);
  return rect;
}

LResult CHeadlessDialog::Deliver(const Message& message) {
  if (IsDestroyed()) return 0;
  if (handler) {
    // A local copy of the shared pointer, because the member is gone if the handler deletes the
    // dialog.
    const std::shared_ptr<bool> stillAlive = alive;
    // A result of 0 still counts as handled; only an empty optional leads on to the default
    // processing.
    if (const std::optional<LResult> result = handler->HandleMessage(message)) return *result;
    if (!*stillAlive) return 0;
  }
  if (message.code == WM_HELP && Parent()) return Parent()->SendMessage(message);
  // The handler is asked a second time, now about help, and if it declines the request goes to the
  // parent.
  if (message.code == WM_KEYDOWN && message.wParam == static_cast<WParam>(VK_F1)) return Deliver(Message{WM_HELP});
  return 0;
}

std::vector<CHeadlessButton*> CHeadlessDialog::RadioGroupOf(const CHeadlessWindow& child) const {
  std::size_t index = 0;
  while (index < tabOrder.size() && tabOrder[index] != &child) ++index;
  if (index == tabOrder.size()) return {};
  // A group runs from a child with WS_GROUP up to the next one that has it. With the style on
  // children 2 and 5, child 3 yields first 2 and end 5, so children 2 to 4. The search for the end
  // starts after the child, or its own WS_GROUP would stop it at once.
  std::size_t first = index;
  while (first > 0 && (tabOrder[first]->Style() & WS_GROUP) == 0) --first;
  std::size_t end = index + 1;
  while (end < tabOrder.size() && (tabOrder[end]->Style() & WS_GROUP) == 0) ++end;
  std::vector<CHeadlessButton*> group;
  for (std::size_t i = first; i < end; ++i) {
    // Other kinds inside the range are skipped. The cast relies on the constructor, which creates
    // a CHeadlessButton for each radio button.
    if (tabOrder[i]->Kind() == ChildKind::RadioButton) group.push_back(static_cast<CHeadlessButton*>(tabOrder[i]));
  }
  return group;
}

LResult CHeadlessDialog::ProcessMessage(const Message& message) { return Deliver(message); }

}  // namespace platform::ui
