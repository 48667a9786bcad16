#pragma once
// The SDL window showing a PixelScreen: 640x480 pixels integer-scaled to fit
// the window (black borders around), nearest-neighbour so cells stay sharp.

#include <SDL.h>

#include <cstdint>

#include "common/pixel_screen.h"

namespace bom {

class SdlWindow {
 public:
  // Opens a hidden window at the largest integer scale that fits the
  // display; false when SDL's video cannot be had.
  bool open();
  void close();
  void show();
  void hide();
  // Copies the screen to the window when it changed since the last call
  // (or always, after the window was exposed or resized).
  void present(const PixelScreen& screen, bool force = false);
  bool is_open() const { return window_ != nullptr; }
  SDL_Window* sdl_window() const { return window_; }
  // Where the screen's cells x..x+columns-1 of row y lie in the window's
  // own coordinates (scaled, and shifted by the black borders), as the
  // input method wants the cursor given.
  SDL_Rect cells_in_window(int x, int y, int columns) const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::uint64_t shown_generation_ = ~0ULL;
};

}  // namespace bom
