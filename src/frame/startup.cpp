#include "frame/startup.h"

#include <cstdio>
#include <filesystem>

namespace bom {

std::string program_directory(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec && argv0) exe = std::filesystem::absolute(argv0, ec);
  std::string dir = exe.parent_path().string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

int run_editor(int, char**) {
  std::printf("%s\n", BANNER);
  return 1;
}

}  // namespace bom
