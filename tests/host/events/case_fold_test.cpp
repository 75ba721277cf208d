#include "host/events/case_fold.h"

#include <gtest/gtest.h>

namespace orvo::events {
namespace {

TEST(FoldCase, FindsATextWhateverItsCaseWithFullFolding) {
  struct Case {
    std::u16string haystack;
    std::u16string needle;
    bool found;
  };
  const Case cases[] = {
      {u"Störung am Antrieb", u"STÖRUNG", true},
      {u"Straße gesperrt", u"STRASSE", true},    // ß folds to ss
      {u"STRASSE", u"straße", true},
      {u"ΣΊΣΥΦΟΣ", u"σίσυφος", true},           // final sigma
      {u"Störung", u"STORUNG", false},          // no accents are dropped
      {u"Pump stopped", u"", true},
  };
  // The needle is folded before the call, whereas the haystack is passed as it is. An empty needle
  // is found.
  for (const Case& c : cases)
    EXPECT_EQ(ContainsFolded(c.haystack, FoldCase(c.needle)), c.found) << std::string(c.needle.begin(), c.needle.end());
}

TEST(FoldCase, FindsAnAsciiTextAnywhereAndANonAsciiOneThatFoldsToAscii) {
  struct Case {
    std::u16string haystack;
    std::u16string needle;
    bool found;
  };
  const Case cases[] = {
      {u"PUMP", u"pump", true},                // the whole text
      {u"Main pump", u"PUMP", true},           // at its end
      {u"PUMPS 3 AND 4", u"Pumps 3", true},    // at its start
      {u"Pum", u"pump", false},                // longer than the text
      {u"Pu mp", u"pump", false},
      {u"", u"pump", false},
      {u"", u"", true},
      {u"[Pump]@_`{", u"]@_`{", true},         // the characters beside A-Z and a-z stay as they are
      {u"\u212Aeep", u"keep", true},           // the Kelvin sign folds to k
      {u"Pump\u017Ftop", u"PUMPSTOP", true},   // the long s folds to s
  };
  for (const Case& c : cases)
    EXPECT_EQ(ContainsFolded(c.haystack, FoldCase(c.needle)), c.found) << std::string(c.needle.begin(), c.needle.end());
}

}  // namespace
}  // namespace orvo::events
