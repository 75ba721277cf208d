#pragma once
#include <QString>

class QTranslator;

namespace orvo::panel {

// The panel's own texts follow the control's language name: GERMAN, FRENCH, SPANISH, ITALIAN,
// JAPANESE and CHINESE have translations; ENGLISH and any other name keep the English texts.
// The code of the translation of a language name ("de"), or empty for none.
QString TranslationCode(const QString& language);

// The folder of the compiled translations: the share folder beside the program's bin folder, in
// an installation as in the build tree.
QString TranslationFolder(const QString& applicationFolder);

// Loads the translation of the language into the translator; false when the language has none
// or its file is not found.
bool LoadPanelTranslation(QTranslator& translator, const QString& language, const QString& applicationFolder);

// Loads Qt's own translation of the language (its file dialogs, message-box buttons and input
// dialogs), from the folder Qt's translations are installed in; false when there is none.
bool LoadQtTranslation(QTranslator& translator, const QString& language);

}  // namespace orvo::panel
