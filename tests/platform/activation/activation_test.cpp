/*
 * Runs in-process class activation end to end, with a real shared module and a sandboxed registry.
 * The tests write program identifiers and class entries under the classes root, then call the
 * platform functions, which find the module path there, load the module and ask it for the class.
 * They check the result code, the out pointer, the failure text and whether the module is in
 * memory. Loaded modules belong to the whole process, so a test's objects must be gone before
 * TearDown frees what is unused, or the next test would start with the module still loaded.
 */
#include "platform/activation/activation.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/com/class_factory.h"
#include "platform/com/com_ptr.h"
#include "platform/registry/reg_key.h"
#include "platform/text/utf.h"
#include "tests/platform/activation/activation_test_module.h"
#include "tests/support/settings_sandbox.h"

namespace {

using platform::ComPtr;
using platform::registry::CRegKey;
using platform::registry::Root;

constexpr CLSID kOtherClass = platform::MakeGuid("11111111-2222-3333-4444-555555555555");
constexpr CLSID kUnregisteredClass = platform::MakeGuid("99999999-8888-7777-6666-555555555555");

// Gives an empty path when the variable is unset, because a path cannot be built from a null
// pointer; SetUp turns that into a readable failure.
std::filesystem::path BinFolder() {
  const char* bin = std::getenv("ORVO_BIN_DIR");
  return bin ? std::filesystem::path(bin) : std::filesystem::path();
}

// RTLD_NOLOAD yields a handle only if the module is already in memory, so asking does not load it.
// Such a handle still counts as a reference and must be closed, or the check itself would keep the
// module loaded.
bool IsLoaded(const std::filesystem::path& module) {
  void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return false;
  ::dlclose(handle);
  return true;
}

// The empty value name addresses the default value of the key, where program identifiers, CurVer
// links and module paths are kept.
void SetDefault(std::u16string_view path, std::u16string_view value) {
  auto key = CRegKey::Create(Root::ClassesRoot, path);
  ASSERT_TRUE(key);
  ASSERT_TRUE(key->SetString(u"", value));
}

// Registering a class a second time overwrites its path; later tests use this to redirect
// CLSID_TestCounter away from the entry SetUp made.
void RegisterServer(const CLSID& clsid, const std::filesystem::path& module) {
  SetDefault(u"CLSID\\" + platform::GuidToString(clsid) + u"\\InprocServer32", platform::FromUtf8(module.string()));
}

class ActivationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the check of the module: with no folder, the module path is a bare file
    // name that would be looked up in the current folder.
    ASSERT_FALSE(BinFolder().empty()) << "ORVO_BIN_DIR is not set";
    ASSERT_TRUE(std::filesystem::exists(module)) << module;
    RegisterServer(CLSID_TestCounter, module);
  }
  // Runs after the locals of the test body are destroyed but before the sandbox is, so the module
  // is no longer in use and can be unloaded here.
  void TearDown() override { platform::CoFreeUnusedLibraries(); }

  orvo::test::CSettingsSandbox sandbox{orvo::test::CSettingsSandbox::SharedPath::None};
  const std::filesystem::path module = BinFolder() / "orvo_activation_test_module.so";
};

