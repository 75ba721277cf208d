#include "localization/language_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "localization/shared_path.h"
#include "platform/registry/reg_key.h"
#include "platform/text/utf.h"
#include "platform/ui/headless/headless_backend.h"
#include "tests/platform/registry/temporary_settings_folder.h"

namespace orvo {
namespace {

namespace fs = std::filesystem;
using platform::registry::CRegKey;
using platform::registry::Root;

const std::u16string kEnglishFailure = u"The language resources for the language selected were not found.";
const std::u16string kCaption = u"Language Resource DLL Error in module VELMIRA";

// A shared folder of the test's own holding copies of the built modules, named by the
// settings store's "SharedPath", and the headless window system to receive message boxes.
class LanguageSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shared = settings.Scratch() / "shared";
    fs::create_directories(shared / "OCX");
    for (const char code : std::string("abcdejz")) {
      const std::string file = std::string("VELMIRA") + code + ".dll";
      fs::copy_file(fs::path(ORVO_LANGUAGE_MODULE_DIR) / file, shared / "OCX" / file);
    }
    SetSharedPath(platform::FromUtf8(shared.string()));
    platform::ui::InstallBackend(&backend);
  }
  void TearDown() override { platform::ui::InstallBackend(nullptr); }

  static void SetSharedPath(std::u16string_view path) {
    ASSERT_TRUE(CRegKey::Create(Root::LocalMachine, kGlobalSettingsKey)->SetString(kSharedPathValue, path));
  }

  // The file names of the test's modules that the process has mapped: what the loader holds.
  std::set<std::string> LoadedModules() const {
    std::ifstream maps("/proc/self/maps");
    const std::string folder = fs::canonical(shared / "OCX").string() + "/";
    std::set<std::string> loaded;
    for (std::string line; std::getline(maps, line);) {
      const auto at = line.find(folder);
      if (at != std::string::npos) loaded.insert(line.substr(at + folder.size()));
    }
    return loaded;
  }

  std::u16string Load(std::u16string name) {
    source.LoadLanguageModule(name, u"VELMIRA");
    return name;
  }

  orvo::test::CTemporarySettingsFolder settings;
  fs::path shared;
  platform::ui::CHeadlessBackend backend;
  CLanguageSource source;
};

TEST_F(LanguageSourceTest, EmptyNameLoadsTheEnglishModuleAndBecomesEnglish) {
  EXPECT_EQ(Load(u""), u"ENGLISH");
  EXPECT_TRUE(source.HasModule());
  EXPECT_EQ(LoadedModules(), (std::set<std::string>{"VELMIRAb.dll"}));
  EXPECT_EQ(source.LoadText(676), u"Event ID:");
  EXPECT_TRUE(backend.MessageBoxes().empty());
}

TEST_F(LanguageSourceTest, TheNameChoosesTheModuleAndStaysAsGiven) {
  struct Case {
    std::u16string name;
    std::string module;
    std::u16string update;  // the caption of the Update button in that module
  };
  const Case kCases[] = {
      {u"GERMAN", "VELMIRAa.dll", u"Aktualisieren"}, {u"ENGLISH", "VELMIRAb.dll", u"Update"},
      {u"FRENCH", "VELMIRAc.dll", u"Actualiser"},    {u"SPANISH", "VELMIRAd.dll", u"Actualizar"},
      {u"ITALIAN", "VELMIRAe.dll", u"Aggiorna"},     {u"JAPANESE", "VELMIRAj.dll", u"更新"},
      {u"CHINESE", "VELMIRAz.dll", u"更新"},         {u"german", "VELMIRAb.dll", u"Update"},
      {u"KOREAN", "VELMIRAb.dll", u"Update"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Load(c.name), c.name);
    EXPECT_EQ(LoadedModules(), (std::set<std::string>{c.module})) << c.module;
    EXPECT_EQ(source.LoadText(622), c.update) << c.module;
  }
  EXPECT_TRUE(backend.MessageBoxes().empty());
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
    ASSERT_EQ(backend.MessageBoxes().size(), before + 1);
    const platform::ui::MessageBoxRecord& box = backend.MessageBoxes().back();
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.caption, kCaption);
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.style, 0x40010u);
  }
  EXPECT_FALSE(source.HasModule());
}

TEST_F(LanguageSourceTest, AFailedLoadKeepsTheEarlierModule) {
  EXPECT_EQ(Load(u"GERMAN"), u"GERMAN");
  fs::remove(shared / "OCX" / "VELMIRAc.dll");
  EXPECT_EQ(Load(u"FRENCH"), u"FRENCH");
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend.MessageBoxes()[0].text,
            u"Les ressources pour la langue sélectionnée dans le Velcor Manager sont introuvables.");
  EXPECT_TRUE(source.HasModule());
  EXPECT_EQ(source.LoadText(622), u"Aktualisieren");
  EXPECT_EQ(LoadedModules(), (std::set<std::string>{"VELMIRAa.dll"}));
}

