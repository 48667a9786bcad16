/*
 * Turns DOS path text into a host path in two steps. locate works on the text and the stored
 * current directories alone, and to_host then walks the host directories one component at a time,
 * looking up each name. resolve runs both. The per-drive lists in current_dirs_ are the shared
 * state: locate starts relative paths from them, while change_directory, start_in_host_directory
 * and set_name_characters rewrite them.
 */
#include "pc/dos_paths.h"

#include <sys/stat.h>

#include "pc/host_names.h"

namespace bom {

namespace {

bool is_host_directory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

DosStatus DosPaths::set_current_drive(char letter) {
  char upper = drive_letter(letter);
  // drive_letter gives 0 for anything but a letter, so a stored current drive is always usable as
  // an index into current_dirs_ after subtracting 'A'.
  if (!upper || !drives_.mapped(upper)) return {DosError::kInvalidDrive};
  current_drive_ = upper;
  return {};
}

void DosPaths::set_name_characters(NameCharacters characters) {
  // The stored components are in the old DOS spelling, so the old coding is needed to get back to
  // the host name before the new coding spells it again.
  HostNameCoding before = names_;
  names_.set_characters(std::move(characters));
  for (std::vector<std::string>& dirs : current_dirs_)
    for (std::string& component : dirs) component = names_.dos_name(before.host_name(component));
}

DosResult<std::string> DosPaths::current_directory(char letter) const {
  char upper = drive_letter(letter);
  if (!upper || !drives_.mapped(upper)) return DosResult<std::string>::failure(DosError::kInvalidDrive);
  std::string text;
  for (const std::string& component : current_dirs_[upper - 'A']) {
    if (!text.empty()) text += '\\';
    text += component;
  }
  return DosResult<std::string>::success(text);
}

DosStatus DosPaths::change_directory(std::string_view path) {
  auto host = resolve(path);
  if (!host.ok()) return {host.error};
  if (!host.value.exists || !is_host_directory(host.value.host_path)) return {DosError::kPathNotFound};
  // The list is cleared only after resolve has finished, because a relative path is resolved
  // against this same list. It is refilled from the host names that were found, not from the text
  // the caller typed.
  std::vector<std::string>& dirs = current_dirs_[host.value.drive - 'A'];
  dirs.clear();
  for (const std::string& component : host.value.host_components) dirs.push_back(names_.dos_name(component));
  return {};
}

bool DosPaths::start_in_host_directory(const std::string& host_directory) {
  std::string rest;
  auto drive = drives_.drive_of_host_path(host_directory, rest);
  if (!drive) return false;
  current_drive_ = *drive;
  std::vector<std::string>& dirs = current_dirs_[*drive - 'A'];
  dirs.clear();
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find('/', start);
    if (end == std::string::npos) end = rest.size();
    // Empty pieces are skipped, so "a//b" gives two components and an empty rest leaves the drive
    // at its root.
    if (end > start) dirs.push_back(names_.dos_name(rest.substr(start, end - start)));
    start = end + 1;
  }
  return true;
}

DosResult<DosLocation> DosPaths::locate(std::string_view path) const {
  if (path.empty()) return DosResult<DosLocation>::failure(DosError::kPathNotFound);
  DosLocation location;
  location.drive = current_drive_;
  if (path.size() >= 2 && path[1] == ':') {
    char upper = drive_letter(path[0]);
    if (!upper) return DosResult<DosLocation>::failure(DosError::kInvalidDrive);
    location.drive = upper;
    path.remove_prefix(2);
  }
  if (!drives_.mapped(location.drive)) return DosResult<DosLocation>::failure(DosError::kInvalidDrive);
  // "D:NOTES" has "NOTES" left here and starts from D:'s current directory, whichever drive is
  // current; "D:\NOTES" starts from the root.
  if (path.empty() || !is_dos_separator(path.front())) location.components = current_dirs_[location.drive - 'A'];
  std::size_t start = 0;
  // With DOCS as the current directory, "..\X\.\Y." removes DOCS, adds X, skips "." and adds Y.
  // The end position counts as a last, possibly empty part, and start then moves past the size and
  // ends the loop.
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !is_dos_separator(path[end])) ++end;
    std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      if (!location.components.empty()) location.components.pop_back();
    } else if (!part.empty() && part != ".") {
      // DOS takes "NAME." as NAME without an extension.
      std::size_t kept = part.find_last_not_of('.');
      // A part made only of dots, such as "...", has nothing to keep and goes in unchanged.
      if (kept != std::string_view::npos) part = part.substr(0, kept + 1);
      location.components.emplace_back(part);
    }
    start = end + 1;
  }
  return DosResult<DosLocation>::success(std::move(location));
}

DosResult<HostLocation> DosPaths::to_host(const DosLocation& location) const {
  auto root = drives_.host_root(location.drive);
  if (!root) return DosResult<HostLocation>::failure(DosError::kInvalidDrive);
  HostLocation host;
  host.drive = location.drive;
  host.host_path = *root;
  host.exists = is_host_directory(host.host_path);
  if (!host.exists) return DosResult<HostLocation>::failure(DosError::kPathNotFound);
  // Without components the loop does not run: the result is the drive's root, with exists true and
  // host_components empty. DosFind recognises a root by that empty list.
  for (std::size_t i = 0; i < location.components.size(); ++i) {
    const std::string& component = location.components[i];
    bool last = i + 1 == location.components.size();
    auto name = find_host_name(host.host_path, component, names_);
    if (!name) {
      if (!last) return DosResult<HostLocation>::failure(DosError::kPathNotFound);
      // A new entry takes the host's spelling of the name.
      const std::string created = names_.host_name(component);
      host.host_path = join_host_path(host.host_path, created);
      host.host_components.push_back(created);
      host.exists = false;
      return DosResult<HostLocation>::success(std::move(host));
    }
    host.host_path = join_host_path(host.host_path, *name);
    host.host_components.push_back(*name);
    // A plain file in the middle of a path is refused here, before the next name is looked up
    // below it.
    if (!last && !is_host_directory(host.host_path)) return DosResult<HostLocation>::failure(DosError::kPathNotFound);
  }
  return DosResult<HostLocation>::success(std::move(host));
}

DosResult<HostLocation> DosPaths::resolve(std::string_view path) const {
  auto location = locate(path);
  if (!location.ok()) return DosResult<HostLocation>::failure(location.error);
  return to_host(location.value);
}

}  // namespace bom
