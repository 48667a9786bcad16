#pragma once
// A key script and screen dumps for the mem driver run as the editor's own
// driver in a separate process, where no test can call its controls. Read
// from the environment when the driver is opened:
//
//   BOM_MEM_SCRIPT     a file of key-script lines, queued in order:
//                        key WORD [FLAGS]   a key word and shift flags
//                                           (C notation: 0x1E61, 30, 0x2)
//                        shift FLAGS        a change of shift state alone
//                        text REST          the rest of the line typed on US keys
//                        paste REST         the rest of the line pasted (\n a
//                                           line end, \t a tab, \\ a backslash)
//                        mouse ACTION X Y [BUTTON]
//                                           a mouse event at cell (X, Y):
//                                           press, release, drag, wheel-up or
//                                           wheel-down; left (the default),
//                                           middle or right
//                      blank lines and lines starting with # are skipped
//   BOM_MEM_IDLE_MS    virtual milliseconds of waiting with nothing left in
//                      the script before the driver reports a hang-up
//   BOM_MEM_TEXT_DUMP  where the screen is written as UTF-8 text, and
//   BOM_MEM_PNG_DUMP   as a PNG picture, when the driver reports a hang-up
//                      and when it is closed

#include <string>

#include "mem/key_script.h"

namespace bom {

// Queues the lines of a script; returns an error text naming the first line
// it cannot read (nothing of the file is queued then), empty on success.
std::string queue_script_text(const std::string& script, KeyScript& keys);

// Reads BOM_MEM_SCRIPT and BOM_MEM_IDLE_MS into keys; errors go to stderr.
void load_script_from_environment(KeyScript& keys);

}  // namespace bom
