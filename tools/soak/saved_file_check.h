#pragma once
// Every saved file holds the document's lines: when the active document is
// named and unmodified, and its file is as the editor's last load or save
// left it and has changed since the last look (a save, Alt+W, a load), the
// file's bytes must be what the document writer makes of the lines the
// editor holds now.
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
};

}  // namespace bom::soak
