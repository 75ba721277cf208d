/*
 * Runs the orvo-regsvr tool as a child process and checks its exit status, both of its output
 * streams and the registry keys it leaves behind. The fixture's sandbox puts the settings root in
 * the environment, the child inherits it, and the tests then look through CRegKey at the store the
 * child used. GoogleTest builds a new fixture for each test, so a registration made in one is not
 * seen by the next.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>

#include "interfaces/orvo_diagnostic_control.h"
#include "platform/registry/reg_key.h"
#include "platform/text/utf.h"
#include "tests/server/component_module.h"
#include "tests/support/settings_sandbox.h"

namespace {

using platform::registry::Access;
using platform::registry::CRegKey;
using platform::registry::Root;

struct RunResult {
  // An exit status lies between 0 and 255, so -1 cannot be mistaken for a result of the tool.
  int status = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as empty text.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keeps the shell from splitting or expanding a path; the text itself must hold no single quote,
// which would end the quoting early.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

class RegsvrTest : public ::testing::Test {
 protected:
  // Runs orvo-regsvr with the arguments (already quoted) in `folder`, on the sandbox's settings.
  RunResult Run(const std::string& arguments, const std::filesystem::path& folder = std::filesystem::current_path()) {
    // The shell creates these files but not their folder, so this relies on the sandbox having
    // written SharedPath, at which the store creates the settings folder.
    const auto out = sandbox.Folder() / "out.txt", err = sandbox.Folder() / "err.txt";
    // The cd affects only the child shell, and the redirections apply only to the tool. The
    // arguments go in as they are, so "a.so b.so" arrives as two.
    const std::string command = "cd " + Quoted(folder.string()) + " && " + Quoted(tool.string()) + " " + arguments +
                                " >" + Quoted(out.string()) + " 2>" + Quoted(err.string());
    const int raw = std::system(command.c_str());
    // system() returns a wait status, not the exit code: a tool that exits with 1 gives 256 here,
    // which WEXITSTATUS turns back into 1.
    return RunResult{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
  }

  static bool ClassRegistered() {
    return CRegKey::Open(Root::ClassesRoot, u"CLSID\\" + platform::GuidToString(CLSID_OrvoDiagnosticControl),
                         Access::Read)
        .has_value();
  }

  orvo::test::CSettingsSandbox sandbox;
  const std::filesystem::path tool = orvo::test::BinFolder() / "orvo-regsvr";
  const std::filesystem::path module = orvo::test::ComponentModulePath();
};

TEST_F(RegsvrTest, RegistersAndUnregistersThroughTheModulesEntryPoints) {
  const RunResult registered = Run("OrvoDiagnosticOCX.so", orvo::test::BinFolder());
  EXPECT_EQ(registered.status, 0) << registered.err;
  EXPECT_EQ(registered.out, "S_OK (0x00000000): registered " + module.string() + "\n");
  ASSERT_TRUE(ClassRegistered());
  const auto server = CRegKey::Open(
      Root::ClassesRoot, u"CLSID\\" + platform::GuidToString(CLSID_OrvoDiagnosticControl) + u"\\InprocServer32",
      Access::Read);
  ASSERT_TRUE(server);
  EXPECT_EQ(server->QueryString(u""), platform::FromUtf8(module.string())) << "a relative path is made full";

  // The option follows the module here and precedes it in the per-user test, so both orders are
  // covered.
  const RunResult unregistered = Run(Quoted(module.string()) + " --unregister");
  EXPECT_EQ(unregistered.status, 0) << unregistered.err;
  EXPECT_EQ(unregistered.out, "S_OK (0x00000000): unregistered " + module.string() + "\n");
  EXPECT_FALSE(ClassRegistered());
}

TEST_F(RegsvrTest, PerUserRegistersTheTypeLibraryForTheCurrentUser) {
  const RunResult registered = Run("--per-user " + Quoted(module.string()));
  EXPECT_EQ(registered.status, 0) << registered.err;
  EXPECT_TRUE(CRegKey::Open(Root::CurrentUser,
                            u"Software\\Classes\\TypeLib\\" + platform::GuidToString(LIBID_ORVODIAGNOSTICOCXLib),
                            Access::Read));
}

TEST_F(RegsvrTest, ReportsModulesThatCannotRegister) {
  const std::filesystem::path notAServer = orvo::test::BinFolder() / "liborvo_platform_ui.so";
  const RunResult noEntry = Run(Quoted(notAServer.string()));
  EXPECT_EQ(noEntry.status, 1);
  EXPECT_EQ(noEntry.err, "orvo-regsvr: " + notAServer.string() + " does not export DllRegisterServer\n");

  const RunResult missing = Run(Quoted((orvo::test::BinFolder() / "missing.so").string()));
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot load"), std::string::npos) << missing.err;

  // Settings that cannot be written fail the registration with the store's code and the reason.
  std::ofstream(sandbox.Folder() / "file") << "x";
  // A path that leads through a regular file fails even for root, which a folder without write
  // permission would not.
  const std::filesystem::path blocked = sandbox.Folder() / "file" / "settings";
  setenv("ORVO_SETTINGS_ROOT", blocked.c_str(), 1);
  const RunResult failed = Run(Quoted(module.string()));
  // Run captures output under sandbox.Folder(), not under the variable, so only the tool saw the
  // blocked root.
  setenv("ORVO_SETTINGS_ROOT", sandbox.Folder().c_str(), 1);
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_EQ(failed.err, "E_FAIL (0x80004005): registration failed for " + module.string() +
                            "\norvo-regsvr: the settings store " + (blocked / "classes_root.reg").string() +
                            " cannot be read: Not a directory\norvo-regsvr: the settings store " +
                            (blocked / "current_user.reg").string() + " cannot be read: Not a directory\n");
}

TEST_F(RegsvrTest, ACorruptStoreIsNamedWithItsLineAndFault) {
  std::ofstream(sandbox.Folder() / "classes_root.reg")
      << "; classes\n[CLSID\\{00000000-0000-0000-0000-000000000001}]\n@=sz:\"Some class\"\n\"Version\"=sz:1.0\n";
  const RunResult failed = Run(Quoted(module.string()));
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "E_FAIL (0x80004005): registration failed for " + module.string() +
                            "\norvo-regsvr: the settings store " + (sandbox.Folder() / "classes_root.reg").string() +
                            " cannot be read: line 4: the value data: a quoted text expected\n");
  EXPECT_FALSE(ClassRegistered());
}

TEST_F(RegsvrTest, UsageErrorsAndHelp) {
  const struct {
    std::string arguments;
    std::string err;
  } cases[] = {
      {"", "orvo-regsvr: no module given; see orvo-regsvr --help\n"},
      {"--bogus x.so", "orvo-regsvr: unknown option --bogus; see orvo-regsvr --help\n"},
      {"a.so b.so", "orvo-regsvr: only one module can be given; see orvo-regsvr --help\n"},
  };
  for (const auto& c : cases) {
    const RunResult result = Run(c.arguments);
    // Usage errors exit with 2, while a module that fails to load or register exits with 1.
    EXPECT_EQ(result.status, 2) << c.arguments;
    EXPECT_EQ(result.err, c.err) << c.arguments;
  }
  const RunResult help = Run("--help");
  EXPECT_EQ(help.status, 0);
  // With position 0, rfind can match only at the very start, so this checks that the help begins
  // with the usage line.
  EXPECT_EQ(help.out.rfind("usage: orvo-regsvr MODULE [--unregister] [--per-user]\n", 0), 0u);
  EXPECT_NE(help.out.find("  -u, --unregister"), std::string::npos);
  EXPECT_NE(help.out.find("  -h, --help"), std::string::npos);
  EXPECT_FALSE(ClassRegistered());
}

}  // namespace
