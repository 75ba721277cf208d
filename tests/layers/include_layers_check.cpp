// Reads the includes of every source file of the product, and the libraries every target of the
// build links, and fails on one that reaches into a layer its own layer may not use. The layer
// table is the project's one file of layers (cmake/layer_table.txt): a file or target may use its
// own layer, the layers its row names, and what those rows name in turn.
//
// Usage: orvo_include_layers_check TABLE SOURCE_ROOT [LINKS]
//   LINKS: the build's targets, one a line: name, source folder, then the libraries it links.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Row {
  std::string rule;  // the row as the table states it, for the message
  // Only the layers the row names directly; Reach follows them further.
  std::vector<std::string> mayUse;
};

// Libraries outside the standard one, by the start of their include and of their link name, and
// where they may appear.
struct Library {
  std::string name;
  // Matched as plain beginnings, so one prefix can cover a header such as <QDir> and a longer name
  // that starts the same way. When prefixes of two libraries match, the library listed first in
  // the table wins.
  std::vector<std::string> prefixes;
  std::vector<std::string> folders;
};

// The transparent comparator std::less<> lets the maps and sets be searched with a string_view
// without building a string first.
struct Table {
  // Keyed by a folder path or by one of the bracketed keys that CLayers hands out: <control>,
  // <pure-rules>, <ui-geometry> and <application>.
  std::map<std::string, Row, std::less<>> rows;
  std::set<std::string, std::less<>> controlFolders;
  std::string rulesFolder;
  std::set<std::string, std::less<>> applications;
  std::string geometryFile;
  std::string geometryTarget;
  std::vector<Library> libraries;
};

// Folders whose code is no layer of the product: the tests, benchmarks and fuzz targets reach into
// whatever they exercise.
const std::set<std::string_view> kHarnesses = {"tests", "bench", "fuzz"};

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

// The table, or nullopt after naming the line that cannot be read.
std::optional<Table> ReadTable(const fs::path& file) {
  std::ifstream in(file);
  if (!in) {
    std::printf("%s: cannot be read\n", file.string().c_str());
    return std::nullopt;
  }
  Table table;
  std::string text;
  // The counter advances on skipped lines too, so the line named in a message is the line in the
  // file.
  for (int line = 1; std::getline(in, text); ++line) {
    if (Trimmed(text).empty() || Trimmed(text).starts_with('#')) continue;
    const auto colon = text.find(':');
    const auto bar = text.find('|');
    // A bar ahead of the first colon means that the colon belongs to the message text and the line
    // has no head.
    if (colon == std::string::npos || (bar != std::string::npos && bar < colon)) {
      std::printf("%s:%d: a line of the table is KIND NAME: ...\n", file.string().c_str(), line);
      return std::nullopt;
    }
    // A line splits into head, body and tail. "row host: interfaces | host uses interfaces" gives
    // the kind "row", the name "host", the body {interfaces} and the tail "host uses interfaces".
    // The tail starts at the first bar after the colon, so it may hold further colons and bars.
    const std::vector<std::string> head = Words(std::string_view(text).substr(0, colon));
    const std::string_view afterColon = std::string_view(text).substr(colon + 1);
    const auto restBar = afterColon.find('|');
    const std::vector<std::string> body = Words(afterColon.substr(0, restBar));
    const std::string tail = restBar == std::string_view::npos ? std::string() : Trimmed(afterColon.substr(restBar + 1));
    const std::string kind = head.empty() ? std::string() : head.front();
    std::string name;
    for (std::size_t i = 1; i < head.size(); ++i) name += (i > 1 ? " " : "") + head[i];
    // Each kind demands its own parts, and a line that fits none stops the reading. A misspelt
    // kind is thus reported and does not silently drop a rule. A repeated row replaces the earlier
    // one, while control and applications lines add up.
    if (kind == "row" && !name.empty() && !tail.empty()) {
      table.rows[name] = Row{tail, body};
    } else if (kind == "control" && name.empty()) {
      table.controlFolders.insert(body.begin(), body.end());
    } else if (kind == "rules" && name.empty() && body.size() == 1) {
      table.rulesFolder = body.front();
    } else if (kind == "applications" && name.empty()) {
      table.applications.insert(body.begin(), body.end());
    } else if (kind == "geometry" && name.empty() && body.size() == 2) {
      table.geometryFile = body[0];
      table.geometryTarget = body[1];
    } else if (kind == "library" && !name.empty() && !tail.empty()) {
      table.libraries.push_back({name, body, Words(tail)});
    } else {
      std::printf("%s:%d: not a line the table knows\n", file.string().c_str(), line);
      return std::nullopt;
    }
  }
  return table;
}

