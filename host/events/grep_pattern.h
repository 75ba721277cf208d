#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/expected.h"

namespace orvo::events {

// A --grep text read as a regular expression: Perl-compatible, by PCRE2 (the library journalctl's
// --grep uses), on the texts' UTF-16 as they are, ignoring case by Unicode's simple case folding.
// Its matching keeps no stack of its own length, so a long text cannot overflow it, and a match
// that runs past PCRE2's limits counts as no match.
class CGrepPattern {
 public:
  // A failure names the pattern, what is wrong and where.
  static platform::CExpected<std::shared_ptr<const CGrepPattern>> Compile(std::string_view pattern);
  ~CGrepPattern();
  CGrepPattern(const CGrepPattern&) = delete;
  CGrepPattern& operator=(const CGrepPattern&) = delete;

  // Whether the pattern occurs anywhere in the text. One pattern is matched on one thread at a time.
  bool Matches(std::u16string_view text) const;

 private:
  struct Compiled;
  explicit CGrepPattern(std::unique_ptr<Compiled> compiled);

  std::unique_ptr<Compiled> compiled;
};

}  // namespace orvo::events
