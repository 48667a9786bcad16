#pragma once
// The active document's name and flags, and what the document commands
// remember between calls: the load prompt's offered text and the two flags
// that make the next load take doc_name without asking.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chars/foreign_chars.h"

namespace bom {

inline constexpr std::size_t DOC_NAME_BYTES = 80;

// The active document's name and modified flag.
struct DocState {
  std::array<char, DOC_NAME_BYTES> doc_name{};  // NUL-terminated DOS path
  std::uint16_t doc_named = 0;
  std::uint16_t modified = 0;
};

// The code a document's file is in and how its lines end there.
struct DocumentCode {
  std::uint16_t code = 0;       // as the file_code setting: 0 Johab, 1 Wansung, 2 UTF-8
  std::uint16_t crlf = 1;       // lines end in CR LF, else in LF alone
  std::uint16_t bom = 0;        // a UTF-8 file that began with a byte order mark
  std::uint16_t final_eol = 1;  // the last line has its line end
  std::uint16_t end_marker = 1;  // the file ends with 0x1A, as a DOS document does
  // 1 once the document was read from or saved to a file: its code and form
  // are its own from then on. Until then (a new document) it takes the
  // setting's code as it stands when it is saved.
  std::uint16_t decided = 0;
  // 0 when the read could not hold some of the file's codes (a Johab file
  // read as Wansung): the code may be the wrong one, so the recent list
  // does not keep it and the next load decides again.
  std::uint16_t sure = 1;
  bool operator==(const DocumentCode&) const = default;
};

// The code a new document takes from the file_code setting: Johab and
// Wansung in the DOS form, UTF-8 with LF alone and no 0x1A.
constexpr DocumentCode new_document_code(std::uint16_t setting) {
  // (decided stays 0: the setting may still change before the first save.)
  DocumentCode c;
  c.code = setting;
  c.crlf = setting == 2 ? 0 : 1;
  c.end_marker = setting == 2 ? 0 : 1;
  return c;
}

// The code a save writes the document in.
constexpr DocumentCode code_to_write(const DocumentCode& code, std::uint16_t setting) {
  return code.decided ? code : new_document_code(setting);
}

struct DocumentFiles {
  // The code of the active document, decided when it was read.
  DocumentCode file_code;
  // The characters of the active (UTF-8) document that Johab has no code for.
  ForeignChars foreign_chars;
  // The text the load prompt offers (NUL-terminated).
  std::array<char, DOC_NAME_BYTES> last_load_pattern{};
  // 1 from start-up until the first load (or until no document is opened
  // at start): that load takes doc_name, the command-line name.
  std::uint16_t load_at_start = 1;
  // Set by the recent list and the start-up auto-load before they call
  // load_document with doc_name already set; load_document clears it.
  std::uint16_t load_from_pick = 0;
  // 1 while the active document is only the first part of its file (the
  // line limit or the memory stopped the load): saving it over that file
  // would lose the rest, so the save asks first.
  std::uint16_t partial = 0;
  // Leftovers of interrupted saves whose text was loaded into a work area:
  // kept until that document is saved, then removed (DOS paths).
  std::vector<std::string> recovered_leftovers;
  // Unnamed rescue files whose text was loaded into a work area (its index):
  // removed when that area is saved, forgotten when it takes another document.
  struct LoadedRescue {
    int area = 0;
    std::string path;  // DOS path
  };
  std::vector<LoadedRescue> loaded_unnamed_rescues;
  // The name last typed for a block file (^K R, ^K W, ^K A), NUL-terminated.
  std::array<char, DOC_NAME_BYTES> last_block_file{};
};

}  // namespace bom
