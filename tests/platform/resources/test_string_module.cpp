// A module that carries a string table the way the language modules do.
#include <iterator>
#include <string_view>

#include "platform/resources/string_table.h"

namespace {

using platform::resources::StringEntry;

constexpr char16_t kShort[] = u"Short";
constexpr char16_t kLong[] = u"A critical internal error occurs. The application can not be executed.";
constexpr char16_t kTabs[] = u"OB:\t\t\t";

constexpr StringEntry kEntries[] = {
    {100, kShort, std::size(kShort) - 1},
    {101, kLong, std::size(kLong) - 1},
    {102, kTabs, std::size(kTabs) - 1},
    {103, u"", 0},
};

}  // namespace

static_assert(std::string_view(platform::resources::kStringTableSymbol) == "OrvoResourceStringTable");

extern "C" __attribute__((visibility("default"))) const platform::resources::StringTable OrvoResourceStringTable{
    kEntries, std::size(kEntries)};
