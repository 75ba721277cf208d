// Any date and time texts a controller could deliver, in any language and with any time
// difference: rewriting them never crashes, and a failure leaves both texts as they were.
//
// Input: four bytes of time difference (half hours), a byte choosing the language, then the
// date and the time as UTF-8, separated by a line break.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "platform/text/utf.h"
#include "presentation/rules/event_date_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const auto halfHours = static_cast<std::int32_t>(std::uint32_t{data[0]} | (std::uint32_t{data[1]} << 8) |
                                                   (std::uint32_t{data[2]} << 16) | (std::uint32_t{data[3]} << 24));
  static constexpr std::array<std::u16string_view, 4> kLanguages{u"ENGLISH", u"GERMAN", u"JAPANESE", u""};
  const std::u16string_view language = kLanguages[data[4] % kLanguages.size()];
  const std::string_view text = orvo::fuzz::Bytes(data + 5, size - 5);
  const std::size_t newline = text.find('\n');
  const std::u16string date = platform::FromUtf8(text.substr(0, newline));
  const std::u16string time =
      newline == std::string_view::npos ? std::u16string() : platform::FromUtf8(text.substr(newline + 1));

  std::u16string shownDate = date;
  std::u16string shownTime = time;
  if (FAILED(orvo::FormatEventDateTime(shownDate, shownTime, language, halfHours)) &&
      (shownDate != date || shownTime != time))
    std::abort();
  return 0;
}
