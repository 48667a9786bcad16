#pragma once
// The ten print modes: what each sends for a line of text.
#include <array>
#include <cstdint>
#include <string_view>

#include "chars/korean_literal.h"

namespace bom {

inline constexpr std::uint16_t PRINT_MODE_COUNT = 10;

enum class PrintKind {
  kPlain,      // the text's bytes (modes 0, 1)
  kEscPText,   // ESC/P text (2, 3)
  kEscP8Pin,   // ESC/P 8-pin bit image (4)
  kEscP24Pin,  // ESC/P 24-pin bit image (5)
  kPclRaster,  // PCL raster (6..9)
  kNone,       // a mode outside 0..9 prints nothing
};

constexpr PrintKind print_kind(std::uint16_t mode) {
  if (mode <= 1) return PrintKind::kPlain;
  if (mode <= 3) return PrintKind::kEscPText;
  if (mode == 4) return PrintKind::kEscP8Pin;
  if (mode == 5) return PrintKind::kEscP24Pin;
  if (mode <= 9) return PrintKind::kPclRaster;
  return PrintKind::kNone;
}

// Modes 1 and 3 send the text converted to Wansung.
constexpr bool print_in_wansung(std::uint16_t mode) { return mode == 1 || mode == 3; }

// The resolution a PCL mode asks for, in dots per inch; 0 for other modes.
constexpr int pcl_resolution(std::uint16_t mode) {
  switch (mode) {
    case 6: return 300;
    case 7: return 150;
    case 8: return 100;
    case 9: return 75;
    default: return 0;
  }
}

// The labels the Options menu shows for the modes, in Johab.
inline constexpr auto PRINT_MODE_LABEL_0 = " Normal     /조합"_j;
inline constexpr auto PRINT_MODE_LABEL_1 = " Normal     /완성"_j;
inline constexpr auto PRINT_MODE_LABEL_2 = " EPSON      /조합"_j;
inline constexpr auto PRINT_MODE_LABEL_3 = " EPSON      /완성"_j;
inline constexpr auto PRINT_MODE_LABEL_4 = " EPSON 8pin /그림"_j;
inline constexpr auto PRINT_MODE_LABEL_5 = " EPSON 24pin/그림"_j;
inline constexpr auto PRINT_MODE_LABEL_6 = " Jet 300DPI /그림"_j;
inline constexpr auto PRINT_MODE_LABEL_7 = " Jet 150DPI /그림"_j;
inline constexpr auto PRINT_MODE_LABEL_8 = " Jet 100DPI /그림"_j;
inline constexpr auto PRINT_MODE_LABEL_9 = " Jet  75DPI /그림"_j;

inline constexpr std::array<std::string_view, PRINT_MODE_COUNT> PRINT_MODE_LABELS = {
    PRINT_MODE_LABEL_0.view(), PRINT_MODE_LABEL_1.view(), PRINT_MODE_LABEL_2.view(),
    PRINT_MODE_LABEL_3.view(), PRINT_MODE_LABEL_4.view(), PRINT_MODE_LABEL_5.view(),
    PRINT_MODE_LABEL_6.view(), PRINT_MODE_LABEL_7.view(), PRINT_MODE_LABEL_8.view(),
    PRINT_MODE_LABEL_9.view()};

}  // namespace bom
