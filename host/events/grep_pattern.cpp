/*
 * Compiles a UTF-8 search pattern with PCRE2's 16-bit library and tests UTF-16 texts against it.
 * Compile returns either a ready pattern or a one-line failure, and all matching on one pattern
 * uses the single match block made with it.
 */
#include "host/events/grep_pattern.h"

// Has to stand before the include, as pcre2.h picks its types and function names by it.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include "platform/text/utf.h"

namespace orvo::events {
namespace {

constexpr std::size_t kErrorText = 256;

}  // namespace

struct CGrepPattern::Compiled {
  pcre2_code* code = nullptr;
  pcre2_match_data* match = nullptr;
  // Both frees accept null, so a half-built object can be dropped on either failure return.
  ~Compiled() {
    pcre2_match_data_free(match);
    pcre2_code_free(code);
  }
};

platform::CExpected<std::shared_ptr<const CGrepPattern>> CGrepPattern::Compile(std::string_view pattern) {
  const std::u16string units = platform::FromUtf8(pattern);
  auto compiled = std::make_unique<Compiled>();
  int error = 0;
  PCRE2_SIZE offset = 0;
  // Case is ignored, and invalid UTF-16 such as a lone surrogate in a text does not make matching
  // fail with an error.
  compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(units.data()), units.size(),
                                 PCRE2_UTF | PCRE2_UCP | PCRE2_CASELESS | PCRE2_MATCH_INVALID_UTF, &error, &offset,
                                 nullptr);
  if (!compiled->code) {
    PCRE2_UCHAR message[kErrorText];
    const int length = pcre2_get_error_message(error, message, kErrorText);
    const std::u16string reason(reinterpret_cast<const char16_t*>(message), length > 0 ? std::size_t(length) : 0);
    return platform::Failure{"--regex: '" + std::string(pattern) + "' is not a regular expression: " +
                             platform::ToUtf8(reason) + " at character " + std::to_string(offset + 1)};
  }
  compiled->match = pcre2_match_data_create_from_pattern(compiled->code, nullptr);
  if (!compiled->match) return platform::Failure{"--regex: no memory for matching '" + std::string(pattern) + "'"};
  return std::shared_ptr<const CGrepPattern>(new CGrepPattern(std::move(compiled)));
}

CGrepPattern::CGrepPattern(std::unique_ptr<Compiled> made) : compiled(std::move(made)) {}

CGrepPattern::~CGrepPattern() = default;

bool CGrepPattern::Matches(std::u16string_view text) const {
  // The match may lie anywhere in the text; negative results, no match and errors alike, give
  // false.
  return pcre2_match(compiled->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, compiled->match,
                     nullptr) >= 0;
}

}  // namespace orvo::events