// "host/panel/help_topic.cpp" gives "host/panel"; a path without a slash gives an empty folder.
std::string FolderOf(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// The slash test keeps "hostile/a.h" from counting as under "host", and the size test before it
// keeps the index in range. A folder is not under itself.
bool IsUnder(std::string_view path, std::string_view folder) {
  return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// Turns a file or target into a layer key, and a key into the layers it may use and the rule to
// quote. The table does not change after construction, so references returned from it stay good as
// long as the object lives.
class CLayers {
 public:
  explicit CLayers(Table table) : table(std::move(table)) {}

  // The layer key of a folder, or empty when the table has no row for it.
  std::string LayerOfFolder(std::string_view folder) const {
    if (table.controlFolders.contains(folder)) return "<control>";
    // Only a direct child of a control folder qualifies. If "presentation" is a control folder and
    // the rules folder is "rules", "presentation/rules" is <pure-rules>, but
    // "presentation/rules/more" is not.
    if (table.controlFolders.contains(FolderOf(folder)) && folder.ends_with("/" + table.rulesFolder))
      return "<pure-rules>";
    // An application keeps its own folder as its key and does not take the shared <application>,
    // so sharing a row does not by itself let one application include another.
    if (table.applications.contains(folder) || table.rows.contains(folder)) return std::string(folder);
    return {};
  }

  std::string LayerOfFile(std::string_view path) const {
    // Tested before the folder, because this one file has a row of its own that differs from the
    // layer of its neighbours.
    if (path == table.geometryFile) return "<ui-geometry>";
    return LayerOfFolder(FolderOf(path));
  }

  std::string LayerOfTarget(std::string_view name, std::string_view folder) const {
    if (name == table.geometryTarget) return "<ui-geometry>";
    return LayerOfFolder(folder);
  }

  // The view may point into the argument, so the caller's string has to outlive it.
  std::string_view RowKeyOf(const std::string& layer) const {
    return table.applications.contains(layer) ? std::string_view("<application>") : std::string_view(layer);
  }

  // The layer must have a row: at() throws std::out_of_range for a key the table lacks.
  const std::string& RuleOf(const std::string& layer) const { return table.rows.at(std::string(RowKeyOf(layer))).rule; }

  // Every layer the row of `layer` reaches, itself included.
  std::set<std::string> Reach(const std::string& layer) const {
    // The layer itself goes in first, so that includes within one layer pass. If host names
    // interfaces and interfaces names platform/com, the result for host holds all three.
    std::set<std::string> reached = {layer};
    std::vector<std::string> open = {std::string(RowKeyOf(layer))};
    while (!open.empty()) {
      const std::string key = open.back();
      open.pop_back();
      const auto row = table.rows.find(key);
      if (row == table.rows.end()) continue;
      for (const std::string& next : row->second.mayUse) {
        // Only a layer seen for the first time is queued, so rows that name each other in a circle
        // still come to an end.
        if (reached.insert(next).second) open.push_back(next);
      }
    }
    return reached;
  }

  // The outside library `name` (an include or a link name) belongs to, or null.
  const Library* LibraryOf(std::string_view name) const {
    for (const Library& library : table.libraries) {
      for (const std::string& prefix : library.prefixes)
        if (name.starts_with(prefix)) return &library;
    }
    return nullptr;
  }

  // CheckFile passes a whole file path and CheckLinks a target's folder. The prefix test serves
  // the first and equality the second; equality also lets the table name a single file.
  static bool Placed(const Library& library, std::string_view folder) {
    return std::any_of(library.folders.begin(), library.folders.end(),
                       [&](const std::string& f) { return folder == f || IsUnder(folder, f); });
  }

  static std::string FoldersOf(const Library& library) {
    std::string folders;
    for (const std::string& folder : library.folders) folders += (folders.empty() ? "" : ", ") + folder + "/";
    return folders;
  }

 private:
  Table table;
};

struct Include {
  int line = 0;
  char open = '"';
  std::string path;
};

// Reads line by line without preprocessing, so an include inside an inactive #if branch counts as
// well. Blanks before and after the # are accepted, as in "   #  include <QString>".
std::vector<Include> IncludesOf(const fs::path& file) {
  std::vector<Include> includes;
  std::ifstream in(file);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::string_view rest = text;
    const auto skipBlanks = [&rest] {
      while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    };
    skipBlanks();
    if (!rest.starts_with('#')) continue;
    rest.remove_prefix(1);
    skipBlanks();
    if (!rest.starts_with("include")) continue;
    rest.remove_prefix(7);
    skipBlanks();
    // Drops whatever is no literal path: an include through a macro, or #include_next, where the
    // rest now begins with an underscore.
    if (rest.empty() || (rest.front() != '"' && rest.front() != '<')) continue;
    const char open = rest.front();
    // The search starts at 1 so that an opening quote is not taken for its own end. For <QDir> the
    // end is at 5, and the path is the 4 characters from 1.
    const auto close = rest.find(open == '"' ? '"' : '>', 1);
    if (close == std::string_view::npos) continue;
    includes.push_back({line, open, std::string(rest.substr(1, close - 1))});
  }
  return includes;
}

bool IsSource(const fs::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".h" || extension == ".cpp";
}

// The product's source files, relative to the root: build trees (they hold CMakeCache.txt),
// hidden folders and the harnesses are left out.
std::vector<std::string> SourceFiles(const fs::path& root) {
  std::vector<std::string> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path relative = fs::relative(it->path(), root);
    if (it->is_directory()) {
      const std::string name = it->path().filename().string();
      // Harness names count only directly under the root; a deeper folder called "tests" is still
      // walked.
      const bool harness = it.depth() == 0 && kHarnesses.contains(name);
      if (name.starts_with('.') || harness || fs::exists(it->path() / "CMakeCache.txt")) it.disable_recursion_pending();
      continue;
    }
    // The generic form has forward slashes on every platform, which FolderOf and the table's paths
    // depend on.
    if (it->is_regular_file() && IsSource(it->path())) files.push_back(relative.generic_string());
  }
  // Directory iteration has no defined order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

// A header of the project named in angle brackets: its path starts with a folder of the root.
bool IsProjectPath(const fs::path& root, std::string_view include) {
  const auto slash = include.find('/');
  if (slash == std::string_view::npos || slash == 0) return false;
  // With an error_code, is_directory reports a failure as false and does not throw.
  std::error_code ignored;
  return fs::is_directory(root / std::string(include.substr(0, slash)), ignored);
}

// Returns the number of faults it printed. A file without a layer counts as one, and its includes
// are not read.
int CheckFile(const CLayers& layers, const fs::path& root, const std::string& file) {
  const std::string layer = layers.LayerOfFile(file);
  if (layer.empty()) {
    std::printf("%s: no row of the layer table holds the folder %s\n", file.c_str(), FolderOf(file).c_str());
    return 1;
  }
  const std::set<std::string> reach = layers.Reach(layer);
  const std::string& rule = layers.RuleOf(layer);
  int faults = 0;
  for (const Include& include : IncludesOf(root / file)) {
    if (include.open == '<') {
      // Asked before the library lookup: a project header in angle brackets would otherwise match
      // no library and pass as a system header.
      if (IsProjectPath(root, include.path)) {
        std::printf("%s:%d: includes <%s>: a header of the project is included in quotes, by its path\n", file.c_str(),
                    include.line, include.path.c_str());
        ++faults;
        continue;
      }
      const Library* library = layers.LibraryOf(include.path);
      // An angle include that belongs to no listed library passes, which is how standard headers
      // get through.
      if (!library || CLayers::Placed(*library, file)) continue;
      std::printf("%s:%d: includes <%s>: %s appears only in %s\n", file.c_str(), include.line, include.path.c_str(),
                  library->name.c_str(), CLayers::FoldersOf(*library).c_str());
      ++faults;
      continue;
    }
    // The quoted path is taken from the source root, not from the including file's folder. A bare
    // "module_data.h" therefore has an empty folder and is reported unless the table covers that.
    const std::string included = layers.LayerOfFile(include.path);
    if (included.empty()) {
      std::printf("%s:%d: includes \"%s\", which no row of the layer table holds\n", file.c_str(), include.line,
                  include.path.c_str());
      ++faults;
      continue;
    }
    if (reach.contains(included)) continue;
    std::printf("%s:%d: includes \"%s\": %s\n", file.c_str(), include.line, include.path.c_str(), rule.c_str());
    ++faults;
  }
  return faults;
}

struct Target {
  std::string name;
  std::string folder;
  std::vector<std::string> links;
};

std::vector<Target> ReadTargets(const fs::path& file) {
  std::vector<Target> targets;
  std::ifstream in(file);
  for (std::string text; std::getline(in, text);) {
    std::vector<std::string> words = Words(text);
    if (words.size() < 2) continue;
    Target target{words[0], words[1], {}};
    target.links.assign(words.begin() + 2, words.end());
    targets.push_back(std::move(target));
  }
  return targets;
}

// A link item as the build names the library: without the wrapper that keeps a static library's
// private links out of its users' interface.
std::string LinkName(std::string_view item) {
  // "$<LINK_ONLY:" is 12 characters long, so from the 25 of "$<LINK_ONLY:Qt6::Widgets>" the 12 in
  // the middle remain.
  constexpr std::string_view kLinkOnly = "$<LINK_ONLY:";
  if (item.starts_with(kLinkOnly) && item.ends_with('>')) item = item.substr(kLinkOnly.size(), item.size() - kLinkOnly.size() - 1);
  return std::string(item);
}

int CheckLinks(const CLayers& layers, const std::vector<Target>& targets) {
  // Filled completely before the check, because a target may link one that is listed after it. The
  // pointers refer into `targets`, which must stay unchanged meanwhile.
  std::map<std::string, const Target*, std::less<>> byName;
  for (const Target& target : targets) byName[target.name] = &target;
  int faults = 0;
  for (const Target& target : targets) {
    const std::string where = target.folder + "/CMakeLists.txt: " + target.name;
    const std::string layer = layers.LayerOfTarget(target.name, target.folder);
    if (layer.empty()) {
      std::printf("%s: no row of the layer table holds the folder %s\n", where.c_str(), target.folder.c_str());
      ++faults;
      continue;
    }
    const std::set<std::string> reach = layers.Reach(layer);
    for (const std::string& item : target.links) {
      const std::string link = LinkName(item);
      // Items that begin with a dash are linker flags, such as -pthread, and name no library.
      if (link.empty() || link.starts_with('-')) continue;
      if (const auto ours = byName.find(link); ours != byName.end()) {
        // A linked target that has no layer yields an empty key, which is not in reach, so it is
        // reported here.
        if (reach.contains(layers.LayerOfTarget(link, ours->second->folder))) continue;
        std::printf("%s links %s: %s\n", where.c_str(), link.c_str(), layers.RuleOf(layer).c_str());
        ++faults;
        continue;
      }
      const Library* library = layers.LibraryOf(link);
      // Stricter than for angle includes: a link name that is neither a target nor a listed
      // library is a fault.
      if (!library) {
        std::printf("%s links %s, which no row of the layer table names\n", where.c_str(), link.c_str());
        ++faults;
      } else if (!CLayers::Placed(*library, target.folder)) {
        std::printf("%s links %s: %s appears only in %s\n", where.c_str(), link.c_str(), library->name.c_str(),
                    CLayers::FoldersOf(*library).c_str());
        ++faults;
      }
    }
  }
  return faults;
}

}  // namespace

// Exits with 0 when everything follows the table, 1 when there are faults, and 2 when the
// arguments are wrong or the table cannot be read, so a caller can tell a broken rule from a check
// that never ran.
int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s TABLE SOURCE_ROOT [LINKS]\n", argv[0]);
    return 2;
  }
  std::optional<Table> table = ReadTable(argv[1]);
  if (!table) return 2;
  const CLayers layers(std::move(*table));
  const fs::path root = argv[2];
  const std::vector<std::string> files = SourceFiles(root);
  int faults = 0;
  for (const std::string& file : files) faults += CheckFile(layers, root, file);
  std::size_t targets = 0;
  if (argc == 4) {
    const std::vector<Target> linked = ReadTargets(argv[3]);
    targets = linked.size();
    faults += CheckLinks(layers, linked);
  }
  if (faults > 0) {
    std::printf("%d include(s) and link(s) against the layer table\n", faults);
    return 1;
  }
  std::printf("%zu files and %zu targets follow the layer table\n", files.size(), targets);
  return 0;
}
