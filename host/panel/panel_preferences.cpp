/*
 * Holds the panel's preferences in memory as encoded entries by key and moves them to and from one
 * INI file. The constructor reads the file once; after that the getters decode an entry at each
 * call and the setters replace one, and nothing reaches the disk before Save. An entry does not
 * record here which setter wrote it, so a key must be read with the getter that matches its
 * setter.
 */
#include "host/panel/panel_preferences.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QVariant>
#include <cerrno>
#include <system_error>

#include "platform/file/safe_save.h"
#include "platform/file/whole_file.h"

namespace orvo::panel {

std::filesystem::path CPanelPreferences::DefaultFile() {
  // The organisation and application names must be set on QCoreApplication before this is called,
  // as both become parts of the path.
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return std::filesystem::path(folder.toStdString()) / QCoreApplication::organizationName().toStdString() /
         (QCoreApplication::applicationName() + QStringLiteral(".conf")).toStdString();
}

CPanelPreferences::CPanelPreferences(std::filesystem::path preferencesFile) : file(std::move(preferencesFile)) {
  const platform::CExpected<std::string> text = platform::file::ReadWholeFile(file);
  // A missing file is the ordinary first start and leaves ReadFailure empty. Any other error keeps
  // its text, and the entries stay empty.
  if (text)
    entries = ParsePreferencesIni(*text);
  else if (text.ErrorCode() != ENOENT)
    readFailure = text.Error();
}

QString CPanelPreferences::Text(const QString& key, const QString& fallback) const {
  const auto found = entries.find(key);
  return found == entries.end() ? fallback : DecodePreferenceText(*found);
}

QStringList CPanelPreferences::Texts(const QString& key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? QStringList() : DecodePreferenceList(*found);
}

bool CPanelPreferences::Flag(const QString& key, bool fallback) const {
  const auto found = entries.find(key);
  // Read as Qt reads a flag it wrote: "false", "0" and nothing are false.
  return found == entries.end() ? fallback : QVariant(DecodePreferenceText(*found)).toBool();
}

QByteArray CPanelPreferences::Bytes(const QString& key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? QByteArray() : DecodePreferenceBytes(*found);
}

void CPanelPreferences::SetText(const QString& key, const QString& text) { entries[key] = EncodePreferenceText(text); }

void CPanelPreferences::SetTexts(const QString& key, const QStringList& texts) {
  entries[key] = EncodePreferenceList(texts);
}

void CPanelPreferences::SetFlag(const QString& key, bool flag) {
  // Stored as words because Flag reads the entry through QVariant, which turns the text "false"
  // into false.
  entries[key] = EncodePreferenceText(flag ? QStringLiteral("true") : QStringLiteral("false"));
}

void CPanelPreferences::SetBytes(const QString& key, const QByteArray& bytes) {
  entries[key] = EncodePreferenceBytes(bytes);
}

void CPanelPreferences::Remove(const QString& key) {
  // The slash spares keys that merely begin alike: removing "views/a" also takes "views/a/filter"
  // but leaves "views/ab".
  const QString folder = key + QLatin1Char('/');
  entries.removeIf([&](const auto& entry) { return entry.key() == key || entry.key().startsWith(folder); });
}

void CPanelPreferences::Save() {
  std::error_code ignored;
  // A folder that cannot be made shows in the save's own failure.
  std::filesystem::create_directories(file.parent_path(), ignored);
  const platform::CExpected<void> saved = platform::file::SaveWholeFile(file, WritePreferencesIni(entries));
  // Assigned after a success too, so that the reason of an earlier failure does not linger. It is
  // set before the handler runs, which may therefore read SaveFailure.
  saveFailure = saved.Error();
  if (!saved && saveFailureHandler) saveFailureHandler(saveFailure);
}

}  // namespace orvo::panel
