#pragma once
// Every saved file holds the document's lines: when a key saved the active
// document (it was modified before the key and is not after it, and its
// file is as that save left it), the file read back must hold the lines the
// editor holds. A load is not checked: a file read in another code than the
// setting's is the user's choice.
#include <map>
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
  // What each file was at the last look, by its host path: a switch back to
  // an area, or a load of a file saved before, is no new save (and the code
  // setting may have changed since).
  struct Seen {
    std::int64_t mtime_ns = -1;
    std::int64_t size = -1;
  };
  std::map<std::string, Seen> seen_;
  int last_area_ = -1;
  bool was_modified_ = false;
};

}  // namespace bom::soak
