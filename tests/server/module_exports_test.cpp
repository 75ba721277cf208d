/*
 * Checks the built component module from the outside: the symbols its file exports, what it does
 * as the loader maps it, the class object it hands out and when it agrees to be unloaded. The
 * export check parses the ELF file itself and does not need it loaded. The other tests work
 * through CComponentModule with a headless UI backend, and the moment that backend is installed
 * matters: before the module is created where its start is under test, after it in the class
 * object tests.
 */
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "interfaces/orvo_diagnostic_control.h"
#include "platform/com/class_factory.h"
#include "platform/com/com_ptr.h"
#include "platform/ole/class_info.h"
#include "platform/ui/headless/headless_backend.h"
#include "tests/server/component_module.h"
#include "tests/server/test_container.h"
#include "tests/support/settings_sandbox.h"

namespace {

using orvo::test::CComponentModule;
using platform::ComPtr;

// The names a shared object exports: the defined global and weak symbols of its dynamic symbol
// table, read from the file's section headers.
std::set<std::string> DefinedDynamicSymbols(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The parentheses around the first iterator stop the line from being read as a function
  // declaration. A file that cannot be opened yields an empty vector, which the size check then
  // reports.
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::set<std::string> names;
  if (bytes.size() < sizeof(Elf64_Ehdr)) {
    ADD_FAILURE() << file << " is too short for an ELF header";
    return names;
  }
  Elf64_Ehdr header;
  std::memcpy(&header, bytes.data(), sizeof header);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
    ADD_FAILURE() << file << " is not a 64-bit ELF file";
    return names;
  }
  auto section = [&](std::size_t index) {
    Elf64_Shdr s;
    std::memcpy(&s, bytes.data() + header.e_shoff + index * header.e_shentsize, sizeof s);
    return s;
  };
  for (std::size_t i = 0; i < header.e_shnum; ++i) {
    const Elf64_Shdr symbols = section(i);
    if (symbols.sh_type != SHT_DYNSYM) continue;
    const Elf64_Shdr strings = section(symbols.sh_link);
    // Entry 0 of a symbol table is reserved, so the walk starts one entry in. With 24-byte entries
    // and a 96-byte section it visits offsets 24, 48 and 72.
    for (std::size_t offset = symbols.sh_entsize; offset < symbols.sh_size; offset += symbols.sh_entsize) {
      Elf64_Sym symbol;
      std::memcpy(&symbol, bytes.data() + symbols.sh_offset + offset, sizeof symbol);
      const unsigned binding = ELF64_ST_BIND(symbol.st_info);
      const bool visible = binding == STB_GLOBAL || binding == STB_WEAK || binding == STB_GNU_UNIQUE;
      // An undefined symbol is one the module imports, and a local one cannot be linked against,
      // so neither counts as exported.
      if (symbol.st_shndx == SHN_UNDEF || !visible) continue;
      names.insert(std::string(bytes.data() + strings.sh_offset + symbol.st_name));
    }
  }
  return names;
}

TEST(ComponentModuleFile, ExportsExactlyTheFourEntryPoints) {
  const std::set<std::string> expected{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                       "DllUnregisterServer"};
  EXPECT_EQ(DefinedDynamicSymbols(orvo::test::ComponentModulePath()), expected);
}

// Module start runs when the loader maps the module, so these tests see it only in a process
// that has not loaded the module yet (CTest runs every test in a process of its own).
class ModuleStartTest : public ::testing::Test {
 protected:
  // The backend has to be in place before the test body creates the module, since module start
  // already calls into it. Skipping returns before the installation and the body does not run,
  // though TearDown still does.
  void SetUp() override {
    if (orvo::test::IsLoaded(orvo::test::ComponentModulePath())) GTEST_SKIP() << "module already loaded";
    platform::ui::InstallBackend(&backend);
  }
  void TearDown() override { platform::ui::InstallBackend(nullptr); }

  orvo::test::CSettingsSandbox sandbox;
  platform::ui::CHeadlessBackend backend;
};

TEST_F(ModuleStartTest, InitialisesTheCommonControls) {
  CComponentModule module;
  // The braces build a one-element vector, so a second request would fail as well.
  EXPECT_EQ(backend.InitCommonControlsRequests(), std::vector<std::uint32_t>{0x2FF});
  for (const auto& box : backend.MessageBoxes()) EXPECT_NE(box.text, u"InitCommonControlsEx() false!");
}

TEST_F(ModuleStartTest, ShowsAFailedInitialisationAndStartsAllTheSame) {
  backend.SetInitCommonControlsResult(false);
  CComponentModule module;
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  const auto& box = backend.MessageBoxes()[0];
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_EQ(box.text, u"InitCommonControlsEx() false!");
  EXPECT_EQ(box.caption, u"");
  EXPECT_EQ(box.style, 0u);

  ComPtr<IClassFactory> factory;
  EXPECT_EQ(module.getClassObject(CLSID_OrvoDiagnosticControl, IClassFactory::Iid, factory.ReleaseAndGetVoidAddress()),
            S_OK);
  EXPECT_TRUE(factory);
}

class ClassObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ui::InstallBackend(&backend);
    ASSERT_TRUE(module.Loaded());
  }
  void TearDown() override { platform::ui::InstallBackend(nullptr); }

  // Gives the caller a reference of its own, which counts against unloading until it is dropped.
  // The check is an EXPECT because a fatal assertion cannot be used in a function that returns a
  // value.
  ComPtr<IClassFactory> Factory() {
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(module.getClassObject(CLSID_OrvoDiagnosticControl, IClassFactory::Iid,
                                    factory.ReleaseAndGetVoidAddress()),
              S_OK);
    return factory;
  }

  orvo::test::CSettingsSandbox sandbox;
  platform::ui::CHeadlessBackend backend;
  // Declared last, so it is destroyed first, while the sandbox and the backend objects still
  // exist.
  CComponentModule module;
};

TEST_F(ClassObjectTest, TheClassObjectIsMadeOnceAndKept) {
  const ComPtr<IClassFactory> first = Factory();
  ASSERT_TRUE(first);
  ComPtr<IUnknown> asUnknown;
  ASSERT_EQ(module.getClassObject(CLSID_OrvoDiagnosticControl, IUnknown::Iid, asUnknown.ReleaseAndGetVoidAddress()),
            S_OK);
  EXPECT_EQ(static_cast<IUnknown*>(Factory().Get()), asUnknown.Get());
  EXPECT_EQ(Factory(), first);
}

TEST_F(ClassObjectTest, RefusesWhatItDoesNotServe) {
  EXPECT_EQ(module.getClassObject(CLSID_OrvoDiagnosticControl, IClassFactory::Iid, nullptr), E_POINTER);

  // A non-null start value shows that the refusal itself clears the pointer.
  void* object = reinterpret_cast<void*>(1);
  EXPECT_EQ(module.getClassObject(platform::MakeGuid("01234567-89AB-CDEF-0123-456789ABCDEF"), IClassFactory::Iid,
                                  &object),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
  object = reinterpret_cast<void*>(1);
  EXPECT_EQ(module.getClassObject(CLSID_OrvoDiagnosticControl, IDispatch::Iid, &object), E_NOINTERFACE);
  EXPECT_EQ(object, nullptr);

  const ComPtr<IClassFactory> factory = Factory();
  orvo::test::CTestOuter outer;
  object = reinterpret_cast<void*>(1);
  EXPECT_EQ(factory->CreateInstance(&outer, IOrvoDiagnosticControl::Iid, &object), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(factory->CreateInstance(nullptr, IOrvoDiagnosticControl::Iid, nullptr), E_POINTER);
  // The count is back at the test's own reference, so the refused aggregation kept nothing.
  EXPECT_EQ(outer.references, 1u);
}

TEST_F(ClassObjectTest, CanUnloadOnlyWithoutObjectsLocksOrReferences) {
  EXPECT_EQ(module.canUnloadNow(), S_OK);
  ComPtr<IClassFactory> factory = Factory();
  EXPECT_EQ(module.canUnloadNow(), S_FALSE) << "a container's reference to the class object keeps the module";

  ComPtr<IOrvoDiagnosticControl> control;
  ASSERT_EQ(factory->CreateInstance(nullptr, IOrvoDiagnosticControl::Iid, control.ReleaseAndGetVoidAddress()), S_OK);
  // Three things hold the module from here: the factory reference, the control and the lock. They
  // go one at a time, so each later check shows that what is left is enough.
  factory->LockServer(true);
  factory.Reset();
  EXPECT_EQ(module.canUnloadNow(), S_FALSE);
  control.Reset();
  EXPECT_EQ(module.canUnloadNow(), S_FALSE) << "still locked";
  // The lock is not tied to the pointer that took it, so a freshly fetched one can undo it. That
  // temporary is gone at the end of the statement and does not disturb the next check.
  Factory()->LockServer(false);
  EXPECT_EQ(module.canUnloadNow(), S_OK);

  ASSERT_EQ(Factory()->CreateInstance(nullptr, IOrvoDiagnosticControl::Iid, control.ReleaseAndGetVoidAddress()), S_OK);
  EXPECT_EQ(module.canUnloadNow(), S_FALSE);
  ComPtr<IProvideClassInfo> classInfo;
  ASSERT_EQ(control.As(classInfo), S_OK);
  ComPtr<ITypeInfo> typeInfo;
  ASSERT_EQ(classInfo->GetClassInfo(typeInfo.ReleaseAndGetAddressOf()), S_OK);
  classInfo.Reset();
  control.Reset();
  EXPECT_EQ(module.canUnloadNow(), S_FALSE) << "type information handed out keeps the module";
  typeInfo.Reset();
  EXPECT_EQ(module.canUnloadNow(), S_OK);
}

}  // namespace
