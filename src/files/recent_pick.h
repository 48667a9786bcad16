#pragma once
// The pick window of the recent documents (Alt-F3, File menu P).

#include <cstdint>

#include "files/saved_row.h"

namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
class Files;

// Lets the user choose one of the fifteen recent documents, or " Load File"
// for the ordinary load prompt, and loads it; ^Y removes the highlighted
// entry from the list. Returns the load's result, 0 when nothing was chosen
// or the question about unsaved changes was cancelled or its save failed.
int pick_recent_document(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                         Files& files, std::uint8_t* io_buffer);

// The window itself, open while the object lives: the hint on the bottom
// row (its old contents kept) and the framed list of the entries.
class PickWindow {
 public:
  PickWindow(Text& text, Screen& screen, Input& input, Ui& ui, Files& files);
  ~PickWindow();
  PickWindow(const PickWindow&) = delete;
  PickWindow& operator=(const PickWindow&) = delete;

  // Runs the keys: the entry chosen with Enter, or -1. The highlight starts
  // on entry 1, the document before the current one.
  int choose();

 private:
  Text& text_;
  Screen& screen_;
  Input& input_;
  Ui& ui_;
  Files& files_;
  SavedRow bottom_row_;
  int current_ = 1;
};

}  // namespace bom
