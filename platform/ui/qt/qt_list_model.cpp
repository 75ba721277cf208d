/*
 * Serves a table of rows and columns to Qt's views, one cell at a time as they ask. Insertions and
 * removals are wrapped in Qt's begin and end calls, so that views and persistent indexes keep step
 * with the two vectors. A changed text instead widens one pending block, which a queued call later
 * tells to the views. Reordering moves the rows themselves and maps persistent indexes onto their
 * new places.
 */
#include "platform/ui/qt/qt_list_model.h"

#include <algorithm>

#include "platform/ui/qt/qt_text.h"

namespace platform::ui {
namespace {

Qt::Alignment AlignmentOf(ColumnAlignment alignment) {
  switch (alignment) {
    case ColumnAlignment::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlignment::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

// Cells have no children. A tree view asks this of cells too, and a count other than 0 would hang
// rows beneath them.
int CListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : RowCount(); }

int CListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount(); }

QVariant CListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !HasRow(index.row()) || index.column() >= ColumnCount()) return QVariant();
  if (role == Qt::DisplayRole) return ToQString(Text(index.row(), index.column()));
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(Column(index.column()).alignment));
  return QVariant();
}

QVariant CListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount()) return QVariant();
  if (role == Qt::DisplayRole) return ToQString(Column(section).caption);
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(Column(section).alignment));
  return QVariant();
}

// With 3 columns an index of 9 becomes 3, the end. The rows' texts are shifted before
// endInsertColumns, because views may read cells as soon as it signals.
int CListModel::InsertColumn(int index, const ListColumn& column) {
  const int at = std::clamp(index, 0, ColumnCount());
  beginInsertColumns(QModelIndex(), at, at);
  columns.insert(columns.begin() + at, column);
  for (Row& row : rows) row.texts.InsertColumn(at);
  endInsertColumns();
  return at;
}

void CListModel::RemoveColumn(int index) {
  if (index < 0 || index >= ColumnCount()) return;
  beginRemoveColumns(QModelIndex(), index, index);
  columns.erase(columns.begin() + index);
  for (Row& row : rows) row.texts.RemoveColumn(index);
  endRemoveColumns();
}

void CListModel::SetColumnCaption(int index, std::u16string_view caption) {
  if (index < 0 || index >= ColumnCount()) return;
  columns[static_cast<std::size_t>(index)].caption = std::u16string(caption);
  emit headerDataChanged(Qt::Horizontal, index, index);
}

int CListModel::InsertRow(int index, std::u16string_view text) {
  const int at = std::clamp(index, 0, RowCount());
  beginInsertRows(QModelIndex(), at, at);
  rows.insert(rows.begin() + at, Row{CListRowTexts(text)});
  endInsertRows();
  return at;
}

// HasRow comes before RowAt, which does not check its index. A text beyond the last column can be
// set, but is not told, as no view shows that column.
bool CListModel::SetText(int row, int column, std::u16string_view text) {
  if (!HasRow(row) || column < 0 || !RowAt(row).texts.Set(column, text)) return false;
  if (column < ColumnCount()) NoteChanged(row, column);
  return true;
}

// Changes at row 5, column 1 and at row 2, column 3 widen to rows 2 to 5, columns 1 to 3. Only the
// change that finds the block empty queues the call, so one call serves them all.
void CListModel::NoteChanged(int row, int column) {
  if (changed.top > changed.bottom) {
    changed = {row, row, column, column};
    QMetaObject::invokeMethod(this, [this] { TellChanged(); }, Qt::QueuedConnection);
    return;
  }
  changed.top = std::min(changed.top, row);
  changed.bottom = std::max(changed.bottom, row);
  changed.left = std::min(changed.left, column);
  changed.right = std::max(changed.right, column);
}

void CListModel::TellChanged() {
  // The block is emptied before the signal goes out, so that a change made by a receiver starts a
  // new block and queues its own call.
  const ChangedCells cells = changed;
  changed = ChangedCells();
  // Rows or columns may have gone since; what is left of the block is told.
  const int bottom = std::min(cells.bottom, RowCount() - 1);
  const int right = std::min(cells.right, ColumnCount() - 1);
  if (cells.top > bottom || cells.left > right) return;
  emit dataChanged(index(cells.top, cells.left), index(bottom, right), {Qt::DisplayRole});
}

std::u16string_view CListModel::Text(int row, int column) const {
  if (!HasRow(row) || column < 0) return {};
  const CListRowTexts& texts = RowAt(row).texts;
  return texts.IsCallback(column) ? textSource(row, column) : texts.Stored(column);
}

void CListModel::RemoveAllRows() {
  beginResetModel();
  rows.clear();
  endResetModel();
}

// The order must name each old row exactly once. For {2, 0, 1}, newIndexOf becomes {1, 2, 0}: old
// row 0 is now at 1, and old row 2 comes first.
void CListModel::ReorderRows(const std::vector<std::size_t>& order) {
  std::vector<int> newIndexOf(rows.size());
  for (std::size_t position = 0; position < order.size(); ++position) {
    newIndexOf[order[position]] = static_cast<int>(position);
  }

  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<Row> sorted;
  sorted.reserve(rows.size());
  for (const std::size_t old : order) sorted.push_back(std::move(rows[old]));
  rows = std::move(sorted);
  // These still carry the old row numbers; they must be mapped before layoutChanged lets the views
  // use them again.
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& index : before) {
    after.push_back(this->index(newIndexOf[static_cast<std::size_t>(index.row())], index.column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace platform::ui
