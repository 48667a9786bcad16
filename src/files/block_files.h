#pragma once
// The file side of the block commands: reading a file's lines onto the end
// of the active document, and writing or appending the block to a file.
// The three prompts offer the last name typed.
//
// A file read in has its code decided as a document load decides it (valid
// UTF-8 with a multi-byte sequence is UTF-8, else the file_code setting's
// code); its lines come in as Johab, a byte order mark is skipped, and the
// characters without a Johab form are held as the stand-in and counted in
// a notice. A block is written in the active document's code: the document
// file format (CR LF, a closing 0x1A, Johab or Wansung) or UTF-8 with the
// document's line ends, without a byte order mark or a 0x1A. A block is
// added to an existing file in that file's own code and line ends, so that
// one file never mixes two codes.
//
// Writing over an existing file goes through the safe save of documents:
// the old file stays whole until the new one is complete. Appending does
// the same to a copy (the old contents, then the block), which replaces
// the file only when it was written completely; a failed append leaves the
// file as it was.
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
struct BlockState;
class LineStore;

// The bytes the block gives from line i (which it must cover). The edit
// line must be stored.
std::string block_text_of_line(const LineStore& store, const BlockState& block, std::uint16_t i);

// Asks for a file and reads its lines after the last line of the document.
// 1 when a file was read (perhaps only partly, or nothing from an empty
// file); 0 when cancelled, when it could not be opened, or when it holds a
// NUL byte (nothing is added then).
int read_file_lines(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                    std::uint8_t* io_buffer);
// Asks for a name and writes the shown block there. 1 when written.
int write_block_to_file(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                        std::uint8_t* io_buffer);
// Asks for a name and adds the shown block at the end of that file (a new
// file when there is none). 1 when added.
int append_block_to_file(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                         std::uint8_t* io_buffer);

}  // namespace bom
