#include "hangul_files.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "chars/glyph_rule.h"
#include "or_fit.h"
#include "screen/fonts.h"

namespace fontgen {

namespace {

using bom::FINAL_SET_OF_MEDIAL;
using bom::INITIAL_SET_OF_MEDIAL;
using bom::MEDIAL_SET_OF_INITIAL;

void put(std::vector<std::uint8_t>& file, std::size_t at, const Wide& g) { g.to_bytes(file.data() + at); }

// Moves the glyph's rows into the top `rows` rows (nearest-row sampling), so
// that an initial drawn alone leaves room for a final under it.
Wide squeeze_to_top(const Wide& g, int rows) {
  Wide out;
  for (int y = 0; y < rows; ++y) out.rows[y] = g.rows[y * 16 / rows];
  return out;
}

constexpr int INITIAL_OF_IEUNG = 12;

// With the rows kept apart: a body of block B ends above this row (one row
// lower for the medials whose finals sit in set 3), a final starts on it.
constexpr int BODY_ROWS = 10, BODY_ROWS_OVER_SET_3 = 11, FINAL_FIRST_ROW = 9;

Wide rows_between(int first, int end) {
  Wide region;
  for (int y = first; y < end; ++y) region.rows[y] = 0xFFFF;
  return region;
}

}  // namespace

std::vector<std::uint8_t> piece_font(const HangulSource& source, bool eight_sets, int extra_cost_halves) {
  // Block B's five initial classes map onto the file's sets: with 8 sets the
  // file holds three (the loader repeats them).
  const int b_class_to_set[5] = {0, 1, eight_sets ? 1 : 2, eight_sets ? 2 : 3, eight_sets ? 2 : 4};
  const int b_sets = eight_sets ? 3 : 5;

  OrFit fit;
  int ia[20][5], ma[22][2], ib[20][5], mb[22][2], fin[28][4];
  for (int i = 1; i <= INITIALS; ++i) {
    for (int s = 0; s < 5; ++s) ia[i][s] = fit.add_piece();
    for (int s = 0; s < b_sets; ++s) ib[i][s] = fit.add_piece();
  }
  for (int m = 1; m <= MEDIALS; ++m)
    for (int t = 0; t < 2; ++t) {
      ma[m][t] = fit.add_piece();
      mb[m][t] = fit.add_piece();
    }
  for (int f = 1; f <= FINALS; ++f)
    for (int k = 0; k < 4; ++k) fin[f][k] = fit.add_piece();

  for (int i = 1; i <= INITIALS; ++i)
    for (int m = 1; m <= MEDIALS; ++m)
      for (int f = 0; f <= FINALS; ++f) {
        const int s = syllable_number(i, m, f);
        const int cls = INITIAL_SET_OF_MEDIAL[m], mset = MEDIAL_SET_OF_INITIAL[i];
        if (f == 0) fit.add_picture(source.syllables[s], source.weight[s], {ia[i][cls], ma[m][mset]});
        else
          fit.add_picture(source.syllables[s], source.weight[s],
                          {ib[i][b_class_to_set[cls]], mb[m][mset], fin[f][FINAL_SET_OF_MEDIAL[m]]});
      }
  // Start each initial as the consonant alone and each medial and final
  // without the consonant, so that the pieces drawn alone (while a syllable
  // is typed) show their own letter.
  fit.set_extra_pixel_cost_halves(extra_cost_halves);
  fit.start_from_common_pixels();
  for (int s = 0; s < 5; ++s) {
    std::vector<int> a_group, b_group;
    for (int i = 1; i <= INITIALS; ++i) {
      a_group.push_back(ia[i][s]);
      if (s < b_sets) b_group.push_back(ib[i][s]);
    }
    fit.clear_shared(a_group);
    if (s < b_sets) fit.clear_shared(b_group);
  }
  std::vector<int> later;
  for (int m = 1; m <= MEDIALS; ++m)
    for (int t = 0; t < 2; ++t) later.insert(later.end(), {ma[m][t], mb[m][t]});
  for (int f = 1; f <= FINALS; ++f)
    for (int k = 0; k < 4; ++k) later.push_back(fin[f][k]);
  fit.clear_covered(later);
  // Medial set 0 serves only two initials and is also what a medial typed
  // alone shows; a light pull towards the medial's shape in set 1 keeps its
  // strokes from moving into those two initials.
  for (int m = 1; m <= MEDIALS; ++m) fit.add_picture(fit.piece(ma[m][1]), 1, {ma[m][0]});
  fit.solve();

  const std::size_t initial_sets = eight_sets ? 8 : 10;
  const std::size_t shift = (10 - initial_sets) * bom::INITIAL_SET_BYTES;
  std::vector<std::uint8_t> file(eight_sets ? bom::HANGUL_PIECES8_BYTES : bom::HANGUL_PIECES_BYTES, 0);
  for (int i = 1; i <= INITIALS; ++i) {
    for (int s = 0; s < 5; ++s) put(file, s * bom::INITIAL_SET_BYTES + i * 32, fit.piece(ia[i][s]));
    for (int s = 0; s < b_sets; ++s) put(file, (5 + s) * bom::INITIAL_SET_BYTES + i * 32, fit.piece(ib[i][s]));
  }
  const std::size_t medial_at = bom::MEDIAL_PIECES_AT - shift, final_at = bom::FINAL_PIECES_AT - shift;
  for (int m = 1; m <= MEDIALS; ++m)
    for (int t = 0; t < 2; ++t) {
      put(file, medial_at + t * bom::MEDIAL_SET_BYTES + m * 32, fit.piece(ma[m][t]));
      put(file, medial_at + (2 + t) * bom::MEDIAL_SET_BYTES + m * 32, fit.piece(mb[m][t]));
    }
  for (int f = 1; f <= FINALS; ++f)
    for (int k = 0; k < 4; ++k) put(file, final_at + k * bom::FINAL_SET_BYTES + (f - 1) * 32, fit.piece(fin[f][k]));
  return file;
}

std::vector<std::uint8_t> composed_font(const HangulSource& source, int extra_cost_halves, bool rows_apart) {
  // Block A holds every syllable without a final as it is; block B and two
  // final sets (the second for medials whose finals sit in set 3) are fitted.
  OrFit fit;
  int body[20][22], fin[28][2];
  for (int i = 1; i <= INITIALS; ++i)
    for (int m = 1; m <= MEDIALS; ++m) body[i][m] = fit.add_piece();
  for (int f = 1; f <= FINALS; ++f)
    for (int g = 0; g < 2; ++g) fin[f][g] = fit.add_piece();
  if (rows_apart) {
    for (int i = 1; i <= INITIALS; ++i)
      for (int m = 1; m <= MEDIALS; ++m)
        fit.set_region(body[i][m], rows_between(0, FINAL_SET_OF_MEDIAL[m] == 3 ? BODY_ROWS_OVER_SET_3 : BODY_ROWS));
    for (int f = 1; f <= FINALS; ++f)
      for (int g = 0; g < 2; ++g) fit.set_region(fin[f][g], rows_between(FINAL_FIRST_ROW, 16));
  }
  for (int i = 1; i <= INITIALS; ++i)
    for (int m = 1; m <= MEDIALS; ++m)
      for (int f = 1; f <= FINALS; ++f) {
        const int s = syllable_number(i, m, f);
        fit.add_picture(source.syllables[s], source.weight[s], {body[i][m], fin[f][FINAL_SET_OF_MEDIAL[m] == 3]});
      }
  fit.set_extra_pixel_cost_halves(extra_cost_halves);
  fit.start_from_common_pixels();
  fit.solve();

  std::vector<std::uint8_t> file(bom::HANGUL_COMPOSED_BYTES, 0);
  for (int m = 1; m <= MEDIALS; ++m) put(file, m * 32, source.medial_alone[m]);
  for (int i = 1; i <= INITIALS; ++i) {
    put(file, i * 22 * 32, source.initial_alone[i]);
    for (int m = 1; m <= MEDIALS; ++m) put(file, (i * 22 + m) * 32, source.syllables[syllable_number(i, m, 0)]);
  }
  for (int i = 1; i <= INITIALS; ++i) {
    const std::size_t row = (440 + (i - 1) * 22) * 32;
    // An initial with a final but no medial; the ieung row also stands for
    // the fill initial, where only the final should show.
    if (i != INITIAL_OF_IEUNG) put(file, row, squeeze_to_top(source.initial_alone[i], 9));
    for (int m = 1; m <= MEDIALS; ++m) put(file, row + m * 32, fit.piece(body[i][m]));
  }
  for (int f = 1; f <= FINALS; ++f) {
    put(file, (858 + f - 1) * 32, fit.piece(fin[f][0]));
    put(file, (885 + f - 1) * 32, fit.piece(fin[f][1]));
  }
  return file;
}

std::vector<std::uint8_t> loaded_hangul_font(const std::vector<std::uint8_t>& file) {
  std::vector<std::uint8_t> font(bom::HANGUL_FONT_BYTES, 0);
  if (!bom::decode_hangul_font(file.data(), file.size(), font.data()))
    throw std::runtime_error("the editor does not accept a Hangul font of this length");
  return font;
}

Fidelity measure(const std::vector<std::uint8_t>& file, const HangulSource& source, bool only_weighted) {
  const std::vector<std::uint8_t> font = loaded_hangul_font(file);
  bom::GlyphSources sources;
  sources.hangul_font = font.data();
  Fidelity result;
  long total = 0;
  for (int i = 1; i <= INITIALS; ++i)
    for (int m = 1; m <= MEDIALS; ++m)
      for (int f = 0; f <= FINALS; ++f) {
        const int s = syllable_number(i, m, f);
        if (only_weighted && source.weight[s] <= 1) continue;
        const std::uint16_t code = johab_of_indices(i, m, f);
        std::uint8_t bytes[32];
        bom::glyph_of_code(sources, code >> 8, code & 0xFF, bytes);
        const int d = difference(Wide::from_bytes(bytes), source.syllables[s]);
        ++result.counted;
        result.identical += d == 0;
        result.worst = std::max(result.worst, d);
        total += d;
      }
  result.mean = result.counted ? static_cast<double>(total) / result.counted : 0;
  return result;
}

}  // namespace fontgen
