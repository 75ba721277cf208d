/*
 * Forwards calls to a dialog's child windows through pointers that may be null, answering with a
 * fixed default when they are. Bind looks the child up and hands it to the virtual Attach, and
 * Unbind hands null to the same function. Each derived wrapper extends Attach to fetch the child's
 * list, edit or button interface as well, so the general and the special pointer change together.
 * The wrappers own nothing and do not notice when a child is destroyed, so Unbind has to come
 * before that.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/window.h"

namespace platform::ui {

// Wrappers that the control holds for its dialog's children. A wrapper is bound to a child by
// ID while the dialog window exists; every operation on an unbound wrapper does nothing and
// every query answers as an empty control would, so code runs the same before the window exists.
class CChildWindow {
 public:
  // Binding again simply replaces the earlier child. If the dialog gives null for the ID, the
  // wrapper ends up unbound.
  void Bind(IDialog& dialog, ControlId id) { Attach(dialog.Child(id)); }
  void Unbind() { Attach(nullptr); }
  bool IsBound() const { return window != nullptr; }
  IWindow* Window() const { return window; }

  void SetText(std::u16string_view text) {
    if (window) window->SetText(text);
  }
  std::u16string Text() const { return window ? window->Text() : std::u16string(); }
  void SetFont(const FontHandle& font, bool redraw = true) {
    if (window) window->SetFont(font, redraw);
  }
  FontHandle GetFont() const { return window ? window->GetFont() : nullptr; }
  void Enable(bool enable) {
    if (window) window->Enable(enable);
  }
  // An unbound wrapper counts as neither enabled nor visible, so a false answer does not prove
  // that a child exists and is disabled.
  bool IsEnabled() const { return window && window->IsEnabled(); }
  void Show(bool show) {
    if (window) window->Show(show);
  }
  bool IsVisible() const { return window && window->IsVisible(); }
  void Move(const Rect& rect, bool repaint = true) {
    if (window) window->Move(rect, repaint);
  }
  void RedrawNow() {
    if (window) window->RedrawNow();
  }
  void InvalidateRect(const Rect& clientRect) {
    if (window) window->InvalidateRect(clientRect);
  }
  Size ClientSize() const { return window ? window->ClientSize() : Size{}; }
  void SetFocus() {
    if (window) window->SetFocus();
  }
  // An unbound wrapper answers 0, which the caller cannot tell from a window's own result of 0.
  LResult SendMessage(const Message& message) { return window ? window->SendMessage(message) : 0; }
  // The caller owns the surface and must expect null, which is what an unbound wrapper gives.
  std::unique_ptr<IDrawingSurface> GetDrawingSurface() { return window ? window->GetDrawingSurface() : nullptr; }

 protected:
  // The one place where the binding changes. An override must call this version too, or the
  // general operations would go on using the earlier child.
  virtual void Attach(IWindow* child) { window = child; }

 private:
  IWindow* window = nullptr;
};

// Operations on rows and columns test `list`, while those inherited from CChildWindow test the
// window pointer.
class CListViewWrapper : public CChildWindow {
 public:
  IListView* List() const { return list; }

  int ColumnCount() const { return list ? list->ColumnCount() : 0; }
  void InsertColumn(int index, const ListColumn& column) {
    if (list) list->InsertColumn(index, column);
  }
  void DeleteColumn(int index) {
    if (list) list->DeleteColumn(index);
  }
  void SetColumnCaption(int index, std::u16string_view caption) {
    if (list) list->SetColumnCaption(index, caption);
  }
  void SetColumnWidth(int index, int width) {
    if (list) list->SetColumnWidth(index, width);
  }
  int WidestTextWidth(int column) const { return list ? list->WidestTextWidth(column) : 0; }
  ListColumn Column(int index) const { return list ? list->Column(index) : ListColumn{}; }
  int ItemCount() const { return list ? list->ItemCount() : 0; }
  // Unbound gives -1 rather than 0, since 0 would read as the first row. A caller that goes on to
  // fill the row should check for it.
  int InsertItem(int index, std::u16string_view text) { return list ? list->InsertItem(index, text) : -1; }
  void SetItemText(int row, int column, std::u16string_view text) {
    if (list) list->SetItemText(row, column, text);
  }
  std::u16string ItemText(int row, int column) const {
    return list ? list->ItemText(row, column) : std::u16string();
  }
  // True when unbound, in keeping with ItemText, which then gives an empty text.
  bool ItemTextEmpty(int row, int column) const { return !list || list->ItemTextEmpty(row, column); }

  void SetItemData(int row, std::uintptr_t data) {
    if (list) list->SetItemData(row, data);
  }
  // The 0 of an unbound wrapper looks the same as stored data of 0, so code that keeps pointers
  // here must test for null before using one.
  std::uintptr_t ItemData(int row) const { return list ? list->ItemData(row) : 0; }
  void DeleteAllItems() {
    if (list) list->DeleteAllItems();
  }
  std::uint32_t ItemState(int row, std::uint32_t mask) const { return list ? list->ItemState(row, mask) : 0; }
  void SetItemState(int row, std::uint32_t state, std::uint32_t mask) {
    if (list) list->SetItemState(row, state, mask);
  }
  int SelectionMark() const { return list ? list->SelectionMark() : -1; }
  // No rectangle when unbound, rather than an empty one that could pass for a position.
  std::optional<Rect> ItemRect(int row) const { return list ? list->ItemRect(row) : std::nullopt; }
  void SortItems(const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) {
    if (list) list->SortItems(compare);
  }
  // Unbound gives false and `keysOf` is not called; otherwise the list's own answer is passed on.
  bool SortItemsByKeys(const ListSortKeys& keysOf) { return list && list->SortItemsByKeys(keysOf); }
  FontHandle HeaderFont() const { return list ? list->HeaderFont() : nullptr; }
  void SetHeaderFont(const FontHandle& font, bool redraw = true) {
    if (list) list->SetHeaderFont(font, redraw);
  }
  void SetExtendedStyle(std::uint32_t mask, std::uint32_t style) {
    if (list) list->SetExtendedStyle(mask, style);
  }

 protected:
  void Attach(IWindow* child) override {
    CChildWindow::Attach(child);
    // When AsListView gives null for a child, the wrapper still counts as bound: text, font and
    // focus calls reach the window, while the list calls do nothing. IsBound therefore does not
    // promise that List() is not null.
    list = child ? child->AsListView() : nullptr;
  }

 private:
  // Not owned; the same child as the base's window pointer, seen as a list.
  IListView* list = nullptr;
};

class CEditWrapper : public CChildWindow {
 public:
  // Null while unbound or when the child offers no edit interface, so callers must test it before
  // use.
  IEdit* Edit() const { return edit; }
  void ShowScrollBar(ScrollBar bar, bool show) {
    if (edit) edit->ShowScrollBar(bar, show);
  }
  void SetScrollRange(ScrollBar bar, int minimum, int maximum, bool redraw = true) {
    if (edit) edit->SetScrollRange(bar, minimum, maximum, redraw);
  }

 protected:
  void Attach(IWindow* child) override {
    CChildWindow::Attach(child);
    // Set from the same child in the same step, so Unbind clears both pointers and neither
    // outlasts the other.
    edit = child ? child->AsEdit() : nullptr;
  }

 private:
  IEdit* edit = nullptr;
};

class CButtonWrapper : public CChildWindow {
 public:
  // Without a button the answer is Unchecked, and a state given to SetCheck meanwhile is not
  // remembered: after Bind, the button shows its own state until SetCheck is called again.
  CheckState Check() const { return button ? button->Check() : CheckState::Unchecked; }
  void SetCheck(CheckState state) {
    if (button) button->SetCheck(state);
  }
  // An empty optional is passed on to the button as it is; it is not treated as a call to skip.
  void SetImage(const std::optional<Image>& image) {
    if (button) button->SetImage(image);
  }

 protected:
  void Attach(IWindow* child) override {
    CChildWindow::Attach(child);
    // Asked anew at each binding, so no button pointer from an earlier child is kept.
    button = child ? child->AsButton() : nullptr;
  }

 private:
  IButton* button = nullptr;
};

}  // namespace platform::ui
