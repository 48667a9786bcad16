#pragma once
// The title window: the picture from "bom.til" with the version, or a
// text-only form when the picture cannot be read. Closed by any key.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bom {

struct ProgramPlaces;
class Text;
class Screen;
class Input;
class Ui;

inline constexpr std::string_view TITLE_FILE = "bom.til";
// The picture: 35 x 8 cells of 16 bytes each.
inline constexpr int TITLE_PICTURE_COLUMNS = 35;
inline constexpr int TITLE_PICTURE_ROWS = 8;
inline constexpr std::size_t TITLE_PICTURE_BYTES = TITLE_PICTURE_COLUMNS * TITLE_PICTURE_ROWS * 16;  // 4480

void show_title(const ProgramPlaces& places, Text& text, Screen& screen, Input& input, Ui& ui, std::uint8_t* io_buffer);

}  // namespace bom
