#pragma once
// Every saved file holds the document's lines: when a key saved the active
// document (it was modified before the key and is not after it, and its
// file is as that save left it), the file read back must hold the lines the
// editor holds. A load is not checked: a file read in another code than the
// setting's is the user's choice.
#include <array>
#include <cstdint>
#include <string>

namespace bom {
class Editor;
}

namespace bom::soak {

class SavedFileCheck {
 public:
  // What differs, or empty.
  std::string check(const Editor& ed);

 private:
  // What each work area's file was at the last look: a switch back to an
  // area is no new save (and the code setting may have changed since).
  struct Seen {
    std::string path;
    std::int64_t mtime_ns = -1;
    std::int64_t size = -1;
  };
  std::array<Seen, 16> seen_{};
  int last_area_ = -1;
  bool was_modified_ = false;
};

}  // namespace bom::soak