TEST_F(ActivationTest, ProgramIdentifiersResolveThroughCurVer) {
  const std::u16string counter = platform::GuidToString(CLSID_TestCounter);
  const std::u16string other = platform::GuidToString(kOtherClass);
  SetDefault(u"Orvo.Counter.2\\CLSID", counter);
  // The version-independent key names another class itself: its current version wins.
  SetDefault(u"Orvo.Counter\\CLSID", other);
  SetDefault(u"Orvo.Counter\\CurVer", u"Orvo.Counter.2");
  SetDefault(u"Orvo.Loop\\CLSID", counter);
  SetDefault(u"Orvo.Loop\\CurVer", u"Orvo.Loop");
  SetDefault(u"Orvo.Dangling\\CLSID", other);
  SetDefault(u"Orvo.Dangling\\CurVer", u"Orvo.Missing");
  SetDefault(u"Orvo.NoClass\\CurVer", u"Orvo.AlsoNoClass");
  SetDefault(u"Orvo.AlsoNoClass\\Other", u"x");
  SetDefault(u"Orvo.BadClass\\CLSID", u"not a class");

  // Orvo.Loop names itself as its current version and must end with its own class instead of
  // circling. Orvo.Dangling points to a missing key and falls back to its own class. Orvo.NoClass
  // finds a class neither in itself nor in the key it points to. The lower-case orvo.counter shows
  // that the lookup ignores case.
  const struct {
    std::u16string_view progId;
    HRESULT result;
    CLSID clsid;
  } cases[] = {
      {u"Orvo.Counter.2", S_OK, CLSID_TestCounter},
      {u"orvo.counter", S_OK, CLSID_TestCounter},
      {u"Orvo.Loop", S_OK, CLSID_TestCounter},
      {u"Orvo.Dangling", S_OK, kOtherClass},
      {u"Orvo.NoClass", CO_E_CLASSSTRING, CLSID{}},
      {u"Orvo.BadClass", CO_E_CLASSSTRING, CLSID{}},
      {u"Orvo.Absent", CO_E_CLASSSTRING, CLSID{}},
      {u"", CO_E_CLASSSTRING, CLSID{}},
  };
  for (const auto& c : cases) {
    // Starts as a non-zero class, so the failing cases prove that the function clears the result
    // and does not merely leave it alone.
    CLSID clsid = kUnregisteredClass;
    EXPECT_EQ(platform::CLSIDFromProgID(c.progId, &clsid), c.result) << platform::ToUtf8(c.progId);
    EXPECT_EQ(clsid, c.clsid) << platform::ToUtf8(c.progId);
  }
  EXPECT_EQ(platform::CLSIDFromProgID(u"Orvo.Counter", nullptr), E_POINTER);
}

TEST_F(ActivationTest, CreatesThroughTheRegisteredModuleAndKeepsItLoaded) {
  ComPtr<ICounter> counter;
  ASSERT_EQ(platform::CoCreateInstance(CLSID_TestCounter, nullptr, ICounter::Iid, counter.ReleaseAndGetVoidAddress()),
            S_OK);
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->Increment(), 1);
  EXPECT_EQ(counter->Outer(), nullptr);

  ComPtr<IClassFactory> first, second;
  ASSERT_EQ(platform::CoGetClassObject(CLSID_TestCounter, IClassFactory::Iid, first.ReleaseAndGetVoidAddress()), S_OK);
  ASSERT_EQ(platform::CoGetClassObject(CLSID_TestCounter, IClassFactory::Iid, second.ReleaseAndGetVoidAddress()), S_OK);
  // Both requests give the same factory object, not one made for each call.
  EXPECT_EQ(first, second);
  // With the factories released, the counter alone holds the module, which is what the next checks
  // depend on.
  first.Reset();
  second.Reset();

  // A live object keeps its module; once it is gone, only CoFreeUnusedLibraries unloads it.
  platform::CoFreeUnusedLibraries();
  EXPECT_TRUE(IsLoaded(module));
  counter.Reset();
  EXPECT_TRUE(IsLoaded(module));
  platform::CoFreeUnusedLibraries();
  EXPECT_FALSE(IsLoaded(module));

  // A later activation loads it again.
  ASSERT_EQ(platform::CoCreateInstance(CLSID_TestCounter, nullptr, ICounter::Iid, counter.ReleaseAndGetVoidAddress()),
            S_OK);
  // Counting starts at 1 again, since this is a new object.
  EXPECT_EQ(counter->Increment(), 1);
  EXPECT_TRUE(IsLoaded(module));
}

TEST_F(ActivationTest, LockedModuleStaysLoaded) {
  ComPtr<IClassFactory> factory;
  ASSERT_EQ(platform::CoGetClassObject(CLSID_TestCounter, IClassFactory::Iid, factory.ReleaseAndGetVoidAddress()),
            S_OK);
  // The lock outlives the factory reference it was taken through: no object remains after the
  // Reset, yet the module must stay.
  factory->LockServer(true);
  factory.Reset();
  platform::CoFreeUnusedLibraries();
  EXPECT_TRUE(IsLoaded(module));

  ASSERT_EQ(platform::CoGetClassObject(CLSID_TestCounter, IClassFactory::Iid, factory.ReleaseAndGetVoidAddress()),
            S_OK);
  // The lock is undone through a reference fetched later, so it is counted for the module and not
  // for one pointer.
  factory->LockServer(false);
  factory.Reset();
  platform::CoFreeUnusedLibraries();
  EXPECT_FALSE(IsLoaded(module));
}

