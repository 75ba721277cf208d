/*
 * Finds what to show for a help context number: a one-line meaning and, where the help folder has
 * one, a page. The meaning comes from going backwards over the module's entries, working out each
 * one's help context from its event ID and keeping those that match. Both parts fall back step by
 * step, the event texts through a list of languages and the page through a list of paths, and the
 * first hit wins.
 */
#include "host/panel/help_topic.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

#include "host/panel/panel_translations.h"
#include "interfaces/help_context.h"
#include "interfaces/hex_notation.h"
#include "platform/ui/qt/qt_text.h"

namespace orvo::panel {
namespace {

using platform::ui::ToQString;

// The place of the language in the module's table, which is what EntryTexts::language holds; none
// when the module does not list it.
std::optional<std::uint32_t> LanguageIndex(const host::ModuleData& data, const std::u16string& name) {
  const auto found = std::find(data.textLanguages.begin(), data.textLanguages.end(), name);
  if (found == data.textLanguages.end()) return std::nullopt;
  return static_cast<std::uint32_t>(found - data.textLanguages.begin());
}

// The short text of the entry in the first of the languages that it has a text in.
QString ShortText(const host::ModuleData& data, const host::ModuleEntry& entry,
                  const std::vector<std::uint32_t>& languages) {
  // The languages are the outer loop, so their order of preference decides and not the order of
  // the entry's texts. An empty short text counts as missing, and the next language is tried.
  for (std::uint32_t language : languages) {
    for (const host::EntryTexts& texts : entry.texts) {
      if (texts.language == language && texts.shortText != host::kEmptyText) return ToQString(data.Text(texts.shortText));
    }
  }
  return QString();
}

// The distinct events of the module whose help topic is `context`, as "16# 4302 text".
QStringList EventsOfContext(std::int32_t context, const host::ModuleData& data, const QString& language) {
  std::vector<std::uint32_t> languages;
  for (const std::u16string& name :
       {platform::ui::ToU16(language), data.fallbackLanguage.value_or(std::u16string())}) {
    // A language the module does not have is skipped. A language listed twice does no harm, as the
    // second pass finds nothing new.
    if (const auto index = LanguageIndex(data, name)) languages.push_back(*index);
  }
  // The module's first language is the last resort.
  languages.push_back(0);

  QStringList events;
  std::vector<std::u16string> seen;
  for (const host::ModuleEntry& entry : data.entries) {
    // The context is signed and the computed one unsigned, so both are compared as 32-bit unsigned
    // numbers.
    if (EventHelpContext(HexTextToNumber(entry.eventId)) != static_cast<std::uint32_t>(context)) continue;
    // The buffer may hold the same event many times; only its first entry is named, with the text
    // of that entry.
    if (std::find(seen.begin(), seen.end(), entry.eventId) != seen.end()) continue;
    seen.push_back(entry.eventId);
    QString event = ToQString(kHexNotationPrefix) + ToQString(entry.eventId).toUpper();
    const QString text = ShortText(data, entry, languages);
    // An event without a text in these languages is named by its ID alone.
    if (!text.isEmpty()) event += QLatin1Char(' ') + text;
    events.push_back(event);
  }
  return events;
}

// Without module data the event list is empty, which gives the same answer as a buffer without a
// matching event. Several events are joined with "; " into one line.
QString Meaning(std::int32_t context, const host::ModuleData* data, const QString& language) {
  if (context == kGeneralHelpContext) return QCoreApplication::translate("HelpTopic", "general help on the diagnostic buffer");
  const QStringList events = data ? EventsOfContext(context, *data, language) : QStringList();
  if (events.isEmpty())
    return QCoreApplication::translate("HelpTopic", "help on an event that this module's buffer does not hold");
  return QCoreApplication::translate("HelpTopic", "help on event %1").arg(events.join(QStringLiteral("; ")));
}

}  // namespace

// The context and meaning are filled in even without a help folder; `page` then stays empty, as it
// does when no candidate is a file.
HelpTopic FindHelpTopic(std::int32_t context, const std::optional<QString>& helpFolder,
                        const host::ModuleData* data, const QString& language) {
  HelpTopic topic;
  topic.context = context;
  topic.meaning = Meaning(context, data, language);
  if (!helpFolder) return topic;
  // The page in the control's language, in the help folder's folder of that language's code; the
  // English page, in the help folder itself, for every other language and where one is missing.
  const QString name = QString::number(context) + QStringLiteral(".html");
  const QString code = TranslationCode(language);
  QStringList pages;
  // For context 131174 and code "de" the candidates are de/131174.html, then 131174.html. Without
  // a code only the second is tried.
  if (!code.isEmpty()) pages.push_back(QDir(*helpFolder).filePath(code + QLatin1Char('/') + name));
  pages.push_back(QDir(*helpFolder).filePath(name));
  for (const QString& page : pages) {
    if (!QFileInfo(page).isFile()) continue;
    topic.page = page;
    break;
  }
  return topic;
}

}  // namespace orvo::panel
