#pragma once
// Find first / find next over a directory, with a search record in the place
// of the DTA.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/dos_errors.h"
#include "pc/dos_paths.h"
#include "pc/fault_injection.h"
#include "pc/interrupt_hooks.h"

namespace bom {

// One directory entry as find first/next report it, its name in the DOS
// spelling (Johab; see host_name_coding.h). Host names are shown as
// they stand, also when longer than 8.3.
struct FoundEntry {
  std::string name;
  std::uint8_t attribute = 0;
  std::uint16_t time = 0;  // hours << 11 | minutes << 5 | seconds / 2
  std::uint16_t date = 0;  // (year - 1980) << 9 | month << 5 | day
  std::uint32_t size = 0;  // 0 for directories; files past 4 GiB show 0xFFFFFFFF
};

// The search record: the entry found last, and what the search still holds
// (the DTA's reserved part).
struct SearchRecord {
  FoundEntry found;
  std::vector<FoundEntry> pending;
  std::size_t next = 0;
};

// Searches the directory of the pattern's path for names matching its last
// component (see dos_wildcard.h). Normal files always qualify; hidden, system
// and directory entries only when their bits are in search_attribute.
// Read-only and archive bits do not restrict. Entries come in byte order of
// their names; "." and ".." appear in directories below a drive's root.
// Error 18 when nothing (more) matches, 3 when the directory is not there.
class DosFind {
 public:
  DosFind(const DosPaths& paths, InterruptHooks& hooks, FaultInjector& faults)
      : paths_(paths), hooks_(hooks), faults_(faults) {}

  DosStatus find_first(std::string_view pattern, std::uint8_t search_attribute, SearchRecord& record);
  DosStatus find_next(SearchRecord& record);

 private:
  const DosPaths& paths_;
  InterruptHooks& hooks_;
  FaultInjector& faults_;
};

// The DOS date and time words of a host time (local time; before 1980 shows
// as 1 January 1980).
void dos_date_time_of(std::int64_t host_seconds, std::uint16_t& date, std::uint16_t& time);

}  // namespace bom
