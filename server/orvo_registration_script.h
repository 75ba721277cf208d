#pragma once
#include <cstdint>
#include <string_view>

namespace orvo {

// The module's registration script (resource "REGISTRY" 302), in the registrar's language.
// %MODULE% stands for the full path of the module file.
inline constexpr std::uint32_t kRegistrationScriptId = 302;
std::u16string_view RegistrationScript();

}  // namespace orvo
