#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>

#include "host/panel/preferences_ini.h"

namespace orvo::panel {

// The panel's preferences (its window's size and place, the folder last used, the recent files,
// the saved views and view choices): the user's own, not the machine's. Read once from their
// file; each Save writes the file whole through the safe save, so that another panel reading it
// finds the earlier file or the new one, never a part. Panels that run at once each write what
// they hold, and the last one to save wins.
//
// The file is where Qt keeps an application's settings and in the INI text Qt reads, so the
// preferences of panels that kept them through Qt load unchanged.
class CPanelPreferences {
 public:
  // $XDG_CONFIG_HOME/Orvo/orvo-panel.conf (~/.config without the variable): the application's
  // organisation and name as the panel sets them.
  static std::filesystem::path DefaultFile();

  // A file that is missing or cannot be read gives no preferences: the panel starts with its
  // defaults, and the reason is kept in ReadFailure.
  explicit CPanelPreferences(std::filesystem::path file);

  const std::filesystem::path& File() const { return file; }
  bool Contains(const QString& key) const { return entries.contains(key); }
  QString Text(const QString& key, const QString& fallback = QString()) const;
  QStringList Texts(const QString& key) const;
  bool Flag(const QString& key, bool fallback) const;
  QByteArray Bytes(const QString& key) const;

  // Changes are kept in memory until Save.
  void SetText(const QString& key, const QString& text);
  void SetTexts(const QString& key, const QStringList& texts);
  void SetFlag(const QString& key, bool flag);
  void SetBytes(const QString& key, const QByteArray& bytes);
  // Forgets the key and every key under it as a folder.
  void Remove(const QString& key);

  // Writes every preference as the whole new file, creating its folder first. A file that
  // cannot be written leaves the panel working on what it holds; why is kept in SaveFailure
  // until a save succeeds, and told to the failure handler.
  void Save();
  void SetSaveFailureHandler(std::function<void(const std::string& reason)> handler) {
    saveFailureHandler = std::move(handler);
  }

  const std::string& ReadFailure() const { return readFailure; }
  const std::string& SaveFailure() const { return saveFailure; }

 private:
  std::filesystem::path file;
  PreferenceEntries entries;
  std::string readFailure;
  std::string saveFailure;
  std::function<void(const std::string& reason)> saveFailureHandler;
};

}  // namespace orvo::panel
