#pragma once
// Fitting glyph pieces whose OR should reproduce a set of pictures: each
// picture is the OR of two or three pieces. Pieces are improved one at a
// time, each pixel set to the weighted majority of the pictures in which
// it decides the outcome (the other pieces leave it clear), until nothing
// changes. Every step lowers the weighted error, so the fit ends.

#include <array>
#include <vector>

#include "glyph.h"

namespace fontgen {

class OrFit {
 public:
  // Adds a piece, initially empty; returns its number.
  int add_piece();
  // Keeps the piece within the pixels of `region` (all of them by default).
  void set_region(int piece, const Wide& region);
  // Adds a picture to be matched by the OR of the given pieces.
  void add_picture(const Wide& target, int weight, std::vector<int> pieces);

  // Starts every piece as the AND of the pictures it takes part in (the
  // strokes they all share), so the pieces begin as clean letter shapes.
  void start_from_common_pixels();
  // Clears from every piece of the group the pixels all of them share (a
  // stroke of the other letter that every picture of the group has).
  void clear_shared(const std::vector<int>& group);
  // Clears from each piece what the other pieces of its pictures already
  // cover in all of them, so that a letter is not drawn by two pieces.
  void clear_covered(const std::vector<int>& pieces);
  // Runs improvement rounds until no piece changes or rounds run out.
  void solve(int max_rounds = 40);

  const Wide& piece(int n) const { return pieces_[n]; }

  // How much a stray pixel costs against a missing one, in halves (2: the
  // same). Stray pixels of a piece shared by differently placed letters
  // blur them, so a cost above 1 keeps such pieces clean.
  void set_extra_pixel_cost_halves(int halves) { extra_pixel_cost_twice_ = halves; }

 private:
  struct Picture {
    Wide target;
    int weight;
    std::vector<int> pieces;
  };
  bool improve(int piece);

  std::vector<Wide> pieces_;
  std::vector<Wide> regions_;
  std::vector<std::vector<int>> pictures_of_piece_;
  std::vector<Picture> pictures_;
  int extra_pixel_cost_twice_ = 2;
};

}  // namespace fontgen
