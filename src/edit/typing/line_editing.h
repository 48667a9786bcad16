#pragma once
// The column primitives: every change to the current line's columns goes
// through them, so that two-byte pairs stay whole and, with line protection
// on, the next line-drawing character and everything after it keep their
// columns. Each keeps the kinds of edit_line up to date itself and moves the
// marks of a character block on the current line with the text they mark.
//
// The limit column e of an edit at column a is the column of the next
// line-drawing character at or after a when line protection is on, else 255
// (one past the line). Columns from e on never move.
#include <cstdint>

#include "chars/korean_literal.h"
#include "text/edit_line.h"

namespace bom {

struct Settings;
class Text;

// Shown when an edit would make a line longer than 254 columns.
inline constexpr auto LINE_TOO_LONG = "너무 긴 줄이 생깁니다."_j;

// True when a column before a holds a byte above 0x7F as a one-byte
// character (the last byte of a loaded line can be one: a lead byte without
// its second byte). Whatever is written after it, a blank too, would become
// its second byte when the line is read back, so nothing is written there.
bool after_lone_byte(const EditLine& line, int a);

// Shown when typing after such a byte is refused.
inline constexpr auto AFTER_LONE_BYTE = "줄 끝에 홀로 남은 바이트 뒤에는 쓸 수 없습니다."_j;

// One past the last column an edit at column a may shift.
int limit_column(const Settings& settings, const Text& text, int a);

// Inserts n blank columns at a, pushing the text up to the limit column
// right. 0 (nothing changed) when the n columns before the limit are not all
// blank, i.e. when something would be pushed past it, or after a lone byte.
int open_columns(const Settings& settings, Text& text, int a, int n);

// Blanks n columns from a so that a character of n bytes can be written
// there; when the column after them is a second byte, its pair is blanked
// too. 0 when the character would reach the limit column (so a two-byte
// character cannot be written in column 254), or after a lone byte.
int prepare_overwrite(const Settings& settings, Text& text, int a, int n);

// Removes columns a..b-1 (b no further than the limit column), pulling the
// rest up to the limit column left. Callers pass whole pairs.
int delete_columns(const Settings& settings, Text& text, int a, int b);

// The last column that is not a space of kind 0; 1 for a blank line.
int last_nonblank_col(const Text& text);

// Writes a single byte at column c with kind 0.
void put_single_byte(Text& text, int c, std::uint8_t byte);
// Writes a two-byte character (lead byte in the low 8 bits) at c and c + 1.
void put_pair(Text& text, int c, std::uint16_t code);

// A character block's start or end on the current line that lies on a
// second byte moves one column left, onto its lead byte.
void keep_block_marks_on_lead(Text& text);

}  // namespace bom
