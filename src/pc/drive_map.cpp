/*
 * Holds one host directory for each of the 26 letters and answers lookups from letter to directory
 * and from host path to letter. An empty string marks a letter as unmapped. set_drive removes
 * trailing slashes, and drive_of_host_path relies on that when it expects a slash right after the
 * root.
 */
#include "pc/drive_map.h"

#include <algorithm>
#include <utility>

namespace bom {

char drive_letter(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return c;
  return 0;
}

int DriveMap::index_of(char letter) {
  char upper = drive_letter(letter);
  return upper ? upper - 'A' : -1;
}

// assign(1, ...) rather than = "/": g++ 12 warns falsely (-Wrestrict) on the latter.
DriveMap::DriveMap() { roots_[2].assign(1, '/'); }

// The directory is not checked for existence. "/" keeps its only slash, and an empty string unmaps
// the letter.
bool DriveMap::set_drive(char letter, std::string host_directory) {
  int index = index_of(letter);
  if (index < 0) return false;
  while (host_directory.size() > 1 && host_directory.back() == '/') host_directory.pop_back();
  roots_[index] = std::move(host_directory);
  return true;
}

bool DriveMap::mapped(char letter) const {
  int index = index_of(letter);
  return index >= 0 && !roots_[index].empty();
}

std::optional<std::string> DriveMap::host_root(char letter) const {
  if (!mapped(letter)) return std::nullopt;
  return roots_[index_of(letter)];
}

// B: counts as the second drive even without an A:, so that it is not taken for A:.
int DriveMap::floppy_count() const { return mapped('B') ? 2 : mapped('A') ? 1 : 0; }

std::optional<char> DriveMap::drive_of_host_path(const std::string& host_path, std::string& rest) const {
  std::optional<char> best;
  std::size_t best_length = 0;
  for (int i = 0; i < 26; ++i) {
    const std::string& root = roots_[i];
    if (root.empty()) continue;
    bool inside = root == "/" ? !host_path.empty() && host_path[0] == '/'
                              : host_path.compare(0, root.size(), root) == 0 &&
                                    (host_path.size() == root.size() || host_path[root.size()] == '/');
    // The longest root wins: with C: on "/" and D: on "/home/a", the path "/home/a/x" gives D and
    // the rest "x".
    if (inside && (!best || root.size() > best_length)) {
      best = static_cast<char>('A' + i);
      best_length = root.size();
    }
  }
  // rest is written only when a drive was found; otherwise the caller's string stays as it was.
  if (best) {
    const std::string& root = roots_[*best - 'A'];
    rest = root == "/" ? host_path.substr(1) : host_path.substr(std::min(host_path.size(), root.size() + 1));
  }
  return best;
}

}  // namespace bom
