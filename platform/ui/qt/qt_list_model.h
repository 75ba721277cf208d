#pragma once
#include <QAbstractTableModel>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/window.h"

namespace platform::ui {

// The rows of the list view, held in one vector so that a hundred thousand of them cost no more
// than their texts: Qt asks only for the cells it paints. The rows' item states are the list
// behaviour's; the view shows them through its selection model. A callback cell's text comes
// from the text source each time Qt or the list asks for it.
class CListModel : public QAbstractTableModel {
 public:
  struct Row {
    CListRowTexts texts;
    std::uintptr_t data = 0;
  };
  // The text of the callback cell at a row and column, to be read at once.
  using TextSource = std::function<std::u16string_view(int row, int column)>;

  explicit CListModel(TextSource callbackText) : textSource(std::move(callbackText)) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  int ColumnCount() const { return static_cast<int>(columns.size()); }
  // The caption and alignment; the width lives in the view's header.
  const ListColumn& Column(int index) const { return columns[static_cast<std::size_t>(index)]; }
  // Inserts at `index` clamped to the columns there are; the rows' texts shift along.
  int InsertColumn(int index, const ListColumn& column);
  void RemoveColumn(int index);
  void SetColumnCaption(int index, std::u16string_view caption);

  int RowCount() const { return static_cast<int>(rows.size()); }
  bool HasRow(int row) const { return row >= 0 && row < RowCount(); }
  Row& RowAt(int row) { return rows[static_cast<std::size_t>(row)]; }
  const Row& RowAt(int row) const { return rows[static_cast<std::size_t>(row)]; }
  // Inserts at `index` clamped to the rows there are; returns the new row's index.
  int InsertRow(int index, std::u16string_view text);
  // Changed cells are told to the views once per turn of the event loop, as one block from the
  // first changed cell to the last, so that a column rewritten row by row costs one repaint.
  // LPSTR_TEXTCALLBACKW makes the cell a callback cell. Answers whether the cell changed.
  bool SetText(int row, int column, std::u16string_view text);
  // The cell's text in place, valid until the cell changes; a callback cell's as the text source
  // answers, to be read at once.
  std::u16string_view Text(int row, int column) const;

  void RemoveAllRows();
  // Puts the rows in a new order: `order` names, for every new position, the row's old index.
  // Persistent indexes follow their rows.
  void ReorderRows(const std::vector<std::size_t>& order);

 private:
  // The block of cells changed since the views were last told; empty when top > bottom.
  struct ChangedCells {
    int top = 1;
    int bottom = 0;
    int left = 0;
    int right = 0;
  };
  void NoteChanged(int row, int column);
  void TellChanged();

  TextSource textSource;
  std::vector<ListColumn> columns;
  std::vector<Row> rows;
  ChangedCells changed;
};

}  // namespace platform::ui
