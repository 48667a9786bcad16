#pragma once
// The files' part of the editor: what the document and path operations keep
// between calls, and the recent list's far buffer.
#include <array>
#include <cstddef>
#include <cstdint>

#include "files/paths.h"
#include "pc/dos_file_stamp.h"
#include "text/work_areas.h"

namespace bom {

inline constexpr std::size_t RECENT_LIST_BYTES = 1530;

class Files {
 public:
  // The extensions of the last directory browser call.
  ExtensionList extension_list;
  std::uint32_t core_at_start = 0;  // free far heap before the main loop
  // Per work area: the document's file as it was at its last load or save
  // (a name given for a file not there yet is stamped as not existing);
  // unknown for an area whose document never met its file.
  std::array<FileStamp, WORK_AREAS> disk_stamps{};
  std::array<bool, WORK_AREAS> disk_stamp_known{};
  std::uint8_t* recent_buffer = nullptr;  // RECENT_LIST_BYTES of far heap
};

}  // namespace bom
