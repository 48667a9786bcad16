#pragma once
// The pick window of the recent documents (Alt-F3, File menu P).

#include "files/saved_row.h"

namespace bom {

class FilesContext;

// Lets the user choose one of the fifteen recent documents, or " Load File"
// for the ordinary load prompt, and loads it; ^Y removes the highlighted
// entry from the list. Returns the load's result, 0 when nothing was chosen
// or the question about unsaved changes was cancelled or its save failed.
int pick_recent_document(FilesContext& ed);

// The window itself, open while the object lives: the hint on the bottom
// row (its old contents kept) and the framed list of the entries.
class PickWindow {
 public:
  explicit PickWindow(FilesContext& ed);
  ~PickWindow();
  PickWindow(const PickWindow&) = delete;
  PickWindow& operator=(const PickWindow&) = delete;

  // Runs the keys: the entry chosen with Enter, or -1. The highlight starts
  // on entry 1, the document before the current one.
  int choose();

 private:
  FilesContext& ed_;
  SavedRow bottom_row_;
  int current_ = 1;
};

}  // namespace bom
