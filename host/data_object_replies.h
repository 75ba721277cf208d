#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/module_data.h"
#include "platform/com/bstr.h"

namespace orvo::host {

// One data object as the host answers it: error 0 and the attribute set, or an error. Text is
// std::u16string for whoever reads the reply, or the platform's text for the arrays the host
// hands to the control.
template <typename Text>
struct BasicAttributeReply {
  std::vector<Text> names;
  std::vector<Text> values;
  std::int32_t error = 0;
};
using AttributeReply = BasicAttributeReply<std::u16string>;
// The reply in the platform's texts, each distinct text of the module data made once and shared
// by every entry that shows it.
using SharedAttributeReply = BasicAttributeReply<platform::BStr>;

// The reply to a request for `dataObject` whose "Language" attribute was `language` ("" when
// the request named none). Raw objects of the module data win over the built ones; a name that
// is neither answers error 1.
AttributeReply BuildDataObjectReply(const ModuleData& data, std::u16string_view dataObject,
                                    std::u16string_view language);
// The same reply, built straight into the platform's texts. `listedNames` is the object's
// attribute-name list as SharedAttributeNamesOf made it from `data`: a reply whose names are
// those of the list shares their texts instead of making each again (600,000 for a full buffer).
SharedAttributeReply BuildSharedDataObjectReply(const ModuleData& data, std::u16string_view dataObject,
                                                std::u16string_view language,
                                                std::span<const platform::BStr> listedNames = {});

// The index in ModuleData::textLanguages of a language, and an entry's texts in the language of
// that index (empty texts without one): the texts a reply for that language carries.
std::optional<std::uint32_t> TextLanguageIndex(const ModuleData& data, std::u16string_view language);
EntryTexts TextsIn(const ModuleEntry& entry, std::optional<std::uint32_t> language);

// The data-object names the host hands to ConnectFeature.
std::vector<std::u16string> OfferedDataObjects(const ModuleData& data);

// The attribute names `dataObject` carries, as its attribute-name list for ConnectFeature: the
// list given in the module data, else the names of its reply (of the raw reply for a raw
// object), else none.
std::vector<std::u16string> AttributeNamesOf(const ModuleData& data, std::u16string_view dataObject);
// The same list in the platform's texts.
std::vector<platform::BStr> SharedAttributeNamesOf(const ModuleData& data, std::u16string_view dataObject);

}  // namespace orvo::host
