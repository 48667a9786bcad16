#pragma once
// A program directory for soak runs: the built data files linked in, a
// bom.cnf of its own written by the setup program, mem.drv installed.
#include <string>
#include <vector>

namespace bom::soak {

// Makes `dir` (a host path ending in '/') from the build's program directory
// `built`, running its setup program with the extra arguments. False when
// the setup program fails.
bool make_program_dir(const std::string& built, const std::string& dir, const std::vector<std::string>& setup_args);

// Removes a directory tree (the soak's own work directories).
void remove_tree(const std::string& dir);

}  // namespace bom::soak
