#include "host/container/toolbox_picture.h"

#include "platform/activation/activation.h"
#include "platform/com/guid.h"
#include "platform/registry/reg_key.h"
#include "platform/resources/module_bitmap.h"
#include "platform/text/utf.h"

namespace orvo::host {

std::optional<platform::resources::Bitmap> LoadToolboxPicture(std::u16string_view progId, std::string& error) {
  CLSID clsid{};
  if (FAILED(platform::CLSIDFromProgID(progId, &clsid))) {
    error = platform::ToUtf8(std::u16string(progId)) + " is not registered";
    return std::nullopt;
  }
  const std::u16string path = u"CLSID\\" + platform::GuidToString(clsid) + u"\\ToolboxBitmap32";
  const auto key =
      platform::registry::CRegKey::Open(platform::registry::Root::ClassesRoot, path, platform::registry::Access::Read);
  const auto named = key ? key->QueryString(u"") : std::nullopt;
  if (!named) {
    error = platform::ToUtf8(std::u16string(progId)) + " names no toolbox picture";
    return std::nullopt;
  }
  const auto location = platform::resources::ParseResourceLocation(*named);
  if (!location) {
    error = "the toolbox picture of " + platform::ToUtf8(std::u16string(progId)) +
            " is not named as \"module, id\": " + platform::ToUtf8(*named);
    return std::nullopt;
  }
  return platform::resources::LoadModuleBitmap(location->module, location->id, error);
}

}  // namespace orvo::host
