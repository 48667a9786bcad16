// The SDL window's geometry: where a screen cell lies in the window once the
// picture is scaled to fit it.
#include "sdl/sdl_window.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace bom {
namespace {

TEST(SdlWindow, ACellIsGivenInTheScaledWindowsCoordinates) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
  SdlWindow window;
  if (!window.open()) {
    SDL_Quit();
    GTEST_SKIP() << "SDL cannot open a window here";
  }
  SDL_Window* sdl_window = SDL_GetWindowFromID(1);  // the only window there is
  ASSERT_NE(sdl_window, nullptr);
  struct Case {
    int width, height;
    SDL_Rect cell_10_5;  // two columns wide
  };
  const Case cases[] = {
      {640, 480, {80, 80, 16, 16}},
      {1280, 960, {160, 160, 32, 32}},
      // Scale 2 with black borders: 60 pixels left and right, 20 above and below.
      {1400, 1000, {220, 180, 32, 32}},
  };
  for (const Case& c : cases) {
    SDL_SetWindowSize(sdl_window, c.width, c.height);
    const SDL_Rect rect = window.cells_in_window(10, 5, 2);
    EXPECT_EQ(rect.x, c.cell_10_5.x) << c.width;
    EXPECT_EQ(rect.y, c.cell_10_5.y) << c.width;
    EXPECT_EQ(rect.w, c.cell_10_5.w) << c.width;
    EXPECT_EQ(rect.h, c.cell_10_5.h) << c.width;
  }
  window.close();
  SDL_Quit();
}

}  // namespace
}  // namespace bom
