#pragma once
// The line-drawing characters as data: the arms of each of them, the eight
// line kinds, LINE_TABLES (the character for every combination of arm
// weights) and BORDER_TABLE (the pieces of a border).
//
// Two sets of line characters: the program's own (lead byte 0xD4, second
// bytes following the box-drawing codes 0xB3..0xDA of the IBM PC character
// set; single and double lines) and the box-drawing row of KS C 5601 (lead
// byte 0xDB, second bytes 0xA1..0xE4; thin and thick lines). Codes are
// 16-bit with the lead byte low, as text holds them.
#include <array>
#include <cstdint>

namespace bom {

// Arm weights in the four directions: 0 no arm, 1 single (thin), 2 double (thick).
struct LineArms {
  std::uint8_t up = 0, down = 0, left = 0, right = 0;
  bool operator==(const LineArms&) const = default;
  bool empty() const { return up == 0 && down == 0 && left == 0 && right == 0; }
};

inline constexpr int LINE_KINDS = 8;
inline constexpr int LINE_TABLE_ENTRIES = 81;
inline constexpr int BORDER_PIECES = 11;

inline constexpr std::uint8_t OWN_LINE_LEAD = 0xD4;
inline constexpr std::uint8_t KS_LINE_LEAD = 0xDB;

// The roles of BORDER_TABLE's entries.
enum BorderPiece : int {
  BORDER_TOP_LEFT = 0, BORDER_TOP_TEE, BORDER_TOP_RIGHT,
  BORDER_LEFT_TEE, BORDER_CROSS, BORDER_RIGHT_TEE,
  BORDER_BOTTOM_LEFT, BORDER_BOTTOM_TEE, BORDER_BOTTOM_RIGHT,
  BORDER_HORIZONTAL, BORDER_VERTICAL,
};

// line_kind 0..7 (shown as 1..8): the set it draws with and its weights.
constexpr std::uint8_t line_kind_lead(int kind) { return kind < 4 ? OWN_LINE_LEAD : KS_LINE_LEAD; }
constexpr std::uint8_t horizontal_weight(int kind) { return (kind & 1) ? 2 : 1; }
constexpr std::uint8_t vertical_weight(int kind) { return (kind & 2) ? 2 : 1; }

// The index of a weight combination: up * 27 + down * 9 + left * 3 + right.
constexpr int line_table_index(LineArms a) { return a.up * 27 + a.down * 9 + a.left * 3 + a.right; }

// The arms of a line character (is_line_char); no arms for any other code.
LineArms line_char_arms(std::uint16_t code);

// The character LINE_TABLES gives kind for the weights.
std::uint16_t line_table_char(int kind, LineArms weights);
// Entry `index` (0..80) of the kind's table.
std::uint16_t line_table_entry(int kind, int index);

// Piece of the kind's border.
std::uint16_t border_char(int kind, int piece);

// The line characters of a set in code order (40 of 0xD4, 68 of 0xDB).
const std::array<std::uint16_t, 40>& own_line_chars();
const std::array<std::uint16_t, 68>& ks_line_chars();

}  // namespace bom
