#pragma once
// Reading a document into the active work area (F3), and the first
// document at start-up.
//
// A file that holds a NUL byte cannot be held as lines (a line's text ends
// at its NUL): it is not loaded at all, the user is told, and an empty
// unnamed document takes its place, so that nothing can later be saved
// over the file with bytes missing.
#include <cstddef>
#include <cstdint>
#include <string>

namespace bom {

class Pc;
struct ProgramPlaces;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
class Files;

inline constexpr std::size_t LOAD_MEMORY_RESERVE = 3072;
inline constexpr int LOAD_PROGRESS_STEP = 57;

// Reads a document: doc_name without asking when load_at_start or
// load_from_pick is set, else the name asked for (the browser resolves
// wildcards). 1 when a document (or, for a name that does not exist, a new
// one under that name) is in the area; 0 when cancelled or the file could
// not be opened or read.
int load_document(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                  std::uint8_t* io_buffer);

// The load prompt's first offer: doc_name when there is one, else "*."
// followed by the default extensions ("*.*" without them).
void prepare_load_pattern(const Settings& settings, Text& text);

// The command-line document: loaded by name (a name that does not exist
// yet becomes a new document under it).
int load_document_at_start(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                           Files& files, std::uint8_t* io_buffer);

// The most recent document of the recent list, when there is one; 0 (and
// nothing done) when the list is empty.
int load_most_recent_document(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                              Files& files, std::uint8_t* io_buffer);

// Reads the active document's file again in `code` (0..3, as the file_code
// setting), in place of its text, modified or not (the caller asks first);
// its form comes from the file, the cursor goes back where it stood. 1 when
// read; 0 for an unnamed document or a file that cannot be opened (the
// text then stays, the error shown).
int read_document_in_code(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                          Files& files, std::uint8_t* io_buffer, std::uint16_t code);

// Reads the text of another file (an interrupted save's leftover) into the
// active area in place of the document, which keeps its name; the text is
// marked modified. 1 when read.
int recover_document_text(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                          Files& files, std::uint8_t* io_buffer, const std::string& source);

// No document is opened at start.
void clear_load_at_start(Text& text);

}  // namespace bom
