// Any text as a number in the controller's hexadecimal notation: every text gives a value, and
// a "16# " prefix in front changes nothing.
//
// Input: UTF-16 code units, two bytes each.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.h"
#include "interfaces/hex_notation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = orvo::fuzz::CodeUnits(orvo::fuzz::Bytes(data, size));
  if (orvo::HexTextToNumber(std::u16string(orvo::kHexNotationPrefix) + text) != orvo::HexTextToNumber(text)) std::abort();
  return 0;
}
