#pragma once
// The fixed rows around the document window: the menu bar (row 0) with a
// line under it, the line above the status line, and the status line on the
// bottom row; and the commands that only switch a mode the status line shows.
#include <string>

namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;

// The status line's document field: 15 characters.
inline constexpr int STATUS_NAME_WIDTH = 15;

void draw_menu_bar(Screen& screen);
// Every field of the status line but the three numbers.
void draw_status(const Settings& settings, const Text& text, Screen& screen, Input& input);
// The line, line-count and column numbers.
void draw_status_numbers(const Text& text, Screen& screen);
// The line-count field alone (a load shows its progress there).
void draw_line_count(Screen& screen, unsigned count);
// The largest line number the five-column fields show.
inline constexpr unsigned MAX_STATUS_NUMBER = 99999;

// The document's drive, name and extension without its directory, padded
// with blanks to 15 bytes and cut there (a two-byte character that would be
// cut in half becomes a blank).
std::string status_name_field(const char* doc_name);

void toggle_insert(Settings& settings, const Text& text, Screen& screen, Input& input);
void toggle_indent(Settings& settings, const Text& text, Screen& screen, Input& input);
// Leaves length_limit at 0 while line_protect is on.
void toggle_length_limit(Settings& settings, const Text& text, Screen& screen, Input& input);
// Switching line_protect on turns length_limit off; the caller redraws.
void toggle_line_protect(Settings& settings);
// Switches Hangul input with a tone: high when it comes on, low when it goes off.
void toggle_hangul(Pc& pc, const Settings& settings, const Text& text, Screen& screen, Input& input);

}  // namespace bom
