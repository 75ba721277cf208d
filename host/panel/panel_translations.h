#pragma once
#include <QString>
#include <QStringList>

class QTranslator;

namespace orvo::panel {

// The panel's own texts follow the control's language name: GERMAN, FRENCH, SPANISH, ITALIAN,
// JAPANESE and CHINESE have translations; ENGLISH and any other name keep the English texts.
// The code of the translation of a language name ("de"), or empty for none.
QString TranslationCode(const QString& language);

// The folders that may hold the compiled translations, in the order they are tried: the share
// folder beside the program's bin folder (an installation, or the build tree), then the build
// tree the program was built in.
QStringList TranslationFolders(const QString& applicationFolder);

// Loads the translation of the language into the translator; false when the language has none
// or its file is not found.
bool LoadPanelTranslation(QTranslator& translator, const QString& language, const QString& applicationFolder);

}  // namespace orvo::panel
