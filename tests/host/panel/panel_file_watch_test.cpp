// The panel's reload on change when the file is hard to follow: a writer that never pauses, and a
// file that is removed and comes back only later.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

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

class PanelFileWatchTest : public PanelTest {
 protected:
  void OpenModule(int count) {
    module = scratch.filePath(QStringLiteral("cx200.json"));
    QFile file(module);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ModuleWith(count)) > 0);
    file.close();
    PanelOptions options;
    options.file = module;
    OpenPanel(options);
    ASSERT_EQ(List()->ItemCount(), count);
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

}  // namespace
}  // namespace orvo::panel::testing
