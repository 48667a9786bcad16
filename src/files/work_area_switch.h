#pragma once
// Switching the active work area (Alt+1..Alt+3, Alt+N).
namespace bom {

struct Settings;
class Text;
class Screen;
class Input;

// Makes area i active from its record: its lines, cursor, view, block, flag
// and name become the shared variables; the edit line is loaded, the
// cursor re-placed where it stood (nothing moves) and the status line,
// which shows the area number, redrawn.
void restore_area_state(const Settings& settings, Text& text, Screen& screen, Input& input, int i);
// The caller has stored the edit line and does not switch when that failed.
void switch_area(const Settings& settings, Text& text, Screen& screen, Input& input, int i);
// Area 1 -> 2 -> 3 -> 1.
void next_area(const Settings& settings, Text& text, Screen& screen, Input& input);
// Makes area 1 active when the main loop starts, keeping the command-line
// document name for the first load.
void activate_first_area(const Settings& settings, Text& text, Screen& screen, Input& input);

}  // namespace bom
