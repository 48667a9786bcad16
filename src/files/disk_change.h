#pragma once
// The questions asked before a document is written over a file or read a
// second time: another program may have changed the file since it was read,
// another work area may hold the same file, and a new name may name a file
// that is not the document's own.
#include <string>

namespace bom {

class Pc;
class Text;
class Screen;
class Input;
class Ui;
class Files;

// Notes how the active document's file stands now (after a load or a save).
void remember_disk_state(Pc& pc, const Text& text, Files& files);
// The active area's document has no file any more (a new document).
void forget_disk_state(const Text& text, Files& files);

// Before writing the active document to `target` (a completed DOS name): 1
// to go on, 0 when the user declined. Asks, No preselected, when the file
// there changed on disk since the document's last load or save (its size,
// its modification time or its inode's change time), when the file it was
// read from or saved to has been removed since, or, when
// `new_name` is set, when the target is an existing file other than the
// document's own.
int confirm_write(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, Files& files, const std::string& target,
                  bool new_name);

// Before writing anything but the document (a block) to `target`: 1 to go
// on, 0 when the user declined. Asks, No preselected, when a file is there.
int confirm_replace_file(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, const std::string& target);

// Before loading `name` into the active area: when another work area holds
// that file, warns and offers to go there (Yes preselected). 1 to go on (to
// load, or with go_to set to the area to make active instead), 0 when
// cancelled.
int confirm_second_load(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, const std::string& name, int& go_to);

}  // namespace bom
