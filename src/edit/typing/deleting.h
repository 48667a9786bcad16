#pragma once
// Deleting characters, words and the rest of the line, and joining lines.
// Deletion inside a line goes through delete_columns, so with line
// protection on it stops at the next line-drawing character.

namespace bom {

class Editor;

// ^G, Del: the character at the cursor; at the end of the text the next
// line is joined (as delete_word does).
void delete_char(Editor& ed);
// Backspace: the character before the cursor; in leading blanks back to the
// indentation of a line above; in column 1 the line joins the one above
// (silently refused when the joined line would pass 254 columns).
void delete_left(Editor& ed);
// ^T: a word and the blanks after it, or one delimiter; at the end of the
// text the next line is joined at the cursor.
void delete_word(Editor& ed);
// ^QY: from the cursor to the end of the line.
void delete_to_eol(Editor& ed);
// ^U: the last deleted line back above the cursor line; the foreign
// characters it holds that this document cannot hold become the stand-in,
// and the user is told how many.
void undelete_line(Editor& ed);

}  // namespace bom
