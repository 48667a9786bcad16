#include "layer_check.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace bom::test {

namespace fs = std::filesystem;

namespace {

// Where a quoted or angled include is looked for, after the including
// file's own folder: the include directories the build gives src/ and the
// drivers.
const char* const kIncludeRoots[] = {"src", "drivers/include", "drivers"};

// The generic form has forward slashes on every host, which inside() relies on.
std::string path_in(const fs::path& file, const fs::path& root) {
  return fs::relative(file, root).generic_string();
}

// The slash test keeps "src/textual/a.h" out of "src/text". The size test must come first to keep
// the index in range; it also means that a folder is not inside itself.
bool inside(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// The layer of a file: the longest folder that holds it, or null.
const Layer* layer_of(const std::vector<Layer>& layers, const std::string& path) {
  const Layer* best = nullptr;
  // With "src" and "src/text" both listed, "src/text/a.h" belongs to the second. On equal lengths
  // the earlier line stays.
  for (const Layer& layer : layers)
    if (inside(path, layer.folder) && (!best || layer.folder.size() > best->folder.size())) best = &layer;
  return best;
}

// The project file an include names, relative to root; empty when it is
// not one (a system header, a file generated into the build tree).
std::string resolve(const fs::path& root, const fs::path& including, const std::string& name, bool quoted) {
  // A quoted name tries the including file's own folder first, so a local header hides one of the
  // same name under the roots. canonical() resolves ".." and links, so that one file has one path
  // to compare.
  if (quoted) {
    const fs::path local = including.parent_path() / name;
    if (fs::is_regular_file(local)) return path_in(fs::canonical(local), root);
  }
  for (const char* dir : kIncludeRoots) {
    const fs::path candidate = root / dir / name;
    if (fs::is_regular_file(candidate)) return path_in(fs::canonical(candidate), root);
  }
  return {};
}

std::vector<fs::path> sources_under(const fs::path& dir) {
  std::vector<fs::path> files;
  if (!fs::is_directory(dir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting keeps the problem list the same from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

// The bom_* libraries after DEPS in a folder's bom_library call.
std::set<std::string> cmake_deps(const fs::path& cmake_file) {
  std::ifstream in(cmake_file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  std::set<std::string> deps;
  const std::size_t call = all.find("bom_library(");
  if (call == std::string::npos) return deps;
  const std::size_t end = all.find(')', call);
  // The first word is still joined to the call, as in "bom_library(text", and is dropped because
  // DEPS has not come yet. "bom_library(text a.cpp DEPS bom_base SYSTEM x)" gives {bom_base}.
  std::istringstream args(all.substr(call, end - call));
  std::string word;
  bool in_deps = false;
  while (args >> word) {
    if (word == "DEPS") in_deps = true;
    else if (word == "SYSTEM") in_deps = false;
    else if (in_deps) deps.insert(word);
  }
  return deps;
}

// The library folder of a layer: the layer itself, or for a room
// (src/edit/blocks) the src/ folder it is part of.
std::string library_of(const std::string& folder) {
  const std::size_t second = folder.find('/', 4);
  return second == std::string::npos ? folder : folder.substr(0, second);
}

std::string join(const std::set<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out.empty() ? "(none)" : out;
}

}  // namespace

std::vector<Layer> read_layers(const fs::path& layers_file, std::vector<std::string>& problems) {
  std::ifstream in(layers_file);
  if (!in) {
    problems.push_back(layers_file.generic_string() + ": cannot be read");
    return {};
  }
  struct Line {
    std::string folder, beside;
    int number;
  };
  std::vector<Line> lines;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    std::istringstream words(text);
    Line line{{}, {}, number};
    std::string word;
    words >> line.folder;
    if (words >> word && word == "beside") {
      words >> line.beside;
      if (!line.beside.empty() && line.beside.back() == ':') line.beside.pop_back();
    }
    lines.push_back(line);
  }
  // Levels count up from the bottom line; "beside F" takes F's level.
  const std::string shown = (layers_file.parent_path().filename() / layers_file.filename()).generic_string();
  std::vector<Layer> layers(lines.size());
  int level = 0;
  // For the lines "A", "B beside: C", "C" this pass sets C to 1 and A to 2. B has to wait for the
  // next pass, because the folder it names may stand above or below it.
  for (std::size_t k = lines.size(); k-- > 0;) {
    layers[k].folder = lines[k].folder;
    if (lines[k].beside.empty()) layers[k].level = ++level;
  }
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].beside.empty()) continue;
    // The match must have a level of its own, so a "beside" that points at another "beside" line
    // is a problem. Such a folder gets level 0, below the numbered ones, and the checks go on.
    const auto same = std::find_if(lines.begin(), lines.end(),
                                   [&](const Line& l) { return l.folder == lines[k].beside && l.beside.empty(); });
    if (same == lines.end()) {
      problems.push_back(shown + ":" + std::to_string(lines[k].number) + ": " + lines[k].folder + " is beside " +
                         lines[k].beside + ", which has no level of its own");
      layers[k].level = 0;
    } else {
      layers[k].level = layers[static_cast<std::size_t>(same - lines.begin())].level;
    }
  }
  return layers;
}

std::vector<std::string> check_layers(const fs::path& root_in) {
  std::vector<std::string> problems;
  const fs::path root = fs::canonical(root_in);
  const std::vector<Layer> layers = read_layers(root / "src" / "LAYERS", problems);

  // Every source file of src/ is in a folder with its line, so that a new
  // folder (or room, or a file beside the rooms) cannot slip by.
  std::set<std::string> unlisted;
  for (const fs::path& file : sources_under(root / "src"))
    if (!layer_of(layers, path_in(file, root))) unlisted.insert(path_in(file.parent_path(), root));
  for (const std::string& folder : unlisted) problems.push_back("src/LAYERS: no line for " + folder);

  const std::regex include_line(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  std::map<std::string, std::set<std::string>> used;  // src folder -> lower src folders it includes
  for (const char* top : {"src", "drivers"}) {
    for (const fs::path& file : sources_under(root / top)) {
      const std::string name = path_in(file, root);
      const Layer* from = layer_of(layers, name);
      if (!from) continue;  // reported above
      std::ifstream in(file);
      std::string text;
      for (int number = 1; std::getline(in, text); ++number) {
        std::smatch m;
        if (!std::regex_search(text, m, include_line)) continue;
        const std::string target = resolve(root, file, m[2], m[1] == "\"");
        if (target.empty()) continue;
        const Layer* to = layer_of(layers, target);
        if (!to || to == from) continue;
        const std::string where = name + ":" + std::to_string(number) + ": ";
        if (to->level > from->level) {
          problems.push_back(where + "includes " + target + ", up from " + from->folder + " to " + to->folder);
        } else if (to->level == from->level) {
          problems.push_back(where + "includes " + target + ", sideways from " + from->folder + " to " + to->folder);
        } else if (inside(from->folder, "src") && inside(to->folder, "src") &&
                   library_of(from->folder) != library_of(to->folder)) {
          used[library_of(from->folder)].insert("bom_" + fs::path(library_of(to->folder)).filename().string());
        }
      }
    }
  }

  // Each library names exactly the lower libraries its includes use.
  std::set<std::string> libraries;
  for (const Layer& layer : layers)
    if (inside(layer.folder, "src")) libraries.insert(library_of(layer.folder));
  for (const std::string& library : libraries) {
    const fs::path cmake_file = root / library / "CMakeLists.txt";
    if (!fs::is_regular_file(cmake_file)) continue;
    const std::set<std::string> named = cmake_deps(cmake_file);
    const std::set<std::string>& needed = used[library];
    if (named != needed)
      problems.push_back(library + "/CMakeLists.txt: DEPS " + join(named) + ", but its includes use " + join(needed));
  }
  return problems;
}

}  // namespace bom::test
