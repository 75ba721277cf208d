#pragma once
#include <string>
#include <string_view>

namespace orvo::events {

// Full Unicode case folding (the default, not the Turkic, mapping): "STÖRUNG" and "Störung",
// "STRASSE" and "straße" fold to the same text. Comparing folded texts finds a text whatever
// its case.
std::u16string FoldCase(std::u16string_view text);

// Whether `needle` occurs in `haystack`, both already folded.
bool ContainsFolded(std::u16string_view haystack, std::u16string_view foldedNeedle);

}  // namespace orvo::events
