/*
 * Maps the control's language names to translation codes and loads the panel's and Qt's
 * translation files by them. The loaders fill the translator they are given; installing it in the
 * application is left to the caller. Without a code they return before touching the translator.
 */
#include "host/panel/panel_translations.h"

#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <utility>

namespace orvo::panel {
namespace {

constexpr std::pair<const char*, const char*> kTranslationCodes[] = {
    {"GERMAN", "de"}, {"FRENCH", "fr"}, {"SPANISH", "es"}, {"ITALIAN", "it"}, {"JAPANESE", "ja"}, {"CHINESE", "zh"},
};

}  // namespace

QString TranslationCode(const QString& language) {
  // The comparison is exact: "GERMAN" gives "de", while "German" gives the empty code, like any
  // unknown name.
  for (const auto& [name, code] : kTranslationCodes) {
    if (language == QLatin1String(name)) return QString::fromLatin1(code);
  }
  return QString();
}

QString TranslationFolder(const QString& applicationFolder) {
  return QDir::cleanPath(QDir(applicationFolder).filePath(QStringLiteral("../share/orvo/translations")));
}

bool LoadPanelTranslation(QTranslator& translator, const QString& language, const QString& applicationFolder) {
  const QString code = TranslationCode(language);
  if (code.isEmpty()) return false;
  // For "GERMAN" the name is "orvo-panel_de"; QTranslator adds the ".qm" ending itself.
  return translator.load(QStringLiteral("orvo-panel_") + code, TranslationFolder(applicationFolder));
}

bool LoadQtTranslation(QTranslator& translator, const QString& language) {
  const QString code = TranslationCode(language);
  if (code.isEmpty()) return false;
  // Qt writes Chinese in two scripts; the control's Chinese is the simplified one.
  const QString qtCode = code == QLatin1String("zh") ? QStringLiteral("zh_CN") : code;
  return translator.load(QStringLiteral("qtbase_") + qtCode, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace orvo::panel
