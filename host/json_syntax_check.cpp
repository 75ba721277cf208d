#include "host/json_syntax_check.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "host/module_data_message.h"

namespace orvo::host {
namespace {

using Json = nlohmann::json;

// The parser's own words without its prefix and position.
std::string ProblemOf(const std::string& what) {
  const std::size_t bracket = what.find(']');
  const std::size_t colon = what.find(": ", bracket == std::string::npos ? 0 : bracket);
  const std::string_view problem = std::string_view(what).substr(colon == std::string::npos ? 0 : colon + 2);
  return OneLine(problem, kShownSyntaxProblem);
}

// Keeps nothing: only the first error matters. A number too large for a double is the JSON
// library's own limit, not a fault of the text's syntax, so it is not one.
class CSyntaxOnly : public nlohmann::json_sax<Json> {
 public:
  explicit CSyntaxOnly(std::string_view text) : text(text) {}

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }

  bool parse_error(std::size_t bytesRead, const std::string&, const nlohmann::detail::exception& error) override {
    if (dynamic_cast<const nlohmann::detail::parse_error*>(&error) == nullptr) return false;
    // The parser counts the bytes it has read, the offending one included.
    const std::size_t offset = bytesRead == 0 ? 0 : bytesRead - 1;
    // The library reads past the last character when the value is not finished there.
    std::string problem = ProblemOf(error.what());
    const bool endsEarly = offset >= text.size() || problem.find("unexpected end of input") != std::string::npos;
    found = JsonSyntaxError{PositionIn(text, offset), std::move(problem), endsEarly};
    return false;
  }

  std::optional<JsonSyntaxError> found;

 private:
  std::string_view text;
};

}  // namespace

std::optional<JsonSyntaxError> FindJsonSyntaxError(std::string_view text) {
  CSyntaxOnly handler(text);
  Json::sax_parse(text.begin(), text.end(), &handler);
  if (handler.found) return handler.found;
  // The library takes a NUL character for the end of the text; what follows it is no JSON.
  const std::size_t nul = text.find('\0');
  if (nul == std::string_view::npos) return std::nullopt;
  return JsonSyntaxError{PositionIn(text, nul),
                         "syntax error while parsing value - unexpected <U+0000>; expected end of input"};
}

}  // namespace orvo::host
