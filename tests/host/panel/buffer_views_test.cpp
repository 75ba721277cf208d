// The views of the buffer beside the control: the filter bar and the narrowed list, the rates
// strip, and the saved views, on a real window.
#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "host/panel/alarm_figures_view.h"
#include "host/panel/buffer_views.h"
#include "host/panel/chart_drawing.h"
#include "host/panel/filter_bar.h"
#include "host/panel/list_narrowing.h"
#include "host/panel/rates_strip.h"
#include "tests/host/panel/line_module.h"
#include "tests/host/panel/panel_fixture.h"

namespace orvo::panel::testing {
namespace {

// A small invented line: the first byte of each ID is its state byte (01 incoming, 04 internal
// error, 08 external error), so entry 6 is the overload of entry 1 going again.
const LineEntry kEntries[] = {
    {"2021-06-01T08:00:05.000", "0941", "Pump P1 overload"},  // alarm, 08:00
    {"2021-06-01T08:00:40.000", "0142", "Pump P2 started"},   // other, 08:00
    {"2021-06-01T08:01:15.000", "0941", "Pump P1 overload"},  // alarm, 08:01
    {"2021-06-01T08:01:20.000", "0541", "Valve V3 stuck"},    // alarm, 08:01
    {"2021-06-01T08:01:50.000", "0142", "Pump P2 started"},   // other, 08:01
    {"2021-06-01T08:03:00.000", "0841", "Pump P1 overload"},  // outgoing: not counted
    {"2021-06-01T08:03:30.000", "0143", "Operator login"},    // other, 08:03
};

// Opens a panel on a module file written to the scratch folder and reaches its views through the
// window. The accessors ask the window anew at each call, because a test may destroy it and open
// another; a reference kept across that would dangle.
class BufferViewsTest : public PanelTest {
 protected:
  void OpenLine(std::vector<LineEntry> entries = {std::begin(kEntries), std::end(kEntries)}) {
    // Kept in the fixture so that a test can rewrite the same file, or open it again in a second
    // window.
    module = scratch.filePath(QStringLiteral("lx40.json"));
    ASSERT_TRUE(WriteLineModule(module, entries));
    PanelOptions options;
    options.file = module;
    OpenPanel(options);
    ASSERT_EQ(Rows().size(), entries.size());
  }
  CBufferViews& Views() const { return window->Views(); }
  CFilterBar& Bar() const { return Views().FilterBar(); }
  CRatesStrip& Strip() const { return Views().RatesStrip(); }
  QString Entries() const { return Views().EntriesLabel().text(); }
  // The event texts of the rows now in the control's list, in their order; column 3 holds the text
  // and column 1 the time.
  std::vector<QString> Events() const {
    std::vector<QString> events;
    for (const std::vector<QString>& row : Rows()) events.push_back(row[3]);
    return events;
  }
  // Sends the key to the widget that has the focus, as a keyboard would, so shortcuts and focus
  // are tested along with it. The window takes it when nothing has the focus.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    QTest::keyClick(target, key, modifiers);
    Pump();
  }
  // A point inside the given interval's stretch of the strip, for mouse events. The strip must
  // have at least one interval, as the width is divided by their number.
  QPoint CentreOfBucket(std::size_t bucket) const {
    const QRect plot = Strip().PlotRect();
    const int count = static_cast<int>(Strip().Rates().buckets.size());
    // Multiplying before dividing keeps rounding from adding up along the strip. With a plot 402
    // wide and 4 intervals, interval 1 runs from 402 / 4 = 100 to 804 / 4 = 201, and its centre is
    // 150 from the left edge.
    const int left = plot.left() + static_cast<int>(bucket) * plot.width() / count;
    const int right = plot.left() + (static_cast<int>(bucket) + 1) * plot.width() / count;
    return QPoint((left + right) / 2, plot.center().y());
  }

