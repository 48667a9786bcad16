#include "pc/host_names.h"

#include <dirent.h>
#include <sys/stat.h>

namespace bom {

namespace {

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower_ascii(a[i]) != lower_ascii(b[i])) return false;
  return true;
}

std::string upper_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string join_host_path(const std::string& host_dir, const std::string& name) {
  if (host_dir.empty() || host_dir.back() == '/') return host_dir + name;
  return host_dir + "/" + name;
}

std::optional<std::string> find_host_name(const std::string& host_dir, const std::string& name) {
  struct stat info;
  if (lstat(join_host_path(host_dir, name).c_str(), &info) == 0) return name;
  DIR* dir = opendir(host_dir.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> best;
  while (dirent* entry = readdir(dir)) {
    std::string_view candidate = entry->d_name;
    if (candidate == "." || candidate == "..") continue;
    if (equal_ignoring_case(candidate, name) && (!best || candidate < *best)) best = std::string(candidate);
  }
  closedir(dir);
  return best;
}

}  // namespace bom
