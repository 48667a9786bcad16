#pragma once
// Reading a file's lines into the line store in the code decided for the
// file, for a document load and for a file read into the text (^K R) alike:
// Wansung and UTF-8 are turned into Johab line by line, characters without
// a Johab form are held as the stand-in and counted, lines longer than a
// line holds are cut into lines of their own without parting a character.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "files/document_code_scan.h"
#include "pc/dos_files.h"
#include "text/document_state.h"

namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;

// What the line loop ended with.
struct LinesRead {
  bool cut_line = false;
  bool nul_byte = false;       // the lines read so far stay for the caller to drop
  bool partial = false;        // stopped with text left in the file
  bool out_of_memory = false;  // a line read had no room and was dropped
  unsigned stand_ins = 0;      // UTF-8 characters without a Johab form
  unsigned blanked = 0;        // Wansung codes outside the KS cells, read as blanks
  DosError read_error = DosError::kNone;
};

// Opens a file to be read as text (a document, a block file, a leftover of
// a save) by the rule; what is not a plain file (or breaks the rule) is
// refused with a message that says why, other errors with the DOS text.
DosResult<DosHandle> open_text_file(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, const std::string& path,
                                    PlainFileRule rule);

// A file's code as a load decides it.
struct FileCode {
  CodeScan scan;
  DocumentCode code;
};

// The code with the form the scanned file has, kept as the document's own:
// LF alone when every line end in it is a lone LF (a UTF-8 file: unless
// every one is CR LF), whether its last line has its end and whether it
// closes with 0x1A. A Johab or Wansung file that shows no form (empty, or
// one line without an end) takes the DOS form.
DocumentCode with_file_form(DocumentCode code, const CodeScan& scan);

// Scans the open file, decides its code by the setting and leaves the file
// position on its first text byte (after a byte order mark). known_code:
// the code the file's document had before (the recent list keeps it; -1
// when unknown), which takes the setting's place: a UTF-8 document stays
// UTF-8 while its file is valid UTF-8, even without a multi-byte sequence,
// and a Wansung one stays Wansung whatever the setting.
FileCode decide_file_code(Pc& pc, const Settings& settings, std::uint8_t* io_buffer, DosHandle handle,
                          int known_code = -1);

// The same with the code given (the user picked it): only the form and a
// UTF-8 byte order mark come from the file.
FileCode file_code_as(Pc& pc, std::uint8_t* io_buffer, DosHandle handle, std::uint16_t code);

// Reads the open file's lines after line_count, in `code`, through the I/O
// buffer, until the file ends, max_lines is reached or the far heap is down
// to its reserve. A first line of the document is made even from an empty
// read. progress(line_count) is called every `step` lines. A UTF-8 file read
// with a table of foreign characters keeps in it every character (and byte)
// that Johab has no code for; without one they become stand-ins.
LinesRead read_document_lines(Pc& pc, Text& text, std::uint8_t* io_buffer, DosHandle handle, const DocumentCode& code,
                              int step, const std::function<void(unsigned)>& progress, ForeignChars* foreign = nullptr);

// The table a read into the active document fills: its own when it is a
// UTF-8 document; none for the others, whose files cannot hold such characters.
ForeignChars* foreign_chars_to_fill(const Settings& settings, Text& text);

// "이 문서는 완성 코드로 읽었습니다." when a legacy Korean code other than the
// setting's was taken from the file's bytes; empty otherwise (UTF-8 files
// were always taken as UTF-8, and the reading window names the code).
std::string other_code_notice(const DocumentCode& code, std::uint16_t setting);

// A reading window's text with the code the file is read in: "... (UTF-8)".
std::string reading_text_with_code(std::string_view reading, const DocumentCode& code);

// "N 글자는 조합형에 없어 〓 로 읽었습니다."
std::string stand_in_notice(unsigned count);
// "조합형에 없는 글자 N개를 〓 로 옮겼습니다.": foreign characters of one
// document that another could not hold.
std::string moved_stand_ins_notice(std::size_t count);
// "완성형에 없는 글자 N개를 빈칸으로 읽었습니다."
std::string blanked_notice(unsigned count);

// What the user is told about characters a read could not keep as they
// were: the notice, or empty when every character was kept.
std::string unkept_notice(const LinesRead& read);

}  // namespace bom
