#pragma once
// Telling the user, when a document is loaded, that an earlier save of it
// was cut short (interrupted_save.h), and offering what it left: its text
// can be loaded in place of the document (kept on disk until the document
// is saved) or the file removed, or left alone (Esc). The offer shows the
// leftover's size and time beside the document's, and No is preselected.
// A leftover that is a link or not the user's own file is named, not read.
#include <cstdint>
#include <string>

namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
class Files;

// Asks about each leftover of the active document's interrupted saves.
void offer_save_leftovers(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                          Files& files, std::uint8_t* io_buffer);

// After a successful save of the document at the DOS path: the leftovers
// whose text was loaded for it are removed.
void remove_recovered_leftovers(Pc& pc, Text& text, const std::string& document);

}  // namespace bom
