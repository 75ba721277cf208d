// The panel's reload on change when the file is hard to follow: a writer that never pauses, a file
// that is removed and comes back at once or only later, and a symbolic link re-pointed.
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <QDir>
#include <QFile>
#include <QTest>

#include "tests/host/panel/panel_fixture.h"

namespace orvo::panel::testing {
namespace {

// A module of `count` invented entries, one minute apart.
QByteArray ModuleWith(int count) {
  QByteArray json = R"({"personality": {"Name": "Orvo CX-200 controller"}, "languages": ["ENGLISH"], "entries": [)";
  for (int i = 0; i < count; ++i)
    json += QStringLiteral(R"(%1{"timestamp": "2021-06-01T08:%2:00.000", "eventId": "1A01", )"
                           R"("hex": "1A01FE01C40100000A3B0000", "texts": {"ENGLISH": {"short": "Pump P%3 started", )"
                           R"("long": "Pump P%3 started"}}})")
                .arg(i ? QStringLiteral(", ") : QString())
                .arg(i, 2, 10, QLatin1Char('0'))
                .arg(i)
                .toUtf8();
  return json + "]}";
}

// Rewrites the file in place, as a logger does, again and again without a pause worth the name
// until stopped.
class CBusyWriter {
 public:
  CBusyWriter(const QString& file, QByteArray bytes)
      : thread([this, name = file.toStdString(), bytes = std::move(bytes)] {
          while (!stop) {
            const int descriptor = ::open(name.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (descriptor < 0) continue;
            if (::write(descriptor, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size())
              ++rewrites;
            ::close(descriptor);
            // Far below the 200 ms a pause would have to last, and mostly a whole file to read.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
        }) {}
  ~CBusyWriter() {
    stop = true;
    thread.join();
  }
  int Rewrites() const { return rewrites; }

 private:
  std::atomic<bool> stop{false};
  std::atomic<int> rewrites{0};
  std::thread thread;
};

void WriteModule(const QString& name, int count) {
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ModuleWith(count)) > 0);
  file.close();
}

class PanelFileWatchTest : public PanelTest {
 protected:
  void OpenModule(int count) {
    module = scratch.filePath(QStringLiteral("cx200.json"));
    WriteModule(module, count);
    Open();
    ASSERT_EQ(List()->ItemCount(), count);
  }
  void Open() {
    PanelOptions options;
    options.file = module;
    OpenPanel(options);
    ASSERT_TRUE(window->IsWatchingFile());
  }

  QString module;
};

TEST_F(PanelFileWatchTest, AWriterThatNeverPausesIsReadWhileItWrites) {
  OpenModule(3);
  CBusyWriter writer(module, ModuleWith(6));
  // However often the file changes, it is read a bounded delay after the first change.
  EXPECT_TRUE(QTest::qWaitFor([&] { return List()->ItemCount() == 6; }, 60000));
  EXPECT_GT(writer.Rewrites(), 0);
}

TEST_F(PanelFileWatchTest, AFileRemovedAndBackLaterIsReadWhenItIsBack) {
  OpenModule(3);
  ASSERT_TRUE(QFile::remove(module));
  // Long enough for the change to be answered while the file is away.
  QTest::qWait(800);
  EXPECT_EQ(List()->ItemCount(), 3);
  QFile file(module);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ModuleWith(5)) > 0);
  file.close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return List()->ItemCount() == 5; }, 60000));
}

TEST_F(PanelFileWatchTest, AFileRemovedAndWrittenAnewAtOnceIsReadAgain) {
  OpenModule(3);
  // As a writer that deletes before it writes does: the new file is there before any reading.
  ASSERT_TRUE(QFile::remove(module));
  WriteModule(module, 5);
  EXPECT_TRUE(QTest::qWaitFor([&] { return List()->ItemCount() == 5; }, 60000));
  // And it goes on being watched.
  WriteModule(module, 7);
  EXPECT_TRUE(QTest::qWaitFor([&] { return List()->ItemCount() == 7; }, 60000));
}

TEST_F(PanelFileWatchTest, ALinkRePointedToAnotherFileReadsThatFile) {
  ASSERT_TRUE(QDir(scratch.path()).mkpath(QStringLiteral("one")) && QDir(scratch.path()).mkpath(QStringLiteral("two")));
  const QString first = scratch.filePath(QStringLiteral("one/first.json"));
  const QString second = scratch.filePath(QStringLiteral("two/second.json"));
  WriteModule(first, 3);
  WriteModule(second, 4);
  module = scratch.filePath(QStringLiteral("cx200.json"));
  ASSERT_TRUE(QFile::link(first, module));
  Open();
  ASSERT_EQ(List()->ItemCount(), 3);
  // Switched by a rename over the link, as tools that switch a link do; the old target is left as
  // it was, so only the link's own change can tell.
  const QString next = scratch.filePath(QStringLiteral("cx200.json.next"));
  ASSERT_TRUE(QFile::link(second, next));
  ASSERT_EQ(::rename(QFile::encodeName(next).constData(), QFile::encodeName(module).constData()), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return List()->ItemCount() == 4; }, 60000));
  // The file the link names now is the one watched.
  WriteModule(second, 6);
  EXPECT_TRUE(QTest::qWaitFor([&] { return List()->ItemCount() == 6; }, 60000));
}

}  // namespace
}  // namespace orvo::panel::testing
