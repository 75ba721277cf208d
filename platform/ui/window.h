#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/dialog_template.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include "platform/ui/image.h"
#include "platform/ui/list_row_texts.h"
#include "platform/ui/list_sort.h"
#include "platform/ui/messages.h"

namespace platform::ui {

class IListView;
class IEdit;
class IButton;
class IDialog;

// A drawing surface of a window, for measuring text. It starts with the surface's own default
// font; SelectFont changes it for the following measurements.
class IDrawingSurface {
 public:
  virtual ~IDrawingSurface() = default;
  virtual void SelectFont(const FontHandle& font) = 0;
  // Width and height of the text on one line.
  virtual Size TextExtent(std::u16string_view text) = 0;
  // Bounding box of the text broken only at line breaks, tabs not expanded, nothing drawn.
  virtual Size MeasureText(std::u16string_view text) = 0;
};

// A window of the backend: the dialog or one of its children.
class IWindow {
 public:
  virtual ~IWindow() = default;

  virtual ControlId Id() const = 0;
  virtual void SetText(std::u16string_view text) = 0;
  virtual std::u16string Text() const = 0;
  // A null font is the platform's default font.
  virtual void SetFont(const FontHandle& font, bool redraw) = 0;
  virtual FontHandle GetFont() const = 0;
  virtual void Enable(bool enable) = 0;
  virtual bool IsEnabled() const = 0;
  virtual void Show(bool show) = 0;
  virtual bool IsVisible() const = 0;
  // Places the window in its parent's client area (a top-level window: on the screen).
  virtual void Move(const Rect& rect, bool repaint) = 0;
  // Invalidates, erases and updates at once.
  virtual void RedrawNow() = 0;
  // The part of the client area to be painted again when the window next paints.
  virtual void InvalidateRect(const Rect& clientRect) = 0;
  // In screen coordinates.
  virtual Rect WindowRect() const = 0;
  virtual Size ClientSize() const = 0;
  virtual void SetFocus() = 0;
  virtual bool HasFocus() const = 0;
  // Delivers the message at once, with the backend's default processing.
  virtual LResult SendMessage(const Message& message) = 0;
  // Null when no surface can be had.
  virtual std::unique_ptr<IDrawingSurface> GetDrawingSurface() = 0;

  virtual IListView* AsListView() { return nullptr; }
  virtual IEdit* AsEdit() { return nullptr; }
  virtual IButton* AsButton() { return nullptr; }
  virtual IDialog* AsDialog() { return nullptr; }
};

enum class ColumnAlignment { Left = 0, Right = 1, Center = 2 };

struct ListColumn {
  std::u16string caption;
  ColumnAlignment alignment = ColumnAlignment::Left;
  int width = 0;
  friend bool operator==(const ListColumn&, const ListColumn&) = default;
};

// The report-style list view. Rows carry item data, which the list does not own.
class IListView : public virtual IWindow {
 public:
  virtual int ColumnCount() const = 0;
  virtual void InsertColumn(int index, const ListColumn& column) = 0;
  virtual void DeleteColumn(int index) = 0;
  virtual ListColumn Column(int index) const = 0;
  virtual void SetColumnCaption(int index, std::u16string_view caption) = 0;
  virtual void SetColumnWidth(int index, int width) = 0;
  // The width a column needs to show the widest text of its rows whole in the list's font, the
  // margins the list draws a cell's text with included; 0 without rows or for a column the list
  // does not have.
  virtual int WidestTextWidth(int column) const = 0;

  virtual int ItemCount() const = 0;
  // Returns the index of the new row, or -1. A text of LPSTR_TEXTCALLBACKW, here and in
  // SetItemText, makes the cell a callback cell: whenever the list shows, measures or reads its
  // text it asks the parent with LVN_GETDISPINFOW. The owner whose texts change has the part of
  // the client area that shows them painted again (InvalidateRect).
  virtual int InsertItem(int index, std::u16string_view text) = 0;
  virtual void SetItemText(int row, int column, std::u16string_view text) = 0;
  virtual std::u16string ItemText(int row, int column) const = 0;
  // Whether ItemText would read "", asked without copying a text that may be very long.
  virtual bool ItemTextEmpty(int row, int column) const = 0;
  virtual void SetItemData(int row, std::uintptr_t data) = 0;
  virtual std::uintptr_t ItemData(int row) const = 0;
  virtual void DeleteAllItems() = 0;

