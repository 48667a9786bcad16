/*
 * Keeps one SDL window with its renderer and a screen-sized streaming texture, and paints a
 * PixelScreen through them. open() builds the three in order and leaves the window hidden until
 * show(). present() expands the cell bitmaps into the texture and lets the renderer scale it,
 * skipping the work while the screen's generation equals shown_generation_. close() releases
 * everything and resets that number.
 */
#include "sdl/sdl_window.h"

#include <algorithm>

namespace bom {

namespace {

constexpr Uint32 kForeground = 0xFFE0E0E0;  // ARGB: light grey on black
constexpr Uint32 kBackground = 0xFF000000;

// Works in whole multiples of the screen. A usable area of 1920x1080 gives min(1920/640, 1016/480)
// = 2; one too small gives 0, which is raised to 1.
int fitting_scale() {
  SDL_Rect bounds;
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return 1;
  // Leave room for the window's own decorations.
  const int scale = std::min(bounds.w / SCREEN_WIDTH, (bounds.h - 64) / SCREEN_HEIGHT);
  return std::max(scale, 1);
}

}  // namespace

bool SdlWindow::open() {
  if (window_) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // With no display SDL falls back to a video driver that shows nothing: a
  // window there could never be seen nor closed. Only asked for by name
  // (SDL_VIDEODRIVER) is it used.
  const char* video = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (video && (SDL_strcmp(video, "offscreen") == 0 || SDL_strcmp(video, "dummy") == 0) &&
      !(asked && SDL_strcasecmp(asked, video) == 0)) {
    // Balances the SDL_InitSubSystem above, since this path returns without going through close().
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // SDL reads this hint when a texture is created, so it has to be set before SDL_CreateTexture;
  // "0" is nearest-neighbour.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  const int scale = fitting_scale();
  window_ = SDL_CreateWindow("BOM", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             SCREEN_WIDTH * scale, SCREEN_HEIGHT * scale,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) {
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_) {
    SDL_RenderSetLogicalSize(renderer_, SCREEN_WIDTH, SCREEN_HEIGHT);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 SCREEN_WIDTH, SCREEN_HEIGHT);
  }
  // Each step runs only if the one before it worked, so a null texture stands for a failure at any
  // of them; close() skips what was not made.
  if (!texture_) {
    close();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, SCREEN_WIDTH, SCREEN_HEIGHT);
  return true;
}

void SdlWindow::close() {
  // The texture belongs to the renderer and the renderer to the window, so they go in the reverse
  // order of their making.
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  shown_generation_ = ~0ULL;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::show() {
  if (!window_) return;
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  // Forgets what was drawn, so that the next present() paints the window even if the screen has
  // not changed.
  shown_generation_ = ~0ULL;
}

void SdlWindow::hide() {
  if (window_) SDL_HideWindow(window_);
}

SDL_Rect SdlWindow::cells_in_window(int x, int y, int columns) const {
  SDL_Rect rect{x * CELL_WIDTH, y * CELL_HEIGHT, columns * CELL_WIDTH, CELL_HEIGHT};
  if (!renderer_) return rect;
  int left = 0, top = 0, right = 0, bottom = 0;
  // Both corners are converted and then subtracted, so the size takes the same scale as the
  // position.
  SDL_RenderLogicalToWindow(renderer_, static_cast<float>(rect.x), static_cast<float>(rect.y), &left, &top);
  SDL_RenderLogicalToWindow(renderer_, static_cast<float>(rect.x + rect.w), static_cast<float>(rect.y + rect.h),
                            &right, &bottom);
  return {left, top, right - left, bottom - top};
}

void SdlWindow::present(const PixelScreen& screen, bool force) {
  if (!texture_) return;
  if (!force && screen.generation() == shown_generation_) return;
  void* pixels = nullptr;
  int pitch = 0;
  // On failure shown_generation_ stays as it was, so the next call tries again.
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  for (int py = 0; py < SCREEN_HEIGHT; ++py) {
    // Rows are pitch bytes apart, which may be more than the pixels take; each row start is
    // computed from it.
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + py * pitch);
    for (int x = 0; x < SCREEN_COLUMNS; ++x) {
      const std::uint8_t bits = screen.cell(x, py / CELL_HEIGHT)[py % CELL_HEIGHT];
      // The highest bit is the leftmost pixel: 0x80 lights only the first of the cell.
      for (int bit = 0; bit < CELL_WIDTH; ++bit)
        *out++ = (bits >> (7 - bit)) & 1 ? kForeground : kBackground;
    }
  }
  SDL_UnlockTexture(texture_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // Paints the black borders too, which the copy of the texture does not reach.
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  shown_generation_ = screen.generation();
}

}  // namespace bom
