#include "presentation/rules/event_date_time.h"

#include <cstdio>
#include <ctime>

#include "platform/text/wide_integer.h"

namespace orvo {
namespace {

constexpr std::u16string_view kEnglish = u"ENGLISH";

// A two-character field read the _wtoi way; a field beyond the end of the text reads as 0.
int Field(std::u16string_view text, std::size_t position) {
  if (position >= text.size()) return 0;
  return platform::WToI(text.substr(position, 2));
}

std::u16string Widen(const char* text, std::size_t length) {
  return std::u16string(text, text + length);
}

}  // namespace

HRESULT FormatEventDateTime(std::u16string& date, std::u16string& time,
                            std::u16string_view languageName, std::int32_t timeDiffHalfHours) {
  const bool english = languageName == kEnglish;
  const int first = Field(date, 0);
  const int second = Field(date, 3);
  const int twoDigitYear = Field(date, 6);
  int hour = Field(time, 0);
  const int minute = Field(time, 3);
  const int secondOfMinute = Field(time, 6);
  const std::u16string carried = time.size() > 8 ? time.substr(8, 4) : std::u16string();

  // Two-digit years 51 to 99 are the twentieth century; they lie before 1970 unless above 69.
  const int year = twoDigitYear <= 50 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
  const int month = english ? first : second;
  const int day = english ? second : first;
  if (english) {
    if (time.find(u"pm") != std::u16string::npos) {
      if (hour != 12) hour += 12;
    } else if (hour == 12) {
      hour = 0;
    }
  }

  // The day is not checked against its month: the calendar conversion carries it into the next.
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || secondOfMinute < 0 || secondOfMinute > 59) {
    return E_FAIL;
  }

  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = secondOfMinute;
  fields.tm_isdst = -1;
  // The moment decides, not mktime's -1: that is also the valid last second of 1969, which lies
  // outside the range the controller's moments are allowed to take all the same.
  const std::time_t moment = std::mktime(&fields);
  if (moment < 0) return E_INVALIDARG;

  const std::time_t shifted = moment + static_cast<std::time_t>(timeDiffHalfHours) * 1800;
  std::tm local{};
  const bool brokenDown = shifted >= 0 && localtime_r(&shifted, &local) != nullptr;

  std::u16string newDate;
  int shownHour = -1;
  int shownMinute = -1;
  int shownSecond = -1;
  if (brokenDown) {
    char buffer[128];
    const std::size_t length =
        std::strftime(buffer, sizeof buffer, english ? "%m/%d/%y" : "%d.%m.%y", &local);
    newDate = Widen(buffer, length);
    shownHour = local.tm_hour;
    shownMinute = local.tm_min;
    shownSecond = local.tm_sec;
  }

  std::u16string_view suffix = u" ";
  if (english) {
    suffix = shownHour >= 12 ? u" pm" : u" am";
    if (shownHour > 12) {
      shownHour -= 12;
    } else if (shownHour == 0) {
      shownHour = 12;
    }
  }

  char clock[40];
  const int clockLength =
      std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", shownHour, shownMinute, shownSecond);
  std::u16string newTime = Widen(clock, static_cast<std::size_t>(clockLength));
  newTime += carried;
  newTime += suffix;

  date = std::move(newDate);
  time = std::move(newTime);
  return S_OK;
}

}  // namespace orvo
