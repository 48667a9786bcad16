#pragma once
// The X connection breaking (the X server gone at logout or in a crash, the
// window's client killed by xkill or xdotool windowkill) is fatal to Xlib:
// left alone, it prints "X connection to :N broken" and ends the process on
// the spot, and the editor's unsaved work with it. Watched here, the loss is
// reported and the process goes on, so that the editor rescues its work and
// ends as at a hang-up.

#include <SDL.h>

namespace bom {

// Watches the X connection of the window when it is on X11 (elsewhere
// nothing). on_lost is called once, from inside the Xlib call that found the
// connection gone; after it, nothing may use the window or SDL's video.
void watch_x_connection(SDL_Window* window, void (*on_lost)());
// Gives the handling back to Xlib before the display is closed.
void unwatch_x_connection();

}  // namespace bom
