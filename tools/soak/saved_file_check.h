#pragma once
// Every saved file holds the document's lines: when a key saved the active
// document (its file was written during the key and is as the editor's own
// save left it, and the document is unmodified), the file read back must
// hold the lines the editor holds. A load is not checked: it only reads the
// file, and what the reader makes of a file's bytes (cut lines, NULs, codes
// the setting does not read) is not a save's fault. A load clears the
// modified flag as a save does, so the flag cannot tell them apart.
#include <map>
#include <cstdint>
#include <string>

#include "pc/dos_file_stamp.h"

namespace bom {
class Editor;
}

namespace bom::soak {

class SavedFileCheck {
 public:
  SavedFileCheck();
  // After every key: what differs, or empty.
  std::string check(const Editor& ed);

 private:
  // What each file was at the last look, by its host path: a switch back to
  // an area, or a load of a file saved before, is no new save (and the code
  // setting may have changed since).
  struct Seen {
    std::int64_t mtime_ns = -1;
    std::int64_t size = -1;
  };
  std::map<std::string, Seen> seen_;
  // The active document's file at the last look, and the time of that look
  // on the clock file times are taken from.
  FileStamp last_file_;
  std::int64_t last_look_ns_ = 0;
};

}  // namespace bom::soak
