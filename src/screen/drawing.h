#pragma once
// Drawing of dialog texts and frames through the screen driver. Texts are
// Johab bytes: a byte of 0x80 or above and the byte after it are one
// two-byte character over two cells.
#include <cstdint>
#include <string_view>

namespace bom {

struct ScreenGeometry;
class Screen;

// Line-font codes of the frame and separator.
inline constexpr std::uint8_t FRAME_TOP_LEFT = 0x80;
inline constexpr std::uint8_t FRAME_TOP = 0x81;
inline constexpr std::uint8_t FRAME_TOP_RIGHT = 0x82;
inline constexpr std::uint8_t FRAME_LEFT = 0x83;
inline constexpr std::uint8_t FRAME_SEPARATOR = 0x84;
inline constexpr std::uint8_t FRAME_RIGHT = 0x85;
inline constexpr std::uint8_t FRAME_BOTTOM_LEFT = 0x86;
inline constexpr std::uint8_t FRAME_BOTTOM = 0x87;
inline constexpr std::uint8_t FRAME_BOTTOM_RIGHT = 0x88;

inline constexpr std::size_t DRAW_TEXT_LIMIT = 256;

// A box of line-font characters on the rectangle's edge cells.
void draw_frame(Screen& screen, int left, int top, int right, int bottom);
// Code 0x84 in every cell of the row from one column to the other.
void draw_separator(Screen& screen, int from_col, int to_col, int row);
// Drawn up to its first zero byte, at most 256 bytes. A lead byte with
// nothing after it is drawn as a single byte.
void draw_text(Screen& screen, int col, int row, std::string_view text);
// Centred on center_col; the text is cut at its first byte below 32.
void center_text(Screen& screen, int row, std::string_view text);

// The bytes center_text draws: up to the first byte below 32.
std::size_t centered_length(std::string_view text);
// The column center_text starts at for a text of that many bytes.
int centered_column(const ScreenGeometry& geo, std::size_t length);
// As much of the text as fits in that many columns, a two-byte character
// never cut.
std::string_view within_columns(std::string_view text, std::size_t columns);

}  // namespace bom
