/*
 * Walks the 16 rows once from the top, copying each and owing one extra copy after every odd row,
 * eight in all, which makes 24. An owed copy waits for a row whose longest run is short enough;
 * copies still owed at the end leave blank rows at the bottom.
 */
#include "print/stretch_rows.h"

namespace bom {

int longest_run(GlyphRow row) {
  int best = 0;
  int run = 0;
  for (int bit = 15; bit >= 0; --bit) {
    run = (row >> bit) & 1 ? run + 1 : 0;
    if (run > best) best = run;
  }
  return best;
}

std::array<GlyphRow, STRETCHED_ROWS> stretch_rows(const std::array<GlyphRow, GLYPH_ROWS>& rows,
                                                  StretchKind kind) {
  std::array<GlyphRow, STRETCHED_ROWS> out{};
  int at = 0;
  int pending = 0;
  auto append = [&](GlyphRow row) {
    if (at < STRETCHED_ROWS) out[at++] = row;
  };
  for (int r = 0; r < GLYPH_ROWS; ++r) {
    const GlyphRow row = rows[r];
    append(row);
    if (r % 2 == 1) ++pending;
    if (pending == 0) continue;
    const int run = longest_run(row);
    if (kind == StretchKind::kLineChar) {
      // One copy at most: a line must join the next cell's line.
      if (run < 5) {
        append(row);
        --pending;
      }
      continue;
    }
    const int limit = kind == StretchKind::kSingleByte ? 4 : 3;
    if (run >= limit) continue;
    while (pending > 0) {
      append(row);
      --pending;
      // A blank row takes one copy, so the rest of the debt falls to later rows.
      if (row == 0) break;
    }
  }
  return out;
}

}  // namespace bom
