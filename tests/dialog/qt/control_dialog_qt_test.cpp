// The control's dialog on real Qt widgets (offscreen): every child where the layout puts it, the
// buffer read into a real list, and a screenshot of it all.
#include <QApplication>
#include <QImage>
#include <QTreeView>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

#include "core/control_object.h"
#include "platform/ui/qt/qt_backend.h"
#include "tests/support/control_fixture.h"

namespace orvo::test {
namespace {

using platform::ui::CQtBackend;
using platform::ui::Rect;

// Puts a control into a 640 x 460 host widget and feeds it from a fake host. The fixture holds one
// reference to the control through automation; control and dialog are plain pointers that own
// nothing and are valid only between SetUp and TearDown.
class ControlDialogQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installed before the control exists, so that its window is made of Qt widgets.
    platform::ui::InstallBackend(&backend);
    hostWidget = std::make_unique<QWidget>();
    hostWidget->resize(640, 460);
    hostWidget->show();
    void* object = nullptr;
    ASSERT_EQ(COrvoDiagnosticControl::CreateInstance(nullptr, IOrvoDiagnosticControl::Iid, &object), S_OK);
    // A void pointer may only be cast back to the type it was made from, here the interface asked
    // for. Going straight to the class could give a wrong address if the interface is not its
    // first base.
    automation = static_cast<IOrvoDiagnosticControl*>(object);
    control = static_cast<COrvoDiagnosticControl*>(automation);
    dialog = control->CreateControlWindow(backend.WrapWidget(hostWidget.get()));
    ASSERT_NE(dialog, nullptr);
    // The size that the expected numbers below are worked out for.
    dialog->Move(Rect::FromXYWH(0, 0, 600, 407), true);
    QApplication::processEvents();
  }
  void TearDown() override {
    std::int32_t error = 0;
    // The null checks matter because a failed ASSERT in SetUp still leads here. Disconnecting and
    // destroying the window need a living control, so both come before Release, and the host
    // widget goes last since the dialog sits inside it.
    if (control) control->DisconnectFeature(&error);
    if (control) control->DestroyControlWindow();
    if (automation) automation->Release();
    hostWidget.reset();
    QApplication::processEvents();
    // The host is a member and starts with one reference; any other count means that the control
    // kept one or gave back too many.
    EXPECT_EQ(host.references, 1u);
    platform::ui::InstallBackend(nullptr);
  }

  void Connect(int entries) {
    host.replies[u"DiagnosticLanguage"] = LanguageReply({u"ENGLISH", u"GERMAN"});
    host.replies[u"Personality"] = PersonalityReply();
    host.replies[u"Diagnostic"] = StandardReply(SampleEntries(entries), 2);
    platform::Variant names = StringArray({u"DiagnosticLanguage", u"Personality", u"Diagnostic"});
    // Matches names by position: the first list belongs to DiagnosticLanguage, the second to
    // Personality, and the third asks Diagnostic for Count and TimeDiff. Changing the order of one
    // means changing the other.
    platform::Variant lists = StringArrayList({{u"Count"}, {u"Name"}, {u"Count", u"TimeDiff"}});
    std::int32_t available = 0;
    std::int32_t error = 0;
    control->ConnectFeature(platform::BStr(u"Diagnostic Buffer"), &host, &names, &lists, &available, &error);
    ASSERT_EQ(available, 1);
    QApplication::processEvents();
  }

  QRect Geometry(platform::ui::ControlId id) const {
    QWidget* widget = CQtBackend::WidgetOf(dialog->Child(id));
    // A child without a widget gives a null rectangle, so the comparison fails instead of
    // crashing.
    return widget ? widget->geometry() : QRect();
  }

  CSettingsSandbox settings;
  CQtBackend backend;
  CFakeFeatureHost host;
  std::unique_ptr<QWidget> hostWidget;
  IOrvoDiagnosticControl* automation = nullptr;
  COrvoDiagnosticControl* control = nullptr;
  platform::ui::IDialog* dialog = nullptr;
};

