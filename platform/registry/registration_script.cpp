/*
 * Parses registration scripts by recursive descent, one token at a time. Advance cuts a token off
 * `rest` into `token`, substituting replacements on the way; ParseScript reads the root blocks,
 * ParseKeys the entries up to a closing brace, and ParseKeyTail what follows a key's name, going
 * back into ParseKeys for a nested block. The first error ends the whole parse, and no partial
 * result is handed out.
 */
#include "platform/registry/registration_script.h"

namespace platform::registry {
namespace {

// Deeper nesting than any registration needs is taken for a broken script.
constexpr int kMaxDepth = 64;

// `quoted` separates names from syntax: '{' or 'val' in quotes is plain text, while the same word
// without quotes has its meaning in the grammar.
struct Token {
  std::u16string text;
  bool quoted = false;
};

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

class CScriptParser {
 public:
  // The parser keeps a view of the script and a reference to the replacements, so both must
  // outlive it.
  CScriptParser(std::u16string_view script, const std::map<std::u16string, std::u16string>& replacements)
      : rest(script), replacements(replacements) {}

  std::optional<std::vector<ScriptRoot>> ParseScript() {
    std::vector<ScriptRoot> roots;
    while (Advance()) {
      ScriptRoot root;
      if (!RootOf(token, root.root) || !Expect(u"{") || !ParseKeys(root.keys, 0, nullptr)) return std::nullopt;
      roots.push_back(std::move(root));
    }
    // Advance returns false both at the end of the script and on a lexical error; between root
    // blocks just the first is a proper ending, and `failed` tells them apart. An empty script
    // therefore gives an empty list.
    if (failed) return std::nullopt;
    return roots;
  }

 private:
  // Reads the next token into token; false at the end of the script or on a lexical error.
  bool Advance() {
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    if (rest.empty()) return false;
    token = Token{};
    if (rest.front() == u'\'') {
      token.quoted = true;
      rest.remove_prefix(1);
      for (;;) {
        if (rest.empty()) return Fail();
        const char16_t c = rest.front();
        rest.remove_prefix(1);
        if (c == u'\'') {
          // A quote followed by another quote stands for one quote, so 'it''s' reads as it's; any
          // other quote closes the text.
          if (rest.empty() || rest.front() != u'\'') return true;
          rest.remove_prefix(1);
          token.text += u'\'';
        } else if (c == u'%') {
          if (!Substitute()) return Fail();
        } else {
          token.text += c;
        }
      }
    }
    // White space is what ends an unquoted token, so {GUID} is a single name, and a brace meant as
    // syntax must stand alone. A replacement goes straight into the token, so spaces inside it do
    // not split it.
    while (!rest.empty() && !IsSpace(rest.front())) {
      const char16_t c = rest.front();
      rest.remove_prefix(1);
      if (c == u'%') {
        if (!Substitute()) return Fail();
      } else {
        token.text += c;
      }
    }
    return true;
  }

  // Called after an opening %: appends the replacement, or a % for %%.
  bool Substitute() {
    // `rest` starts just after the opening %. With MODULE%\x left, the closing % is at 6, seven
    // characters are dropped and \x remains; for %% it is at 0 and the name is empty.
    const auto end = rest.find(u'%');
    if (end == std::u16string_view::npos) return false;
    const auto name = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    if (name.empty()) {
      token.text += u'%';
      return true;
    }
    // The map is ordered by exact spelling, so a lookup by key would miss names that differ in
    // case; hence the walk through all entries.
    for (const auto& [key, value] : replacements) {
      if (SameName(key, name)) {
        token.text += value;
        return true;
      }
    }
    return false;
  }

  bool Fail() {
    failed = true;
    return false;
  }

  bool Is(std::u16string_view word) const { return !token.quoted && SameName(token.text, word); }

  bool Expect(std::u16string_view word) { return Advance() && Is(word); }

