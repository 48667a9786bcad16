/*
 * Reads a directory once, in find_first, and stores every matching entry in the caller's
 * SearchRecord; find_next then only hands the stored entries out one at a time. Names are
 * collected inside run_host_call, and the matching, stat and attribute filter run afterwards on
 * that list. The record is thus a snapshot: files created or deleted later do not change what a
 * running search returns.
 */
#include "pc/dos_find.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "pc/dos_critical.h"
#include "pc/dos_files.h"
#include "pc/dos_wildcard.h"
#include "pc/host_names.h"

namespace bom {

void dos_date_time_of(std::int64_t host_seconds, std::uint16_t& date, std::uint16_t& time) {
  std::time_t seconds = static_cast<std::time_t>(host_seconds);
  std::tm local{};
  localtime_r(&seconds, &local);
  int year = local.tm_year + 1900;
  if (year < 1980) {
    date = (1 << 5) | 1;
    time = 0;
    return;
  }
  // The year field has seven bits, so 1980 + 127 = 2107 is the last year it can hold; a later year
  // keeps its month and day.
  if (year > 2107) year = 2107;
  // 15 March 2024 gives 44 << 9 | 3 << 5 | 15 = 0x586F; tm_mon counts from 0, hence the + 1.
  date = static_cast<std::uint16_t>(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  time = static_cast<std::uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
}

namespace {

bool entry_of(const std::string& host_dir, const std::string& host_name, std::string dos_name, FoundEntry& entry) {
  struct stat info;
  if (stat(join_host_path(host_dir, host_name).c_str(), &info) != 0) return false;
  entry.name = std::move(dos_name);
  entry.attribute = dos_attributes_of(host_name, info.st_mode);
  entry.size = S_ISDIR(info.st_mode) ? 0
               : info.st_size > 0xFFFFFFFF ? 0xFFFFFFFFu
                                           : static_cast<std::uint32_t>(info.st_size);
  dos_date_time_of(info.st_mtime, entry.date, entry.time);
  return true;
}

constexpr std::uint8_t RESTRICTING_BITS = ATTR_HIDDEN | ATTR_SYSTEM | ATTR_DIRECTORY;

}  // namespace

DosStatus DosFind::find_first(std::string_view pattern, std::uint8_t search_attribute, SearchRecord& record) {
  record = SearchRecord{};
  // Split the pattern into its directory and its last component.
  std::size_t cut = pattern.size();
  while (cut > 0 && !is_dos_separator(pattern[cut - 1]) && !(cut == 2 && pattern[1] == ':')) --cut;
  // For "C:*.TXT" the scan stops at 2, giving "C:" and "*.TXT". The directory then becomes "C:.",
  // which resolves to that drive's current directory.
  std::string directory(pattern.substr(0, cut));
  std::string name_pattern(pattern.substr(cut));
  if (name_pattern.empty()) return {DosError::kNoMoreFiles};
  if (directory.empty() || (directory.size() == 2 && directory[1] == ':')) directory += '.';
  auto where = paths_.resolve(directory);
  if (!where.ok()) return {where.error};
  if (!where.value.exists) return {DosError::kPathNotFound};
  const std::string host_dir = where.value.host_path;
  bool at_root = where.value.host_components.empty();

  std::vector<std::string> names;
  DosError error = run_host_call(hooks_, faults_, {FaultOperation::kFind, HostOperation::kRead, where.value.drive}, [&] {
    // Emptied first, so that running this call again would not list names twice.
    names.clear();
    DIR* dir = opendir(host_dir.c_str());
    if (!dir) return errno;
    // readdir returns null both at the end and on an error; only an errno cleared beforehand tells
    // them apart. It is saved before closedir, which may change it.
    errno = 0;
    while (dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
    int read_errno = errno;
    closedir(dir);
    return read_errno;
  });
  if (error == DosError::kAccessDenied || error == DosError::kFileNotFound) error = DosError::kPathNotFound;
  if (error != DosError::kNone) return {error};
  std::sort(names.begin(), names.end());

  for (const std::string& name : names) {
    bool dot_entry = name == "." || name == "..";
    if (dot_entry && at_root) continue;
    // The search sees, and reports, each name in its DOS spelling.
    std::string dos_name = paths_.names().dos_name(name);
    if (!dos_name_matches(name_pattern, dos_name)) continue;
    FoundEntry entry;
    if (!entry_of(host_dir, name, std::move(dos_name), entry)) continue;  // vanished, or a dangling link
    // A directory searched for with attribute 0 keeps its ATTR_DIRECTORY bit here and is left out.
    if ((entry.attribute & RESTRICTING_BITS & ~search_attribute) != 0) continue;
    record.pending.push_back(std::move(entry));
  }
  return find_next(record);
}

DosStatus DosFind::find_next(SearchRecord& record) {
  if (record.next >= record.pending.size()) return {DosError::kNoMoreFiles};
  record.found = record.pending[record.next++];
  return {};
}

}  // namespace bom
