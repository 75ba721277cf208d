#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/module_data.h"

namespace orvo::host {

// The data objects a controller module's host serves.
inline constexpr std::u16string_view kDiagnosticObject = u"Diagnostic";
inline constexpr std::u16string_view kDiagnosticExObject = u"Diagnostic_Ex";
inline constexpr std::u16string_view kDiagnosticLanguageObject = u"DiagnosticLanguage";
inline constexpr std::u16string_view kPersonalityObject = u"Personality";

// One data object as the host answers it: error 0 and the attribute set, or an error.
struct AttributeReply {
  std::vector<std::u16string> names;
  std::vector<std::u16string> values;
  std::int32_t error = 0;
};

// The reply to a request for `dataObject` whose "Language" attribute was `language` ("" when
// the request named none). Raw objects of the module data win over the built ones; a name that
// is neither answers error 1.
AttributeReply BuildDataObjectReply(const ModuleData& data, std::u16string_view dataObject,
                                    std::u16string_view language);

// The data-object names the host hands to ConnectFeature.
std::vector<std::u16string> OfferedDataObjects(const ModuleData& data);

// The attribute names `dataObject` carries, as its attribute-name list for ConnectFeature: the
// list given in the module data, else the names of its reply (of the raw reply for a raw
// object), else none.
std::vector<std::u16string> AttributeNamesOf(const ModuleData& data, std::u16string_view dataObject);

}  // namespace orvo::host
