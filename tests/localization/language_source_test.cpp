/*
 * Runs CLanguageSource against copies of the built language modules in a scratch folder. A test
 * points the SharedPath setting at that folder, passes a language name through Load, and then
 * reads texts by their string ID. A load that fails leaves one message box in the headless backend
 * and keeps the texts loaded before it; with no module loaded, a built-in English table answers.
 * The fixture therefore sets up the folder, the setting and the backend before any load, and the
 * tests damage files or settings to provoke failures.
 */
#include "interfaces/language_string_ids.h"
#include "localization/language_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <set>
#include <sstream>
#include <string>

#include "interfaces/language_modules.h"
#include "localization/shared_path.h"
#include "platform/registry/reg_key.h"
#include "platform/resources/module_section.h"
#include "platform/resources/resource_entry.h"
#include "platform/text/utf.h"
#include "platform/ui/headless/headless_backend.h"
#include "tests/platform/resources/test_module_marker.h"
#include "tests/support/settings_sandbox.h"

namespace orvo {
namespace {

namespace fs = std::filesystem;
using platform::registry::CRegKey;
using platform::registry::Root;

const std::u16string kEnglishFailure = u"The language resources for the language selected were not found.";
// string_ids has a kCaption too, so string IDs are written with their namespace throughout these
// tests.
const std::u16string kCaption = u"Language Resource DLL Error in module VELMIRA";

// A shared folder of the test's own holding copies of the built modules, named by the
// settings store's "SharedPath", and the headless window system to receive message boxes.
class LanguageSourceTest : public ::testing::Test {
 protected:
  // Each test gets its own copies, so it can delete, cut or overwrite modules without touching the
  // built ones.
  void SetUp() override {
    shared = settings.Scratch() / "shared";
    fs::create_directories(shared / "OCX");
    // One letter for each language module: "b" makes VELMIRAb.dll, the English one.
    for (const char code : std::string("abcdejz")) {
      const std::string file = std::string("VELMIRA") + code + ".dll";
      fs::copy_file(fs::path(ORVO_LANGUAGE_MODULE_DIR) / file, shared / "OCX" / file);
    }
    SetSharedPath(platform::FromUtf8(shared.string()));
    platform::ui::InstallBackend(&backend);
  }
  // The backend is a member of the fixture and is destroyed after this, so the installed pointer
  // has to be cleared first.
  void TearDown() override { platform::ui::InstallBackend(nullptr); }

  static void SetSharedPath(std::u16string_view path) {
    // An ASSERT in a helper leaves only the helper; the calling test runs on and records the
    // failure.
    ASSERT_TRUE(CRegKey::Create(Root::LocalMachine, kGlobalSettingsKey)->SetString(kSharedPathValue, path));
  }

  // The file names of the test's modules that the process has mapped: what the loader holds.
  // Language modules are read as data, so this stays empty whatever is loaded.
  std::set<std::string> MappedModules() const {
    std::ifstream maps("/proc/self/maps");
    // The maps list absolute paths with symbolic links resolved, hence the canonical folder. With
    // the slash at its end, what follows the match is the bare file name.
    const std::string folder = fs::canonical(shared / "OCX").string() + "/";
    std::set<std::string> loaded;
    for (std::string line; std::getline(maps, line);) {
      const auto at = line.find(folder);
      if (at != std::string::npos) loaded.insert(line.substr(at + folder.size()));
    }
    return loaded;
  }

  // LoadLanguageModule may change the name it is given, so the local copy is passed and returned:
  // an empty name comes back as "ENGLISH".
  std::u16string Load(std::u16string name) {
    source.LoadLanguageModule(name, u"VELMIRA");
    return name;
  }

