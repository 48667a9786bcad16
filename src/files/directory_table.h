#pragma once
// The browser's table of one directory: the files matching a name pattern
// with any of a list of extensions, then the subdirectories ("." left out,
// ".." kept), at most 512 entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/dos_errors.h"

namespace bom {

class DosFind;
struct ExtensionList;

inline constexpr std::size_t DIR_TABLE_CAPACITY = 512;

struct DirEntry {
  // The name as the host spells it (not cut to 8.3); a file name without a
  // dot gets one appended, which DOS paths take as "no extension".
  std::string name;
  std::uint16_t directory = 0;
  // File size / 1024 + 1 (so an empty file shows 1); 0 for a directory.
  // Kept in 32 bits so that large files do not wrap round.
  std::uint32_t size_kb = 0;
};

struct DirectoryTable {
  std::vector<DirEntry> entries;  // files first, then directories
  std::size_t directory_count = 0;
  bool overflowed = false;  // entries were left out past the capacity

  std::size_t file_count() const { return entries.size() - directory_count; }
  void clear();
  // The entry's name without the extension (up to its first dot) and the
  // extension without the dot.
  static std::string_view base_name(const DirEntry& entry);
  static std::string_view extension(const DirEntry& entry);
};

// Fills the table for directory `base` (drive and directory ending in a
// backslash): for each extension the normal files base + name_pattern + "."
// + extension, each name once, then the subdirectories; files and
// directories each sorted by name in byte order. Returns the first find
// error other than "no more files", else kNoMoreFiles as the search's last
// word (what an empty table reports).
DosError scan_directory(DosFind& find, std::string_view base, std::string_view name_pattern,
                        const ExtensionList& extensions, DirectoryTable& table);

}  // namespace bom
