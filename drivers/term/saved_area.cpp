#include "saved_area.h"

#include <cstring>

namespace bom::term {

namespace {

// Bytes 0..5 of a saved cell; a picture whose top six rows are exactly these
// and whose check byte matches is taken for a saved cell, which no glyph of
// our fonts is.
constexpr std::uint8_t kTag[6] = {0xB0, 0x4D, 0x7E, 0x2C, 0xE1, 0x93};
constexpr int kCheckByte = 15;

std::uint8_t check_of(const std::uint8_t bytes[kSavedCellBytes]) {
  std::uint8_t sum = 0x5A;
  for (int i = 0; i < kCheckByte; ++i) sum = static_cast<std::uint8_t>((sum << 1 | sum >> 7) ^ bytes[i]);
  return sum;
}

}  // namespace

void encode_cell(const Cell& cell, std::uint8_t out[kSavedCellBytes]) {
  std::memset(out, 0, kSavedCellBytes);
  std::memcpy(out, kTag, sizeof kTag);
  out[6] = cell.code & 0xFF;
  out[7] = cell.code >> 8;
  out[8] = cell.attrs;
  out[9] = static_cast<std::uint8_t>(cell.kind);
  if (cell.kind == CellKind::kPicture || cell.kind == CellKind::kLeft) {
    const auto picture = static_cast<std::uint32_t>(cell.picture);
    for (int i = 0; i < 4; ++i) out[10 + i] = static_cast<std::uint8_t>(picture >> (8 * i));
  } else {
    // Other cells have no picture: these bytes keep a broken pair's half.
    out[10] = cell.broken_code & 0xFF;
    out[11] = cell.broken_code >> 8;
    out[12] = static_cast<std::uint8_t>(cell.broken_half);
  }
  out[kCheckByte] = check_of(out);
}

Cell decode_cell(const std::uint8_t in[kSavedCellBytes]) {
  if (std::memcmp(in, kTag, sizeof kTag) == 0 && in[kCheckByte] == check_of(in) &&
      in[9] <= static_cast<std::uint8_t>(CellKind::kPicture)) {
    Cell cell;
    cell.code = static_cast<std::uint16_t>(in[6] | in[7] << 8);
    cell.attrs = in[8];
    cell.kind = static_cast<CellKind>(in[9]);
    if (cell.kind == CellKind::kLeft) {
      for (int i = 0; i < 4; ++i) cell.picture |= static_cast<char32_t>(in[10 + i]) << (8 * i);
      return cell;
    }
    if (cell.kind != CellKind::kPicture) {
      // Only a blank single cell remembers a broken half, and only a half.
      const auto half = static_cast<CellKind>(in[12]);
      if (cell.kind == CellKind::kSingle && (half == CellKind::kLeft || half == CellKind::kRight)) {
        cell.broken_code = static_cast<std::uint16_t>(in[10] | in[11] << 8);
        cell.broken_half = half;
      }
      return cell;
    }
    std::uint32_t picture = 0;
    for (int i = 0; i < 4; ++i) picture |= static_cast<std::uint32_t>(in[10 + i]) << (8 * i);
    // A picture is only ever a braille character or a space, so nothing else
    // (a control character for the terminal, say) can come from a forged cell.
    const bool drawable = picture == 0 || picture == U' ' || (picture >= 0x2800 && picture <= 0x28FF);
    cell.picture = drawable ? picture : U' ';
    return cell;
  }
  return Cell{' ', 0, CellKind::kPicture, picture_to_braille(in)};
}

char32_t picture_to_braille(const std::uint8_t rows[kSavedCellBytes]) {
  // Braille dot bits by (column, row of dots).
  static constexpr std::uint8_t kDotBit[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};
  std::uint8_t dots = 0;
  for (int dot_row = 0; dot_row < 4; ++dot_row) {
    for (int dot_col = 0; dot_col < 2; ++dot_col) {
      int lit = 0;
      for (int y = 0; y < 4; ++y) {
        const std::uint8_t bits = rows[dot_row * 4 + y];
        const std::uint8_t half = dot_col == 0 ? bits >> 4 : bits & 0x0F;
        lit += __builtin_popcount(half);
      }
      if (lit >= 4) dots |= kDotBit[dot_col][dot_row];
    }
  }
  return dots == 0 ? U' ' : static_cast<char32_t>(0x2800 + dots);
}

}  // namespace bom::term
