/*
 * Gives names to compare a Key's code against, in two ranges that cannot meet: character bytes
 * stay at 255 or below, while keys without a character start above 1000. The numbers have to agree
 * with what Keyboard::decode computes, so a name added for a key without a character is
 * KEY_EXTENDED_BASE plus its scan code. Several names can share one value, because the code holds
 * the character and not the physical key.
 */
#pragma once
// Named key codes: the character byte for keys that have one, else 1000 + the
// BIOS scan code.
#include "input/keyboard.h"

namespace bom {

// Takes an upper-case letter: 'A' gives 65 - 65 + 1 = 1 and 'Z' gives 26. A lower-case 'a' would
// give 33, which is the code of "!".
constexpr KeyCode ctrl_key(char letter) { return static_cast<KeyCode>(letter - 'A' + 1); }

inline constexpr KeyCode KEY_CTRL_A = 1;
inline constexpr KeyCode KEY_CTRL_B = 2;
inline constexpr KeyCode KEY_CTRL_C = 3;
inline constexpr KeyCode KEY_CTRL_D = 4;
inline constexpr KeyCode KEY_CTRL_E = 5;
inline constexpr KeyCode KEY_CTRL_F = 6;
inline constexpr KeyCode KEY_CTRL_G = 7;
// Same value as KEY_BACKSPACE, so a comparison by code cannot tell the two keys apart.
inline constexpr KeyCode KEY_CTRL_H = 8;
inline constexpr KeyCode KEY_TAB = 9;
inline constexpr KeyCode KEY_CTRL_I = 9;
inline constexpr KeyCode KEY_CTRL_K = 11;
inline constexpr KeyCode KEY_CTRL_L = 12;
inline constexpr KeyCode KEY_ENTER = 13;
inline constexpr KeyCode KEY_CTRL_N = 14;
inline constexpr KeyCode KEY_CTRL_O = 15;
inline constexpr KeyCode KEY_CTRL_P = 16;
inline constexpr KeyCode KEY_CTRL_Q = 17;
inline constexpr KeyCode KEY_CTRL_R = 18;
inline constexpr KeyCode KEY_CTRL_S = 19;
inline constexpr KeyCode KEY_CTRL_T = 20;
inline constexpr KeyCode KEY_CTRL_U = 21;
inline constexpr KeyCode KEY_CTRL_V = 22;
inline constexpr KeyCode KEY_CTRL_W = 23;
inline constexpr KeyCode KEY_CTRL_X = 24;
inline constexpr KeyCode KEY_CTRL_Y = 25;
inline constexpr KeyCode KEY_CTRL_Z = 26;
inline constexpr KeyCode KEY_SPACE = 32;

// Scan codes run along the keyboard rows, not the alphabet: W to P are 17 to 25, A to L 30 to 38,
// and the bottom row starts with Z at 44.
inline constexpr KeyCode KEY_ALT_W = 1017;
inline constexpr KeyCode KEY_ALT_E = 1018;
inline constexpr KeyCode KEY_ALT_R = 1019;
inline constexpr KeyCode KEY_ALT_T = 1020;
inline constexpr KeyCode KEY_ALT_Y = 1021;
inline constexpr KeyCode KEY_ALT_U = 1022;
inline constexpr KeyCode KEY_ALT_I = 1023;
inline constexpr KeyCode KEY_ALT_O = 1024;
inline constexpr KeyCode KEY_ALT_P = 1025;
inline constexpr KeyCode KEY_ALT_A = 1030;
inline constexpr KeyCode KEY_ALT_S = 1031;
inline constexpr KeyCode KEY_ALT_D = 1032;
inline constexpr KeyCode KEY_ALT_F = 1033;
inline constexpr KeyCode KEY_ALT_G = 1034;
inline constexpr KeyCode KEY_ALT_H = 1035;
inline constexpr KeyCode KEY_ALT_J = 1036;
inline constexpr KeyCode KEY_ALT_K = 1037;
inline constexpr KeyCode KEY_ALT_L = 1038;
inline constexpr KeyCode KEY_ALT_Z = 1044;
inline constexpr KeyCode KEY_ALT_X = 1045;
inline constexpr KeyCode KEY_ALT_C = 1046;
inline constexpr KeyCode KEY_ALT_B = 1048;
inline constexpr KeyCode KEY_ALT_N = 1049;
inline constexpr KeyCode KEY_F1 = 1059;
inline constexpr KeyCode KEY_F2 = 1060;
inline constexpr KeyCode KEY_F3 = 1061;
inline constexpr KeyCode KEY_F4 = 1062;
inline constexpr KeyCode KEY_F5 = 1063;
inline constexpr KeyCode KEY_F6 = 1064;
inline constexpr KeyCode KEY_F7 = 1065;
inline constexpr KeyCode KEY_F8 = 1066;
inline constexpr KeyCode KEY_F9 = 1067;
inline constexpr KeyCode KEY_F10 = 1068;
inline constexpr KeyCode KEY_HOME = 1071;
inline constexpr KeyCode KEY_UP = 1072;
inline constexpr KeyCode KEY_PGUP = 1073;
inline constexpr KeyCode KEY_LEFT = 1075;
inline constexpr KeyCode KEY_RIGHT = 1077;
inline constexpr KeyCode KEY_END = 1079;
inline constexpr KeyCode KEY_DOWN = 1080;
inline constexpr KeyCode KEY_PGDN = 1081;
inline constexpr KeyCode KEY_INS = 1082;
inline constexpr KeyCode KEY_DEL = 1083;
// A function key has a different scan code under each modifier: F9 is 67 alone, 92 with Shift, 102
// with Ctrl and 112 with Alt, so no shift flags are needed to tell these apart.
inline constexpr KeyCode KEY_SHIFT_F9 = 1092;
inline constexpr KeyCode KEY_CTRL_F9 = 1102;
inline constexpr KeyCode KEY_ALT_F3 = 1106;
inline constexpr KeyCode KEY_ALT_F6 = 1109;
inline constexpr KeyCode KEY_ALT_F7 = 1110;
inline constexpr KeyCode KEY_ALT_F8 = 1111;
inline constexpr KeyCode KEY_ALT_F9 = 1112;
inline constexpr KeyCode KEY_CTRL_LEFT = 1115;
inline constexpr KeyCode KEY_CTRL_RIGHT = 1116;
inline constexpr KeyCode KEY_CTRL_END = 1117;
inline constexpr KeyCode KEY_CTRL_PGDN = 1118;
inline constexpr KeyCode KEY_CTRL_HOME = 1119;
inline constexpr KeyCode KEY_ALT_1 = 1120;
inline constexpr KeyCode KEY_ALT_2 = 1121;
inline constexpr KeyCode KEY_ALT_3 = 1122;
inline constexpr KeyCode KEY_CTRL_PGUP = 1132;

}  // namespace bom
