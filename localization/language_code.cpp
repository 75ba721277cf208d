/*
 * Picks the message for a failed language module load by scanning a small table for the one-letter
 * code, lower-cased for the comparison; a code that is empty, longer than one unit or not in the
 * table falls through to the English row.
 */
#include "localization/language_code.h"

namespace orvo {
namespace {

struct FailureText {
  char16_t code;
  std::u16string_view text;
};

// The fallback takes its row by position, so the English row must stay second.
constexpr FailureText kFailureTexts[] = {
    {u'a', u"Die sprachabhängige Ressource zu der im VELCOR Manager gewählten Sprache wurde nicht gefunden."},
    {u'b', u"The language resources for the language selected were not found."},
    {u'c', u"Les ressources pour la langue sélectionnée dans le Velcor Manager sont introuvables."},
    {u'd', u"No se han localizado los recursos para el idioma seleccionado."},
    {u'e', u"Non sono state trovate le risorse specifiche della lingua selezionata nel Velcor Manager."},
};

char16_t LowerCase(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

}  // namespace

std::u16string LanguageLoadFailureText(std::u16string_view code) {
  if (code.size() == 1) {
    for (const FailureText& failure : kFailureTexts) {
      if (failure.code == LowerCase(code.front())) return std::u16string(failure.text);
    }
  }
  return std::u16string(kFailureTexts[1].text);
}

}  // namespace orvo
