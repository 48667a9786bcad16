#pragma once
// Choosing the screen's Hangul or English font from the font library, each
// entry shown by its preview drawn in its own glyphs.
namespace bom {

class Editor;
class Text;
class Screen;
class Input;
class Ui;
struct FontLibrary;

// The list of the library's entries; 1 with *chosen set when Enter chose
// one, 0 when it was left (Esc, a menu hot key) or the list is empty.
int pick_font(Text& text, Screen& screen, Input& input, Ui& ui, const FontLibrary& library, int* chosen);

// Loads the chosen font; the setting changes only once the file has loaded.
// Success sets font_changed and ends the menu, so the whole screen is drawn
// anew in the new glyphs.
void choose_hangul_font(Editor& ed);
void choose_english_font(Editor& ed);

}  // namespace bom
