// Reads the includes of every source file of the product and fails on one that reaches into a
// layer its own layer may not use. The table below is the layer table of the design: a file may
// include its own layer, the layers its row names, and what those rows name in turn.
//
// Usage: orvo_include_layers_check SOURCE_ROOT

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Row {
  std::string_view rule;  // the row as the design writes it, for the message
  std::vector<std::string_view> mayInclude;
};

// Layer keys: a folder, or one of the names in angle brackets for what the table names by role.
const std::map<std::string_view, Row, std::less<>> kRows = {
    {"platform/text", {"platform/text may include the standard library only", {}}},
    {"platform/file", {"platform/file may include platform/text", {"platform/text"}}},
    {"platform/com", {"platform/com may include platform/text", {"platform/text"}}},
    {"platform/registry", {"platform/registry may include platform/com, platform/file", {"platform/com", "platform/file"}}},
    {"platform/activation",
     {"platform/activation may include platform/registry, platform/resources", {"platform/registry", "platform/resources"}}},
    {"platform/resources",
     {"platform/resources may include platform/com, platform/ui (geometry only)", {"platform/com", "<ui geometry>"}}},
    // The geometry of the window layer is the part of it that resources may use (a bitmap's size).
    {"<ui geometry>", {"platform/ui may include platform/text", {"platform/text"}}},
    {"platform/ui", {"platform/ui may include platform/text", {"platform/text", "<ui geometry>"}}},
    {"platform/ui/headless", {"platform/ui/headless may include platform/ui", {"platform/ui"}}},
    {"platform/ui/qt", {"platform/ui/qt may include platform/ui", {"platform/ui"}}},
    {"platform/ole", {"platform/ole may include platform/ui, platform/activation", {"platform/ui", "platform/activation"}}},
    {"interfaces", {"interfaces/ may include platform/com", {"platform/com"}}},
    {"<pure helpers>",
     {"the control's pure helpers may include platform/, interfaces/ and each other, never the control object",
      {"<platform>", "interfaces"}}},
    {"<control>",
     {"the control object (core/, presentation/, dialog/, localization/) may include the pure helpers, platform/, interfaces/",
      {"<pure helpers>", "<platform>", "interfaces"}}},
    {"server", {"server/ may include the control, platform/, interfaces/", {"<control>", "<platform>", "interfaces"}}},
    {"host",
     {"host/ and host/container may include platform/, interfaces/ (the control only through activation and its "
      "interfaces)",
      {"<platform>", "interfaces", "host/container"}}},
    {"host/container",
     {"host/ and host/container may include platform/, interfaces/ (the control only through activation and its "
      "interfaces)",
      {"<platform>", "interfaces", "host"}}},
    {"host/events", {"host/events may include host/, platform/", {"host", "<platform>"}}},
    {"host/archive", {"host/archive may include host/events, host/, platform/", {"host/events", "host", "<platform>"}}},
    {"<application>",
     {"host/panel and tools/ may include host/..., platform/, interfaces/",
      {"host", "host/container", "host/events", "host/archive", "<platform>", "interfaces"}}},
    {"<platform>",
     {"platform/",
      {"platform/text", "platform/file", "platform/com", "platform/registry", "platform/activation", "platform/resources",
       "platform/ui", "platform/ui/headless", "platform/ui/qt", "platform/ole"}}},
};

// The applications: each folder is a layer of its own (one may not include another), all on one row.
const std::set<std::string_view> kApplications = {
    "host/panel", "tools/diag", "tools/regsvr", "tools/settings",
    // The build-time maker of the panel's icons is a program on the container like the panel itself;
    // the table has no row for packaging/, so it stands on the applications' row.
    "packaging"};

// The control's folders. A file in one of them is part of the control object, unless it lies in
// the folder's rules/ folder: those are the control's pure rules, functions of their inputs and the
// plain records they work on.
const std::set<std::string_view> kControlFolders = {"core", "presentation", "dialog", "localization",
                                                    "localization/tools"};
constexpr std::string_view kRulesFolder = "/rules";

// Folders whose code is no layer of the product: the tests, benchmarks and fuzz targets reach into
// whatever they exercise.
const std::set<std::string_view> kHarnesses = {"tests", "bench", "fuzz"};

