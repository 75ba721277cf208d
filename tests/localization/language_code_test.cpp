/*
 * Pins which failure text LanguageLoadFailureText gives for a language code.
 */
#include "localization/language_code.h"

#include <gtest/gtest.h>

namespace orvo {
namespace {

// German, French, Spanish and Italian have their own text; any other code tested gets English,
// including "j" and "z", which do belong to modules. The whole code has to match: "ab" begins with
// the German letter and still gives English.
TEST(LanguageCode, FailureTextFollowsTheCodeInEitherCase) {
  const std::u16string english = u"The language resources for the language selected were not found.";
  const std::u16string german =
      u"Die sprachabhängige Ressource zu der im VELCOR Manager gewählten Sprache wurde nicht gefunden.";
  const std::u16string french = u"Les ressources pour la langue sélectionnée dans le Velcor Manager sont introuvables.";
  const std::u16string spanish = u"No se han localizado los recursos para el idioma seleccionado.";
  const std::u16string italian =
      u"Non sono state trovate le risorse specifiche della lingua selezionata nel Velcor Manager.";
  const std::pair<std::u16string, std::u16string> kCases[] = {
      {u"a", german},   {u"A", german},   {u"b", english}, {u"B", english}, {u"c", french},
      {u"C", french},   {u"d", spanish},  {u"D", spanish}, {u"e", italian}, {u"E", italian},
      {u"j", english},  {u"z", english},  {u"f", english}, {u"", english},  {u"ab", english},
  };
  for (const auto& [code, text] : kCases) EXPECT_EQ(LanguageLoadFailureText(code), text);
}

}  // namespace
}  // namespace orvo
