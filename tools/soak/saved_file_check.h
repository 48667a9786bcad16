#pragma once
// Every saved file holds the document's lines: when the active document is
// named and unmodified, and its file is as the editor's last load or save
// left it and has changed since the last look (a save, Alt+W, a load), the
// file's bytes must be what the document writer makes of the lines the
// editor holds now.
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
  std::string path_;
  std::int64_t mtime_ns_ = -1;
  std::int64_t size_ = -1;
};

}  // namespace bom::soak
