#pragma once
// The panel on a small module-data file of the tests' own, written as an editor saves it, with
// the keys a user presses.
#include <QApplication>
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QTest>
#include <vector>

#include "host/panel/find_bar.h"
#include "tests/host/panel/panel_fixture.h"

namespace orvo::panel::testing {

struct Entry {
  const char* timestamp;
  const char* eventId;
  const char* hex;
  const char* text;
};

// A small invented module: two events share a text, so that a search meets it twice.
inline const Entry kEntries[] = {
    {"2021-06-01T08:00:00.000", "1A01", "1A01FE01C40100000A3B0000", "Pump P1 started"},
    {"2021-06-01T08:05:00.000", "2B10", "2B10FE0DC40100000A3B0000", "Valve V3 fault"},
    {"2021-06-01T21:00:00.000", "1A01", "1A01FE01C40100000A3B0000", "Pump P1 started"},
    {"2021-06-02T10:00:00.000", "3C20", "3C20FE00C40100000A3B0000", "Tank T2 level low"},
    {"2021-06-02T11:30:00.000", "4D30", "4D30FE01C40100000A3B0000", "Operator login"},
};

inline QByteArray ModuleJson(const std::vector<Entry>& entries) {
  QByteArray json = R"({"personality": {"Name": "Orvo CX-200 controller"}, "languages": ["ENGLISH"], "entries": [)";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    json += QStringLiteral(R"(%1{"timestamp": "%2", "eventId": "%3", "hex": "%4", "texts": {"ENGLISH": )"
                           R"({"short": "%5", "long": "%5\r\nSee the plant manual."}}})")
                .arg(i ? QStringLiteral(", ") : QString(), QString::fromLatin1(e.timestamp),
                     QString::fromLatin1(e.eventId), QString::fromLatin1(e.hex), QString::fromLatin1(e.text))
                .toUtf8();
  }
  return json + "]}";
}

// Replaces the file as an editor saves it: a new file renamed over the old one.
inline bool WriteFile(const QString& file, const QByteArray& bytes) {
  QSaveFile output(file);
  return output.open(QIODevice::WriteOnly) && output.write(bytes) == bytes.size() && output.commit();
}

class PanelViewerTest : public PanelTest {
 protected:
  void OpenModule() {
    module = scratch.filePath(QStringLiteral("cx200.json"));
    ASSERT_TRUE(WriteFile(module, ModuleJson({std::begin(kEntries), std::end(kEntries)})));
    PanelOptions options;
    options.file = module;
    OpenPanel(options);
    ASSERT_EQ(Rows().size(), std::size(kEntries));
  }

  CFindBar& Bar() const { return window->FindBar(); }
  // What the user does: the keys, into the window that has the focus.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    QTest::keyClick(target, key, modifiers);
    Pump();
  }
  void Search(const QString& text) {
    window->activateWindow();
    Key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(Bar().isVisible());
    ASSERT_TRUE(Bar().Edit()->hasFocus());
    QTest::keyClicks(Bar().Edit(), text);
    Key(Qt::Key_Return);
  }
  QString Position() const { return TextOf(kPositionBox); }

  QString module;
};

}  // namespace orvo::panel::testing
