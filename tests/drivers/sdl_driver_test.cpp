// The SDL driver's event pump: key presses become BIOS key words, and a
// closed window or a quit request becomes a hang-up. Events are put into
// SDL's queue the way the window system would (the test shares the
// driver's SDL library).

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "screen/crt_driver.h"
#include "test_fonts.h"

namespace bom {
namespace {

class SdlDriverEvents : public testing::Test {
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

  test::TestHost test_host_;
  BomHost host_{};
  std::unique_ptr<CrtDriver> driver_;
};

TEST_F(SdlDriverEvents, KeyPressesArriveAsBiosKeyWords) {
  press(SDL_SCANCODE_A, 0);
  press(SDL_SCANCODE_A, KMOD_LSHIFT);
  press(SDL_SCANCODE_X, KMOD_LALT);
  press(SDL_SCANCODE_F11, 0);  // no BIOS word: nothing arrives
  press(SDL_SCANCODE_F10, 0);
  driver_->pump_events();
  EXPECT_EQ(test_host_.keys, (std::vector<std::uint16_t>{0x1E61, 0x1E41, 0x2D00, 0x4400}));
  EXPECT_FALSE(test_host_.shift_flags.empty());  // reported at open at least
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
