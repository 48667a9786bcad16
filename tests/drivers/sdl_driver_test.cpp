// The SDL driver's event pump: key presses become BIOS key words, and a
// closed window or a quit request becomes a hang-up. Events are put into
// SDL's queue the way the window system would (the test shares the
// driver's SDL library).

#include <SDL.h>
#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "screen/crt_driver.h"
#include "test_fonts.h"

namespace bom {
namespace {

class SdlDriverEventsBase : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    CrtLoad load = load_crt_driver_file(std::string(BOM_PROG_DIR) + "sdl.drv");
    ASSERT_TRUE(load.driver) << load.detail;
    driver_ = std::move(load.driver);
    host_ = test_host_.host();
    if (!driver_->open(host_)) GTEST_SKIP() << "SDL cannot open a display here";
    driver_->drv_graphics_on();
    driver_->pump_events();  // whatever the window's creation queued
    test_host_.keys.clear();
  }

  static void press(SDL_Scancode scancode, std::uint16_t modifiers) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = modifiers;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
  }

  // Pumps until n keys came: keys typed with other modifiers than the ones
  // before them go in at a later pump, each with its own shift flags.
  void pump_until_keys(std::size_t n) {
    driver_->pump_events();
    for (int round = 0; round < 100 && test_host_.keys.size() < n; ++round) driver_->wait_events(1000);
  }

  test::TestHost test_host_;
  BomHost host_{};
  std::unique_ptr<CrtDriver> driver_;
};
class SdlDriverEvents : public SdlDriverEventsBase {};

TEST_F(SdlDriverEvents, KeyPressesArriveAsBiosKeyWords) {
  press(SDL_SCANCODE_A, 0);
  press(SDL_SCANCODE_A, KMOD_LSHIFT);
  press(SDL_SCANCODE_X, KMOD_LALT);
  press(SDL_SCANCODE_F11, 0);  // no BIOS word: nothing arrives
  press(SDL_SCANCODE_F10, 0);
  pump_until_keys(4);
  EXPECT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0x1E61, 0x1E41, 0x2D00, 0x4400}));
  EXPECT_EQ(test_host_.flags_at_key, (std::vector<std::uint16_t>{0, SHIFT_LEFT, SHIFT_ALT, 0}));
  EXPECT_FALSE(test_host_.shift_flags.empty());  // reported at open at least
}

TEST_F(SdlDriverEvents, KeysTypedFasterThanTheEditorReadsAreAllKept) {
  // 60 digits in one pump: the buffer takes 15, the rest go in as it is read.
  std::vector<std::uint16_t> typed;
  for (int i = 0; i < 60; ++i) {
    press(static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i % 9), 0);
    typed.push_back(static_cast<std::uint16_t>(0x0231 + (i % 9) * 0x0101));
  }
  driver_->pump_events();
  EXPECT_EQ(test_host_.keys.size(), 15u);
  for (int round = 0; round < 10 && test_host_.keys.size() < typed.size(); ++round) {
    test_host_.capacity = test_host_.keys.size() + 15;  // the editor read them
    driver_->wait_events(1000);
  }
  EXPECT_EQ(test_host_.keys, typed);
}

TEST_F(SdlDriverEvents, AKeyIsReportedWithTheModifiersItWasTypedWith) {
  // Shift+Up and Shift let go in one pump: the key still comes with Shift.
  press(SDL_SCANCODE_UP, KMOD_LSHIFT);
  SDL_Event up{};
  up.type = SDL_KEYUP;
  up.key.keysym.scancode = SDL_SCANCODE_LSHIFT;
  SDL_PushEvent(&up);
  driver_->pump_events();
  ASSERT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0x4800}));
  EXPECT_EQ(test_host_.flags_at_key[0] & 0x0003, 0x0002);
}

TEST_F(SdlDriverEvents, InsertKeyTogglesTheInsertFlag) {
  const std::uint16_t before = test_host_.shift_flags.empty() ? 0 : test_host_.shift_flags.back();
  press(SDL_SCANCODE_INSERT, 0);
  driver_->pump_events();
  ASSERT_FALSE(test_host_.shift_flags.empty());
  EXPECT_EQ(test_host_.shift_flags.back() & 0x80, (before & 0x80) ^ 0x80);
  EXPECT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0x5200}));
}

TEST_F(SdlDriverEvents, WaitingReturnsWithTheKeyThatCame) {
  press(SDL_SCANCODE_RETURN, 0);
  driver_->wait_events(1000);
  EXPECT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0x1C0D}));
}

