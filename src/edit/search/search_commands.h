#pragma once
// The search commands: ^Q F (find), ^Q A (replace) and ^L (repeat the last
// one from the cursor). The Find menu's items call the same functions.
namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
struct SearchState;

// Prompts for the search text and the options, then finds.
void find_text(const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, SearchState& search);
// Prompts for the search text, the replacement and the options, then replaces.
void replace_text(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                  SearchState& search);
// Repeats the last find or replace from the cursor to the end of the
// document, without prompting; nothing after a cancelled command.
void repeat_search(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                   SearchState& search);

}  // namespace bom
