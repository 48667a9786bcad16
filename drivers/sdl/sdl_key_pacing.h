#pragma once
// One X key press per SDL pump, so that an input method's answer to a key
// comes before the next key.
//
// SDL hands each X key press to the input method (ibus) and turns the key
// into an event when the input method did not take it, but dispatches the
// input method's answers (the syllable's composition, its commit) only once
// every X event waiting has been handled. Keys typed faster than the editor
// reads them then come in one pump, all of them ahead of every commit, and
// a blank typed after a syllable overtakes it. So the X key events behind a
// key press are held back here and go back into Xlib's queue at the next
// pump: each pump handles one key press and then its answers, in the order
// the user typed them.

#include <SDL.h>

#include <array>
#include <vector>

namespace bom {

class SdlKeyPacing {
 public:
  SdlKeyPacing() = default;
  SdlKeyPacing(const SdlKeyPacing&) = delete;
  SdlKeyPacing& operator=(const SdlKeyPacing&) = delete;
  ~SdlKeyPacing();

  // Starts on the window's X display; elsewhere (no X11) it does nothing.
  void start(SDL_Window* window);
  void stop();
  // Before each SDL pump: the keys held back go back into Xlib's queue.
  void release();
  // Key events are held back: a pump now has work without waiting.
  bool holding() const { return !held_.empty(); }

 private:
  static int watch(void* self, SDL_Event* e);
  void hold_following_keys();

  // An XEvent's bytes (Xlib's own padding of the union), so that X's
  // headers stay out of the driver's other files.
  using HeldEvent = std::array<long, 24>;

  void* display_ = nullptr;     // the X Display
  std::vector<HeldEvent> held_;  // in the order they came
  bool watching_ = false;
};

}  // namespace bom
