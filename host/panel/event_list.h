#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "platform/ui/window.h"

namespace orvo::panel {

// The control's event list and detail boxes as the panel reads them through the control's
// window, and a row selected as the user's click selects it. Every operation on a dialog that is
// gone, or without the list, does nothing and reads as an empty list.
class CEventList {
 public:
  explicit CEventList(platform::ui::IDialog* dialog);

  int RowCount() const;
  QString Cell(int row, int column) const;
  // The column heads, in the control's language.
  QStringList Captions() const;
  // The row whose details the boxes show (the list's selection mark), or -1.
  int MarkedRow() const;
  // The label of the event-ID box, in the control's language ("Event ID:").
  QString EventIdLabel() const;
  // The boxes' texts as the control wrote them, line ends "\r\n".
  std::u16string EventIdText() const;
  std::u16string DetailText() const;
  // Scrolls the row into view and clicks it, so that the control shows its details.
  void SelectRow(int row);
  // Marks, selects and focuses the row as the list's keys do, so that the control shows its
  // details once, without scrolling the list: what a walk over every row needs.
  void MarkRow(int row);

 private:
  platform::ui::IListView* List() const;

  platform::ui::IDialog* dialog = nullptr;
};

}  // namespace orvo::panel
