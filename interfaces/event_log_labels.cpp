/*
 * Strips the colons from a label in one pass; blanks already copied are taken back when a colon
 * follows, so "ID :" becomes "ID" while other blanks stay.
 */
#include "interfaces/event_log_labels.h"

namespace orvo {
namespace {

bool IsColon(char16_t c) { return c == u':' || c == u'\uFF1A'; }
bool IsBlankBeforeColon(char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F'; }

}  // namespace

std::u16string WithoutColons(std::u16string_view label) {
  std::u16string cleaned;
  for (const char16_t c : label) {
    if (!IsColon(c)) {
      cleaned += c;
      continue;
    }
    while (!cleaned.empty() && IsBlankBeforeColon(cleaned.back())) cleaned.pop_back();
  }
  return cleaned;
}

}  // namespace orvo
