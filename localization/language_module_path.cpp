/*
 * Joins the parts into a module path as plain text, without checking that the folder or file
 * exists.
 */
#include "localization/language_module_path.h"

namespace orvo {

std::u16string LanguageModulePath(std::u16string_view sharedFolder, std::u16string_view baseName,
                                  std::u16string_view code) {
  std::u16string path(sharedFolder);
  path.append(u"/").append(u"OCX").append(u"/").append(baseName).append(code).append(u".dll");
  return path;
}

}  // namespace orvo
