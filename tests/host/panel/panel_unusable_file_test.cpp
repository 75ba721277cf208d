// The panel on module-data files that cannot be used: it says why, with the fault's place in the
// file, and goes on with what it had, however the file is broken.
#include <QFile>
#include <sys/stat.h>

#include "host/panel/feature_placeholder.h"
#include "host/panel/panel_window.h"
#include "tests/host/panel/panel_fixture.h"

namespace orvo::panel::testing {
namespace {

using platform::ui::ToQString;

// Puts the bytes into a file in the folder and returns its full path. The QFile closes and flushes
// when it leaves scope, so the caller can open the path at once.
QString Written(const QTemporaryDir& folder, const QString& name, const QByteArray& text) {
  const QString file = folder.filePath(name);
  QFile output(file);
  output.open(QIODevice::WriteOnly);
  output.write(text);
  return file;
}

TEST_F(PanelTest, StartingOnANumberTooLargeForAnyTypeShowsCouldNotOpenWithItsPlace) {
  PanelOptions options;
  options.file = Written(scratch, QStringLiteral("huge.json"),
                         R"({"personality": {"Name": "Orvo CX-200 controller"}, "timeDiff": 1e400})");
  OpenPanel(options);
  // Line and column count from 1: the key "timeDiff" takes columns 53 to 62, the colon 63 and the
  // space 64, so column 65 is the first digit of 1e400. That number lies beyond the range of a
  // double.
  const QString expected =
      *options.file + QStringLiteral(":1:65: timeDiff: expected an integer, found a number with a fraction");
  ASSERT_EQ(prompts.MessageBoxes().size(), 1u);
  EXPECT_EQ(ToQString(prompts.MessageBoxes()[0].text), expected);
  // Without a session Dialog() is null, so List(), Rows() and the click helpers must not be used
  // until a file has opened.
  EXPECT_EQ(window->Session(), nullptr);
  EXPECT_EQ(window->Placeholder().CurrentReason(), CFeaturePlaceholder::Reason::NoModuleData);
  EXPECT_TRUE(window->Placeholder().Message().contains(expected));

  EXPECT_TRUE(window->OpenFile(SampleFile()));
  Pump();
  EXPECT_TRUE(window->IsShowingControl());
}

TEST_F(PanelTest, AFifoOrADeviceIsRefusedWithoutWaitingAndTheFeatureStays) {
  OpenPanel();
  const QString fifo = scratch.filePath(QStringLiteral("pipe.json"));
  // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test
  // here.
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  EXPECT_FALSE(window->OpenFile(fifo));
  // The device never reaches an end, so reading it whole would not finish.
  EXPECT_FALSE(window->OpenFile(QStringLiteral("/dev/zero")));
  ASSERT_EQ(prompts.MessageBoxes().size(), 2u);
  EXPECT_EQ(ToQString(prompts.MessageBoxes()[0].text), fifo + QStringLiteral(": cannot be read: it is a FIFO, not a regular file"));
  EXPECT_EQ(ToQString(prompts.MessageBoxes()[1].text),
            QStringLiteral("/dev/zero: cannot be read: it is a character device, not a regular file"));
  EXPECT_EQ(window->Session()->File(), QFileInfo(SampleFile()).absoluteFilePath());
  EXPECT_TRUE(window->IsShowingControl());
}

}  // namespace
}  // namespace orvo::panel::testing
