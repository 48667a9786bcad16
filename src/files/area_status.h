#pragma once
// The work-area status window (Alt+S) and compaction (Alt+R).
namespace bom {

class FilesContext;

// The active area's line capacity, line count, current line, the free far
// heap at start and now; closed after a key.
void show_area_status(FilesContext& ed);

// Allocates every line record of the active area anew, which gathers the
// free memory deletions left between them, showing the line reached; then
// the status window. The edit line is not touched.
void compact_area(FilesContext& ed);

}  // namespace bom
