#pragma once
#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <vector>

#include "host/events/alarm_figures.h"

class QTableWidget;
class QLabel;

namespace orvo::panel {

// The top ten sources of alarms as bars, longest first, each with its key, event and count; a
// click on one asks for the list to be narrowed to it.
class CTopTenChart : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(CTopTenChart)

 public:
  explicit CTopTenChart(QWidget* parent);
  void SetSources(std::vector<events::AlarmSource> sources);
  void SetSourceHandler(std::function<void(const events::ConditionKey&)> handler) { sourceHandler = std::move(handler); }
  // Where the bar of a source lies.
  QRect BarRect(std::size_t index) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int RowHeight() const;
  int LabelWidth() const;
  QString Label(std::size_t index) const;

  std::vector<events::AlarmSource> sources;
  std::function<void(const events::ConditionKey&)> sourceHandler;
};

// The alarm figures of the buffer as orvo-diag kpi gives them: a table of each figure beside its
// reference and whether it keeps to it, the top ten sources in the table and as a bar chart. A
// click on a source's row or bar narrows the list to that condition.
class CAlarmFiguresView : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(CAlarmFiguresView)

 public:
  explicit CAlarmFiguresView(QWidget* parent);
  void SetFigures(const events::AlarmFigures& figures);
  void SetSourceHandler(std::function<void(const events::ConditionKey&)> handler);
  void ApplyTexts();

  QTableWidget* Table() const { return table; }
  CTopTenChart* Chart() const { return chart; }
  // The table's row of the first of the top ten sources.
  int FirstSourceRow() const { return firstSourceRow; }

 private:
  void ShowFigures();

  QLabel* heading = nullptr;
  QTableWidget* table = nullptr;
  CTopTenChart* chart = nullptr;
  events::AlarmFigures figures;
  int firstSourceRow = -1;
  std::function<void(const events::ConditionKey&)> sourceHandler;
};

}  // namespace orvo::panel
