#pragma once
// The key tables: which command of the command table each key runs, the
// single keys and the second keys of the ^K, ^Q and ^O prefixes. A second
// key that is a letter arrives as its control code.
#include <span>

#include "edit/menus/command_table.h"
#include "input/key_codes.h"

namespace bom {

struct KeyBinding {
  KeyCode key;
  Command command;
  int argument = 0;  // the work area of the area keys
};

// The single keys. The prefixes ^K, ^Q and ^O are not in it: dispatch
// reads their second key and looks it up in their table.
std::span<const KeyBinding> plain_keys();
std::span<const KeyBinding> ctrl_k_keys();
std::span<const KeyBinding> ctrl_q_keys();
std::span<const KeyBinding> ctrl_o_keys();

// The binding of key in table, or null when the key has none.
const KeyBinding* find_binding(std::span<const KeyBinding> table, KeyCode key);

}  // namespace bom
