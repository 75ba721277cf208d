#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace orvo::panel {

// The panel's preferences as the INI text Qt's settings files hold, so that a file written by
// either reads in the other. Keys are paths ("window/geometry", "savedViews/1/name"); a key
// without a folder lives in the [General] section. Each value is kept as it stands after the
// "=", still encoded, so that keys the panel does not know pass through a rewrite unchanged.
using PreferenceEntries = QMap<QString, QByteArray>;

PreferenceEntries ParsePreferencesIni(std::string_view text);
std::string WritePreferencesIni(const PreferenceEntries& entries);

// One value's encoded form and back, as Qt's settings files spell them: a text, a list of texts
// (", " between them, "@Invalid()" for none), a flag ("true", "false") and bytes
// ("@ByteArray(...)").
QByteArray EncodePreferenceText(const QString& text);
QByteArray EncodePreferenceList(const QStringList& texts);
QByteArray EncodePreferenceBytes(const QByteArray& bytes);
QString DecodePreferenceText(const QByteArray& encoded);
QStringList DecodePreferenceList(const QByteArray& encoded);
QByteArray DecodePreferenceBytes(const QByteArray& encoded);

}  // namespace orvo::panel
