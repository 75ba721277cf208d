#include "host/panel/panel_translations.h"

#include <QDir>
#include <QTranslator>
#include <utility>

namespace orvo::panel {
namespace {

constexpr std::pair<const char*, const char*> kTranslationCodes[] = {
    {"GERMAN", "de"}, {"FRENCH", "fr"}, {"SPANISH", "es"}, {"ITALIAN", "it"}, {"JAPANESE", "ja"}, {"CHINESE", "zh"},
};

}  // namespace

QString TranslationCode(const QString& language) {
  for (const auto& [name, code] : kTranslationCodes) {
    if (language == QLatin1String(name)) return QString::fromLatin1(code);
  }
  return QString();
}

QStringList TranslationFolders(const QString& applicationFolder) {
  return {QDir(applicationFolder).filePath(QStringLiteral("../share/orvo/translations")),
          QStringLiteral(ORVO_PANEL_BUILD_TRANSLATIONS)};
}

bool LoadPanelTranslation(QTranslator& translator, const QString& language, const QString& applicationFolder) {
  const QString code = TranslationCode(language);
  if (code.isEmpty()) return false;
  for (const QString& folder : TranslationFolders(applicationFolder)) {
    if (translator.load(QStringLiteral("orvo-panel_") + code, folder)) return true;
  }
  return false;
}

}  // namespace orvo::panel
