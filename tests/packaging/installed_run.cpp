/*
 * Runs the programs of an installed tree in a home folder of their own, and lists a folder tree so
 * that a test can compare it before and after. launch() sets up the common environment;
 * editor_with_script() adds a key script and a screen dump to it, and first_start_on_terminal() a
 * pseudo-terminal. Script and dump have fixed names in the home folder, so each scripted launch
 * replaces the previous script.
 */
#include "packaging/installed_run.h"

#include <algorithm>
#include <filesystem>

namespace bom::test {

namespace fs = std::filesystem;

std::string tree_listing(const std::string& dir) {
  std::vector<std::string> lines;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path& path = it->path();
    std::string line = path.lexically_relative(dir).string();
    if (it->is_regular_file(ec)) {
      line += " " + std::to_string(it->file_size(ec));
      // With the write time included, even a file rewritten with the same bytes changes the
      // listing.
      line += " " + std::to_string(fs::last_write_time(path, ec).time_since_epoch().count());
    }
    lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

InstalledRun::InstalledRun(std::string root) : root_(std::move(root)) {}

Launch InstalledRun::launch(const std::string& program, const std::vector<std::string>& args) const {
  Launch l;
  l.program = bin(program);
  l.args = args;
  l.cwd = home_.path();
  l.env["HOME"] = home_.path();
  // Under the XDG rules an empty value counts as unset, so the defaults below HOME apply.
  l.env["XDG_CONFIG_HOME"] = "";
  l.env["XDG_STATE_HOME"] = "";
  l.env["DISPLAY"] = "";
  l.env["WAYLAND_DISPLAY"] = "";
  return l;
}

Launch InstalledRun::editor_with_script(const std::string& script, const std::vector<std::string>& args) const {
  home_.write("keys.script", script);
  Launch l = launch("bom", args);
  l.env["BOM_MEM_SCRIPT"] = home_ / "keys.script";
  l.env["BOM_MEM_IDLE_MS"] = "2000";
  l.env["BOM_MEM_TEXT_DUMP"] = home_ / "screen.txt";
  return l;
}

std::string InstalledRun::first_start_on_terminal(const std::string& document, const std::string& shown,
                                                  int* status) const {
  Launch l = launch("bom", {document});
  l.on_pty = true;
  l.env["TERM"] = "xterm-256color";
  ChildProcess bom(l);
  *status = -1;
  // Alt+X is typed only once the document is shown. On an early return *status stays -1.
  if (!bom.started() || !bom.output_shows(shown, 10000)) return bom.out();
  bom.type("\033x");  // Alt+X
  const Ending end = bom.wait(10000);
  if (end.exited) *status = end.status;
  return bom.out();
}

}  // namespace bom::test
