#pragma once
// The work-area status window (Alt+S) and compaction (Alt+R).
namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
class Files;

// The active area's line capacity, line count, current line, the free far
// heap at start and now; closed after a key.
void show_area_status(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files);

// Allocates every line record of the active area anew, which gathers the
// free memory deletions left between them, showing the line reached; then
// the status window. The edit line is not touched.
void compact_area(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files);

}  // namespace bom
