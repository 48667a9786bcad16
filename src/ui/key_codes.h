#pragma once
// Key codes the dialogs act on.
#include "input/keyboard.h"

namespace bom {

inline constexpr KeyCode KEY_CTRL_A = 1;
inline constexpr KeyCode KEY_CTRL_D = 4;
inline constexpr KeyCode KEY_CTRL_F = 6;
inline constexpr KeyCode KEY_CTRL_G = 7;
inline constexpr KeyCode KEY_CTRL_N = 14;
inline constexpr KeyCode KEY_CTRL_S = 19;
inline constexpr KeyCode KEY_CTRL_Y = 25;
inline constexpr KeyCode KEY_ENTER = 13;
inline constexpr KeyCode KEY_SPACE = 32;

inline constexpr KeyCode KEY_F4 = 1062;
inline constexpr KeyCode KEY_F9 = 1067;
inline constexpr KeyCode KEY_HOME = 1071;
inline constexpr KeyCode KEY_LEFT = 1075;
inline constexpr KeyCode KEY_RIGHT = 1077;
inline constexpr KeyCode KEY_END = 1079;
inline constexpr KeyCode KEY_DEL = 1083;
inline constexpr KeyCode KEY_SHIFT_F9 = 1092;
inline constexpr KeyCode KEY_CTRL_F9 = 1102;
inline constexpr KeyCode KEY_CTRL_LEFT = 1115;
inline constexpr KeyCode KEY_CTRL_RIGHT = 1116;
inline constexpr KeyCode KEY_ALT_G = 1034;

}  // namespace bom
