/*
 * Writes an entry's timestamp as zero-padded date and time text, with the language choosing field
 * order, separator and clock. Only the exact text ENGLISH selects the English form; a lower-case
 * or empty name gets the other one.
 */
#include "host/host_date_time.h"

namespace orvo::host {
namespace {

bool IsEnglish(std::u16string_view language) { return language == u"ENGLISH"; }

// Fills the buffer from the last digit back, so 7 at width 2 gives 07, and higher digits beyond
// the width are dropped. The width may be at most 4, the size of the buffer.
void AppendDigits(std::u16string& text, int value, int width) {
  char16_t digits[4] = {};
  for (int i = width - 1; i >= 0; --i) {
    digits[i] = static_cast<char16_t>(u'0' + value % 10);
    value /= 10;
  }
  text.append(digits, static_cast<std::size_t>(width));
}

}  // namespace

std::u16string FormatHostDate(const EntryTimestamp& timestamp, std::u16string_view language) {
  const bool english = IsEnglish(language);
  const char16_t separator = english ? u'/' : u'.';
  std::u16string text;
  text.reserve(8);
  AppendDigits(text, english ? timestamp.month : timestamp.day, 2);
  text += separator;
  AppendDigits(text, english ? timestamp.day : timestamp.month, 2);
  text += separator;
  AppendDigits(text, timestamp.year % 100, 2);
  return text;
}

std::u16string FormatHostTime(const EntryTimestamp& timestamp, std::u16string_view language) {
  const bool english = IsEnglish(language);
  int hour = timestamp.hour;
  // The 12-hour clock has no hour 0: half past midnight is 12:30 am, half past noon 12:30 pm.
  if (english) hour = hour % 12 == 0 ? 12 : hour % 12;
  std::u16string text;
  text.reserve(15);
  AppendDigits(text, hour, 2);
  text += u':';
  AppendDigits(text, timestamp.minute, 2);
  text += u':';
  AppendDigits(text, timestamp.second, 2);
  text += u'.';
  AppendDigits(text, timestamp.millisecond, 3);
  // Tests the original hour, because the local one is already reduced: 14 has become 2 and would
  // read as am.
  if (english) text += timestamp.hour < 12 ? u" am" : u" pm";
  return text;
}

}  // namespace orvo::host
