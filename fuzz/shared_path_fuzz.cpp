// Any value of the setting that names the shared folder of the language modules, and any file
// of the local-machine settings root around it. Reading the folder never reads past its buffer:
// the result is the value up to its first zero when the whole value fits, else nothing.
//
// Input: a first byte choosing the form (even: the value, as UTF-16 code units, written through
// the store; odd: the bytes as the root's whole file), then the rest.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "interfaces/language_modules.h"
#include "localization/shared_path.h"
#include "platform/registry/reg_key.h"
#include "platform/registry/settings_file.h"
#include "tests/support/settings_sandbox.h"

namespace {

using platform::registry::CRegKey;
using platform::registry::Root;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static orvo::test::CSettingsSandbox settings{orvo::test::CSettingsSandbox::SharedPath::None};
  static const std::filesystem::path rootFile = settings.Folder() / platform::registry::RootFileName(Root::LocalMachine);
  if (size == 0) return 0;
  const std::string_view rest = orvo::fuzz::Bytes(data + 1, size - 1);

  if (data[0] % 2 == 0) {
    const std::u16string value = orvo::fuzz::CodeUnits(rest);
    auto key = CRegKey::Create(Root::LocalMachine, orvo::kGlobalSettingsKey);
    if (!key || !key->SetString(orvo::kSharedPathValue, value)) return 0;
    const bool fits = (value.size() + 1) * sizeof(char16_t) <= orvo::kSharedPathBufferBytes;
    const std::u16string expected = fits ? value.substr(0, value.find(u'\0')) : std::u16string();
    if (orvo::ReadSharedPath() != expected) std::abort();
  } else {
    std::ofstream(rootFile, std::ios::binary | std::ios::trunc)
        .write(rest.data(), static_cast<std::streamsize>(rest.size()));
    const std::u16string path = orvo::ReadSharedPath();
    if (path.size() >= orvo::kSharedPathBufferBytes / sizeof(char16_t)) std::abort();
  }
  return 0;
}