  // Members are destroyed in reverse order, so the settings outlive the source and the backend
  // that were used with them.
  orvo::test::CSettingsSandbox settings{orvo::test::CSettingsSandbox::SharedPath::None};
  fs::path shared;
  platform::ui::CHeadlessBackend backend;
  CLanguageSource source;
};

TEST_F(LanguageSourceTest, EmptyNameLoadsTheEnglishModuleAndBecomesEnglish) {
  EXPECT_EQ(Load(u""), u"ENGLISH");
  EXPECT_TRUE(source.HasModule());
  EXPECT_TRUE(MappedModules().empty());
  // The built-in table has no text for this ID, so a non-empty answer proves that it came from the
  // module file.
  EXPECT_EQ(source.LoadText(string_ids::kAltEventIdLabel), u"Event ID:");
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

// Names match exactly. "german" and the unknown "KOREAN" get the English module without any
// message, and the caller's name is not corrected.
TEST_F(LanguageSourceTest, TheNameChoosesTheModuleAndStaysAsGiven) {
  struct Case {
    std::u16string name;
    std::u16string details;  // the label of the details in that language's module
  };
  const Case kCases[] = {
      {u"GERMAN", u"Details zum Ereignis:"},   {u"ENGLISH", u"Details on Event:"},
      {u"FRENCH", u"Détails de l'événement\u00A0:"}, {u"SPANISH", u"Detalles del evento:"},
      {u"ITALIAN", u"Dettagli sull'evento:"},   {u"JAPANESE", u"イベントの詳細:"},
      {u"CHINESE", u"事件详细信息："},          {u"german", u"Details on Event:"},
      {u"KOREAN", u"Details on Event:"},
  };
  // All rounds share one source, so each also shows that a load replaces the module before it:
  // after CHINESE, "german" has to give English again.
  for (const Case& c : kCases) {
    EXPECT_EQ(Load(c.name), c.name);
    EXPECT_EQ(source.LoadText(string_ids::kDetailsLabel), c.details) << platform::ToUtf8(c.name);
  }
  EXPECT_TRUE(backend.MessageBoxes().empty());
  EXPECT_TRUE(MappedModules().empty());
}

TEST_F(LanguageSourceTest, FailureIsReportedInTheLanguageOfTheCode) {
  fs::remove_all(shared / "OCX");
  const std::pair<std::u16string, std::u16string> kCases[] = {
      {u"JAPANESE", kEnglishFailure},
      {u"SPANISH", u"No se han localizado los recursos para el idioma seleccionado."},
      {u"GERMAN", u"Die sprachabhängige Ressource zu der im VELCOR Manager gewählten Sprache wurde nicht gefunden."},
      {u"CHINESE", kEnglishFailure},
      {u"german", kEnglishFailure},
      {u"", kEnglishFailure},
  };
  for (const auto& [name, text] : kCases) {
    const std::size_t before = backend.MessageBoxes().size();
    const std::u16string kept = Load(name);
    EXPECT_EQ(kept, name.empty() ? u"ENGLISH" : name);
    // An ASSERT, because back() on an empty list is undefined. The count is taken anew in each
    // round, since the boxes pile up over the loop.
    ASSERT_EQ(backend.MessageBoxes().size(), before + 1);
    const platform::ui::MessageBoxRecord& box = backend.MessageBoxes().back();
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.caption, kCaption);
    EXPECT_EQ(box.text, text);
    // MB_ICONERROR, 0x10, with MB_TOPMOST, 0x40000; MB_OK adds nothing.
    EXPECT_EQ(box.style, 0x40010u);
  }
  EXPECT_FALSE(source.HasModule());
}

// The message follows the language asked for, while the texts stay with the one that loaded: the
// box is in French, and the button is still German.
TEST_F(LanguageSourceTest, AFailedLoadKeepsTheEarlierModule) {
  EXPECT_EQ(Load(u"GERMAN"), u"GERMAN");
  fs::remove(shared / "OCX" / "VELMIRAc.dll");
  EXPECT_EQ(Load(u"FRENCH"), u"FRENCH");
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend.MessageBoxes()[0].text,
            u"Les ressources pour la langue sélectionnée dans le Velcor Manager sont introuvables.");
  EXPECT_TRUE(source.HasModule());
  EXPECT_EQ(source.LoadText(string_ids::kUpdateButton), u"Aktualisieren");
}

TEST_F(LanguageSourceTest, EachLoadReplacesTheTextsAndUnloadingReturnsToTheOwnTable) {
  Load(u"ENGLISH");
  Load(u"ITALIAN");
  EXPECT_EQ(source.LoadText(string_ids::kUpdateButton), u"Aggiorna");
  // Loading the module that is already loaded must work like any other load.
  Load(u"ITALIAN");
  EXPECT_EQ(source.LoadText(string_ids::kUpdateButton), u"Aggiorna");
  source.Unload();
  EXPECT_FALSE(source.HasModule());
  EXPECT_EQ(source.LoadText(string_ids::kUpdateButton), u"Update");
  // Empty again after Unload, as only a module supplies the alternative texts.
  EXPECT_EQ(source.LoadText(string_ids::kAltEventIdLabel), u"");
}

TEST_F(LanguageSourceTest, WithoutAModuleTheOwnEnglishTableAnswers) {
  // An empty setting is a failed load, just like the deleted value in the next test.
  SetSharedPath(u"");
  EXPECT_EQ(Load(u""), u"ENGLISH");
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend.MessageBoxes()[0].text, kEnglishFailure);
  EXPECT_FALSE(source.HasModule());

