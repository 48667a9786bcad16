#pragma once
// When the user's terminal hangs up or the editor is told to end (SIGHUP,
// SIGTERM), every modified work area is written to a rescue file of its
// own, never over its document:
//
//   a named document:  beside it, NAME.EXT.rescue (then NAME.EXT.rescue2 ...
//                      NAME.EXT.rescue9 when those exist already);
//   an unnamed one, or one whose directory cannot be written:
//                      BOM-RESCUE-<area>.TXT in the program directory (area
//                      1..3; then BOM-RESCUE-<area>-2.TXT ...), or, when
//                      that cannot be written either, in the current
//                      directory of the virtual PC.
//
// A rescue file is in the document format and code of a save, so it loads
// like any document. It runs inside the hang-up report, so it opens no
// window and waits for no key.
#include <string>
#include <vector>

namespace bom {

class FilesContext;

// Writes the rescue files; returns where each one went (host paths), for a
// line on the terminal once it is back.
std::vector<std::string> rescue_modified_areas(FilesContext& ed);

}  // namespace bom
