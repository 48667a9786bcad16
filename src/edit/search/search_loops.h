#pragma once
// The find loop and the replace loop that ^Q F, ^Q A and ^L run once the
// settings in ed.search are in force.
namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
struct SearchState;

// Finds the occurrence_count-th match from (search_line, search_col) and puts
// the cursor just after it, or shows "그런 문자열이 없는데요.".
void run_find_loop(Text& text, Screen& screen, Input& input, Ui& ui, SearchState& search);

// Replaces the occurrence_count-th match, asking first unless N or A is set;
// under A every remaining match. Stops at a line that would grow past 254
// columns, leaving that line and the earlier replacements as they are.
void run_replace_loop(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                      SearchState& search);

}  // namespace bom
