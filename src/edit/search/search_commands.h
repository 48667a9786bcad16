#pragma once
// The search commands: ^Q F (find), ^Q A (replace) and ^L (repeat the last
// one from the cursor). The Find menu's items call the same functions.
namespace bom {

class Editor;

// Prompts for the search text and the options, then finds.
void find_text(Editor& ed);
// Prompts for the search text, the replacement and the options, then replaces.
void replace_text(Editor& ed);
// Repeats the last find or replace from the cursor to the end of the
// document, without prompting; nothing after a cancelled command.
void repeat_search(Editor& ed);

}  // namespace bom
