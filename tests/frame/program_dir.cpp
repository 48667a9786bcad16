/*
 * Fills a directory with links to the build's files, adds the editor, then runs the setup program
 * there to produce its configuration. A failure in placing the editor or in setup is kept as text,
 * so a test checks ok() before it launches anything. File changes replace the link with a private
 * file, and the launch methods only describe a process for the caller to start.
 */
#include "frame/program_dir.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace bom::test {

namespace fs = std::filesystem;

namespace {

// What the editor or the setup program write for themselves.
bool own_file(const std::string& name) {
  // rfind from position 0 matches only at the start, so BOM-RESCUE-1.TXT counts too.
  return name == "bom" || name == "bom.cnf" || name == "ruzodera.drv" || name == "bom.pik" ||
         name == "journals" || name.rfind("BOM-RESCUE", 0) == 0;
}

}  // namespace

ProgramDir::ProgramDir(const std::string& driver, const std::vector<std::string>& setup_args) {
  const std::string built = BOM_PROG_DIR;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(built, ec)) {
    const std::string name = entry.path().filename().string();
    if (!own_file(name)) fs::create_symlink(entry.path(), dir_ / name, ec);
  }
  // The editor finds its directory through its own path with links resolved:
  // a hard link (a copy across file systems) makes this directory its own.
  fs::create_hard_link(built + "bom", dir_ / "bom", ec);
  if (ec) fs::copy_file(built + "bom", dir_ / "bom", ec);
  // A successful copy clears ec, so this sees the last attempt only.
  if (ec) {
    error_ = "cannot place the editor: " + ec.message();
    return;
  }
  Launch setup;
  setup.program = built + "riredoru";
  setup.args = {"--dir", dir_.path(), "--driver", driver};
  setup.args.insert(setup.args.end(), setup_args.begin(), setup_args.end());
  const Finished done = run_to_end(setup);
  if (!done.ending.exited || done.ending.status != 0) error_ = "riredoru failed: " + done.err;
}

// Takes away the link itself, not the build's file behind it.
void ProgramDir::remove(const std::string& name) const { fs::remove(dir_ / name); }

void ProgramDir::resize(const std::string& name, std::size_t length) const {
  // Read in full first, because write() deletes the entry. Length 4 keeps the first four bytes; a
  // missing file becomes all zeros.
  std::string bytes;
  {
    std::ifstream in(dir_ / name, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bytes.resize(length, '\0');
  write(name, bytes);
}

void ProgramDir::write(const std::string& name, const std::string& bytes) const {
  fs::remove(dir_ / name);  // never through a link into the build
  dir_.write(name, bytes);
}

std::size_t ProgramDir::size_of(const std::string& name) const {
  std::error_code ec;
  const auto n = fs::file_size(dir_ / name, ec);
  // A missing file gives 0, just like an empty one.
  return ec ? 0 : static_cast<std::size_t>(n);
}

Launch ProgramDir::launch(const std::vector<std::string>& args) const {
  Launch l;
  l.program = dir_ / "bom";
  l.args = args;
  l.cwd = docs_.path();
  return l;
}

Launch ProgramDir::launch_with_script(const std::string& script, unsigned long long idle_ms) const {
  docs_.write("keys.script", script);
  Launch l = launch();
  l.env["BOM_MEM_SCRIPT"] = docs_ / "keys.script";
  l.env["BOM_MEM_IDLE_MS"] = std::to_string(idle_ms);
  return l;
}

}  // namespace bom::test
