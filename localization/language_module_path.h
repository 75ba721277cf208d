#pragma once
#include <string>
#include <string_view>

namespace orvo {

// The base name of the language resource modules, at every load.
inline constexpr std::u16string_view kLanguageModuleBaseName = u"VELMIRA";

// Where a language module lies below the shared folder: sharedFolder + "/OCX/" + baseName +
// code + ".dll", for example /opt/harvell/shared/OCX/VELMIRAc.dll for French. Nothing is
// normalised: a shared folder that already ends in "/" gives a doubled slash.
std::u16string LanguageModulePath(std::u16string_view sharedFolder, std::u16string_view baseName,
                                  std::u16string_view code);

}  // namespace orvo
