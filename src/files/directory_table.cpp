/*
 * Fills the browser's table from DOS-style searches, one per extension for the files and then one
 * for the subdirectories. Sorted files come first and sorted directories after them, with
 * directory_count marking the border. A failing search returns its error at once and leaves the
 * table partly filled with directory_count still 0, so the border can be relied on only when the
 * result is kNoMoreFiles.
 */
#include "files/directory_table.h"

#include <algorithm>

#include "files/paths.h"
#include "pc/dos_files.h"
#include "pc/dos_find.h"

namespace bom {

namespace {

// Names a DOS path cannot carry are not listed.
bool listable(const std::string& name) {
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}

bool by_name(const DirEntry& a, const DirEntry& b) { return a.name < b.name; }

}  // namespace

void DirectoryTable::clear() {
  entries.clear();
  directory_count = 0;
  overflowed = false;
}

std::string_view DirectoryTable::base_name(const DirEntry& entry) {
  std::string_view name = entry.name;
  // Without a dot, find gives npos and the whole name is kept. "a.tar.gz" gives "a" here and
  // "tar.gz" as its extension.
  return name.substr(0, name.find('.'));
}

std::string_view DirectoryTable::extension(const DirEntry& entry) {
  std::string_view name = entry.name;
  std::size_t dot = name.find('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

DosError scan_directory(DosFind& find, std::string_view base, std::string_view name_pattern,
                        const ExtensionList& extensions, DirectoryTable& table) {
  table.clear();
  const auto add = [&](DirEntry entry) {
    // A full table does not stop the search or count as a find error; only the flag tells that
    // entries were dropped.
    if (table.entries.size() >= DIR_TABLE_CAPACITY) {
      table.overflowed = true;
      return;
    }
    table.entries.push_back(std::move(entry));
  };

  for (const std::string& extension : extensions.items) {
    SearchRecord record;
    const std::string pattern = std::string(base) + std::string(name_pattern) + "." + extension;
    DosStatus status = find.find_first(pattern, 0, record);
    for (; status.ok(); status = find.find_next(record)) {
      DirEntry entry;
      entry.name = record.found.name;
      if (entry.name.find('.') == std::string::npos) entry.name += '.';
      if (!listable(entry.name)) continue;
      // Extension patterns can overlap, so one file may turn up in several searches. The dot is
      // appended before this test so that both names are in their stored form.
      const bool known = std::any_of(table.entries.begin(), table.entries.end(),
                                     [&](const DirEntry& e) { return e.name == entry.name; });
      if (known) continue;
      entry.size_kb = record.found.size / 1024 + 1;
      add(std::move(entry));
    }
    if (status.error != DosError::kNoMoreFiles) return status.error;
  }
  std::sort(table.entries.begin(), table.entries.end(), by_name);
  const std::size_t files = table.entries.size();

  SearchRecord record;
  DosStatus status = find.find_first(std::string(base) + "*.*", ATTR_DIRECTORY, record);
  for (; status.ok(); status = find.find_next(record)) {
    const FoundEntry& found = record.found;
    // A DOS search with the directory attribute also returns normal files, which are dropped here.
    if ((found.attribute & ATTR_DIRECTORY) == 0 || found.name == "." || !listable(found.name)) continue;
    DirEntry entry;
    entry.name = found.name;
    entry.directory = 1;
    add(std::move(entry));
  }
  if (status.error != DosError::kNoMoreFiles) return status.error;
  table.directory_count = table.entries.size() - files;
  // Sorting begins at the border, so directories never mix with the files.
  std::sort(table.entries.begin() + static_cast<std::ptrdiff_t>(files), table.entries.end(), by_name);
  return DosError::kNoMoreFiles;
}

}  // namespace bom
