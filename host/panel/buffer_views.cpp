/*
 * Keeps the rates strip, filter bar, timeline, figures and status bar in step with one buffer and
 * the filter set on it. Start and Serve take in a buffer, and Narrow puts a filter in force; the
 * other ways of narrowing, from the menu, the strip, a saved view or a condition, end in Narrow.
 * The shared state is `whole`, `filter`, `narrowed` and `conditions`. PairWhole must run before
 * CollectFigures, which reads the conditions, and ShowCount comes last. Entry numbers count from 1
 * and `wholeIndices` from 0, so conversions between them add or take off 1.
 */
#include "host/panel/buffer_views.h"

#include <QAction>
#include <QBoxLayout>
#include <QDockWidget>
#include <QMainWindow>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QItemSelectionModel>
#include <QStatusBar>
#include <QTreeView>

#include "host/events/alarm_figures.h"
#include "host/events/event_moment.h"
#include "host/events/reading_texts.h"
#include "host/panel/alarm_figures_view.h"
#include "host/panel/conditions_timeline.h"
#include "host/panel/control_children.h"
#include "host/panel/event_list.h"
#include "host/panel/feature_session.h"
#include "host/panel/filter_bar.h"
#include "host/panel/panel_translations.h"
#include "host/panel/rates_strip.h"
#include "interfaces/list_columns.h"
#include "platform/ui/qt/qt_text.h"

