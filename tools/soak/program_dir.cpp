/*
 * Fills a directory with links to the build's files, then has the setup program write that
 * directory's own configuration.
 */
#include "program_dir.h"

#include <cstdlib>
#include <filesystem>

namespace bom::soak {

namespace fs = std::filesystem;

bool make_program_dir(const std::string& built, const std::string& dir, const std::vector<std::string>& setup_args) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  for (const auto& entry : fs::directory_iterator(built, ec)) {
    const std::string name = entry.path().filename().string();
    // Through a link, writes to these would land in the build directory.
    if (name == "bom.cnf" || name == "ruzodera.drv" || name == "bom.pik" || name == "journals" ||
        name.rfind("BOM-RESCUE", 0) == 0)
      continue;
    // A link left by an earlier soak stays; the error is ignored.
    fs::create_symlink(entry.path(), fs::path(dir) / name, ec);
  }
  // `built` must end in '/'.
  std::string setup = "'" + built + "riredoru' --dir '" + dir + "' --driver mem --force";
  for (const std::string& arg : setup_args) setup += " '" + arg + "'";
  setup += " >/dev/null";
  return std::system(setup.c_str()) == 0;
}

// A missing directory is no error, so callers clear before creating.
void remove_tree(const std::string& dir) {
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace bom::soak