  static bool RootOf(const Token& token, Root& root) {
    if (token.quoted) return false;
    static constexpr struct {
      std::u16string_view shortName, longName;
      Root root;
    } kRoots[] = {{u"HKCR", u"HKEY_CLASSES_ROOT", Root::ClassesRoot},
                  {u"HKLM", u"HKEY_LOCAL_MACHINE", Root::LocalMachine},
                  {u"HKCU", u"HKEY_CURRENT_USER", Root::CurrentUser}};
    for (const auto& entry : kRoots) {
      if (SameName(token.text, entry.shortName) || SameName(token.text, entry.longName)) {
        root = entry.root;
        return true;
      }
    }
    return false;
  }

  bool IsStructural() const { return !token.quoted && (token.text == u"{" || token.text == u"}" || token.text == u"="); }

  // `= s 'text'` after the = sign has been read.
  std::optional<std::u16string> ParseTextValue() {
    // The data must be quoted. An empty pair of quotes still counts as a value, with empty text.
    if (!Expect(u"s") || !Advance() || !token.quoted) return std::nullopt;
    return token.text;
  }

  // Parses entries up to the closing brace; named values only inside a key, which passes `values`.
  bool ParseKeys(std::vector<ScriptKey>& keys, int depth, std::vector<ScriptValue>* values) {
    // Bounds the recursion. A root's block has depth 0 and a nested one adds 1, so depth 64 is
    // still accepted and 65 is refused.
    if (depth > kMaxDepth) return false;
    for (;;) {
      // Running out of script here means that a closing brace is missing.
      if (!Advance()) return false;
      if (Is(u"}")) return true;
      // Directly under a root `values` is null, so val is then read as an ordinary key name.
      if (values && Is(u"val")) {
        if (!Advance() || IsStructural()) return false;
        ScriptValue value{token.text, {}};
        if (!Expect(u"=")) return false;
        auto data = ParseTextValue();
        if (!data) return false;
        value.data = std::move(*data);
        values->push_back(std::move(value));
        continue;
      }
      ScriptKey key;
      if (Is(u"NoRemove") || Is(u"ForceRemove")) {
        key.mode = Is(u"NoRemove") ? ScriptKeyMode::NoRemove : ScriptKeyMode::ForceRemove;
        if (!Advance()) return false;
      }
      // Checked here because the names go into the settings file, whose reader refuses a key name
      // that fails this test.
      if (IsStructural() || !IsStorableKeyName(token.text)) return false;
      key.name = token.text;
      if (!ParseKeyTail(key, depth)) return false;
      keys.push_back(std::move(key));
    }
  }

  // What may follow a key's name: a default value, a block, both, or neither. Reads one token
  // ahead, which the caller then sees again.
  bool ParseKeyTail(ScriptKey& key, int depth) {
    // Restoring `rest` is enough to step back, because the next Advance overwrites `token`. In A B
    // = s 'x' the token after A is B, which is neither = nor {, so `rest` returns to before B and
    // ParseKeys reads B as the next key.
    const std::u16string_view before = rest;
    if (!Advance()) return false;
    if (Is(u"=")) {
      key.defaultValue = ParseTextValue();
      if (!key.defaultValue) return false;
      const std::u16string_view afterValue = rest;
      if (!Advance()) return false;
      if (!Is(u"{")) {
        rest = afterValue;
        return true;
      }
    } else if (!Is(u"{")) {
      rest = before;
      return true;
    }
    return ParseKeys(key.subKeys, depth + 1, &key.values);
  }

  // The unread part of the script. Replacement text goes into the token and not in here, so a %
  // inside it is not expanded again.
  std::u16string_view rest;
  const std::map<std::u16string, std::u16string>& replacements;
  Token token;
  bool failed = false;
};

}  // namespace

std::optional<std::vector<ScriptRoot>> ParseRegistrationScript(
    std::u16string_view script, const std::map<std::u16string, std::u16string>& replacements) {
  return CScriptParser(script, replacements).ParseScript();
}

}  // namespace platform::registry