// Libraries outside the standard one, by the start of their include, and where they may appear.
struct Library {
  std::string_view name;
  std::vector<std::string_view> prefixes;
  std::vector<std::string_view> folders;
};
const std::vector<Library> kLibraries = {
    {"Qt", {"Q", "qt"}, {"platform/ui/qt", "host/panel", "packaging"}},
    {"the JSON library", {"nlohmann/", "simdjson"}, {"host", "tools"}},
    {"the hash tables", {"absl/"}, {"host", "tools"}},
    {"SQLite and libpq", {"sqlite3", "libpq"}, {"host/archive"}},
    {"xxHash", {"xxhash"}, {"host/events"}},
};

std::string FolderOf(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

bool IsUnder(std::string_view path, std::string_view folder) {
  return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// The layer key of a file, or empty when the table has no row for it.
std::string LayerOf(std::string_view path) {
  if (path == "platform/ui/geometry.h") return "<ui geometry>";
  const std::string folder = FolderOf(path);
  if (kControlFolders.contains(folder)) return "<control>";
  if (kControlFolders.contains(FolderOf(folder)) && folder.ends_with(kRulesFolder)) return "<pure helpers>";
  if (kApplications.contains(folder)) return folder;
  if (kRows.contains(folder)) return folder;
  return {};
}

std::string_view RowKeyOf(const std::string& layer) {
  return kApplications.contains(layer) ? std::string_view("<application>") : std::string_view(layer);
}

// Every layer the row of `layer` reaches, itself included.
std::set<std::string> Reach(const std::string& layer) {
  std::set<std::string> reached = {layer};
  std::vector<std::string> open = {std::string(RowKeyOf(layer))};
  while (!open.empty()) {
    const std::string key = open.back();
    open.pop_back();
    const auto row = kRows.find(key);
    if (row == kRows.end()) continue;
    for (std::string_view next : row->second.mayInclude) {
      if (reached.insert(std::string(next)).second) open.emplace_back(next);
    }
  }
  return reached;
}

struct Include {
  int line = 0;
  char open = '"';
  std::string path;
};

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
    if (rest.empty() || (rest.front() != '"' && rest.front() != '<')) continue;
    const char open = rest.front();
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
      const bool harness = it.depth() == 0 && kHarnesses.contains(name);
      if (name.starts_with('.') || harness || fs::exists(it->path() / "CMakeCache.txt")) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && IsSource(it->path())) files.push_back(relative.generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

int CheckFile(const fs::path& root, const std::string& file) {
  const std::string layer = LayerOf(file);
  if (layer.empty()) {
    std::printf("%s: no row of the layer table holds the folder %s\n", file.c_str(), FolderOf(file).c_str());
    return 1;
  }
  const std::set<std::string> reach = Reach(layer);
  const std::string_view rule = kRows.at(RowKeyOf(layer)).rule;
  int faults = 0;
  for (const Include& include : IncludesOf(root / file)) {
    if (include.open == '<') {
      for (const Library& library : kLibraries) {
        const bool named = std::any_of(library.prefixes.begin(), library.prefixes.end(),
                                       [&](std::string_view p) { return include.path.starts_with(p); });
        const bool placed = std::any_of(library.folders.begin(), library.folders.end(),
                                        [&](std::string_view f) { return IsUnder(file, f); });
        if (!named || placed) continue;
        std::string folders;
        for (std::string_view folder : library.folders) folders += (folders.empty() ? "" : ", ") + std::string(folder) + "/";
        std::printf("%s:%d: includes <%s>: %.*s appears only in %s\n", file.c_str(), include.line,
                    include.path.c_str(), static_cast<int>(library.name.size()), library.name.data(), folders.c_str());
        ++faults;
      }
      continue;
    }
    const std::string included = LayerOf(include.path);
    if (included.empty()) {
      std::printf("%s:%d: includes \"%s\", which no row of the layer table holds\n", file.c_str(), include.line,
                  include.path.c_str());
      ++faults;
      continue;
    }
    if (reach.contains(included)) continue;
    std::printf("%s:%d: includes \"%s\": %.*s\n", file.c_str(), include.line, include.path.c_str(),
                static_cast<int>(rule.size()), rule.data());
    ++faults;
  }
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SOURCE_ROOT\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  const std::vector<std::string> files = SourceFiles(root);
  int faults = 0;
  for (const std::string& file : files) faults += CheckFile(root, file);
  if (faults > 0) {
    std::printf("%d include(s) against the layer table\n", faults);
    return 1;
  }
  std::printf("%zu files follow the layer table\n", files.size());
  return 0;
}
