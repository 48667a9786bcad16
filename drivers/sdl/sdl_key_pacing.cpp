/*
 * Holds back the X key events queued behind a key press, so that each SDL pump meets one press.
 * The event watch sees a press just before SDL handles it and moves the later key events into
 * held_; release() must run before the next pump to put them back. With presses A, B and C
 * waiting, the first pump handles A, the second B while C is held again.
 */
#include "sdl/sdl_key_pacing.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstring>

namespace bom {

namespace {

Bool is_key_event(Display*, XEvent* e, XPointer) { return e->type == KeyPress || e->type == KeyRelease; }

}  // namespace

SdlKeyPacing::~SdlKeyPacing() { stop(); }

void SdlKeyPacing::start(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL requires the version to be filled in before SDL_GetWindowWMInfo is called.
  SDL_VERSION(&info.version);
  if (watching_ || !window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
  // Each X event then passes the watch just before SDL handles it.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SDL_AddEventWatch(watch, this);
  watching_ = true;
}

void SdlKeyPacing::stop() {
  if (!watching_) return;
  SDL_DelEventWatch(watch, this);
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  held_.clear();
  display_ = nullptr;
  watching_ = false;
}

int SdlKeyPacing::watch(void* self, SDL_Event* e) {
  if (e->type == SDL_SYSWMEVENT && e->syswm.msg && e->syswm.msg->subsystem == SDL_SYSWM_X11 &&
      e->syswm.msg->msg.x11.event.type == KeyPress)
    static_cast<SdlKeyPacing*>(self)->hold_following_keys();
  return 0;
}

void SdlKeyPacing::hold_following_keys() {
  auto* display = static_cast<Display*>(display_);
  static_assert(sizeof(XEvent) == sizeof(HeldEvent));
  XEvent e;
  // XCheckIfEvent removes a match without blocking; key releases are taken too, so they keep their
  // order among the presses.
  while (XCheckIfEvent(display, &e, is_key_event, nullptr)) {
    HeldEvent held;
    std::memcpy(held.data(), &e, sizeof e);
    held_.push_back(held);
  }
}

void SdlKeyPacing::release() {
  if (held_.empty()) return;
  auto* display = static_cast<Display*>(display_);
  // Each event put back goes to the head of the queue: the last first.
  for (auto held = held_.rbegin(); held != held_.rend(); ++held) {
    XEvent e;
    std::memcpy(&e, held->data(), sizeof e);
    XPutBackEvent(display, &e);
  }
  held_.clear();
}

}  // namespace bom