  virtual std::uint32_t ItemState(int row, std::uint32_t mask) const = 0;
  // Notifies LVN_ITEMCHANGED to the parent for every row whose state changes.
  virtual void SetItemState(int row, std::uint32_t state, std::uint32_t mask) = 0;
  virtual int SelectionMark() const = 0;
  virtual void SetSelectionMark(int row) = 0;

  // The bounding rectangle of a row in the list's client coordinates.
  virtual std::optional<Rect> ItemRect(int row) const = 0;
  virtual int HitTest(Point clientPoint) const = 0;

  // Reorders the rows by their item data; rows that compare equal keep their order.
  virtual void SortItems(const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) = 0;
  // The same by a key for every row, which `keysOf` works out once from all rows' item data;
  // smaller keys come first. Answers false, with no row moved, when `keysOf` gives no keys.
  virtual bool SortItemsByKeys(const ListSortKeys& keysOf) = 0;

  virtual FontHandle HeaderFont() const = 0;
  virtual void SetHeaderFont(const FontHandle& font, bool redraw) = 0;
  virtual std::uint32_t ExtendedStyle() const = 0;
  virtual void SetExtendedStyle(std::uint32_t mask, std::uint32_t style) = 0;
};

enum class ScrollBar { Horizontal = 0, Vertical = 1 };

struct ScrollBarState {
  bool visible = false;
  int minimum = 0;
  int maximum = 0;
  friend bool operator==(const ScrollBarState&, const ScrollBarState&) = default;
};

class IEdit : public virtual IWindow {
 public:
  virtual bool IsMultiLine() const = 0;
  virtual void ShowScrollBar(ScrollBar bar, bool show) = 0;
  // A range larger than the client area shows the bar.
  virtual void SetScrollRange(ScrollBar bar, int minimum, int maximum, bool redraw) = 0;
  virtual ScrollBarState ScrollBarOf(ScrollBar bar) const = 0;
  // Where the character at `index` of the text (a line break "\r\n" counts two) begins, in
  // client coordinates: the left of its cell on its line's top. Tabs reach the box's tab stops,
  // every kEditTabStopDialogUnits of its font. None for an index outside the text.
  virtual std::optional<Point> CharacterPosition(int index) const = 0;
};

enum class CheckState { Unchecked = 0, Checked = 1, Indeterminate = 2 };

// Push buttons, check boxes and radio buttons.
class IButton : public virtual IWindow {
 public:
  virtual CheckState Check() const = 0;
  virtual void SetCheck(CheckState state) = 0;
  virtual void SetImage(const std::optional<Image>& image) = 0;
  virtual std::optional<Image> ImageShown() const = 0;
};

// Receives the messages of a dialog. Returning nothing declines, and the backend then does its
// default dialog processing.
class IMessageHandler {
 public:
  virtual ~IMessageHandler() = default;
  virtual std::optional<LResult> HandleMessage(const Message& message) = 0;
};

// A dialog created from a template: its children by ID.
class IDialog : public virtual IWindow {
 public:
  virtual IWindow* Child(ControlId id) = 0;
  virtual void SetMessageHandler(IMessageHandler* handler) = 0;
  // The brush of the dialog and its static children; none gives the system colours.
  virtual void SetBackgroundColour(std::optional<ColorRef> colour) = 0;
  virtual std::optional<ColorRef> BackgroundColour() const = 0;
  // Destroys the window; the handler gets WM_DESTROY and, last, WM_NCDESTROY.
  virtual void Destroy() = 0;
  virtual bool IsDestroyed() const = 0;
};

}  // namespace platform::ui
