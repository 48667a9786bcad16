#pragma once
// Cells in the 16-bytes-per-cell layout of saved areas.
//
// A cell the driver saved itself carries its code and attributes behind a
// tag, so restoring it gives back exactly what was there. Any other 16 bytes
// are an 8x16 picture (the title picture, font previews) and are shown as a
// braille character whose dots follow the picture's pixels.

#include <cstdint>

#include "cell_grid.h"

namespace bom::term {

inline constexpr int kSavedCellBytes = 16;

void encode_cell(const Cell& cell, std::uint8_t out[kSavedCellBytes]);

// The cell the 16 bytes stand for: a decoded saved cell, or a picture cell.
Cell decode_cell(const std::uint8_t in[kSavedCellBytes]);

// The braille character (or a space when empty) that shows an 8x16 picture:
// each of its 2x4 dots stands for a 4x4 block of pixels.
char32_t picture_to_braille(const std::uint8_t rows[kSavedCellBytes]);

}  // namespace bom::term
