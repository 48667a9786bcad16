/*
 * Turns typed DOS paths into absolute ones, splits them into parts and tries default extensions on
 * bare names. The normalize_path overloads wrap normalized_path, which does the work on a string
 * without touching the caller's: they store the result on success and the DOS error on failure.
 * Document names live in fixed buffers, which name_text and set_name_text convert from and to
 * strings.
 */
#include "files/paths.h"

#include <algorithm>
#include <cstring>

#include "config/settings.h"
#include "files/files.h"
#include "pc/dos_paths.h"
#include "pc/host_names.h"
#include "pc/pc.h"
#include "ui/ui.h"

namespace bom {

namespace {

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Bits 6-7 of the equipment word: the number of floppy drives less one.
constexpr std::uint16_t FLOPPY_COUNT_BITS = 0xC0;

}  // namespace

// With C: current and its directory WORK\OLD, "../a.txt" becomes "\WORK\OLD\..\a.txt", then the
// components WORK and A.TXT, and comes out as C:\WORK\A.TXT. With kAsTyped the letters would stay
// as they are.
DosResult<std::string> normalized_path(const DosPaths& paths, std::uint16_t equipment, std::string_view path,
                                       PathSpelling spelling) {
  std::string text(path);
  std::replace(text.begin(), text.end(), '/', '\\');

  char drive = paths.current_drive();
  std::string rest = text;
  if (text.size() >= 2 && is_ascii_letter(text[0]) && text[1] == ':') {
    drive = upper(text[0]);
    rest = text.substr(2);
  }
  // This has to precede the directory lookup below, so that a relative path on B: starts from the
  // current directory of A:.
  if (drive == 'B' && (equipment & FLOPPY_COUNT_BITS) == 0) drive = 'A';
  // A colon only ever follows the drive letter: "the:" in a name would be
  // read as a drive by one part of the path code and as a name by another,
  // so that the file written is not the one the document names.
  if (rest.find(':') != std::string::npos) return DosResult<std::string>::failure(DosError::kPathNotFound);

  if (rest.empty() || rest[0] != '\\') {
    auto current = paths.current_directory(drive);
    if (!current.ok()) return DosResult<std::string>::failure(current.error);
    // The current directory comes without a leading backslash and is empty at the root, where a
    // second backslash would otherwise appear before the rest.
    rest = "\\" + current.value + (current.value.empty() ? "" : "\\") + rest;
  }
  if (spelling == PathSpelling::kUpper) rest = upper_ascii(rest);

  // Resolve the components after the root's backslash.
  std::vector<std::string> components;
  bool names_directory = false;
  std::size_t start = 1;
  // The bound includes the size so that a trailing backslash yields one last empty part: for "\A\"
  // the pass at start 3 sets names_directory, while A alone is kept as a component.
  while (start <= rest.size()) {
    std::size_t end = rest.find('\\', start);
    if (end == std::string::npos) end = rest.size();
    std::string part = rest.substr(start, end - start);
    if (end == rest.size()) names_directory = part.empty() || part == "." || part == "..";
    if (part == "..") {
      if (!components.empty()) components.pop_back();
    } else if (!part.empty() && part != ".") {
      components.push_back(std::move(part));
    }
    start = end + 1;
  }

  std::string out{drive, ':', '\\'};
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (i > 0) out += '\\';
    out += components[i];
  }
  // The root already ends in its backslash, so only a path with components gets one added.
  if (names_directory && !components.empty()) out += '\\';
  if (out.size() > DOS_PATH_LIMIT) return DosResult<std::string>::failure(DosError::kPathNotFound);
  return DosResult<std::string>::success(std::move(out));
}

int normalize_path(Pc& pc, Ui& ui, std::string& path, PathSpelling spelling) {
  auto result = normalized_path(pc.paths(), pc.equipment_word(), path, spelling);
  if (!result.ok()) {
    ui.last_dos_error = result.error;
    return 0;
  }
  path = std::move(result.value);
  return 1;
}

int normalize_path(Pc& pc, Ui& ui, std::array<char, DOC_NAME_BYTES>& path, PathSpelling spelling) {
  std::string text(name_text(path));
  if (!normalize_path(pc, ui, text, spelling)) return 0;
  set_name_text(path, text);  // fits: normalized paths are at most 79 bytes
  return 1;
}

