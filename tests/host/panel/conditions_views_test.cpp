// The conditions timeline and the alarm figures beside the control, on a real window: the bars
// stand for the intervals' durations, and a click on a bar or a figure's source reaches the list.
#include <QDockWidget>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "host/panel/alarm_figures_view.h"
#include "host/panel/buffer_views.h"
#include "host/panel/conditions_timeline.h"
#include "tests/host/panel/line_module.h"
#include "tests/host/panel/panel_fixture.h"

namespace orvo::panel::testing {
namespace {

const LineEntry kEntries[] = {
    {"2021-06-01T08:00:05.000", "0941", "Pump P1 overload"},  // opens 0841, an alarm
    {"2021-06-01T08:00:20.000", "0451", "Valve V3 stuck"},    // outgoing with nothing open: unpaired
    {"2021-06-01T08:00:30.000", "0161", "Door D1 open"},      // opens 0061
    {"2021-06-01T08:00:31.000", "0061", "Door D1 open"},      // closes it after a second
    {"2021-06-01T08:02:00.000", "0551", "Valve V3 stuck"},    // opens 0451, still active at the end
    {"2021-06-01T08:03:00.000", "0841", "Pump P1 overload"},  // closes 0841 after 175 s
    {"2021-06-01T08:03:30.000", "0143", "Operator login"},    // a single event, the buffer's last moment
};

class ConditionsViewsTest : public PanelTest {
 protected:
  void OpenLine() {
    const QString module = scratch.filePath(QStringLiteral("lx40.json"));
    ASSERT_TRUE(WriteLineModule(module, {std::begin(kEntries), std::end(kEntries)}));
    PanelOptions options;
    options.file = module;
    options.show = {QStringLiteral("conditions"), QStringLiteral("figures")};
    OpenPanel(options);
    ASSERT_EQ(Rows().size(), std::size(kEntries));
  }
  CBufferViews& Views() const { return window->Views(); }
  CConditionsTimeline& Timeline() const { return Views().Timeline(); }
  QString Entries() const { return Views().EntriesLabel().text(); }
  static std::int64_t At(int minute, int second) { return 1'622'534'400'000 + (minute * 60 + second) * 1000; }
};

TEST_F(ConditionsViewsTest, EachConditionHasItsLaneAndEachBarSpansItsInterval) {
  OpenLine();
  ASSERT_TRUE(Timeline().isVisible());
  const std::vector<TimelineLane>& lanes = Timeline().Lanes();
  ASSERT_EQ(lanes.size(), 3u);
  EXPECT_EQ(lanes[0].label, QStringLiteral("0061 Door D1 open"));
  EXPECT_EQ(lanes[1].label, QStringLiteral("0451 Valve V3 stuck"));
  EXPECT_EQ(lanes[2].label, QStringLiteral("0841 Pump P1 overload"));
  using events::ConditionStatus;
  const struct {
    std::size_t lane;
    std::size_t bar;
    ConditionStatus status;
    std::int64_t start;
    std::int64_t end;
    int entryNo;
    bool alarm;
  } bars[] = {
      {0, 0, ConditionStatus::Closed, At(0, 30), At(0, 31), 3, false},
      {1, 0, ConditionStatus::Unpaired, At(0, 20), At(0, 20), 2, true},
      {1, 1, ConditionStatus::Active, At(2, 0), At(3, 30), 5, true},  // open to the last moment
      {2, 0, ConditionStatus::Closed, At(0, 5), At(3, 0), 1, true},
  };
  for (const auto& b : bars) {
    ASSERT_LT(b.bar, lanes[b.lane].bars.size());
    const TimelineBar& bar = lanes[b.lane].bars[b.bar];
    EXPECT_EQ(bar.status, b.status) << b.lane << "/" << b.bar;
    EXPECT_EQ(bar.start, b.start) << b.lane << "/" << b.bar;
    EXPECT_EQ(bar.end, b.end) << b.lane << "/" << b.bar;
    EXPECT_EQ(bar.entryNo, b.entryNo) << b.lane << "/" << b.bar;
    EXPECT_EQ(bar.alarm, b.alarm) << b.lane << "/" << b.bar;
  }

  // The whole buffer from 08:00:05 to 08:03:30 fills the plot: a bar's width is its duration's share.
  const int width = Timeline().PlotRect().width();
  const auto expectedWidth = [&](std::int64_t duration) { return static_cast<double>(duration) * width / 205'000; };
  EXPECT_NEAR(Timeline().BarRect(2, 0).width(), expectedWidth(175'000), 1.0);
  EXPECT_NEAR(Timeline().BarRect(1, 1).width(), expectedWidth(90'000), 1.0);
  EXPECT_EQ(Timeline().BarRect(2, 0).left(), Timeline().PlotRect().left());
  // Zoomed in to half the time around the plot's middle, the same bar is twice as wide.
  Timeline().Zoom(0.5, Timeline().PlotRect().center().x());
  EXPECT_EQ(Timeline().ViewSpan(), 102'500);
  EXPECT_NEAR(Timeline().BarRect(1, 1).width(), 2 * expectedWidth(90'000), 2.0);
  // Scrolled to 08:01:30, the active bar begins 30 s into the view.
  Timeline().ScrollTo(At(1, 30));
  EXPECT_EQ(Timeline().ViewStart(), At(1, 30));
  EXPECT_NEAR(Timeline().BarRect(1, 1).left() - Timeline().PlotRect().left(), 30'000.0 * width / 102'500, 1.0);
}

TEST_F(ConditionsViewsTest, AClickOnABarSelectsItsEntryAsAUsersClickSelectsIt) {
  OpenLine();
  const QRect active = Timeline().BarRect(1, 1);
  QTest::mouseClick(&Timeline(), Qt::LeftButton, {}, active.center());
  Pump();
  EXPECT_EQ(List()->SelectionMark(), 4);
  EXPECT_EQ(TextOf(kPositionBox), QStringLiteral("5 of 7"));
  EXPECT_TRUE(TextOf(kDetailBox).startsWith(QStringLiteral("Valve V3 stuck\r\n")));

  // In a narrowed list the entry is found at its place there.
  ASSERT_TRUE(Views().Narrow({.text = QStringLiteral("valve")}));
  QTest::mouseClick(&Timeline(), Qt::LeftButton, {}, Timeline().BarRect(1, 1).center());
  Pump();
  EXPECT_EQ(TextOf(kPositionBox), QStringLiteral("2 of 2"));
  // One the filter leaves out brings the whole buffer back first.
  ASSERT_TRUE(Views().Narrow({.text = QStringLiteral("door")}));
  QTest::mouseClick(&Timeline(), Qt::LeftButton, {}, Timeline().BarRect(2, 0).center());
  Pump();
  EXPECT_EQ(Entries(), QStringLiteral("7 entries"));
  EXPECT_EQ(TextOf(kPositionBox), QStringLiteral("1 of 7"));
  EXPECT_TRUE(TextOf(kDetailBox).startsWith(QStringLiteral("Pump P1 overload\r\n")));
  ASSERT_TRUE(Views().Narrow({.text = QStringLiteral("door")}));
  QTest::mouseClick(&Timeline(), Qt::LeftButton, {}, Timeline().BarRect(1, 0).center());  // the unpaired mark
  Pump();
  EXPECT_EQ(TextOf(kPositionBox), QStringLiteral("2 of 7"));
  EXPECT_TRUE(TextOf(kDetailBox).startsWith(QStringLiteral("Valve V3 stuck\r\n")));
}

TEST_F(ConditionsViewsTest, TheFiguresStandBesideTheirReferencesAndASourceNarrowsTheList) {
  OpenLine();
  QTableWidget& table = *Views().Figures().Table();
  const auto cell = [&](int row, int column) { return table.item(row, column)->text(); };
  ASSERT_GE(table.rowCount(), 2);
  EXPECT_EQ(cell(0, 0), QStringLiteral("alarms"));
  EXPECT_EQ(cell(0, 1), QStringLiteral("2"));
  bool sawChattering = false;
  for (int row = 0; row < Views().Figures().FirstSourceRow(); ++row) {
    if (cell(row, 0) != QStringLiteral("chattering")) continue;
    sawChattering = true;
    EXPECT_EQ(cell(row, 1), QStringLiteral("0"));
    EXPECT_EQ(cell(row, 2), QStringLiteral("within"));
    EXPECT_EQ(cell(row, 3), QStringLiteral("none"));
  }
  EXPECT_TRUE(sawChattering);
  // One alarm each: the ten are in key order.
  const int first = Views().Figures().FirstSourceRow();
  ASSERT_EQ(table.rowCount(), first + 2);
  EXPECT_EQ(cell(first, 0), QStringLiteral("Top 1: 0451"));
  EXPECT_EQ(cell(first, 1), QStringLiteral("alarms: 1, 50.0 %"));
  EXPECT_EQ(cell(first, 3), QStringLiteral("Valve V3 stuck"));

  // The chart's bar of the second source narrows the list to its condition, and the figures
  // then count what the list shows.
  CTopTenChart& chart = *Views().Figures().Chart();
  QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.BarRect(1).center());
  Pump();
  EXPECT_EQ(Entries(), QStringLiteral("2 of 7 entries: event ID 0841,0941"));
  EXPECT_EQ(Rows()[1][3], QStringLiteral("Pump P1 overload"));
  EXPECT_EQ(cell(0, 1), QStringLiteral("1"));
  EXPECT_EQ(cell(Views().Figures().FirstSourceRow(), 0), QStringLiteral("Top 1: 0841"));

  // A click on a source's row of the table does the same.
  Views().ShowAll();
  Pump();
  table.scrollToItem(table.item(first, 0));
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualItemRect(table.item(first, 0)).center());
  Pump();
  EXPECT_EQ(Entries(), QStringLiteral("2 of 7 entries: event ID 0451,0551"));
  EXPECT_EQ(Rows().size(), 2u);
}

}  // namespace
}  // namespace orvo::panel::testing
