#pragma once
// The browser's list window: one entry per row beside the right edge of the
// screen, the highlighted entry inverted, moved by the cursor keys and
// letters, files deleted from it.
#include <cstddef>
#include <string>
#include <string_view>

#include "files/directory_table.h"

namespace bom {

class Pc;
class Text;
class Screen;
class Input;
class Ui;

// The part of the table shown: the first entry's index and the highlighted
// entry's row offset in the window.
struct ListView {
  std::size_t top = 0;
  std::size_t offset = 0;
  std::size_t index() const { return top + offset; }
};

// The view after the highlight moves to entry `next` in a window of `rows`
// rows: moving below the last row puts it on the last row; moving above the
// first row puts it on the first row, or shows the list from its start when
// next is smaller than the highlight's previous row offset.
ListView scrolled_view(ListView view, std::size_t next, std::size_t rows);

// What the list ended with.
enum class ListResult {
  kChosen,     // Enter on the highlighted entry
  kCancelled,  // Esc, a menu hot key, or the last entry deleted
};

class BrowserList {
 public:
  // The table outlives the list; deletions are made in it.
  BrowserList(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, DirectoryTable& table);

  // Opens the window and the key line once; later rounds redraw the rows.
  // base: drive and directory of the table's entries (for deletion). The
  // highlight starts after the entry named doc_file_name when doc_named.
  void show(const std::string& base, bool doc_named, std::string_view doc_file_name);
  // Runs the keys; on kChosen, chosen() is the entry's index.
  ListResult run();
  std::size_t chosen() const { return view_.index(); }
  // Closes the window when it is open.
  void close();
  bool is_open() const { return open_; }

 private:
  std::size_t rows() const;
  int first_col() const;
  void draw_rows();
  void invert_highlight();
  void move_to(std::size_t next);
  // Returns false when the list must end (the table became empty, or a hot
  // key cancelled the question).
  bool delete_highlighted();

  Pc& pc_;
  Text& text_;
  Screen& screen_;
  Input& input_;
  Ui& ui_;
  DirectoryTable& table_;
  std::string base_;
  ListView view_;
  bool open_ = false;
};

// The text of entry e in its 22 columns: for a directory a blank, the name
// and "\", for a file a blank and the name in 15 columns, then the size as
// "%5uK " (or "?????? " when that would not fit in 7 columns). Names that do
// not fit are cut and end in '~'.
std::string list_row_text(const DirEntry& e);

}  // namespace bom
