/*
 * Builds the one-line message for a file that is no viewable log, out of word tables indexed by
 * language. The kind of fault picks the table that says why, and a fault without a table yields no
 * message. The language picks the same index in that table and in the shared opening text, so both
 * halves of the line are in one language. The reader's own words are cut from its full message and
 * added to the English line alone.
 */
#include "host/events/not_viewable_message.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "host/module_data.h"
#include "host/module_data_message.h"

namespace orvo::events {
namespace {

using host::ModuleDataFault;

// One text in each language, in the order of host::kModuleLanguages.
using Words = std::array<std::string_view, host::kModuleLanguages.size()>;

// A language added to host::kModuleLanguages needs its text at the same index in this table and in
// those below. The arrays grow with that list, and a text left out at the end still compiles, as
// an empty one.
constexpr Words kNeither{
    "neither module data nor an event log the control saved",
    "weder Moduldaten noch ein vom Steuerelement gespeichertes Ereignisprotokoll",
    "ni des données de module ni un journal d'événements enregistré par le contrôle",
    "ni datos de módulo ni un registro de eventos guardado por el control",
    "né dati del modulo né un registro eventi salvato dal controllo",
    "モジュール データでも、コントロールが保存したイベント ログでもありません",
    "既不是模块数据，也不是控件保存的事件日志",
};

constexpr Words kNotJson{
    "its text is not JSON",
    "der Text ist kein JSON",
    "son texte n'est pas du JSON",
    "su texto no es JSON",
    "il testo non è JSON",
    "テキストが JSON ではありません",
    "其文本不是 JSON",
};

constexpr Words kEndsEarly{
    "its JSON text ends early (cut short, or caught half written)",
    "der JSON-Text endet vorzeitig (abgeschnitten oder halb geschrieben)",
    "son texte JSON s'arrête trop tôt (tronqué, ou lu à moitié écrit)",
    "su texto JSON termina antes de tiempo (cortado, o leído a medio escribir)",
    "il testo JSON finisce troppo presto (troncato, o letto a metà scrittura)",
    "JSON テキストが途中で終わっています (切り詰められたか、書き込みの途中です)",
    "其 JSON 文本提前结束（被截断，或在写入一半时被读取）",
};

constexpr Words kNotAnObject{
    "its JSON text is not an object",
    "der JSON-Text ist kein Objekt",
    "son texte JSON n'est pas un objet",
    "su texto JSON no es un objeto",
    "il testo JSON non è un oggetto",
    "JSON テキストがオブジェクトではありません",
    "其 JSON 文本不是对象",
};

constexpr Words kNoBuffer{
    R"(its JSON object holds no diagnostic buffer (neither "entries" nor a "Diagnostic" or "Diagnostic_Ex" data object))",
    R"(das JSON-Objekt enthält keinen Diagnosepuffer (weder "entries" noch ein Datenobjekt "Diagnostic" oder "Diagnostic_Ex"))",
    R"(son objet JSON ne contient aucun tampon de diagnostic (ni "entries" ni un objet de données "Diagnostic" ou "Diagnostic_Ex"))",
    R"(su objeto JSON no contiene ningún búfer de diagnóstico (ni "entries" ni un objeto de datos "Diagnostic" o "Diagnostic_Ex"))",
    R"(l'oggetto JSON non contiene alcun buffer di diagnostica (né "entries" né un oggetto dati "Diagnostic" o "Diagnostic_Ex"))",
    R"(JSON オブジェクトに診断バッファがありません ("entries" も、データ オブジェクト "Diagnostic" または "Diagnostic_Ex" もありません))",
    R"(其 JSON 对象不含诊断缓冲区（既没有 "entries"，也没有 "Diagnostic" 或 "Diagnostic_Ex" 数据对象）)",
};

// This is both the fallback and the test for English, so it relies on English being first in
// host::kModuleLanguages.
constexpr std::size_t kEnglish = 0;

std::size_t LanguageIndex(std::u16string_view language) {
  for (std::size_t index = 0; index < host::kModuleLanguages.size(); ++index) {
    const std::string_view name = host::kModuleLanguages[index];
    // Giving both ends compares the lengths as well, so a mere prefix of a name does not match,
    // and neither does another letter case.
    if (std::equal(name.begin(), name.end(), language.begin(), language.end())) return index;
  }
  return kEnglish;
}

// The result points at a table with static lifetime, or is null for a fault that has no words
// here.
const Words* WhyOf(ModuleDataFault fault) {
  switch (fault) {
    case ModuleDataFault::NotJson:
      return &kNotJson;
    case ModuleDataFault::JsonEndsEarly:
      return &kEndsEarly;
    case ModuleDataFault::NotAnObject:
      return &kNotAnObject;
    case ModuleDataFault::NoBuffer:
      return &kNoBuffer;
    case ModuleDataFault::Other:
      break;
  }
  return nullptr;
}

// The reader's own words after the place of the fault: what follows "FILE:line:column: ".
std::string_view LibraryWords(const host::ModuleDataFailure& failure) {
  const std::string_view message = failure.reason;
  // This must be put together just as the reader begins its message; if the two differ, no words
  // are found and the line simply ends sooner. The view returned points into `failure`, not into
  // this local string.
  const std::string head = host::OneLine(failure.file, host::kShownWhole) + ":" + failure.position + ": ";
  return message.starts_with(head) ? message.substr(head.size()) : std::string_view();
}

}  // namespace

std::optional<std::string> NotViewableMessage(const host::ModuleDataFailure& failure, std::u16string_view language) {
  const Words* why = WhyOf(failure.fault);
  if (!why) return std::nullopt;
  const std::size_t index = LanguageIndex(language);
  std::string line = host::OneLine(failure.file, host::kShownWhole) + ":" + failure.position + ": ";
  line += kNeither[index];
  line += ": ";
  line += (*why)[index];
  const std::string_view words = LibraryWords(failure);
  // A missing buffer is left out here, since its table text already names what was looked for. For
  // a text that is not JSON in "a.json" at 1:1, the line runs "a.json:1:1: ", the opening text,
  // "its text is not JSON", and then the reader's words.
  if (index == kEnglish && failure.fault != ModuleDataFault::NoBuffer && !words.empty()) {
    line += ": ";
    line += words;
  }
  return line;
}

}  // namespace orvo::events
