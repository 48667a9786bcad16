#pragma once
// The dialogs' context and what the document and path operations keep
// between calls.
#include <cstdint>

#include <array>

#include "files/journal.h"
#include "files/paths.h"
#include "pc/dos_file_stamp.h"
#include "text/work_areas.h"
#include "ui/ui_context.h"

namespace bom {

class FilesContext : public UiContext {
 public:
  using UiContext::UiContext;

  // The extensions of the last directory browser call.
  ExtensionList extension_list;
  std::uint32_t core_at_start = 0;  // free far heap before the main loop
  // Per work area: the document's file as it was at its last load or save
  // (a name given for a file not there yet is stamped as not existing);
  // unknown for an area whose document never met its file.
  std::array<FileStamp, WORK_AREAS> disk_stamps{};
  std::array<bool, WORK_AREAS> disk_stamp_known{};
  // The edit journal of each work area.
  Journals journals;
};

}  // namespace bom