  // LoadText stops after 49 units, which here falls right behind "application"; LoadWholeText
  // returns the full sentence.
  EXPECT_EQ(source.LoadText(string_ids::kCriticalErrorMessage), u"A critical internal error occurs. The application");
  EXPECT_EQ(source.LoadWholeText(string_ids::kCriticalErrorMessage),
            u"A critical internal error occurs. The application can not be executed.");
  EXPECT_EQ(source.LoadText(string_ids::kCaption), u"Orvo Diagnostic Buffer");
  EXPECT_EQ(source.LoadText(string_ids::kNumberColumn), u"No.");
  EXPECT_EQ(source.LoadText(string_ids::kDetailOb), u"OB:\t\t\t");
  EXPECT_EQ(source.LoadText(string_ids::kSaveFailed), u"The event log could not be saved.");
  EXPECT_EQ(source.LoadText(string_ids::kUnused), u"");
  EXPECT_EQ(source.LoadText(string_ids::kAltEventIdLabel), u"");
  EXPECT_EQ(source.LoadWholeText(string_ids::kAltExternalError), u"");
}

TEST_F(LanguageSourceTest, AMissingSettingFailsWithoutLookingAnywhere) {
  ASSERT_TRUE(CRegKey::Open(Root::LocalMachine, kGlobalSettingsKey, platform::registry::Access::Write)
                  ->DeleteValue(kSharedPathValue));
  EXPECT_EQ(Load(u"FRENCH"), u"FRENCH");
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_FALSE(source.HasModule());
}

// The module path then contains a double slash, ".../shared//OCX/VELMIRAz.dll", which the file
// system reads as a single one.
TEST_F(LanguageSourceTest, ASharedFolderEndingInASlashStillLoads) {
  SetSharedPath(platform::FromUtf8(shared.string()) + u"/");
  EXPECT_EQ(Load(u"CHINESE"), u"CHINESE");
  EXPECT_TRUE(backend.MessageBoxes().empty());
  EXPECT_EQ(source.LoadText(string_ids::kDetailsLabel), u"事件详细信息：");
}

// Files in the shared folder that are not whole language modules. Each is a failed load, reported
// in English for the English module, and the earlier texts stay; none of them is ever run.
TEST_F(LanguageSourceTest, WhatIsNotAWholeLanguageModuleIsAFailedLoadAndNeverRuns) {
  const fs::path english = shared / "OCX" / "VELMIRAb.dll";
  std::ifstream in(english, std::ios::binary);
  const std::string module{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(module.data()), module.size());
  const auto table = platform::resources::FindModuleSection(bytes, platform::resources::kResourceSectionName);
  ASSERT_TRUE(table) << table.Error();
  // The section is a view into `bytes`, so the pointer difference is its offset in the file.
  // Cutting at this offset plus half the section's size keeps everything ahead of the string table
  // and breaks only the table itself.
  const auto tableAt = static_cast<std::size_t>(table->data() - bytes.data());

  std::ifstream codeIn(ORVO_TEST_CODE_MODULE, std::ios::binary);
  const std::string code{std::istreambuf_iterator<char>(codeIn), std::istreambuf_iterator<char>()};
  const std::pair<const char*, std::string> kFiles[] = {
      {"cut to half its size", module.substr(0, module.size() / 2)},
      {"cut in the middle of its string table", module.substr(0, tableAt + table->size() / 2)},
      {"cut by one byte", module.substr(0, module.size() - 1)},
      {"empty", ""},
      {"not a module", "VELMIRA b\n615 = Orvo Diagnostic Buffer\n"},
      {"a library with code and no string table", code},
  };
  const orvo::test::CModuleMarker marker;
  // German makes the outcome visible: if a failed load dropped the module, the button would read
  // "Update" from the built-in table and not "Aktualisieren".
  ASSERT_EQ(Load(u"GERMAN"), u"GERMAN");
  for (const auto& [what, content] : kFiles) {
    SCOPED_TRACE(what);
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before Load reads it.
    std::ofstream(english, std::ios::binary | std::ios::trunc) << content;
    const std::size_t before = backend.MessageBoxes().size();
    EXPECT_EQ(Load(u"ENGLISH"), u"ENGLISH");
    ASSERT_EQ(backend.MessageBoxes().size(), before + 1);
    EXPECT_EQ(backend.MessageBoxes().back().text, kEnglishFailure);
    EXPECT_EQ(backend.MessageBoxes().back().caption, kCaption);
    EXPECT_EQ(source.LoadText(string_ids::kUpdateButton), u"Aktualisieren");
  }
  EXPECT_FALSE(marker.Left());
  EXPECT_TRUE(MappedModules().empty());
}

