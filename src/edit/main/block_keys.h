#pragma once
// The block commands behind the ^K and ^Q prefixes.
#include "input/key_codes.h"

namespace bom {

class Editor;

// Runs the block command of ^K and this second key (a letter arrives as its
// control code); false when the key is not one of them.
bool run_block_ctrl_k(Editor& ed, KeyCode key);
// The same for ^Q (the digits send the block to another work area).
bool run_block_ctrl_q(Editor& ed, KeyCode key);

}  // namespace bom
