#include "mem/screen_text.h"

#include "chars/johab_unicode.h"

namespace bom {

namespace {
constexpr char32_t kPictureCell = U'\u2593';
}

std::string screen_text(const CellShadow& cells, BomForeignCharHook foreign, void* foreign_context) {
  std::string out;
  for (int y = 0; y < SCREEN_ROWS; ++y) {
    std::string line;
    std::size_t kept = 0;  // length of line up to its last non-blank
    for (int x = 0; x < SCREEN_COLUMNS; ++x) {
      const BomMemCell& c = cells.cell(x, y);
      switch (c.kind) {
        case BOM_MEM_CELL_SINGLE:
          append_utf8(line, single_byte_to_unicode(static_cast<std::uint8_t>(c.code)));
          break;
        case BOM_MEM_CELL_WIDE_LEFT:
          // Half a character (the other half overwritten or off the screen)
          // shows as a blank, so the text keeps the screen's columns.
          if (x + 1 < SCREEN_COLUMNS && cells.cell(x + 1, y).kind == BOM_MEM_CELL_WIDE_RIGHT &&
              cells.cell(x + 1, y).code == c.code) {
            const std::uint32_t held = foreign && (c.code & 0xFF) >= BOM_FOREIGN_LEAD_FIRST &&
                                               (c.code & 0xFF) <= BOM_FOREIGN_LEAD_LAST
                                           ? foreign(foreign_context, c.code, nullptr)
                                           : 0;
            if (held >= BOM_FOREIGN_BYTE) append_utf8(line, U'\uFFFD');
            else if (held != 0) append_utf8(line, held);
            else append_utf8(line, johab_to_unicode(static_cast<std::uint8_t>(c.code & 0xFF),
                                                    static_cast<std::uint8_t>(c.code >> 8)));
            ++x;
          } else {
            line += ' ';
          }
          break;
        case BOM_MEM_CELL_PICTURE:
          append_utf8(line, kPictureCell);
          break;
        default:  // blank, or the right half of a character partly overwritten
          line += ' ';
          break;
      }
      if (!line.empty() && line.back() != ' ') kept = line.size();
    }
    line.resize(kept);
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace bom
