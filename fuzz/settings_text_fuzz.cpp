// Any text as a settings root's file, and as a registration script. Nothing may crash or hang;
// a file that is read is written back in a form that reads as the same settings again.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "platform/registry/registration_script.h"
#include "platform/registry/settings_text.h"
#include "platform/text/utf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto settings = platform::registry::ParseSettingsText(text)) {
    const std::string written = platform::registry::FormatSettingsText(*settings, "written again");
    const auto reread = platform::registry::ParseSettingsText(written);
    if (!reread || !(*reread == *settings)) std::abort();
  }
  const std::map<std::u16string, std::u16string> replacements{{u"MODULE", u"/opt/orvo/OrvoDiagnosticOCX.so"}};
  (void)platform::registry::ParseRegistrationScript(platform::FromUtf8(text), replacements);
  return 0;
}
