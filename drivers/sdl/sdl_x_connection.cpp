#include "sdl/sdl_x_connection.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace bom {

namespace {

void (*lost_handler)() = nullptr;
bool lost = false;
XIOErrorHandler xlib_io_handler = nullptr;
Display* watched_display = nullptr;

int connection_lost(Display*) {
  if (!lost) {
    lost = true;
    if (lost_handler) lost_handler();
  }
  return 0;
}

// Called by Xlib where it would end the process: returning keeps it running;
// Xlib's later calls on the display then do nothing.
void keep_running(Display*, void*) {}

}  // namespace

void watch_x_connection(SDL_Window* window, void (*on_lost)()) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  lost_handler = on_lost;
  lost = false;
  watched_display = info.info.x11.display;
  xlib_io_handler = XSetIOErrorHandler(connection_lost);
  XSetIOErrorExitHandler(watched_display, keep_running, nullptr);
}

void unwatch_x_connection() {
  if (!watched_display) return;
  XSetIOErrorHandler(xlib_io_handler);
  // A display whose connection is gone is never used again.
  if (!lost) XSetIOErrorExitHandler(watched_display, nullptr, nullptr);
  watched_display = nullptr;
  lost_handler = nullptr;
}

}  // namespace bom