// The result is put together from the components found on the host. At the root there are none, so
// the backslash is added by itself; a spelling longer than the limit is given up for the name as
// it came.
std::string host_spelling(Pc& pc, const std::string& normalized) {
  const DosPaths& paths = pc.paths();
  auto host = paths.resolve(normalized);
  if (!host.ok() || !host.value.exists) return normalized;
  std::string out{host.value.drive, ':'};
  for (const std::string& component : host.value.host_components) out += "\\" + paths.names().dos_name(component);
  if (host.value.host_components.empty()) out += '\\';
  if (out.size() > DOS_PATH_LIMIT) return normalized;
  return out;
}

SplitPath split_path(std::string_view path) {
  // Blanks are dropped at the ends of the path and of each of its names.
  const auto is_separator = [](char c) { return c == '\\' || c == '/' || c == ':'; };
  std::string text;
  std::size_t blanks = 0;  // held back until something other than a separator follows
  for (char c : path) {
    if (c == ' ') {
      if (!text.empty() && !is_separator(text.back())) ++blanks;
      continue;
    }
    if (!is_separator(c)) text.append(blanks, ' ');
    blanks = 0;
    text += c;
  }
  return split_path_as_is(text);
}

// The name ends at the first dot, not the last: "C:\X\a.b.txt" gives "C:", "\X\", "a" and
// ".b.txt".
SplitPath split_path_as_is(std::string_view path) {
  SplitPath parts;
  std::string_view rest = path;
  if (rest.size() >= 2 && rest[1] == ':') {
    parts.drive = std::string(rest.substr(0, 2));
    rest.remove_prefix(2);
  }
  std::size_t slash = rest.find_last_of("\\/");
  if (slash != std::string_view::npos) {
    parts.directory = std::string(rest.substr(0, slash + 1));
    rest.remove_prefix(slash + 1);
  }
  if (rest == "." || rest == "..") {
    parts.directory += std::string(rest) + "\\";
    return parts;
  }
  std::size_t dot = rest.find('.');
  parts.name = std::string(rest.substr(0, dot));
  if (dot != std::string_view::npos) parts.extension = std::string(rest.substr(dot));
  return parts;
}

bool ExtensionList::contains(std::string_view extension) const {
  return std::any_of(items.begin(), items.end(),
                     [&](const std::string& item) { return equal_ignoring_case(item, extension); });
}

// Items are cut before they are compared, so "HTML" adds nothing beside "HTM". "TXT;;HTML" gives
// "TXT", an empty item and "HTM", and an empty list text adds one empty item.
void add_extensions(ExtensionList& list, std::string_view items) {
  std::size_t start = 0;
  for (;;) {
    if (list.items.size() >= ExtensionList::CAPACITY) return;
    std::size_t end = items.find(';', start);
    std::string_view item = items.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    item = item.substr(0, ExtensionList::EXTENSION_CHARS);
    if (!list.contains(item)) list.items.emplace_back(item);
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

std::string first_default_extension(const Settings& settings) {
  std::string_view all = text_of(settings.default_extensions);
  return std::string(all.substr(0, all.find(';')));
}

// The merged extensions stay in files.extension_list after the call. A directory of a matching
// name does not count as a file, and a failed lookup just moves on to the next extension.
int default_extension_exists(Pc& pc, const Settings& settings, Files& files, std::string_view name) {
  add_extensions(files.extension_list, text_of(settings.default_extensions));
  for (const std::string& extension : files.extension_list.items) {
    // DOS takes "NAME." as NAME without extension.
    std::string candidate = std::string(name) + (extension.empty() ? "" : "." + extension);
    auto attributes = pc.files().attributes(candidate);
    if (attributes.ok() && (attributes.value & ATTR_DIRECTORY) == 0) return 1;
  }
  return 0;
}

// The view points into the buffer, so it holds only as long as the buffer is unchanged. Without a
// zero byte the whole buffer is the text.
std::string_view name_text(const std::array<char, DOC_NAME_BYTES>& buffer) {
  std::size_t n = 0;
  while (n < buffer.size() && buffer[n] != 0) ++n;
  return {buffer.data(), n};
}

// The text must not be a view of this same buffer, because the fill would wipe it before the copy.
bool set_name_text(std::array<char, DOC_NAME_BYTES>& buffer, std::string_view text) {
  if (text.size() >= buffer.size()) return false;
  buffer.fill(0);
  std::memcpy(buffer.data(), text.data(), text.size());
  return true;
}

}  // namespace bom
