#pragma once
// Writing documents: the active one (F2), under a new name (Alt+W), and
// every modified work area.
#include <cstdint>
#include <string_view>

#include "files/document_format.h"
#include "files/safe_save.h"

namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
class Files;
class LineStore;

// A line to write from somewhere else than its record (the edit line that
// could not be stored when memory ran out).
struct LineOverride {
  std::uint16_t line = 0;
  std::string_view text;
};

// Characters a Wansung file cannot hold at all become blanks: the user is
// told how many first and decides (No preselected). 1 to go on (also when
// there are none).
int confirm_wansung_blanks(Text& text, Screen& screen, Input& input, Ui& ui, std::uint16_t count,
                           const LineTextOf& line_text);

// The same for a file in file_code: Wansung or CP949 ask, any other code
// holds every character and gives 1.
// A Johab file cannot hold the foreign characters of a UTF-8 document: they
// become stand-ins, and the user is asked the same way.
int confirm_code_blanks(Text& text, Screen& screen, Input& input, Ui& ui, std::uint16_t file_code, std::uint16_t count,
                        const LineTextOf& line_text, const ForeignChars& foreign = ForeignChars{});

// After a save that went ahead without the backup asked for: says so and why.
void tell_missing_backup(Text& text, Screen& screen, Input& input, Ui& ui, const BackupNote& note);

// Writes the active document, asking for a name first when it has none.
// The previous file stays intact until the new one is complete (see
// safe_save.h); with backup_on_save it becomes NAME.BAK. 1 on success
// (modified is cleared), 0 when cancelled or failed (the error was shown,
// modified stays set).
int save_document(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                  std::uint8_t* io_buffer);
int save_document_with(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                       std::uint8_t* io_buffer, const LineOverride* line);

// Asks for a new name, then saves under it. Esc changes nothing.
int save_document_as(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                     std::uint8_t* io_buffer);

// True when the record of the current line already holds the edit line, so
// that nothing typed is lost when the edit line is loaded anew.
bool edit_line_in_store(const LineStore& store);

// The active document is to be saved in `code` (0..3, as the file_code
// setting) from now on, keeping its line ends and its closing 0x1A (a new
// document takes the form new documents of that code have); it is marked
// modified, since its file no longer holds what a save would write.
void change_document_code(const Settings& settings, Text& text, Screen& screen, Input& input, std::uint16_t code);

// Saves every modified work area in turn, stopping at the first failure;
// the area active before is active again afterwards. The result of the
// last save made, 1 when nothing needed saving.
int save_all_documents(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                       std::uint8_t* io_buffer);

}  // namespace bom