TEST_F(SdlDriverEvents, AWaitForInputBlinksTheCursorAndEndsWithItShown) {
  EXPECT_TRUE(driver_->blinks_cursor());
  std::uint8_t plain[16], shown[16], after[16];
  driver_->drv_save_area(3, 4, 3, 4, plain);
  driver_->drv_cursor_hangul(3, 4);
  driver_->drv_save_area(3, 4, 3, 4, shown);
  ASSERT_NE(std::memcmp(plain, shown, sizeof plain), 0);
  // No input: the driver blinks it for a while, then lets the editor look
  // for signals, the cursor shown as the editor left it.
  driver_->wait_events(BOM_WAIT_FOREVER);
  driver_->drv_save_area(3, 4, 3, 4, after);
  EXPECT_EQ(std::memcmp(shown, after, sizeof shown), 0);
  press(SDL_SCANCODE_RETURN, 0);
  driver_->wait_events(BOM_WAIT_FOREVER);
  EXPECT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0x1C0D}));
  driver_->drv_cursor_hangul(3, 4);
  driver_->drv_save_area(3, 4, 3, 4, after);
  EXPECT_EQ(std::memcmp(plain, after, sizeof plain), 0);
}

// What a timer saw of the symbol picker's mark while the editor slept.
struct MarkWatch {
  CrtDriver* driver;
  std::uint8_t seen[2 * 16];
};

Uint32 look_at_mark_then_wake(Uint32, void* param) {
  MarkWatch& watch = *static_cast<MarkWatch*>(param);
  watch.driver->drv_save_area(20, 17, 21, 17, watch.seen);
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
  return 0;
}

TEST_F(SdlDriverEvents, OnlyTheCursorShownLastBlinks) {
  // The symbol picker's mark, then the cursor elsewhere; the mark is then
  // drawn over (a cleared area) without being removed.
  driver_->drv_cursor_latin(20, 17);
  driver_->drv_cursor_latin(21, 17);
  driver_->drv_cursor_hangul(3, 4);
  driver_->drv_clear_area(20, 17, 21, 17);
  std::uint8_t cleared[2 * 16];
  driver_->drv_save_area(20, 17, 21, 17, cleared);
  // Looked at while the driver blinks the cursor (past its first phase).
  MarkWatch watch{driver_.get(), {}};
  const SDL_TimerID timer = SDL_AddTimer(250, look_at_mark_then_wake, &watch);
  ASSERT_NE(timer, 0);
  driver_->wait_events(BOM_WAIT_FOREVER);
  EXPECT_EQ(std::memcmp(cleared, watch.seen, sizeof cleared), 0);
}

TEST_F(SdlDriverEvents, QuitAndWindowCloseAreHangUps) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  driver_->pump_events();
  EXPECT_EQ(test_host_.hang_ups, 1);
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&close);
  driver_->wait_events(10);
  EXPECT_EQ(test_host_.hang_ups, 2);
}

TEST_F(SdlDriverEvents, OpensAndTakesTonesWithoutAnyAudioDevice) {
  driver_->close();
  setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
  ASSERT_TRUE(driver_->open(host_));
  driver_->tone(5000, 50);
  driver_->tone(0, 50);
  driver_->tone(200, 0);
  press(SDL_SCANCODE_B, 0);
  driver_->pump_events();
  EXPECT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0x3062}));
}

void push_text_event(std::uint32_t type, const char* utf8) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_TEXTINPUT) std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  else std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
  SDL_PushEvent(&e);
}

TEST_F(SdlDriverEvents, AnInputMethodsCommitComesBeforeTheKeyThatEndedIt) {
  // What ibus-hangul gives for 한 and a blank: the composition, the blank's
  // key press and echo, the composition cleared, the commit. Text input must
  // be on after graphics_on, or the window system's text never comes.
  EXPECT_TRUE(SDL_IsTextInputActive());
  push_text_event(SDL_TEXTEDITING, "한");
  SDL_Event space{};
  space.type = SDL_KEYDOWN;
  space.key.state = SDL_PRESSED;
  space.key.keysym.scancode = SDL_SCANCODE_SPACE;
  SDL_PushEvent(&space);
  push_text_event(SDL_TEXTINPUT, " ");
  push_text_event(SDL_TEXTEDITING, "");
  push_text_event(SDL_TEXTINPUT, "한");
  driver_->pump_events();
  EXPECT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0xF1D0, 0xF265, 0x3920}));
}

