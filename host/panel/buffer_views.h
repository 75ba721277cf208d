#pragma once
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "host/events/event_conditions.h"
#include "host/module_data.h"
#include "host/panel/list_filter.h"
#include "host/panel/list_narrowing.h"
#include "host/panel/panel_preferences.h"
#include "host/panel/saved_views.h"

class QAction;
class QDockWidget;
class QMainWindow;
class QBoxLayout;
class QLabel;
class QMenu;
class QStatusBar;
class QWidget;

namespace orvo::panel {

class CFeatureSession;
class CAlarmFiguresView;
class CConditionsTimeline;
class CFilterBar;
class CRatesStrip;

// The views of the buffer beside the control and the narrowing of its list: the rates strip,
// the filter bar, the saved views and the status bar's count of the entries shown. While a filter
// is set the host serves the control only the entries that pass (a new reading of the narrowed
// buffer); a reload of the file keeps the filter.
class CBufferViews {
  Q_DECLARE_TR_FUNCTIONS(CBufferViews)

 public:
  struct Places {
    // The docks of the timeline and the figures go to the main window.
    QMainWindow* mainWindow = nullptr;
    QWidget* parent = nullptr;
    // The strip goes in above the control, the filter bar below it.
    QBoxLayout* layout = nullptr;
    int stripIndex = 0;
    QStatusBar* statusBar = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
  };
  CBufferViews(const Places& places, CPanelPreferences& preferences, std::function<CFeatureSession*()> session);
  ~CBufferViews();

  // A file was opened: its whole buffer is shown, unfiltered.
  void Start(std::shared_ptr<const host::ModuleData> whole);
  // The file was read again: the host serves its buffer narrowed by the filter still set, for
  // the reading that follows.
  void Serve(std::shared_ptr<const host::ModuleData> whole);
  // Narrows the list to the entries that pass and reads it; false after the filter bar said why
  // not (a field that does not read, no open feature).
  bool Narrow(const ListFilter& filter);
  // Shows the whole buffer again.
  void ShowAll();
  // Narrows the list to the time span, keeping the other filters.
  void NarrowToSpan(std::int64_t first, std::int64_t last);
  bool ApplyView(const QString& name);
  void SaveView(const QString& name);
  // Shows or hides the strip; a choice of the user's (the menu, a saved view) is remembered for
  // the next run, one of the command line's is not.
  enum class Remember { Yes, No };
  void ShowRates(bool shown, Remember remember = Remember::Yes);
  // The views orvo-panel --show names ("rates", "conditions", "figures"), the others hidden.
  void ShowOnly(const QStringList& views);
  // Selects the entry of the whole buffer's No. in the control's list as a user's click selects
  // it (its details show), after showing the whole buffer again when the filter leaves it out.
  bool SelectEntry(int wholeNo);
  // Narrows the list to the entries of one condition: its incoming and its outgoing event ID.
  void NarrowToCondition(const events::ConditionKey& key);
  void ShowFeatureOpen(bool open);
  void ApplyTexts();

  const ListFilter& Filter() const { return filter; }
  bool IsNarrowed() const { return !filter.IsEmpty(); }
  // The buffer as the file gives it, and the place in it of each entry the control lists.
  const host::ModuleData* Whole() const { return whole.get(); }
  const NarrowedBuffer& Narrowed() const { return narrowed; }
  CSavedViews& Views() const { return *savedViews; }
  CFilterBar& FilterBar() const { return *filterBar; }
  CRatesStrip& RatesStrip() const { return *ratesStrip; }
  CConditionsTimeline& Timeline() const { return *timeline; }
  CAlarmFiguresView& Figures() const { return *figuresView; }
  QDockWidget& TimelineDock() const { return *timelineDock; }
  QDockWidget& FiguresDock() const { return *figuresDock; }
  const events::BufferConditions& Conditions() const { return conditions; }
  QLabel& EntriesLabel() const { return *entriesLabel; }
  QLabel& PlaceLabel() const { return *placeLabel; }
  QAction* FilterAction() const { return filterAction; }
  QAction* ShowAllAction() const { return showAllAction; }
  QAction* RatesAction() const { return ratesAction; }
  QMenu* ViewsMenu() const { return viewsMenu; }

 private:
  void BuildMenus(QMenu& editMenu, QMenu& viewMenu);
  void ShowViewsMenu();
  void AskViewName();
  // Serves the buffer as the filter narrows it, without reading.
  void ServeFiltered(CFeatureSession& session, const events::EventFilter& parsed);
  void ShowCount();
  // Follows the marked row of the control's list, whose place in the whole buffer the status bar
  // names while the list is narrowed: the control numbers the rows it is served 1, 2, 3, ...
  void WatchMarkedRow();
  // Pairs the whole buffer anew, for the timeline.
  void PairWhole();
  // The figures over the entries the list shows, and the floods they find on the strip.
  void CollectFigures();

  std::function<CFeatureSession*()> session;
  CPanelPreferences& preferences;
  std::unique_ptr<CSavedViews> savedViews;
  std::shared_ptr<const host::ModuleData> whole;
  ListFilter filter;
  NarrowedBuffer narrowed;
  events::BufferConditions conditions;
  QWidget* parent = nullptr;
  QMainWindow* mainWindow = nullptr;
  CFilterBar* filterBar = nullptr;
  CRatesStrip* ratesStrip = nullptr;
  QLabel* entriesLabel = nullptr;
  // While the list is narrowed: where the marked entry stands in the whole buffer.
  QLabel* placeLabel = nullptr;
  CConditionsTimeline* timeline = nullptr;
  CAlarmFiguresView* figuresView = nullptr;
  QDockWidget* timelineDock = nullptr;
  QDockWidget* figuresDock = nullptr;
  QAction* filterAction = nullptr;
  QAction* showAllAction = nullptr;
  QAction* ratesAction = nullptr;
  QMenu* viewsMenu = nullptr;
  QMenu* deleteMenu = nullptr;
  QAction* saveViewAction = nullptr;
  bool featureOpen = false;
  QMetaObject::Connection markedRowWatch;
  QPointer<QItemSelectionModel> watchedSelection;
};

}  // namespace orvo::panel