namespace orvo::panel {
namespace {

const QString kShowRatesKey = QStringLiteral("views/showRates");

// The language whose texts the control last asked for: the texts the filter's text is looked
// for in, as orvo-diag looks in the rows the control lists.
std::u16string ServedLanguage(const CFeatureSession& session) {
  // Until the control has asked for the buffer there is no call to go by, and the session's own
  // language stands in.
  if (const host::HostCall* call = session.LastBufferCall()) return call->language;
  return session.Language();
}

// An event ID of `digits`' length, as upper-case hexadecimal digits.
QString IdText(std::uint32_t value, qsizetype digits) {
  // Zeros pad the number on the left, so 0x1A2 with four digits gives "01A2"; `arg` writes
  // hexadecimal in lower case, hence toUpper.
  return QStringLiteral("%1").arg(value, static_cast<int>(digits), 16, QLatin1Char('0')).toUpper();
}

// Gives a moment as the text a filter field holds, so that a span picked on the strip goes through
// the same parsing as one typed in.
QString MomentFilterText(std::int64_t milliseconds) {
  return QString::fromStdString(events::MomentText(milliseconds));
}

}  // namespace

// The order of the steps matters: BuildMenus takes the toggle actions of both docks, ShowRates
// needs the strip and its action, and ApplyTexts touches all the widgets and menus. ApplyTexts
// ends in ShowCount, which calls `session`, so the callback must already work while this object is
// being built.
CBufferViews::CBufferViews(const Places& places, CPanelPreferences& panelPreferences,
                           std::function<CFeatureSession*()> currentSession)
    : session(std::move(currentSession)),
      preferences(panelPreferences),
      savedViews(std::make_unique<CSavedViews>(panelPreferences)),
      parent(places.parent),
      mainWindow(places.mainWindow) {
  ratesStrip = new CRatesStrip(places.parent);
  ratesStrip->SetWindowHandler([this](MomentSpan span) { NarrowToSpan(span.first, span.last); });
  places.layout->insertWidget(places.stripIndex, ratesStrip);
  filterBar = new CFilterBar(places.parent);
  filterBar->SetApplyHandler([this](const ListFilter& wanted) { Narrow(wanted); });
  filterBar->SetShowAllHandler([this] { ShowAll(); });
  places.layout->addWidget(filterBar);
  entriesLabel = new QLabel(places.parent);
  entriesLabel->setObjectName(QStringLiteral("entriesLabel"));
  entriesLabel->setTextFormat(Qt::PlainText);
  places.statusBar->insertPermanentWidget(0, entriesLabel, 1);
  placeLabel = new QLabel(places.parent);
  placeLabel->setObjectName(QStringLiteral("placeLabel"));
  placeLabel->setTextFormat(Qt::PlainText);
  places.statusBar->insertPermanentWidget(1, placeLabel);
  timeline = new CConditionsTimeline(places.mainWindow);
  timeline->SetEntryHandler([this](int entryNo) { SelectEntry(entryNo); });
  timelineDock = new QDockWidget(places.mainWindow);
  timelineDock->setObjectName(QStringLiteral("conditionsDock"));
  timelineDock->setWidget(timeline);
  places.mainWindow->addDockWidget(Qt::BottomDockWidgetArea, timelineDock);
  figuresView = new CAlarmFiguresView(places.mainWindow);
  figuresView->SetSourceHandler([this](const events::ConditionKey& key) { NarrowToCondition(key); });
  figuresDock = new QDockWidget(places.mainWindow);
  figuresDock->setObjectName(QStringLiteral("figuresDock"));
  figuresDock->setWidget(figuresView);
  places.mainWindow->addDockWidget(Qt::RightDockWidgetArea, figuresDock);
  timelineDock->hide();
  figuresDock->hide();
  BuildMenus(*places.editMenu, *places.viewMenu);
  // The stored choice is only being read back here, so it is not written again; with nothing
  // stored the strip shows.
  ShowRates(preferences.Flag(kShowRatesKey, true), Remember::No);
  ApplyTexts();
}

CBufferViews::~CBufferViews() = default;

void CBufferViews::BuildMenus(QMenu& editMenu, QMenu& viewMenu) {
  editMenu.addSeparator();
  filterAction = editMenu.addAction(QString(), [this] {
    // The bar gets the filter in force before it opens, so that it starts from what the list shows
    // now.
    filterBar->SetFilter(filter);
    filterBar->Open();
  });
  filterAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
  showAllAction = editMenu.addAction(QString(), [this] { ShowAll(); });
  showAllAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
  viewMenu.addSeparator();
  ratesAction = viewMenu.addAction(QString());
  ratesAction->setCheckable(true);
  QObject::connect(ratesAction, &QAction::toggled, ratesAction, [this](bool checked) { ShowRates(checked); });
  viewMenu.addAction(timelineDock->toggleViewAction());
  viewMenu.addAction(figuresDock->toggleViewAction());
  viewsMenu = viewMenu.addMenu(QString());
  ShowViewsMenu();
}

// Builds the whole menu anew, after a view is saved or removed and when the texts change. The save
// action and the delete submenu are made again each time, so the members that point to them must
// be set here and their enabled state given once more.
void CBufferViews::ShowViewsMenu() {
  viewsMenu->clear();
  for (const QString& name : savedViews->Names()) {
    QString label = name;
    // A single & in a menu text marks a shortcut letter, so "Pumps & fans" must be given as "Pumps
    // && fans". The doubling is done on a copy, as the lambda needs the name as it was saved.
    viewsMenu->addAction(label.replace(QLatin1Char('&'), QStringLiteral("&&")), [this, name] { ApplyView(name); });
  }
  if (!savedViews->Names().isEmpty()) viewsMenu->addSeparator();
  saveViewAction = viewsMenu->addAction(tr("&Save view as..."), [this] { AskViewName(); });
  saveViewAction->setEnabled(featureOpen);
  deleteMenu = viewsMenu->addMenu(tr("&Delete view"));
  for (const QString& name : savedViews->Names()) {
    QString label = name;
    deleteMenu->addAction(label.replace(QLatin1Char('&'), QStringLiteral("&&")), [this, name] {
      savedViews->Remove(name);
      ShowViewsMenu();
    });
  }
  deleteMenu->setEnabled(!savedViews->Names().isEmpty());
}

void CBufferViews::AskViewName() {
  bool confirmed = false;
  const QString name = QInputDialog::getText(parent, tr("Save view"), tr("Name of the view:"), QLineEdit::Normal,
                                             QString(), &confirmed);
  // A name of blanks alone counts as no name, and blanks around a name are dropped before it is
  // saved.
  if (confirmed && !name.trimmed().isEmpty()) SaveView(name.trimmed());
}

// Drops any filter and takes the buffer as it is; unlike Serve it hands the host nothing. `data`
// must not be null, since the strip is given what it points to.
void CBufferViews::Start(std::shared_ptr<const host::ModuleData> data) {
  whole = std::move(data);
  filter = ListFilter{};
  narrowed = NarrowedBuffer{};
  filterBar->SetFilter(filter);
  filterBar->ShowError(QString());
  // The strip gets its buffer first, then loses the window the filter of the file before may have
  // marked on it.
  ratesStrip->SetBuffer(*whole);
  ratesStrip->SetWindow(std::nullopt);
  PairWhole();
  CollectFigures();
  ShowCount();
}

// Puts a new buffer under the filter still set. It does not call Reload itself, which leaves the
// reading to the caller. The strip is given the new buffer even when there is no session; the
// steps after it need one.
void CBufferViews::Serve(std::shared_ptr<const host::ModuleData> data) {
  whole = std::move(data);
  ratesStrip->SetBuffer(*whole);
  CFeatureSession* current = session();
  if (!current) return;
  const platform::CExpected<events::EventFilter> parsed = ParseListFilter(filter);
  // A filter that was applied reads as it did then.
  ServeFiltered(*current, parsed ? *parsed : events::EventFilter{});
  PairWhole();
  CollectFigures();
  ShowCount();
}

// Parses before it changes anything: a filter that does not read leaves the old one in force and
// the list untouched, with the reason in the bar. Once parsed, the filter is stored, the host gets
// the narrowed data and only then does the control reload, as it would otherwise read the old
// rows. The conditions are not paired again, because they cover the whole buffer and that has not
// changed.
bool CBufferViews::Narrow(const ListFilter& wanted) {
  CFeatureSession* current = session();
  if (!current || !current->IsOpen() || !whole) return false;
  const platform::CExpected<events::EventFilter> parsed = ParseListFilter(wanted);
  if (!parsed) {
    filterBar->ShowError(QString::fromStdString(parsed.Error()));
    // The filter may have come from a saved view or the strip while the bar was hidden, so the bar
    // is shown for its message to be seen.
    filterBar->show();
    return false;
  }
  filterBar->ShowError(QString());
  filter = wanted;
  filterBar->SetFilter(filter);
  ServeFiltered(*current, *parsed);
  current->Reload();
  // The reading selects its first row by a message it posts; it is handled now, so that a row
  // selected after the narrowing stays selected.
  QCoreApplication::sendPostedEvents();
  std::optional<MomentSpan> window;
  // A side left open gets a bound far outside real times. Halving the limits keeps the length of
  // the span within 64 bits: INT64_MAX / 2 - INT64_MIN / 2 is exactly INT64_MAX, while the full
  // limits would overflow.
  if (parsed->since || parsed->until)
    window = MomentSpan{parsed->since.value_or(INT64_MIN / 2), parsed->until.value_or(INT64_MAX / 2)};
  ratesStrip->SetWindow(window);
  CollectFigures();
  ShowCount();
  return true;
}

void CBufferViews::ShowAll() { Narrow(ListFilter{}); }

// Starts from a copy of the filter in force and replaces only its two time fields, so IDs or other
// conditions set before still hold.
void CBufferViews::NarrowToSpan(std::int64_t first, std::int64_t last) {
  ListFilter wanted = filter;
  wanted.since = MomentFilterText(first);
  wanted.until = MomentFilterText(last);
  Narrow(wanted);
}

// The strip and docks are set before the list is narrowed, so they change even if the narrowing
// fails. With no feature open Narrow returns false, yet the view counts as applied, since its
// layout was; false then means an unknown name or, with a feature open, a filter that could not be
// put in force.
bool CBufferViews::ApplyView(const QString& name) {
  const std::optional<SavedView> view = savedViews->Find(name);
  if (!view) return false;
  ShowRates(view->showRates);
  timelineDock->setVisible(view->showConditions);
  figuresDock->setVisible(view->showFigures);
  return Narrow(view->filter) || !featureOpen;
}

void CBufferViews::SaveView(const QString& name) {
  // isVisibleTo asks whether the strip would show if its parent did, so the answer holds even
  // while the window itself is not on screen. The docks are likewise asked whether they were
  // hidden, not whether they can be seen now.
  savedViews->Save(SavedView{name, filter, ratesStrip->isVisibleTo(parent), !timelineDock->isHidden(),
                             !figuresDock->isHidden()});
  ShowViewsMenu();
}

void CBufferViews::ShowRates(bool shown, Remember remember) {
  ratesStrip->setVisible(shown);
  // Without the blocker setChecked would emit `toggled`, whose handler calls ShowRates with
  // Remember::Yes and would store a choice that was not to be remembered.
  const QSignalBlocker quiet(ratesAction);
  ratesAction->setChecked(shown);
  if (remember == Remember::No) return;
  preferences.SetFlag(kShowRatesKey, shown);
  preferences.Save();
}

void CBufferViews::ShowOnly(const QStringList& views) {
  ShowRates(views.contains(QStringLiteral("rates")), Remember::No);
  timelineDock->setVisible(views.contains(QStringLiteral("conditions")));
  figuresDock->setVisible(views.contains(QStringLiteral("figures")));
  // Gives the figures two fifths of the window's width: 400 of 1000 pixels.
  mainWindow->resizeDocks({figuresDock}, {mainWindow->width() * 2 / 5}, Qt::Horizontal);
}

// Turns a number of the whole buffer into the number the control gives that entry, then looks for
// the row bearing it. With `wholeIndices` {4, 9, 12}, No. 10 is index 9, found at place 1, so the
// row numbered 2 is selected. False means no open feature, a number below 1 or no such row.
bool CBufferViews::SelectEntry(int wholeNo) {
  CFeatureSession* current = session();
  if (!current || !current->IsOpen() || wholeNo < 1) return false;
  int servedNo = wholeNo;
  if (IsNarrowed()) {
    const auto place = std::find(narrowed.wholeIndices.begin(), narrowed.wholeIndices.end(),
                                 static_cast<std::size_t>(wholeNo - 1));
    if (place == narrowed.wholeIndices.end()) {
      // After this the control lists the whole buffer again, so `servedNo` may stay equal to
      // `wholeNo`. The list below must be made after this step, as the rows have been read anew.
      ShowAll();
    } else {
      servedNo = static_cast<int>(place - narrowed.wholeIndices.begin()) + 1;
    }
  }
  // The rows may be sorted in any order: the row is found by its No.
  CEventList list(current->Dialog());
  const QString number = QString::number(servedNo);
  for (int row = 0; row < list.RowCount(); ++row) {
    if (list.Cell(row, list_columns::kNumber) != number) continue;
    list.SelectRow(row);
    return true;
  }
  return false;
}

// Starts from an empty filter, so a time span or other field set before is dropped, unlike in
// NarrowToSpan.
void CBufferViews::NarrowToCondition(const events::ConditionKey& key) {
  const auto digits = static_cast<qsizetype>(key.digits.size());
  // The incoming bit is bit 0 of the ID's first byte.
  const std::uint32_t incomingBit = 1u << (4 * (digits - 2));
  ListFilter wanted;
  wanted.ids = IdText(key.value, digits) + QLatin1Char(',') + IdText(key.value | incomingBit, digits);
  Narrow(wanted);
}

// The pairing covers the whole buffer even while the list is narrowed, so the numbers the timeline
// reports are those SelectEntry expects.
void CBufferViews::PairWhole() {
  CFeatureSession* current = session();
  if (!current) {
    conditions = events::BufferConditions{};
  } else if (&current->Data() == whole.get()) {
    // The host serves the whole buffer and keeps the reply the reading got.
    conditions = events::ReadingConditions(current->Host(), current->LastBufferCall(), {});
  } else {
    conditions = events::ConditionsOfCall(*whole, current->LastBufferCall(), {});
  }
  timeline->SetConditions(conditions);
}

// Both branches give entry numbers counted from 1: narrowed indices {4, 9} become {5, 10}, and
// without a filter every entry of the conditions passes. The pairs still come from the whole
// buffer; the numbers say which entries count.
void CBufferViews::CollectFigures() {
  std::vector<int> passing;
  if (IsNarrowed()) {
    passing.reserve(narrowed.wholeIndices.size());
    for (const std::size_t index : narrowed.wholeIndices) passing.push_back(static_cast<int>(index) + 1);
  } else {
    passing.resize(conditions.entries.size());
    for (std::size_t index = 0; index < passing.size(); ++index) passing[index] = static_cast<int>(index) + 1;
  }
  const events::AlarmFigures figures = events::CollectAlarmFigures(conditions, passing, events::AlarmFigureOptions{});
  figuresView->SetFigures(figures);
  std::vector<MomentSpan> floods;
  // A flood's `end` lies just past it, while the span names its last moment, hence the 1 taken
  // off.
  for (const events::AlarmFlood& flood : figures.floods) floods.push_back(MomentSpan{flood.start, flood.end - 1});
  ratesStrip->SetFloods(std::move(floods));
}

// The state is kept in a member as well as set on the actions, because ShowViewsMenu makes a new
// save action later and must enable it to match.
void CBufferViews::ShowFeatureOpen(bool open) {
  featureOpen = open;
  for (QAction* action : {filterAction, showAllAction}) action->setEnabled(open);
  saveViewAction->setEnabled(open);
  if (!open) filterBar->hide();
  ShowCount();
}

void CBufferViews::ApplyTexts() {
  filterAction->setText(tr("F&ilter..."));
  showAllAction->setText(tr("Show all &entries"));
  ratesAction->setText(tr("&Rates strip"));
  viewsMenu->setTitle(tr("Sa&ved views"));
  // The texts of the save and delete items are set where the menu is built, so a change of
  // language has to build it again.
  ShowViewsMenu();
  filterBar->ApplyTexts();
  ratesStrip->ApplyTexts();
  timeline->ApplyTexts();
  figuresView->ApplyTexts();
  timelineDock->setWindowTitle(tr("Conditions timeline"));
  figuresDock->setWindowTitle(tr("Alarm figures"));
  timelineDock->toggleViewAction()->setText(tr("&Conditions timeline"));
  figuresDock->toggleViewAction()->setText(tr("Alarm &figures"));
  ShowCount();
}

// An empty filter hands the host `whole` itself rather than a copy, which lets PairWhole recognise
// by its address that the whole buffer is being served.
void CBufferViews::ServeFiltered(CFeatureSession& current, const events::EventFilter& parsed) {
  if (parsed.IsEmpty()) {
    narrowed = NarrowedBuffer{};
    current.Host().ReplaceData(whole);
    return;
  }
  narrowed = NarrowBuffer(*whole, parsed, ServedLanguage(current));
  current.Host().ReplaceData(narrowed.data);
}

// Also runs while this object is being built and when no feature is open; the labels are then
// emptied. The place label is cleared first and set again only if a marked row of a narrowed list
// has a valid number.
void CBufferViews::ShowCount() {
  CFeatureSession* current = session();
  placeLabel->clear();
  if (!whole || !current || !featureOpen) {
    entriesLabel->clear();
    return;
  }
  // Done on each count, because a feature opened anew brings a new list to follow.
  WatchMarkedRow();
  const QString code = TranslationCode(platform::ui::ToQString(current->Language()));
  const QLocale locale(code.isEmpty() ? QStringLiteral("en") : code);
  const auto number = [&](std::size_t value) { return locale.toString(static_cast<qulonglong>(value)); };
  if (!IsNarrowed()) {
    entriesLabel->setText(tr("%1 entries").arg(number(whole->entries.size())));
    return;
  }
  // The three values go into one `arg` call, which replaces them in a single pass; with chained
  // calls a "%2" inside the filter's text would be taken for a place to fill.
  entriesLabel->setText(tr("%1 of %2 entries: %3")
                            .arg(number(narrowed.wholeIndices.size()), number(whole->entries.size()),
                                 DescribeListFilter(filter)));
  CEventList list(current->Dialog());
  const int marked = list.MarkedRow();
  // With no row marked the number is 0, which the range test below turns away, as it does a cell
  // that does not read as a number.
  const int servedNo = marked >= 0 ? list.Cell(marked, list_columns::kNumber).toInt() : 0;
  if (servedNo >= 1 && static_cast<std::size_t>(servedNo) <= narrowed.wholeIndices.size())
    placeLabel->setText(tr("No. %1 is No. %2 of the whole buffer")
                            .arg(number(static_cast<std::size_t>(servedNo)),
                                 number(narrowed.wholeIndices[static_cast<std::size_t>(servedNo) - 1] + 1)));
}

// Each step down to the selection model may give null, for instance with no dialog yet, and then
// the earlier watch is left as it is.
void CBufferViews::WatchMarkedRow() {
  CFeatureSession* current = session();
  platform::ui::IDialog* dialog = current ? current->Dialog() : nullptr;
  platform::ui::IWindow* listWindow = dialog ? dialog->Child(kEventListId) : nullptr;
  auto* view = qobject_cast<QTreeView*>(listWindow ? platform::ui::CQtBackend::WidgetOf(listWindow) : nullptr);
  QItemSelectionModel* selection = view ? view->selectionModel() : nullptr;
  if (!selection) return;
  // The same list keeps its connection; a list of a feature opened anew gets one of its own.
  if (watchedSelection == selection) return;
  // `watchedSelection` is a QPointer, so it turns null when its model is destroyed, and a new
  // model at the same address is not mistaken for the old one. Tying the connection to
  // `entriesLabel` ends it when the label goes.
  QObject::disconnect(markedRowWatch);
  watchedSelection = selection;
  markedRowWatch = QObject::connect(selection, &QItemSelectionModel::currentChanged, entriesLabel, [this] {
    if (IsNarrowed()) ShowCount();
  });
}

}  // namespace orvo::panel
