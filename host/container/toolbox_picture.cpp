/*
 * Goes from program identifier to class, from class to registry value, from value to module and
 * id, and from there to the bitmap. Each step needs the one before it, so the first that fails
 * ends the call.
 */
#include "host/container/toolbox_picture.h"

#include "platform/activation/activation.h"
#include "platform/com/guid.h"
#include "platform/registry/reg_key.h"
#include "platform/resources/module_bitmap.h"
#include "platform/text/utf.h"

namespace orvo::host {

platform::CExpected<platform::resources::Bitmap> LoadToolboxPicture(std::u16string_view progId) {
  CLSID clsid{};
  if (FAILED(platform::CLSIDFromProgID(progId, &clsid))) return platform::Failure{platform::ActivationFailureText()};
  const std::u16string path = u"CLSID\\" + platform::GuidToString(clsid) + u"\\ToolboxBitmap32";
  const auto key =
      platform::registry::CRegKey::Open(platform::registry::Root::ClassesRoot, path, platform::registry::Access::Read);
  // A key that cannot be opened and a key without the value both leave this empty and share one
  // failure.
  const auto named = key ? key->QueryString(u"") : std::nullopt;
  if (!named) return platform::Failure{platform::ToUtf8(std::u16string(progId)) + " names no toolbox picture"};
  const auto location = platform::resources::ParseResourceLocation(*named);
  if (!location) {
    return platform::Failure{"the toolbox picture of " + platform::ToUtf8(std::u16string(progId)) +
                             " is not named as \"module, id\": " + platform::ToUtf8(*named)};
  }
  return platform::resources::LoadModuleBitmap(location->module, location->id);
}

}  // namespace orvo::host
