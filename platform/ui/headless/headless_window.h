#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/dialog_template.h"
#include "platform/ui/window.h"

namespace platform::ui {

class CHeadlessBackend;
class CHeadlessDialog;

// What a headless window starts with.
struct HeadlessWindowDescription {
  ControlId id = 0;
  std::optional<ChildKind> kind;  // none for a dialog or a host window
  std::u16string text;
  std::uint32_t style = 0;
  Rect placement;  // in the parent's client area; a top-level window: on the screen
  bool visible = false;
  FontHandle font;
};

// A window of the headless backend: the dialog, one of its children or a host window. It keeps
// its state in memory; what a user does to it is driven through ClickAt and PressKey, which go
// through the same messages a real window gets.
//
// A window with WS_BORDER has a border of kBorderWidth pixels on each side, which its client area
// leaves out; no window has a caption or frame of its own.
class CHeadlessWindow : public virtual IWindow {
 public:
  static constexpr int kBorderWidth = 1;

  CHeadlessWindow(CHeadlessBackend& backend, IWindow* parent, CHeadlessDialog* dialog, HeadlessWindowDescription description);
  ~CHeadlessWindow() override;
  CHeadlessWindow(const CHeadlessWindow&) = delete;
  CHeadlessWindow& operator=(const CHeadlessWindow&) = delete;

  ControlId Id() const override { return id; }
  void SetText(std::u16string_view newText) override { text = newText; }
  std::u16string Text() const override { return text; }
  void SetFont(const FontHandle& newFont, bool redraw) override;
  FontHandle GetFont() const override { return font; }
  void Enable(bool enable) override { enabled = enable; }
  bool IsEnabled() const override { return enabled; }
  void Show(bool show) override { visible = show; }
  // The window's own visibility, whatever its parent's.
  bool IsVisible() const override { return visible; }
  void Move(const Rect& rect, bool repaint) override;
  void RedrawNow() override { ++redrawCount; }
  // The headless window paints nothing.
  void InvalidateRect(const Rect&) override {}
  Rect WindowRect() const override;
  Size ClientSize() const override;
  void SetFocus() override;
  bool HasFocus() const override;
  // Nothing reaches a destroyed window; mouse and key input does not reach a disabled one, nor a
  // child of a disabled dialog.
  LResult SendMessage(const Message& message) final;
  std::unique_ptr<IDrawingSurface> GetDrawingSurface() override;

  // Inspection.
  std::optional<ChildKind> Kind() const { return kind; }
  std::uint32_t Style() const { return style; }
  // The rectangle last given to Move (or from the template), as given.
  Rect Placement() const { return placement; }
  IWindow* Parent() const { return parent; }
  CHeadlessDialog* Dialog() const { return dialog; }
  int RedrawCount() const { return redrawCount; }
  // Whether the last SetFont asked for a redraw.
  bool FontRedrawn() const { return fontRedrawn; }
  virtual bool IsDestroyed() const { return destroyed; }
  // The top-left corner of the client area on the screen.
  Point ClientOrigin() const;

  // Driving, as a user would: each returns false when the window takes no user input (destroyed,
  // disabled, hidden, or in a disabled dialog) and nothing was sent.
  // A press and a release of the left button at a point of the client area; false also for a
  // point that a mouse message cannot carry (beyond 16 signed bits).
  bool ClickAt(Point clientPoint);
  // A click in the middle of the client area.
  bool Click();
  // The key pressed while the window has the keyboard focus (it is given the focus first).
  bool PressKey(int virtualKey);
  bool AcceptsUserInput() const;

 protected:
  // The window's own handling of a message that got through SendMessage's checks.
  virtual LResult ProcessMessage(const Message& message);
  bool AcceptsInputMessages() const;
  // A mouse button goes down in this window: its dialog gets WM_MOUSEACTIVATE first.
  void MouseActivateDialog();
  // Marks the window destroyed: it loses the focus and its queued messages.
  void MarkDestroyed();
  void SetPlacement(const Rect& rect) { placement = rect; }
  int BorderWidth() const { return (style & WS_BORDER) != 0 ? kBorderWidth : 0; }

  CHeadlessBackend& backend;

 private:
  friend class CHeadlessDialog;  // destroys its children

  IWindow* parent = nullptr;
  CHeadlessDialog* dialog = nullptr;
  ControlId id = 0;
  std::optional<ChildKind> kind;
  std::u16string text;
  std::uint32_t style = 0;
  Rect placement;
  bool visible = false;
  bool enabled = true;
  bool destroyed = false;
  FontHandle font;
  bool fontRedrawn = false;
  int redrawCount = 0;
};

// The point of a mouse message, from the signed 16-bit coordinates packed into lParam.
Point MessagePoint(const Message& message);

}  // namespace platform::ui
