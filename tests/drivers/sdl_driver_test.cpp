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
