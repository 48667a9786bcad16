/*
 * Resolves a DOS name to a real directory entry, trying two direct lookups before it reads the
 * whole directory. The comparison and upper-casing helpers step over two-byte codes as units, so a
 * second byte in the letter range is not folded.
 */
#include "pc/host_names.h"

#include <dirent.h>
#include <sys/stat.h>

namespace bom {

namespace {

char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_lead(char c) { return static_cast<unsigned char>(c) >= 0x80; }

bool host_entry_exists(const std::string& host_dir, const std::string& name) {
  struct stat info;
  // lstat does not follow links, so a dangling symbolic link still counts as an entry.
  return lstat(join_host_path(host_dir, name).c_str(), &info) == 0;
}

}  // namespace

bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Equal lead bytes keep both names in step, so testing a alone is enough.
    if (is_lead(a[i])) {
      // A two-byte code compares exactly, its second byte included.
      if (a[i] != b[i] || (i + 1 < a.size() && a[i + 1] != b[i + 1])) return false;
      ++i;
    } else if (lower_ascii(a[i]) != lower_ascii(b[i])) {
      return false;
    }
  }
  return true;
}

std::string upper_ascii(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    char& c = out[i];
    if (is_lead(c))
      ++i;  // skip the second byte of the pair
    else if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string join_host_path(const std::string& host_dir, const std::string& name) {
  // An empty host_dir yields the bare name, and "/" gets no second slash.
  if (host_dir.empty() || host_dir.back() == '/') return host_dir + name;
  return host_dir + "/" + name;
}

std::optional<std::string> find_host_name(const std::string& host_dir, const std::string& dos_name,
                                          const HostNameCoding& coding) {
  if (auto utf8 = coding.utf8_of(dos_name); utf8 && host_entry_exists(host_dir, *utf8)) return utf8;
  if (host_entry_exists(host_dir, dos_name)) return dos_name;
  DIR* dir = opendir(host_dir.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> best;
  while (dirent* entry = readdir(dir)) {
    std::string candidate = entry->d_name;
    if (candidate == "." || candidate == "..") continue;
    // Compares the DOS spelling but keeps the host spelling. readdir promises no order, so the
    // smallest name is kept to make the answer repeatable.
    if (equal_ignoring_case(coding.dos_name(candidate), dos_name) && (!best || candidate < *best))
      best = std::move(candidate);
  }
  closedir(dir);
  return best;
}

}  // namespace bom
