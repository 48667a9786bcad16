#pragma once
// Writing documents: the active one (F2), under a new name (Alt+W), and
// every modified work area.
#include <cstdint>
#include <string_view>

#include "files/document_format.h"
#include "files/safe_save.h"

namespace bom {

class FilesContext;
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
int confirm_wansung_blanks(FilesContext& ed, std::uint16_t count, const LineTextOf& line_text);

// The same for a file in file_code: Wansung or CP949 ask, any other code
// holds every character and gives 1.
// A Johab file cannot hold the foreign characters of a UTF-8 document: they
// become stand-ins, and the user is asked the same way.
int confirm_code_blanks(FilesContext& ed, std::uint16_t file_code, std::uint16_t count, const LineTextOf& line_text,
                        const ForeignChars& foreign = ForeignChars{});

// After a save that went ahead without the backup asked for: says so and why.
void tell_missing_backup(FilesContext& ed, const BackupNote& note);

// Writes the active document, asking for a name first when it has none.
// The previous file stays intact until the new one is complete (see
// safe_save.h); with backup_on_save it becomes NAME.BAK. 1 on success
// (modified is cleared), 0 when cancelled or failed (the error was shown,
// modified stays set).
int save_document(FilesContext& ed);
int save_document_with(FilesContext& ed, const LineOverride* line);

// Asks for a new name, then saves under it. Esc changes nothing.
int save_document_as(FilesContext& ed);

// True when the record of the current line already holds the edit line, so
// that nothing typed is lost when the edit line is loaded anew.
bool edit_line_in_store(const LineStore& store);

// Saves every modified work area in turn, stopping at the first failure;
// the area active before is active again afterwards. The result of the
// last save made, 1 when nothing needed saving.
int save_all_documents(FilesContext& ed);

}  // namespace bom