TEST_F(ControlDialogQtTest, EveryChildStandsWhereTheLayoutPutsIt) {
  Connect(12);
  // A = 407 - 107 = 300: the list takes 180 pixels and the detail box 120.
  EXPECT_EQ(Geometry(kEventList), QRect(5, 18, 590, 180));
  // The fixed rows follow from the two heights: the box starts at 180 + 42 = 222, the format row
  // at 300 + 47 = 347 and the bottom row at 300 + 77 = 377.
  EXPECT_EQ(Geometry(kDetailBox), QRect(5, 222, 590, 120));
  EXPECT_EQ(Geometry(kCloseButton), QRect(580, 2, 15, 14));
  EXPECT_EQ(Geometry(kUpdateButton).topLeft(), QPoint(5, 377));
  // QRect::right() is the last column inside, left + width - 1, hence the added 1.
  EXPECT_EQ(Geometry(kHelpButton).right() + 1, 590);  // Help ends 10 pixels inside the right edge
  EXPECT_EQ(Geometry(kEventHelpButton).right() + 1, 590);
  for (int id : {kDetailsLabel, kPositionBox, kEventIdLabel, kEventIdBox}) EXPECT_EQ(Geometry(id).top(), 203) << id;
  for (int id : {kFormatLabel, kTextRadio, kHexRadio, kTimeDiffCheck, kEventHelpButton})
    EXPECT_EQ(Geometry(id).top(), 347) << id;
  // Each child is shown, inside the dialog, and no caption is cut by the width its measure gave.
  const QRect client(0, 0, 600, 407);
  for (int id :
       {kEventList, kDetailsLabel, kPositionBox, kEventIdLabel, kEventIdBox, kDetailBox, kFormatLabel, kTextRadio,
        kHexRadio, kEventHelpButton, kUpdateButton, kHelpButton, kSaveButton, kCloseButton, kTimeDiffCheck}) {
    QWidget* widget = CQtBackend::WidgetOf(dialog->Child(id));
    ASSERT_NE(widget, nullptr) << id;
    EXPECT_TRUE(widget->isVisible()) << id;
    EXPECT_TRUE(client.contains(widget->geometry())) << id;
  }
  // Widths depend on the font in use, so neighbours are only checked for not overlapping.
  EXPECT_LT(Geometry(kDetailsLabel).right(), Geometry(kPositionBox).left());
  EXPECT_LT(Geometry(kEventIdLabel).right(), Geometry(kEventIdBox).left());
  EXPECT_LT(Geometry(kTextRadio).right(), Geometry(kHexRadio).left());
  EXPECT_LT(Geometry(kTimeDiffCheck).right(), Geometry(kEventHelpButton).left());
  EXPECT_LT(Geometry(kUpdateButton).right(), Geometry(kSaveButton).left());
}

TEST_F(ControlDialogQtTest, ReadingAgainAfterScrollingSelectsTheFirstEventAgain) {
  Connect(200);
  auto* view = static_cast<QTreeView*>(CQtBackend::WidgetOf(dialog->Child(kEventList)));
  ASSERT_NE(view, nullptr);
  // Scrolls the first of 200 rows out of view, so that the update has a changed list to reset.
  view->scrollToBottom();
  QApplication::processEvents();
  std::int32_t error = 0;
  ASSERT_EQ(automation->UpdateDiagBuff(&error), S_OK);
  QApplication::processEvents();
  EXPECT_EQ(dialog->Child(kEventList)->AsListView()->SelectionMark(), 0);
  EXPECT_EQ(dialog->Child(kPositionBox)->Text(), u"1 of 200");
}

TEST_F(ControlDialogQtTest, TheBufferFillsTheRealListAndTheScreenshotShowsIt) {
  Connect(12);
  platform::ui::IListView* list = dialog->Child(kEventList)->AsListView();
  ASSERT_EQ(list->ColumnCount(), 4);
  EXPECT_EQ(list->Column(0).caption, u"No.");
  EXPECT_EQ(list->Column(3).caption, u"Event");
  EXPECT_EQ(list->ItemCount(), 12);
  EXPECT_EQ(list->SelectionMark(), 0);
  EXPECT_EQ(dialog->Child(kPositionBox)->Text(), u"1 of 12");
  EXPECT_FALSE(dialog->Child(kDetailBox)->Text().empty());
  EXPECT_TRUE(dialog->Child(kSaveButton)->IsEnabled());

  QWidget* widget = CQtBackend::WidgetOf(dialog);
  ASSERT_NE(widget, nullptr);
  // Renders the dialog into an image without needing a screen.
  const QImage shot = widget->grab().toImage();
  ASSERT_EQ(shot.size(), QSize(600, 407));
  ASSERT_TRUE(shot.save("control_dialog.png", "PNG"));
  // Not a blank picture: the list's rows, the boxes and the buttons draw in several colours.
  int differing = 0;
  // A point in the bottom row between Save and Help, where the bare dialog shows.
  const QRgb background = shot.pixel(300, 400);
  // Every third pixel both ways gives 136 x 200 = 27200 samples, so the limit of 1000 asks for a
  // little under 4 percent to differ from the background.
  for (int y = 0; y < shot.height(); y += 3)
    for (int x = 0; x < shot.width(); x += 3) differing += shot.pixel(x, y) != background;
  EXPECT_GT(differing, 1000);
}

}  // namespace
}  // namespace orvo::test