TEST_F(SdlDriverEvents, TheCompositionIsShownButNeverKeptInThePicture) {
  driver_->drv_cursor_hangul(10, 5);
  driver_->drv_cursor_hangul(10, 5);  // blinked off again
  std::uint8_t before[2 * 16], after[2 * 16];
  driver_->drv_save_area(10, 5, 11, 5, before);
  push_text_event(SDL_TEXTEDITING, "하");
  driver_->pump_events();
  driver_->present();
  driver_->drv_save_area(10, 5, 11, 5, after);
  EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);
  EXPECT_TRUE(test_host_.keys.empty());
}

}  // namespace
}  // namespace bom

namespace bom {
namespace {

// The window's mouse and clipboard, through SDL's event queue.
class SdlDriverPointer : public SdlDriverEventsBase {};

void push_button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void push_motion(Uint32 state, int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = state;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}

void push_wheel(int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&e);
}

TEST_F(SdlDriverPointer, MouseEventsArriveInCells) {
  push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 85, 40);  // cell (10, 2)
  push_motion(SDL_BUTTON_LMASK, 100, 50);                     // (12, 3), the button held
  push_motion(0, 300, 300);                                   // no button: nothing
  push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 50);
  push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 639, 479);  // the last cell
  push_wheel(1);
  push_wheel(-2);
  driver_->pump_events();
  std::vector<std::array<int, 4>> mouse;
  for (const BomMouseEvent& e : test_host_.mouse) mouse.push_back({e.action, e.button, e.x, e.y});
  const std::vector<std::array<int, 4>> want = {
      {BOM_MOUSE_PRESS, BOM_MOUSE_LEFT, 10, 2},   {BOM_MOUSE_DRAG, BOM_MOUSE_LEFT, 12, 3},
      {BOM_MOUSE_RELEASE, BOM_MOUSE_LEFT, 12, 3}, {BOM_MOUSE_PRESS, BOM_MOUSE_RIGHT, 79, 29},
      {BOM_MOUSE_WHEEL_UP, 0, 0, 0},             {BOM_MOUSE_WHEEL_DOWN, 0, 0, 0},
  };
  EXPECT_EQ(mouse, want);
  EXPECT_TRUE(test_host_.keys.empty());
}

TEST_F(SdlDriverPointer, ABlockGoesToTheClipboardAsUtf8) {
  ASSERT_TRUE(driver_->has_clipboard());
  EXPECT_TRUE(driver_->copy_to_clipboard("\xed\x95\x9c x\n"));
  char* text = SDL_GetClipboardText();
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "\xed\x95\x9c x\n");
  SDL_free(text);
}

// 가 (Johab 88 61) as a lead and a second text word, a line end, b.
const std::vector<std::uint16_t> kPastedWords = {0xF188, 0xF261, 0xF00D, 0xF062};

TEST_F(SdlDriverPointer, ShiftInsertAndCtrlShiftVPasteTheClipboardAsText) {
  ASSERT_EQ(SDL_SetClipboardText("\xea\xb0\x80\r\nb"), 0);
  const std::uint16_t flags_before = test_host_.shift_flags.empty() ? 0 : test_host_.shift_flags.back();
  press(SDL_SCANCODE_INSERT, KMOD_LSHIFT);
  driver_->pump_events();
  EXPECT_EQ(test_host_.keys, kPastedWords);
  // The paste key is no Insert key: the insert toggle stays.
  EXPECT_EQ((test_host_.shift_flags.empty() ? 0 : test_host_.shift_flags.back()) & 0x80, flags_before & 0x80);
  test_host_.keys.clear();
  press(SDL_SCANCODE_V, KMOD_LSHIFT | KMOD_LCTRL);
  driver_->pump_events();
  EXPECT_EQ(test_host_.keys, kPastedWords);
}

// SDL 2.26 never frees the primary selection its dummy video driver keeps
// (it frees the clipboard's): that copy is SDL's, not a leak of the driver.
int set_primary_selection(const char* text) {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();
#endif
  const int result = SDL_SetPrimarySelectionText(text);
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
  return result;
}

TEST_F(SdlDriverPointer, TheMiddleButtonPastesThePrimarySelection) {
  if (set_primary_selection("\xea\xb0\x80\nb") != 0) GTEST_SKIP() << "no primary selection here";
  push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 10, 10);
  push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 10, 10);
  driver_->pump_events();
  EXPECT_EQ(test_host_.keys, kPastedWords);
  EXPECT_TRUE(test_host_.mouse.empty());  // the middle button is the paste's, not a press
}

}  // namespace
}  // namespace bom