TEST_F(ActivationTest, PassesTheOuterObjectOnlyForItsUnknown) {
  ComPtr<ICounter> probe;
  ASSERT_EQ(platform::CoCreateInstance(CLSID_TestCounter, nullptr, ICounter::Iid, probe.ReleaseAndGetVoidAddress()),
            S_OK);
  // Any live object can serve as the outer one here. The pointer is borrowed, and probe is
  // declared first so that it outlives the inner object.
  IUnknown* outer = probe.Get();

  // A non-null start value makes it visible that a failed call sets the out pointer to null.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(platform::CoCreateInstance(CLSID_TestCounter, outer, ICounter::Iid, &object), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(object, nullptr);

  ComPtr<IUnknown> inner;
  ASSERT_EQ(platform::CoCreateInstance(CLSID_TestCounter, outer, IUnknown::Iid, inner.ReleaseAndGetVoidAddress()),
            S_OK);
  // The creation itself may ask only for IUnknown when there is an outer object; the counter
  // interface is then queried from the inner object.
  ComPtr<ICounter> innerCounter;
  ASSERT_EQ(inner.As(innerCounter), S_OK);
  EXPECT_EQ(innerCounter->Outer(), outer);
}

TEST_F(ActivationTest, RefusesClassesWithoutAUsableModule) {
  const std::filesystem::path missing = BinFolder() / "no_such_module.so";
  // A real library that is not a component module: it exports no DllGetClassObject.
  const std::filesystem::path notAServer = BinFolder() / "liborvo_platform_ui.so";
  const CLSID missingModuleClass = platform::MakeGuid("00000000-0000-0000-0000-00000000000A");
  const CLSID notAServerClass = platform::MakeGuid("00000000-0000-0000-0000-00000000000B");
  const CLSID emptyPathClass = platform::MakeGuid("00000000-0000-0000-0000-00000000000C");
  RegisterServer(missingModuleClass, missing);
  RegisterServer(notAServerClass, notAServer);
  SetDefault(u"CLSID\\" + platform::GuidToString(emptyPathClass) + u"\\InprocServer32", u"");
  // This class has a key but no InprocServer32 below it, and gives the same result as a class with
  // no key or with an empty path.
  SetDefault(u"CLSID\\" + platform::GuidToString(kOtherClass), u"A class without a server");

  const struct {
    CLSID clsid;
    HRESULT result;
  } cases[] = {
      {kUnregisteredClass, REGDB_E_CLASSNOTREG},
      {kOtherClass, REGDB_E_CLASSNOTREG},
      {emptyPathClass, REGDB_E_CLASSNOTREG},
      {missingModuleClass, CO_E_DLLNOTFOUND},
      {notAServerClass, CO_E_ERRORINDLL},
  };
  for (const auto& c : cases) {
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(platform::CoCreateInstance(c.clsid, nullptr, IUnknown::Iid, &object), c.result)
        << platform::ToUtf8(platform::GuidToString(c.clsid));
    EXPECT_EQ(object, nullptr);
    EXPECT_FALSE(platform::ActivationFailureText().empty());
  }
  // The module the class names is registered but serves another class.
  RegisterServer(kOtherClass, module);
  // Here the module loads and has the entry point, so the refusal comes from the module itself and
  // differs from the codes above.
  void* object = nullptr;
  EXPECT_EQ(platform::CoCreateInstance(kOtherClass, nullptr, IUnknown::Iid, &object), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(platform::CoCreateInstance(CLSID_TestCounter, nullptr, IUnknown::Iid, nullptr), E_POINTER);
}

TEST_F(ActivationTest, EachFailureSaysWhatIsWrongAndASuccessClearsIt) {
  const CLSID notAServerClass = platform::MakeGuid("00000000-0000-0000-0000-00000000000B");
  const std::filesystem::path notAServer = BinFolder() / "liborvo_platform_ui.so";
  RegisterServer(notAServerClass, notAServer);
  const std::string unregistered = platform::ToUtf8(platform::GuidToString(kUnregisteredClass));
  const char* store = std::getenv("ORVO_SETTINGS_ROOT");
  ASSERT_TRUE(store) << "the test runs in a settings store of its own";
  // The message quotes the store as the environment variable spells it, so the expected text is
  // built from the same variable.
  const std::string inStore = std::string(" in the settings store ") + store;
  // The calls below capture both variables by reference, so they must be declared before the
  // table.
  CLSID clsid{};
  void* object = nullptr;
  const struct {
    std::function<HRESULT()> call;
    HRESULT result;
    std::string reason;
  } cases[] = {
      {[&] { return platform::CLSIDFromProgID(u"Orvo.Absent", &clsid); }, CO_E_CLASSSTRING,
       "Orvo.Absent is not registered" + inStore},
      {[&] { return platform::CoGetClassObject(kUnregisteredClass, IClassFactory::Iid, &object); },
       REGDB_E_CLASSNOTREG, "the class " + unregistered + " names no in-process module" + inStore},
      {[&] { return platform::CoGetClassObject(notAServerClass, IClassFactory::Iid, &object); }, CO_E_ERRORINDLL,
       notAServer.string() + " exports no DllGetClassObject"},
  };
  // The calls run in sequence without a reset between them, so each failure must replace the text
  // of the one before.
  for (const auto& c : cases) {
    EXPECT_EQ(c.call(), c.result);
    EXPECT_EQ(platform::ActivationFailureText(), c.reason);
  }
  ComPtr<ICounter> counter;
  ASSERT_EQ(platform::CoCreateInstance(CLSID_TestCounter, nullptr, ICounter::Iid, counter.ReleaseAndGetVoidAddress()),
            S_OK);
  EXPECT_EQ(platform::ActivationFailureText(), "");
}

TEST_F(ActivationTest, AModuleNotNamedByItsFullPathIsNeverLoaded) {
  // From the folder of the programs, each of these paths leads to the module; none is used.
  const std::filesystem::path previous = std::filesystem::current_path();
  // The current folder is shared by the whole process and is put back at the end. The checks in
  // between are EXPECTs, which do not leave the test early, so that line is reached.
  std::filesystem::current_path(BinFolder());
  const std::string name = module.filename().string();
  for (const std::string& relative : {name, "./" + name, "../bin/" + name}) {
    SCOPED_TRACE(relative);
    RegisterServer(CLSID_TestCounter, relative);
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(platform::CoCreateInstance(CLSID_TestCounter, nullptr, IUnknown::Iid, &object), CO_E_DLLNOTFOUND);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(platform::ActivationFailureText(),
              "cannot load the module " + relative + ": not a full path: " + relative);
    // Holds only if earlier tests left the module unloaded, which TearDown takes care of.
    EXPECT_FALSE(IsLoaded(module));
  }
  std::filesystem::current_path(previous);
}

TEST_F(ActivationTest, AModuleThatIsAFifoIsRefusedWithoutWaiting) {
  // Opening a FIFO for reading normally blocks until a writer appears, so a loader that simply
  // opened this path would hang the test.
  const std::filesystem::path fifo = sandbox.Folder() / "module.so";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  RegisterServer(CLSID_TestCounter, fifo);
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(platform::CoCreateInstance(CLSID_TestCounter, nullptr, IUnknown::Iid, &object), CO_E_DLLNOTFOUND);
  EXPECT_EQ(platform::ActivationFailureText(),
            "cannot load the module " + fifo.string() + ": " + fifo.string() + " is a FIFO, not a module file");
}

TEST_F(ActivationTest, AClassesRootThatCannotBeReadIsNamedWithItsLine) {
  const std::filesystem::path store = sandbox.Folder() / "classes_root.reg";
  std::ifstream in(store);
  const auto lines = std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
  // The unnamed stream closes at the end of this statement, so the broken line is in the file
  // before the next lookup.
  std::ofstream(store, std::ios::app) << "[CLSID\\{broken\n";
  const std::string reason = "the settings store " + store.string() + " cannot be read: line " +
                             std::to_string(lines + 1) + ": a key line that does not end in ]";
  CLSID clsid{};
  // The identifier was not registered, but an unreadable store is reported as such and not as an
  // unknown name.
  EXPECT_EQ(platform::CLSIDFromProgID(u"Orvo.Counter", &clsid), REGDB_E_READREGDB);
  EXPECT_EQ(platform::ActivationFailureText(), reason);

  void* object = reinterpret_cast<void*>(1);
  // SetUp registered this class in lines that are still intact; one broken line nevertheless makes
  // the whole store unreadable.
  EXPECT_EQ(platform::CoCreateInstance(CLSID_TestCounter, nullptr, IUnknown::Iid, &object), REGDB_E_READREGDB);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(platform::ActivationFailureText(), reason);
}

}  // namespace