// The texts must not depend on the file once it is loaded. If they were read through a mapping of
// it, touching a page beyond the new end would stop the process with SIGBUS.
TEST_F(LanguageSourceTest, TextsStayWhenTheFileIsCutAfterTheLoad) {
  ASSERT_EQ(Load(u"FRENCH"), u"FRENCH");
  fs::resize_file(shared / "OCX" / "VELMIRAc.dll", 64);
  EXPECT_EQ(source.LoadText(string_ids::kUpdateButton), u"Actualiser");
  EXPECT_EQ(source.LoadWholeText(string_ids::kDetailsLabel), u"Détails de l'événement\u00A0:");
}

TEST_F(LanguageSourceTest, ARelativeSharedFolderIsAFailedLoad) {
  // The relative folder does lead to the modules from the current folder; it must not be used.
  const fs::path previous = fs::current_path();
  fs::current_path(settings.Scratch());
  SetSharedPath(u"shared");
  ASSERT_TRUE(fs::exists("shared/OCX/VELMIRAe.dll"));
  EXPECT_EQ(Load(u"ITALIAN"), u"ITALIAN");
  fs::current_path(previous);
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend.MessageBoxes()[0].text,
            u"Non sono state trovate le risorse specifiche della lingua selezionata nel Velcor Manager.");
  EXPECT_FALSE(source.HasModule());
  EXPECT_EQ(source.LoadText(string_ids::kUpdateButton), u"Update");
}

TEST_F(LanguageSourceTest, LoadTextIntoFillsTheCallersBufferOrRedirects) {
  Load(u"GERMAN");
  // One unit longer than the 50 that LoadTextInto may fill, and filled with '#', so that a write
  // past the limit shows at index 50.
  char16_t storage[kTextBufferSize + 1];
  std::fill(std::begin(storage), std::end(storage), u'#');

  const char16_t* buffer = storage;
  // Starts at a value no text length can have, so the check below proves that the call wrote it.
  int length = -1;
  source.LoadTextInto(string_ids::kNumberColumn, buffer, &length);
  EXPECT_EQ(buffer, storage);
  EXPECT_EQ(length, 3);
  EXPECT_EQ(std::u16string(buffer), u"Nr.");

  // A longer text is cut to 49 units, and nothing lands past the 50 the caller gave.
  source.LoadTextInto(string_ids::kCriticalErrorMessage, buffer, &length);
  EXPECT_EQ(buffer, storage);
  EXPECT_EQ(length, 49);
  EXPECT_EQ(std::u16string(buffer), source.LoadWholeText(string_ids::kCriticalErrorMessage).substr(0, 49));
  // 49 units and the terminator take indexes 0 to 49; the mark behind them has to be untouched.
  EXPECT_EQ(storage[kTextBufferSize], u'#');

  // For an ID without text the pointer is redirected to an empty string elsewhere. Callers must
  // therefore read through the pointer they passed and not through their own storage.
  source.LoadTextInto(string_ids::kUnused, buffer, &length);
  EXPECT_NE(buffer, storage);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer[0], u'\0');
  EXPECT_EQ(length, 0);

  // A fresh pointer, since `buffer` no longer points at the storage. The length is optional and
  // may be null.
  const char16_t* second = storage;
  source.LoadTextInto(string_ids::kTimeColumn, second, nullptr);
  EXPECT_EQ(std::u16string(second), u"Uhrzeit");
}

TEST_F(LanguageSourceTest, WithoutAWindowSystemTheFailureGoesToStandardError) {
  // SetUp installed a backend, so it has to be removed before the load for the failure to take the
  // other route.
  platform::ui::InstallBackend(nullptr);
  fs::remove(shared / "OCX" / "VELMIRAd.dll");
  testing::internal::CaptureStderr();
  Load(u"SPANISH");
  // The line is the caption, a colon and a space, the text in the language asked for, and a line
  // break.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Language Resource DLL Error in module VELMIRA: "
            "No se han localizado los recursos para el idioma seleccionado.\n");
}

}  // namespace
}  // namespace orvo
