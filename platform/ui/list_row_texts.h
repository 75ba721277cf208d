#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// The text that makes a list view's cell a callback cell: a view of no characters, told apart
// from every other text by where it points. One mark for the process, kept by the window layer.
extern const std::u16string_view LPSTR_TEXTCALLBACKW;
inline bool IsTextCallback(std::u16string_view text) { return text.data() == LPSTR_TEXTCALLBACKW.data(); }

// The texts one row of a list view keeps, by column. A cell holds a text of its own, or is a
// callback cell (set with LPSTR_TEXTCALLBACKW) whose text the list asks its owner for with
// LVN_GETDISPINFOW each time it shows, measures or reads the cell, so that an owner whose rows
// already hold their texts need not store them twice, and can change what a whole column shows
// by having the part of the list that shows it painted again. Both backends keep their rows' texts
// in this form.
class CListRowTexts {
 public:
  static constexpr int kMostColumns = 32;

  CListRowTexts() = default;
  // A row of column 0's text. The texts of the other columns take room as they come: a row
  // whose other cells are callback cells holds no block for them.
  explicit CListRowTexts(std::u16string_view text) { Set(0, text); }

  // LPSTR_TEXTCALLBACKW makes the cell a callback cell (beyond kMostColumns it is ignored); any
  // other text is kept as the cell's. Answers whether the cell changed, its text or its kind: a
  // callback cell made one again is not, and its owner tells the list when its text changes.
  bool Set(int column, std::u16string_view text) {
    // A list whose owner makes a whole column callback cells again mostly finds them so already.
    if (IsTextCallback(text) && IsCallback(column)) return false;
    return Change(column, text);
  }
  bool IsCallback(int column) const {
    return column >= 0 && column < kMostColumns && (callbacks & Bit(column)) != 0;
  }
  // The text the row keeps for the column: "" for a callback cell and for a column it has none for.
  std::u16string_view Stored(int column) const;
  // A column comes or goes at `at`; the cells from there on move along.
  void InsertColumn(int at);
  void RemoveColumn(int at);

 private:
  static std::uint32_t Bit(int column) { return std::uint32_t{1} << column; }
  // The bits of the columns before `column`.
  static std::uint32_t BitsBefore(int column) { return column >= kMostColumns ? ~std::uint32_t{0} : Bit(column) - 1; }

  bool Change(int column, std::u16string_view text);
  // The cell of a stored text of the column, null past the stored ones.
  std::u16string* StoredCell(int column);

  // Column 0 is kept in the row itself: most rows of a long list have that text alone.
  std::u16string first;
  // Columns 1 on.
  std::vector<std::u16string> others;
  // Bit c marks column c a callback cell.
  std::uint32_t callbacks = 0;
};

}  // namespace platform::ui
