#include "host/json_string.h"

#include <gtest/gtest.h>

#include <string>

namespace orvo::host {
namespace {

TEST(JsonStringTest, EscapesWhatJsonRequiresAndKeepsTheRest) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"", R"("")"},
      {"Pump \"P1\" at C:\\plant", R"("Pump \"P1\" at C:\\plant")"},
      {"line\nbreak\ttab\rreturn", R"("line\nbreak\ttab\rreturn")"},
      {std::string("\x01\x08\x0C\x1F", 4), R"("\u0001\b\f\u001f")"},
      {std::string("nul\0end", 7), R"("nul\u0000end")"},
      // UTF-8 stays as it is; a slash and DEL need no escape.
      {"Übertemperatur 温度 a/b \x7F", "\"Übertemperatur 温度 a/b \x7F\""},
      // A byte that is no UTF-8 becomes U+FFFD, so the output is always valid JSON.
      {"bad \xFF byte", "\"bad \xEF\xBF\xBD byte\""},
  };
  for (const auto& c : cases) {
    std::string out = "[";
    AppendJsonString(out, c.text);
    EXPECT_EQ(out, "[" + c.json) << c.text;
  }
}

}  // namespace
}  // namespace orvo::host