  QString module;
};

TEST_F(BufferViewsTest, TheFilterBarNarrowsTheListToTheEntriesThatPassAndShowAllBringsThemBack) {
  OpenLine();
  EXPECT_EQ(Entries(), QStringLiteral("7 entries"));
  // Shortcuts and keyboard focus work only in the active window, so this comes before the key.
  window->activateWindow();
  Key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(Bar().isVisible());
  ASSERT_TRUE(Bar().TextEdit()->hasFocus());
  // Written in capitals to show that case does not matter: the entries say Pump.
  QTest::keyClicks(Bar().TextEdit(), QStringLiteral("PUMP"));
  // The ID may carry the 16# prefix. The fields combine, so an entry has to pass the text, the ID
  // and the state together.
  QTest::keyClicks(Bar().IdsEdit(), QStringLiteral("16#0941"));
  Bar().StateBox(0)->setChecked(true);  // incoming
  QTest::mouseClick(Bar().ApplyButton(), Qt::LeftButton);
  Pump();

  // The control read a buffer of the two entries that pass; the outgoing overload is left out.
  EXPECT_EQ(Events(), (std::vector<QString>{QStringLiteral("Pump P1 overload"), QStringLiteral("Pump P1 overload")}));
  EXPECT_EQ(Rows()[1][1], QStringLiteral("08:01:15.000 am"));
  // These indices count from 0 in the whole buffer, while the labels count from 1: row 2 of the
  // narrowed list has index 2 and is shown as No. 3.
  EXPECT_EQ(Views().Narrowed().wholeIndices, (std::vector<std::size_t>{0, 2}));
  EXPECT_EQ(Entries(), QStringLiteral("2 of 7 entries: text \"PUMP\", event ID 16#0941, incoming"));
  EXPECT_EQ(Views().PlaceLabel().text(), QStringLiteral("No. 1 is No. 1 of the whole buffer"));
  // The control's details follow a click as ever; the status bar says where the marked entry
  // stands in the whole buffer, since the control numbers the rows it is served from 1.
  ClickRow(1);
  EXPECT_EQ(TextOf(kPositionBox), QStringLiteral("2 of 2"));
  EXPECT_EQ(Views().PlaceLabel().text(), QStringLiteral("No. 2 is No. 3 of the whole buffer"));
  EXPECT_TRUE(TextOf(kDetailBox).startsWith(QStringLiteral("Pump P1 overload\r\nSee the line manual.")));

  QTest::mouseClick(Bar().ShowAllButton(), Qt::LeftButton);
  Pump();
  EXPECT_EQ(Rows().size(), 7u);
  EXPECT_EQ(Entries(), QStringLiteral("7 entries"));
  // With the whole buffer showing, the control's own numbers are right and the label has nothing
  // to add.
  EXPECT_EQ(Views().PlaceLabel().text(), QString());
  EXPECT_TRUE(Bar().TextEdit()->text().isEmpty());
}

TEST_F(BufferViewsTest, AFieldThatDoesNotReadIsNamedAndLeavesTheListAsItWas) {
  OpenLine();
  const struct {
    const char* field;
    // Fields not named in a case keep their defaults and set no condition, so each case fails for
    // its one bad field.
    ListFilter filter;
    const char* error;
  } cases[] = {
      {"ids", {.ids = QStringLiteral("09Z1")}, "Event IDs are hexadecimal, up to 8 digits, separated by commas: 09Z1"},
      {"since", {.since = QStringLiteral("2021-13-01")}, "From: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not 2021-13-01"},
      {"until", {.until = QStringLiteral("2021-06-01T12:-1")},
       "To: write a moment as YYYY-MM-DD[Thh:mm[:ss[.mmm]]], not 2021-06-01T12:-1"},
  };
  // The cases run one after another on the same panel, so anything a refused filter left behind
  // would show in the checks of the next. Z is no hexadecimal digit, 13 no month, and -1 is
  // refused as minutes although it reads as a number.
  for (const auto& c : cases) {
    EXPECT_FALSE(Views().Narrow(c.filter)) << c.field;
    EXPECT_EQ(Bar().Error(), QString::fromUtf8(c.error)) << c.field;
    EXPECT_EQ(Rows().size(), 7u) << c.field;
    EXPECT_EQ(Entries(), QStringLiteral("7 entries")) << c.field;
  }
}

TEST_F(BufferViewsTest, AFileRewrittenIsReadAgainUnderTheSameFilter) {
  OpenLine();
  ASSERT_TRUE(Views().Narrow({.text = QStringLiteral("overload"), .states = {QStringLiteral("incoming")}}));
  ASSERT_EQ(Rows().size(), 2u);
  std::vector<LineEntry> more{std::begin(kEntries), std::end(kEntries)};
  // One added entry passes the filter and one does not, so the list must go from 2 of 7 to 3 of 9.
  more.push_back({"2021-06-01T08:04:00.000", "0941", "Pump P1 overload"});
  more.push_back({"2021-06-01T08:04:30.000", "0143", "Operator login"});
  ASSERT_TRUE(WriteLineModule(module, more));
  window->ReloadFile();
  Pump();
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_EQ(Rows()[2][1], QStringLiteral("08:04:00.000 am"));
  EXPECT_EQ(Entries(), QStringLiteral("3 of 9 entries: text \"overload\", incoming"));
  // The bar must still show the filter that is in force after the reload.
  EXPECT_EQ(Bar().TextEdit()->text(), QStringLiteral("overload"));
}

TEST_F(BufferViewsTest, TheStripCountsIncomingEventsPerMinuteWithTheAlarmsApart) {
  OpenLine();
  ASSERT_TRUE(Strip().isVisible());
  const EventRates& rates = Strip().Rates();
  // 08:00 to 08:03 in whole minutes; the outgoing entry at 08:03:00 is not an event that came.
  EXPECT_EQ(rates.interval, 60'000);
  // The checks below index the intervals up to 3, so a wrong count has to stop the test here.
  ASSERT_EQ(rates.buckets.size(), 4u);
  // Milliseconds since 1970 with the file's time taken as it stands, without any shift for a time
  // zone.
  const std::int64_t eight = 1'622'534'400'000;  // 2021-06-01T08:00
  // Each row is start, end, alarms, others. In the minute from 08:01, 0941 and 0541 are alarms
  // because bit 8 or 4 is set beside bit 1, and 0142 is among the others. The empty minute from
  // 08:02 keeps its place, so the time axis stays even.
  const std::vector<RateBucket> expected{{eight, eight + 60'000, 1, 1},
                                         {eight + 60'000, eight + 120'000, 2, 1},
                                         {eight + 120'000, eight + 180'000, 0, 0},
                                         {eight + 180'000, eight + 240'000, 0, 1}};
  EXPECT_EQ(rates.buckets, expected);

  // The tallest bar (three events) fills the plot; the others stand in proportion to theirs.
  const int height = Strip().PlotRect().height();
  const auto bars = [&](std::size_t bucket) { return Strip().BarsOf(bucket); };
  EXPECT_EQ(bars(1).alarms.height() + bars(1).others.height(), height);
  // Adding 1 before dividing by 3 rounds to the nearest pixel: at a height of 50, two thirds are
  // 101 / 3 = 33 and one third is 51 / 3 = 17.
  EXPECT_EQ(bars(1).alarms.height(), (2 * height + 1) / 3);
  EXPECT_EQ(bars(0).alarms.height(), (height + 1) / 3);
  // The height of the whole stack is rounded, not that of each part. At a height of 50 the stack
  // is 33, where two parts rounded apart would make 17 + 17 = 34.
  EXPECT_EQ(bars(0).alarms.height() + bars(0).others.height(), (2 * height + 1) / 3);
  EXPECT_TRUE(bars(2).alarms.isEmpty() && bars(2).others.isEmpty());
  EXPECT_TRUE(bars(3).alarms.isEmpty());
  EXPECT_EQ(bars(1).alarms.bottom(), Strip().PlotRect().bottom());
  // QRect's bottom is the last row of pixels inside it, so the row after the others' bar is the
  // first of the alarms': the two touch without overlapping.
  EXPECT_EQ(bars(1).others.bottom() + 1, bars(1).alarms.top());

  // What the user sees: the alarms' colour (or its hatch) at the foot, the others' above.
  const QImage picture = Strip().grab().toImage();
  const QColor foot = picture.pixelColor(bars(1).alarms.center());
  EXPECT_TRUE(foot == kAlarmColour || foot == kAlarmPatternColour) << foot.name().toStdString();
  EXPECT_EQ(picture.pixelColor(bars(1).others.center()), kOthersColour);
  EXPECT_EQ(Strip().BucketText(1), QStringLiteral("2021-06-01 08:01 to 2021-06-01 08:02: 3 events, 2 of them alarms"));
}

TEST_F(BufferViewsTest, ADragOverTheStripNarrowsTheListToThoseMinutesAndTheStatusBarSaysSo) {
  OpenLine();
  // Pressing in one interval and releasing in another takes both and what lies between them, here
  // the minutes from 08:00 and 08:01 with their five entries.
  QTest::mousePress(&Strip(), Qt::LeftButton, {}, CentreOfBucket(0));
  QTest::mouseMove(&Strip(), CentreOfBucket(1));
  QTest::mouseRelease(&Strip(), Qt::LeftButton, {}, CentreOfBucket(1));
  Pump();
  EXPECT_EQ(Rows().size(), 5u);
  // The range ends one millisecond before the next interval starts, so an entry at exactly
  // 08:02:00.000 would not be taken.
  EXPECT_EQ(Entries(),
            QStringLiteral("5 of 7 entries: from 2021-06-01T08:00:00.000 to 2021-06-01T08:01:59.999"));
  EXPECT_EQ(Bar().SinceEdit()->text(), QStringLiteral("2021-06-01T08:00:00.000"));

  // A click on one interval keeps the other filters and takes its minute.
  ASSERT_TRUE(Views().Narrow({.text = QStringLiteral("login")}));
  // The filter just set has a text only, so the range of the drag is gone. Interval 3 is still the
  // minute from 08:03, because the strip keeps its four intervals when the list is narrowed to a
  // single entry.
  QTest::mouseClick(&Strip(), Qt::LeftButton, {}, CentreOfBucket(3));
  Pump();
  EXPECT_EQ(Events(), std::vector<QString>{QStringLiteral("Operator login")});
  EXPECT_EQ(Entries(), QStringLiteral("1 of 7 entries: text \"login\", from 2021-06-01T08:03:00.000 to "
                                      "2021-06-01T08:03:59.999"));
}

TEST_F(BufferViewsTest, ASavedViewSurvivesARestartAndOpensWithTheViewOption) {
  OpenLine();
  ASSERT_TRUE(Views().Narrow({.text = QStringLiteral("pump"), .since = QStringLiteral("2021-06-01T08:01")}));
  // The strip shows when a panel is first opened, so hiding it gives the saved view something of
  // its own to bring back.
  Views().ShowRates(false);
  Views().TimelineDock().show();
  // Saved last, when the filter and the docks are as the view should keep them. The & in the name
  // matters for the menu below.
  Views().SaveView(QStringLiteral("Pumps & more"));
  // Destroying the window stands for the restart: what the next one shows must come from the saved
  // view and not from the old window.
  window.reset();

  PanelOptions options;
  options.file = module;
  options.view = QStringLiteral("Pumps & more");
  OpenPanel(options);
  // From 08:01 on, the outgoing overload at 08:03 included.
  EXPECT_EQ(Events(), (std::vector<QString>{QStringLiteral("Pump P1 overload"), QStringLiteral("Pump P2 started"),
                                            QStringLiteral("Pump P1 overload")}));
  // The moment is shown as it was entered, to the minute, unlike the full moments that the strip
  // writes.
  EXPECT_EQ(Entries(), QStringLiteral("3 of 7 entries: text \"pump\", from 2021-06-01T08:01"));
  EXPECT_FALSE(Strip().isVisible());
  EXPECT_TRUE(Views().TimelineDock().isVisible());
  EXPECT_FALSE(Views().FiguresDock().isVisible());
  ASSERT_NE(Views().ViewsMenu(), nullptr);
  const QList<QAction*> entries = Views().ViewsMenu()->actions();
  ASSERT_FALSE(entries.isEmpty());
  // Qt reads a single & in an action's text as the mark of a shortcut letter, so the name's own &
  // is doubled to appear as one.
  EXPECT_EQ(entries[0]->text(), QStringLiteral("Pumps && more"));
  // A view that is found opens without a message, which also leaves the count at zero for the
  // unknown name that follows.
  EXPECT_TRUE(prompts.MessageBoxes().empty());

  // A name no view has is said so, and the whole buffer shows.
  window.reset();
  // Only the name changes; the file is the same, so the seven rows show that no filter was
  // applied.
  options.view = QStringLiteral("Valves");
  OpenPanel(options);
  EXPECT_EQ(Rows().size(), 7u);
  ASSERT_EQ(prompts.MessageBoxes().size(), 1u);
  EXPECT_EQ(platform::ui::ToQString(prompts.MessageBoxes()[0].text), QStringLiteral("There is no saved view named Valves."));
}

TEST_F(BufferViewsTest, TheViewsSpeakTheControlsLanguage) {
  OpenLine();
  window->SelectLanguage(QStringLiteral("GERMAN"));
  Pump();
  EXPECT_EQ(Views().FilterAction()->text(), QStringLiteral("&Filtern..."));
  // The state is named by the same key in every language and only its label is translated. Of the
  // seven entries only 0541 passes, since 05 is bit 4 with bit 1.
  ASSERT_TRUE(Views().Narrow({.states = {QStringLiteral("internal")}}));
  EXPECT_EQ(Entries(), QStringLiteral("1 von 7 Einträgen: interner Fehler"));
  EXPECT_EQ(Bar().ShowAllButton()->text(), QStringLiteral("&Alle zeigen"));
  // The figures' names, written once in the events library, are translated too.
  EXPECT_EQ(Views().Figures().Table()->item(0, 0)->text(), QStringLiteral("Alarme"));
  // The title has to change even though this test never opens the dock.
  EXPECT_EQ(Views().TimelineDock().windowTitle(), QStringLiteral("Zustände im Zeitverlauf"));
}

}  // namespace
}  // namespace orvo::panel::testing
