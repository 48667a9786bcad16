/*
 * Approximates a set of 16x16 pictures by the OR of shared pieces. A piece number indexes the
 * pieces, their regions and their picture lists alike, so a piece must be added before a region or
 * picture names it. The starting and clearing steps shape the pieces, then solve refines each
 * against the current state of the others.
 */
#include "or_fit.h"

namespace fontgen {

int OrFit::add_piece() {
  pieces_.emplace_back();
  Wide everywhere;
  everywhere.rows.fill(0xFFFF);
  regions_.push_back(everywhere);
  pictures_of_piece_.emplace_back();
  return static_cast<int>(pieces_.size()) - 1;
}

void OrFit::set_region(int piece, const Wide& region) { regions_[piece] = region; }

void OrFit::add_picture(const Wide& target, int weight, std::vector<int> pieces) {
  for (int p : pieces) pictures_of_piece_[p].push_back(static_cast<int>(pictures_.size()));
  pictures_.push_back(Picture{target, weight, std::move(pieces)});
}

void OrFit::start_from_common_pixels() {
  for (std::size_t p = 0; p < pieces_.size(); ++p) {
    Wide common;
    // A piece that takes part in no picture becomes blank.
    if (!pictures_of_piece_[p].empty()) common.rows.fill(0xFFFF);
    for (int n : pictures_of_piece_[p])
      for (int y = 0; y < 16; ++y) common.rows[y] &= pictures_[n].target.rows[y];
    for (int y = 0; y < 16; ++y) common.rows[y] &= regions_[p].rows[y];
    pieces_[p] = common;
  }
}

void OrFit::clear_shared(const std::vector<int>& group) {
  Wide shared;
  shared.rows.fill(0xFFFF);
  for (int p : group)
    for (int y = 0; y < 16; ++y) shared.rows[y] &= pieces_[p].rows[y];
  for (int p : group)
    for (int y = 0; y < 16; ++y) pieces_[p].rows[y] &= static_cast<std::uint16_t>(~shared.rows[y]);
}

void OrFit::clear_covered(const std::vector<int>& pieces) {
  // Pieces are cleared in turn and see earlier losses: a pixel that two pieces both draw in their
  // only picture leaves the first and stays in the second.
  for (int p : pieces) {
    Wide covered;
    covered.rows.fill(0xFFFF);
    for (int n : pictures_of_piece_[p]) {
      Wide others;
      for (int q : pictures_[n].pieces)
        if (q != p) others = others | pieces_[q];
      for (int y = 0; y < 16; ++y) covered.rows[y] &= others.rows[y];
    }
    // Without pictures the mask is still full and would wipe the piece.
    if (pictures_of_piece_[p].empty()) continue;
    for (int y = 0; y < 16; ++y) pieces_[p].rows[y] &= static_cast<std::uint16_t>(~covered.rows[y]);
  }
}

bool OrFit::improve(int piece) {
  std::array<long, 256> on{}, off{};
  for (int n : pictures_of_piece_[piece]) {
    const Picture& picture = pictures_[n];
    Wide others;
    for (int p : picture.pieces)
      if (p != piece) others = others | pieces_[p];
    for (int y = 0; y < 16; ++y) {
      // A pixel another piece sets comes out set whatever this piece does, so it casts no vote.
      const unsigned open = ~others.rows[y] & 0xFFFFu;
      if (!open) continue;
      for (int x = 0; x < 16; ++x) {
        const unsigned bit = 0x8000u >> x;
        if (!(open & bit)) continue;
        (picture.target.rows[y] & bit ? on : off)[y * 16 + x] += picture.weight;
      }
    }
  }
  // At cost 2, weights of 5 on and 4 off give 10 > 8 and set the pixel; at cost 3, 10 > 12 fails.
  // Ties stay clear.
  Wide best;
  for (int k = 0; k < 256; ++k)
    if (on[k] * 2 > off[k] * extra_pixel_cost_twice_ && regions_[piece].pixel(k % 16, k / 16))
      best.set(k % 16, k / 16);
  const bool changed = !(best == pieces_[piece]);
  pieces_[piece] = best;
  return changed;
}

void OrFit::solve(int max_rounds) {
  for (int round = 0; round < max_rounds; ++round) {
    bool changed = false;
    for (std::size_t p = 0; p < pieces_.size(); ++p) changed |= improve(static_cast<int>(p));
    if (!changed) break;
  }
}

}  // namespace fontgen
