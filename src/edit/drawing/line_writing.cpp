/*
 * Finds which arms point at a place in the text and writes two-byte characters there without
 * leaving half a character beside them. The lines above and below are read as stored bytes, while
 * the current line is read from the edit line with its per-column kinds. The write functions
 * change only that edit line and report whether anything differed.
 */
#include "edit/drawing/line_writing.h"

#include <span>

#include "edit/editor/editor.h"
#include "edit/typing/line_editing.h"

namespace bom {

namespace {

// The code whose lead byte is column c of a stored text, found by the
// two-byte rule from column 1; 0 when column c is no lead byte.
std::uint16_t stored_pair_at(std::string_view text, int c) {
  const int n = static_cast<int>(text.size());
  // A byte above 0x7F may be a lead or a second byte, so only a walk from the start can tell. With
  // two pairs in columns 1..4, asking for column 2 steps from 1 to 3 and gives 0.
  int col = 1;
  while (col <= n && col < c) col += static_cast<std::uint8_t>(text[col - 1]) > 0x7F ? 2 : 1;
  // Also rejects a lead byte in the last column, which has no second byte to read, and any column
  // past the end.
  if (col != c || c > n - 1) return 0;
  const auto lead = static_cast<std::uint8_t>(text[c - 1]);
  if (lead <= 0x7F) return 0;
  return static_cast<std::uint16_t>(lead | static_cast<std::uint8_t>(text[c]) << 8);
}

// The arms of code when it belongs to the kind's set.
LineArms arms_in_kind(std::uint16_t code, int kind) {
  // Weight 2 is double in one set and thick in the other, so characters of the other set are not
  // joined.
  if ((code & 0xFF) != line_kind_lead(kind)) return LineArms{};
  return line_char_arms(code);
}

// Only ever sets changed to 1, so one flag can gather the result of several calls.
void blank(EditLine& line, int c, int& changed) {
  if (line.text[c] != ' ' || line.kind[c] != kSingleByte) changed = 1;
  line.text[c] = ' ';
  line.kind[c] = kSingleByte;
}

// Columns c - 1 and c + 2 around a two-column write.
void repair_neighbours(EditLine& line, int c, int& changed) {
  // With pairs at 4-5 and 6-7, a write at 5 takes columns 5 and 6; the lead byte left at 4 and the
  // second byte left at 7 become spaces.
  if (c > 1 && line.kind[c - 1] == kLeadByte) blank(line, c - 1, changed);
  if (c + 2 <= LINE_COLUMNS && line.kind[c + 2] == kSecondByte) blank(line, c + 2, changed);
}

}  // namespace

std::uint16_t pair_at(const EditLine& line, int c) {
  if (c < 1 || c >= LINE_COLUMNS || line.kind[c] != kLeadByte) return 0;
  return static_cast<std::uint16_t>(line.text[c] | line.text[c + 1] << 8);
}

// Takes from each neighbour the arm that faces col. With │ above and ─ to the left in kind 0, up
// and left are 1, index 30, which is ┘. The first and last lines get no weight from the missing
// side.
LineArms neighbour_weights(const Text& text, int col, int kind) {
  const LineStore& store = text.store;
  const EditLine& line = store.edit_line;
  LineArms w;
  if (store.cur_line > 1) w.up = arms_in_kind(stored_pair_at(store.line_text(store.cur_line - 1), col), kind).down;
  if (store.cur_line < store.line_count)
    w.down = arms_in_kind(stored_pair_at(store.line_text(store.cur_line + 1), col), kind).up;
  if (col > 2) w.left = arms_in_kind(pair_at(line, col - 2), kind).right;
  if (col < LINE_COLUMNS - 1) w.right = arms_in_kind(pair_at(line, col + 2), kind).left;
  return w;
}

int write_line_pair(EditLine& line, int c, std::uint16_t code) {
  if (c < 1 || c >= LINE_COLUMNS || after_lone_byte(line, c)) return 0;
  int changed = 0;
  repair_neighbours(line, c, changed);
  const std::uint8_t lead = code & 0xFF, second = code >> 8;
  if (line.text[c] != lead || line.text[c + 1] != second || line.kind[c] != kLeadByte) changed = 1;
  line.text[c] = lead;
  line.kind[c] = kLeadByte;
  line.text[c + 1] = second;
  line.kind[c + 1] = kSecondByte;
  return changed;
}

// Unlike write_line_pair this does not test after_lone_byte; both columns end up as single-byte
// spaces.
int write_line_blanks(EditLine& line, int c) {
  if (c < 1 || c >= LINE_COLUMNS) return 0;
  int changed = 0;
  repair_neighbours(line, c, changed);
  blank(line, c, changed);
  blank(line, c + 1, changed);
  return changed;
}

}  // namespace bom
