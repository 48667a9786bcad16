#pragma once
// The File menu's file list and change-directory commands.

namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
class Files;

// Asks for a pattern ("*.*" offered) and browses it; the file chosen is not
// used further. Returns 1 when a file was chosen.
int file_list(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files);

// Asks for a directory and makes it current on its drive, and its drive the
// current drive when the answer names one. Returns 1, or 0 when cancelled
// or refused (the error shown); nothing changes on failure.
int change_directory(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui);

}  // namespace bom
