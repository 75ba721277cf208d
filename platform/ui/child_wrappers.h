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
  void Bind(IDialog& dialog, ControlId id) { Attach(dialog.Child(id)); }
  void Unbind() { Attach(nullptr); }
  bool IsBound() const { return window_ != nullptr; }
  IWindow* Window() const { return window_; }

  void SetText(std::u16string_view text) {
    if (window_) window_->SetText(text);
  }
  std::u16string Text() const { return window_ ? window_->Text() : std::u16string(); }
  void SetFont(const FontHandle& font, bool redraw = true) {
    if (window_) window_->SetFont(font, redraw);
  }
  FontHandle GetFont() const { return window_ ? window_->GetFont() : nullptr; }
  void Enable(bool enable) {
    if (window_) window_->Enable(enable);
  }
  bool IsEnabled() const { return window_ && window_->IsEnabled(); }
  void Show(bool show) {
    if (window_) window_->Show(show);
  }
  bool IsVisible() const { return window_ && window_->IsVisible(); }
  void Move(const Rect& rect, bool repaint = true) {
    if (window_) window_->Move(rect, repaint);
  }
  void RedrawNow() {
    if (window_) window_->RedrawNow();
  }
  Size ClientSize() const { return window_ ? window_->ClientSize() : Size{}; }
  void SetFocus() {
    if (window_) window_->SetFocus();
  }
  LResult SendMessage(const Message& message) { return window_ ? window_->SendMessage(message) : 0; }
  std::unique_ptr<IDrawingSurface> GetDrawingSurface() { return window_ ? window_->GetDrawingSurface() : nullptr; }

 protected:
  virtual void Attach(IWindow* window) { window_ = window; }

 private:
  IWindow* window_ = nullptr;
};

class CListViewWrapper : public CChildWindow {
 public:
  IListView* List() const { return list_; }

  int ColumnCount() const { return list_ ? list_->ColumnCount() : 0; }
  void InsertColumn(int index, const ListColumn& column) {
    if (list_) list_->InsertColumn(index, column);
  }
  void DeleteColumn(int index) {
    if (list_) list_->DeleteColumn(index);
  }
  void SetColumnCaption(int index, std::u16string_view caption) {
    if (list_) list_->SetColumnCaption(index, caption);
  }
  void SetColumnWidth(int index, int width) {
    if (list_) list_->SetColumnWidth(index, width);
  }
  int ItemCount() const { return list_ ? list_->ItemCount() : 0; }
  int InsertItem(int index, std::u16string_view text) { return list_ ? list_->InsertItem(index, text) : -1; }
  void SetItemText(int row, int column, std::u16string_view text) {
    if (list_) list_->SetItemText(row, column, text);
  }
  std::u16string ItemText(int row, int column) const {
    return list_ ? list_->ItemText(row, column) : std::u16string();
  }
  bool ItemTextEmpty(int row, int column) const { return !list_ || list_->ItemTextEmpty(row, column); }
  void SetItemData(int row, std::uintptr_t data) {
    if (list_) list_->SetItemData(row, data);
  }
  std::uintptr_t ItemData(int row) const { return list_ ? list_->ItemData(row) : 0; }
  void DeleteAllItems() {
    if (list_) list_->DeleteAllItems();
  }
  std::uint32_t ItemState(int row, std::uint32_t mask) const { return list_ ? list_->ItemState(row, mask) : 0; }
  void SetItemState(int row, std::uint32_t state, std::uint32_t mask) {
    if (list_) list_->SetItemState(row, state, mask);
  }
  int SelectionMark() const { return list_ ? list_->SelectionMark() : -1; }
  std::optional<Rect> ItemRect(int row) const { return list_ ? list_->ItemRect(row) : std::nullopt; }
  void SortItems(const std::function<int(std::uintptr_t, std::uintptr_t)>& compare) {
    if (list_) list_->SortItems(compare);
  }
  FontHandle HeaderFont() const { return list_ ? list_->HeaderFont() : nullptr; }
  void SetHeaderFont(const FontHandle& font, bool redraw = true) {
    if (list_) list_->SetHeaderFont(font, redraw);
  }
  void SetExtendedStyle(std::uint32_t mask, std::uint32_t style) {
    if (list_) list_->SetExtendedStyle(mask, style);
  }

 protected:
  void Attach(IWindow* window) override {
    CChildWindow::Attach(window);
    list_ = window ? window->AsListView() : nullptr;
  }

 private:
  IListView* list_ = nullptr;
};

class CEditWrapper : public CChildWindow {
 public:
  IEdit* Edit() const { return edit_; }
  void ShowScrollBar(ScrollBar bar, bool show) {
    if (edit_) edit_->ShowScrollBar(bar, show);
  }
  void SetScrollRange(ScrollBar bar, int minimum, int maximum, bool redraw = true) {
    if (edit_) edit_->SetScrollRange(bar, minimum, maximum, redraw);
  }

 protected:
  void Attach(IWindow* window) override {
    CChildWindow::Attach(window);
    edit_ = window ? window->AsEdit() : nullptr;
  }

 private:
  IEdit* edit_ = nullptr;
};

class CButtonWrapper : public CChildWindow {
 public:
  CheckState Check() const { return button_ ? button_->Check() : CheckState::Unchecked; }
  void SetCheck(CheckState state) {
    if (button_) button_->SetCheck(state);
  }
  void SetImage(const std::optional<Image>& image) {
    if (button_) button_->SetImage(image);
  }

 protected:
  void Attach(IWindow* window) override {
    CChildWindow::Attach(window);
    button_ = window ? window->AsButton() : nullptr;
  }

 private:
  IButton* button_ = nullptr;
};

}  // namespace platform::ui
