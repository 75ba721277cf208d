#pragma once
// A small invented production line as module data, for the tests of the panel's views of the
// buffer: each entry's record begins with its event ID, whose first byte is the state byte
// (01 incoming, 04 internal error, 08 external error).
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <vector>

namespace orvo::panel::testing {

struct LineEntry {
  const char* timestamp;
  const char* eventId;
  const char* text;
};

inline QByteArray LineModuleJson(const std::vector<LineEntry>& entries) {
  QByteArray json = R"({"personality": {"Name": "Orvo LX-40 line"}, "languages": ["ENGLISH"], "entries": [)";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const LineEntry& e = entries[i];
    json += QStringLiteral(R"(%1{"timestamp": "%2", "eventId": "%3", "hex": "%3FE01C40100000A3B0000", )"
                           R"("texts": {"ENGLISH": {"short": "%4", "long": "%4\r\nSee the line manual."}}})")
                .arg(i ? QStringLiteral(", ") : QString(), QString::fromLatin1(e.timestamp),
                     QString::fromLatin1(e.eventId), QString::fromLatin1(e.text))
                .toUtf8();
  }
  return json + "]}";
}

// Replaces the file as an editor saves it: a new file renamed over the old one.
inline bool WriteLineModule(const QString& file, const std::vector<LineEntry>& entries) {
  const QByteArray bytes = LineModuleJson(entries);
  QSaveFile output(file);
  return output.open(QIODevice::WriteOnly) && output.write(bytes) == bytes.size() && output.commit();
}

}  // namespace orvo::panel::testing
