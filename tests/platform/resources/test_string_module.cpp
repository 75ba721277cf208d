// A module that carries a string table in its resource section the way the language modules do,
// and code that would leave a marker if the module were ever run (test_module_marker.cpp).
#include <string_view>

#include "platform/resources/resource_entry.h"

namespace {

using platform::resources::EncodeStringEntry;
using platform::resources::StringEntrySize;

constexpr std::u16string_view kShort = u"Short";
constexpr std::u16string_view kLong = u"A critical internal error occurs. The application can not be executed.";
constexpr std::u16string_view kTabs = u"OB:\t\t\t";

ORVO_RESOURCE_ENTRY const auto shortEntry = EncodeStringEntry<StringEntrySize(kShort.size())>(100, kShort);
ORVO_RESOURCE_ENTRY const auto longEntry = EncodeStringEntry<StringEntrySize(kLong.size())>(101, kLong);
ORVO_RESOURCE_ENTRY const auto tabsEntry = EncodeStringEntry<StringEntrySize(kTabs.size())>(102, kTabs);
ORVO_RESOURCE_ENTRY const auto emptyEntry = EncodeStringEntry<StringEntrySize(0)>(103, u"");

}  // namespace
