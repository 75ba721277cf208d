// orvo-regsvr: registers or unregisters a component module through its own entry points.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/activation/activation.h"
#include "platform/ole/type_library_registration.h"
#include "platform/registry/settings_file.h"
#include "platform/registry/settings_location.h"
#include "platform/resources/module.h"
#include "platform/text/utf.h"
#include "tools/regsvr/regsvr_options.h"
#include "tools/regsvr/result_names.h"

namespace {

using platform::registry::Root;

constexpr int kSucceeded = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "usage: orvo-regsvr MODULE [--unregister] [--per-user]\n"
    "\n"
    "Loads the component module MODULE and calls its DllRegisterServer, or with --unregister its\n"
    "DllUnregisterServer, then prints the result code.\n"
    "\n"
    "  -u, --unregister  remove the module's registration\n"
    "      --per-user    register the type library for the current user only (as\n"
    "                    ORVO_PER_USER_REGISTRATION=1 does)\n"
    "  -h, --help        show this text\n"
    "\n"
    "Exit status: 0 when the module reports success, 1 when it fails or cannot be loaded, 2 for a\n"
    "usage error.\n";

void PrintHelp(std::FILE* stream) {
  std::fputs(kUsage, stream);
  std::fputs(platform::registry::kSettingsFolderRuleText, stream);
}

int UsageError(std::string_view problem) {
  std::fprintf(stderr, "orvo-regsvr: %.*s; see orvo-regsvr --help\n", static_cast<int>(problem.size()),
               problem.data());
  return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = orvo::regsvr::ParseRegsvrOptions(std::vector<std::string_view>(argv + 1, argv + argc));
  if (!options) return UsageError(options.Error());
  if (options->help) {
    PrintHelp(stdout);
    return kSucceeded;
  }
  const std::string ignored = platform::registry::IgnoredSettingsVariables();
  if (!ignored.empty()) std::fprintf(stderr, "orvo-regsvr: %s\n", ignored.c_str());
  if (options->perUser) setenv(platform::ole::kPerUserRegistrationVariable, "1", 1);

  // The loader takes a path with a folder; the registration records the module's full path.
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(options->module, error).lexically_normal();
  const std::string shown = path.string();
  const auto module = platform::resources::CModule::Load(platform::FromUtf8(shown));
  if (!module) {
    std::fprintf(stderr, "orvo-regsvr: cannot load %s: %s\n", shown.c_str(), module.Error().c_str());
    return kFailed;
  }
  const char* entryName = options->unregister ? kDllUnregisterServerName : kDllRegisterServerName;
  const auto entry = reinterpret_cast<LPFNREGISTERSERVER>(module->Symbol(entryName));
  if (!entry) {
    std::fprintf(stderr, "orvo-regsvr: %s does not export %s\n", shown.c_str(), entryName);
    return kFailed;
  }

  const HRESULT result = entry();
  const std::string described = orvo::regsvr::DescribeResult(result);
  if (FAILED(result)) {
    std::fprintf(stderr, "%s: %s failed for %s\n", described.c_str(),
                 options->unregister ? "unregistration" : "registration", shown.c_str());
    // The module reports only a code; a store it could not read is the likeliest cause, and the
    // one the user can mend once told the file and the line. Registration writes the classes
    // root, and the current user's root for a per-user type library.
    for (const Root root : {Root::ClassesRoot, Root::CurrentUser}) {
      const auto store = platform::registry::ReadRootFile(root);
      if (!store) std::fprintf(stderr, "orvo-regsvr: %s\n", store.Error().c_str());
    }
    return kFailed;
  }
  std::printf("%s: %s %s\n", described.c_str(), options->unregister ? "unregistered" : "registered", shown.c_str());
  return kSucceeded;
}
