#pragma once
// A program directory of the editor's own for one test: the built data files
// of the build linked in, the editor itself linked so that it finds this
// directory as its own, a fresh bom.cnf written by the setup program and a
// screen driver it installed; and a directory for documents and the working
// directory. Files are removed, cut or replaced to make a resource fail.
#include <map>
#include <string>
#include <vector>

#include "pc/temp_dir.h"
#include "frame/child_process.h"

namespace bom::test {

class ProgramDir {
 public:
  // setup_args are given to the setup program besides --dir and --driver.
  explicit ProgramDir(const std::string& driver = "mem", const std::vector<std::string>& setup_args = {});

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  std::string path(const std::string& name) const { return dir_ / name; }
  const TempDir& docs() const { return docs_; }

  void remove(const std::string& name) const;
  // The file as a copy of its own with `length` bytes (cut, or padded with zeros).
  void resize(const std::string& name, std::size_t length) const;
  void write(const std::string& name, const std::string& bytes) const;
  std::size_t size_of(const std::string& name) const;

  // The editor started from this directory in the documents directory.
  Launch launch(const std::vector<std::string>& args = {}) const;
  // The same on the mem driver with a key script; idle_ms of virtual
  // waiting on an empty script end the run.
  Launch launch_with_script(const std::string& script, unsigned long long idle_ms = 2000) const;

 private:
  TempDir dir_;
  TempDir docs_;
  std::string error_;
};

inline constexpr const char* BANNER_LINE = "DerIvi Zuderu BOM Version 1.2-vexo\n";

}  // namespace bom::test
