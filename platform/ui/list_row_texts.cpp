/*
 * Keeps the texts of one list row in step with a bit mask of its callback cells. Changing a cell
 * updates its bit and its text together, and inserting or removing a column shifts both by one
 * place. Texts are stored sparsely, so a column past the end of the vector simply reads as empty.
 */
#include "platform/ui/list_row_texts.h"

#include <utility>

namespace platform::ui {
namespace {

// One element gives the mark an address of its own; IsTextCallback compares that address, so an
// ordinary empty text is not taken for it.
constexpr char16_t kTextCallbackMark[1] = {};

}  // namespace

const std::u16string_view LPSTR_TEXTCALLBACKW{kTextCallbackMark, 0};

bool CListRowTexts::Change(int column, std::u16string_view text) {
  if (column < 0) return false;
  if (IsTextCallback(text)) {
    if (column >= kMostColumns || IsCallback(column)) return false;
    callbacks |= Bit(column);
    // A callback cell keeps no text; one past the stored texts takes no room at all.
    if (std::u16string* cell = StoredCell(column)) std::u16string().swap(*cell);
    return true;
  }
  const bool wasCallback = IsCallback(column);
  if (wasCallback) callbacks &= ~Bit(column);
  std::u16string* cell = StoredCell(column);
  if (!cell) {
    // A callback cell given an empty text still changes kind, so it counts as a change. Column 0
    // always has a cell, hence column is at least 1 here; column 3 resizes to three entries, for
    // columns 1 to 3.
    if (text.empty() && !wasCallback) return false;
    others.resize(static_cast<std::size_t>(column));
    cell = &others.back();
  }
  if (!wasCallback && *cell == text) return false;
  cell->assign(text);
  return true;
}

std::u16string_view CListRowTexts::Stored(int column) const {
  if (column < 0 || IsCallback(column)) return {};
  if (column == 0) return first;
  const auto at = static_cast<std::size_t>(column - 1);
  return at < others.size() ? std::u16string_view(others[at]) : std::u16string_view();
}

void CListRowTexts::InsertColumn(int at) {
  if (at < 0) return;
  // With at = 1, mask 0b110 becomes 0b1100: bits below `at` stay, the rest move up, and the new
  // column's bit is clear.
  callbacks = (callbacks & BitsBefore(at)) | ((callbacks & ~BitsBefore(at)) << 1);
  if (at == 0) {
    if (first.empty() && others.empty()) return;
    others.insert(others.begin(), std::exchange(first, std::u16string()));
    return;
  }
  if (static_cast<std::size_t>(at - 1) < others.size()) others.insert(others.begin() + (at - 1), std::u16string());
}

void CListRowTexts::RemoveColumn(int at) {
  if (at < 0) return;
  // With at = 1, mask 0b110 becomes 0b010: column 1's bit drops out and column 2's takes its
  // place.
  callbacks = (callbacks & BitsBefore(at)) | ((callbacks >> 1) & ~BitsBefore(at));
  if (at == 0) {
    first.clear();
    if (others.empty()) return;
    first = std::move(others.front());
    others.erase(others.begin());
    return;
  }
  if (static_cast<std::size_t>(at - 1) < others.size()) others.erase(others.begin() + (at - 1));
}

std::u16string* CListRowTexts::StoredCell(int column) {
  if (column == 0) return &first;
  const auto at = static_cast<std::size_t>(column - 1);
  return at < others.size() ? &others[at] : nullptr;
}

}  // namespace platform::ui