TEST_F(LanguageSourceTest, TheOldModuleGoesOnceTheNewOneIsLoadedAndOneReferenceRemains) {
  Load(u"ENGLISH");
  Load(u"ITALIAN");
  EXPECT_EQ(LoadedModules(), (std::set<std::string>{"VELMIRAe.dll"}));
  Load(u"ITALIAN");
  EXPECT_EQ(LoadedModules(), (std::set<std::string>{"VELMIRAe.dll"}));
  source.Unload();
  EXPECT_TRUE(LoadedModules().empty());
  EXPECT_FALSE(source.HasModule());
  EXPECT_EQ(source.LoadText(622), u"Update");
  EXPECT_EQ(source.LoadText(676), u"");
}

TEST_F(LanguageSourceTest, WithoutAModuleTheOwnEnglishTableAnswers) {
  SetSharedPath(u"");
  EXPECT_EQ(Load(u""), u"ENGLISH");
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_EQ(backend.MessageBoxes()[0].text, kEnglishFailure);
  EXPECT_FALSE(source.HasModule());

  EXPECT_EQ(source.LoadText(642), u"A critical internal error occurs. The application");
  EXPECT_EQ(source.LoadWholeText(642), u"A critical internal error occurs. The application can not be executed.");
  EXPECT_EQ(source.LoadText(615), u"Orvo Diagnostic Buffer");
  EXPECT_EQ(source.LoadText(625), u"No.");
  EXPECT_EQ(source.LoadText(630), u"OB:\t\t\t");
  EXPECT_EQ(source.LoadText(678), u"The event log could not be saved.");
  EXPECT_EQ(source.LoadText(640), u"");
  EXPECT_EQ(source.LoadText(676), u"");
  EXPECT_EQ(source.LoadWholeText(654), u"");
}

TEST_F(LanguageSourceTest, AMissingSettingFailsWithoutLookingAnywhere) {
  ASSERT_TRUE(CRegKey::Open(Root::LocalMachine, kGlobalSettingsKey, platform::registry::Access::Write)
                  ->DeleteValue(kSharedPathValue));
  EXPECT_EQ(Load(u"FRENCH"), u"FRENCH");
  ASSERT_EQ(backend.MessageBoxes().size(), 1u);
  EXPECT_FALSE(source.HasModule());
  EXPECT_TRUE(LoadedModules().empty());
}

TEST_F(LanguageSourceTest, ASharedFolderEndingInASlashStillLoads) {
  SetSharedPath(platform::FromUtf8(shared.string()) + u"/");
  EXPECT_EQ(Load(u"CHINESE"), u"CHINESE");
  EXPECT_TRUE(backend.MessageBoxes().empty());
  EXPECT_EQ(LoadedModules(), (std::set<std::string>{"VELMIRAz.dll"}));
}

TEST_F(LanguageSourceTest, LoadTextIntoFillsTheCallersBufferOrRedirects) {
  Load(u"GERMAN");
  char16_t storage[kTextBufferSize + 1];
  std::fill(std::begin(storage), std::end(storage), u'#');

  const char16_t* buffer = storage;
  int length = -1;
  source.LoadTextInto(625, buffer, &length);
  EXPECT_EQ(buffer, storage);
  EXPECT_EQ(length, 3);
  EXPECT_EQ(std::u16string(buffer), u"Nr.");

  // A longer text is cut to 49 units, and nothing lands past the 50 the caller gave.
  source.LoadTextInto(642, buffer, &length);
  EXPECT_EQ(buffer, storage);
  EXPECT_EQ(length, 49);
  EXPECT_EQ(std::u16string(buffer), source.LoadWholeText(642).substr(0, 49));
  EXPECT_EQ(storage[kTextBufferSize], u'#');

  source.LoadTextInto(640, buffer, &length);
  EXPECT_NE(buffer, storage);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer[0], u'\0');
  EXPECT_EQ(length, 0);

  const char16_t* second = storage;
  source.LoadTextInto(626, second, nullptr);
  EXPECT_EQ(std::u16string(second), u"Uhrzeit");
}

TEST_F(LanguageSourceTest, WithoutAWindowSystemTheFailureGoesToStandardError) {
  platform::ui::InstallBackend(nullptr);
  fs::remove(shared / "OCX" / "VELMIRAd.dll");
  testing::internal::CaptureStderr();
  Load(u"SPANISH");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Language Resource DLL Error in module VELMIRA: "
            "No se han localizado los recursos para el idioma seleccionado.\n");
}

}  // namespace
}  // namespace orvo
