#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// The language resource modules: which module a language name selects, where the module lies and
// the setting that names its folder. The control loads its texts by these rules, and a host that
// reads a module's texts itself (the saved-log reader does) finds the same module by them.
namespace orvo {

// The languages that have a module of their own, by the name the host sets and the module's
// one-letter code. Any other name gets the English module.
struct LanguageModuleName {
  std::u16string_view name;
  char16_t code;
};
inline constexpr LanguageModuleName kLanguageModules[] = {
    {u"GERMAN", u'a'},  {u"ENGLISH", u'b'},  {u"FRENCH", u'c'},  {u"SPANISH", u'd'},
    {u"ITALIAN", u'e'}, {u"JAPANESE", u'j'}, {u"CHINESE", u'z'},
};
inline constexpr char16_t kEnglishModuleCode = u'b';

// The one-letter code of the module for a language name. The names are compared exactly, case and
// all.
inline std::u16string LanguageCode(std::u16string_view name) {
  for (const LanguageModuleName& language : kLanguageModules) {
    if (language.name == name) return std::u16string(1, language.code);
  }
  return std::u16string(1, kEnglishModuleCode);
}

// The base name of the language resource modules, at every load.
inline constexpr std::u16string_view kLanguageModuleBaseName = u"VELMIRA";

// Where a language module lies below the shared folder: sharedFolder + "/OCX/" + baseName +
// code + ".dll", for example /opt/harvell/shared/OCX/VELMIRAc.dll for French. Nothing is
// normalised: a shared folder that already ends in "/" gives a doubled slash.
inline std::u16string LanguageModulePath(std::u16string_view sharedFolder, std::u16string_view baseName,
                                         std::u16string_view code) {
  std::u16string path(sharedFolder);
  path.append(u"/OCX/").append(baseName).append(code).append(u".dll");
  return path;
}

// The per-machine setting that names the shared folder of the language modules, under the
// local-machine root.
inline constexpr std::u16string_view kGlobalSettingsKey = u"SOFTWARE\\HARVELL\\OBRIX\\Global";
inline constexpr std::u16string_view kSharedPathValue = u"SharedPath";
// The value is read into a buffer of this many bytes: 511 characters and the terminating zero.
inline constexpr std::size_t kSharedPathBufferBytes = 1024;

// The shared folder that a value of the setting names: "" when the value with its terminating
// zero does not fit the buffer (it is refused whole, never read in part), else the value up to a
// zero it holds.
inline std::u16string SharedFolderOf(std::u16string_view value) {
  if ((value.size() + 1) * sizeof(char16_t) > kSharedPathBufferBytes) return {};
  return std::u16string(value.substr(0, value.find(u'\0')));
}

}  // namespace orvo
