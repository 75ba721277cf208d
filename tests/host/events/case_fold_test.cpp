/*
 * Checks that text search ignores case by full Unicode folding, which may change a text's length,
 * while accents still count.
 */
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

}  // namespace
}  // namespace orvo::events
