#pragma once
#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <vector>

#include "host/panel/list_filter.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo::panel {

// The filter bar beside the find bar: text, event IDs, states and a time range, as orvo-diag
// filters its rows. Enter or Apply narrows the list to the rows that pass; Show all shows the
// whole buffer again; Escape closes the bar.
class CFilterBar : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(CFilterBar)

 public:
  explicit CFilterBar(QWidget* parent);

  void SetApplyHandler(std::function<void(const ListFilter&)> handler) { applyHandler = std::move(handler); }
  void SetShowAllHandler(std::function<void()> handler) { showAllHandler = std::move(handler); }
  // Shows the bar with the focus in its text field.
  void Open();
  ListFilter Filter() const;
  // Shows the filter in the fields, as applied from elsewhere (the strip, a saved view).
  void SetFilter(const ListFilter& filter);
  // Why the last filter could not be applied; empty clears it.
  void ShowError(const QString& text);
  QString Error() const;
  void ApplyTexts();

  QLineEdit* TextEdit() const { return textEdit; }
  QLineEdit* IdsEdit() const { return idsEdit; }
  QLineEdit* SinceEdit() const { return sinceEdit; }
  QLineEdit* UntilEdit() const { return untilEdit; }
  QCheckBox* StateBox(int index) const { return stateBoxes[static_cast<std::size_t>(index)]; }
  QPushButton* ApplyButton() const { return applyButton; }
  QPushButton* ShowAllButton() const { return showAllButton; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Apply();

  QLabel* textLabel = nullptr;
  QLineEdit* textEdit = nullptr;
  QLabel* idsLabel = nullptr;
  QLineEdit* idsEdit = nullptr;
  std::vector<QCheckBox*> stateBoxes;
  QLabel* sinceLabel = nullptr;
  QLineEdit* sinceEdit = nullptr;
  QLabel* untilLabel = nullptr;
  QLineEdit* untilEdit = nullptr;
  QPushButton* applyButton = nullptr;
  QPushButton* showAllButton = nullptr;
  QPushButton* closeButton = nullptr;
  QLabel* error = nullptr;
  std::function<void(const ListFilter&)> applyHandler;
  std::function<void()> showAllHandler;
};

}  // namespace orvo::panel
