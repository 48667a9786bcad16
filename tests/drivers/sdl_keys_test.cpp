// Physical keys to the key words the PC BIOS gave, on a US layout.

#include "sdl/sdl_keys.h"

#include <gtest/gtest.h>

#include "sdl/sdl_tone.h"
#include "../support/case_name.h"

namespace bom {
namespace {

// Checks how an SDL scancode and its modifiers become a 16-bit BIOS key word, with the scan code
// in the high byte and the character, or 0, in the low byte. Rows of scancode, modifiers and
// expected word go through one parameterised test, and a naming function builds a readable test
// name from the same row. Plain tests then cover the shift flags, the physical key behind a
// scancode and the samples of a square-wave tone. The functions under test get all they need as
// arguments, so nothing here initialises SDL.
struct KeyCase {
  SDL_Scancode scancode;
  std::uint16_t modifiers;
  // 0 means that the key gives no word at all. A zero low byte alone is still a key: Ctrl+2 is
  // 0x0300.
  std::uint16_t key_word;
};

class SdlKeyWord : public testing::TestWithParam<KeyCase> {};

// The key and the modifiers held, as SDL names them: Letters/SdlKeyWord.IsTheBiosWord/A_LShift.
std::string key_case_name(const testing::TestParamInfo<KeyCase>& info) {
  // The words of SDL's name ("Keypad Enter": KeypadEnter), a sign in it as
  // its code ("Keypad -": Keypad_2D).
  std::string name;
  // True where the next character begins a word, which is at the start, after a blank and after a
  // sign written as its code.
  bool word_start = true;
  for (const char* c = SDL_GetScancodeName(info.param.scancode); *c; ++c) {
    if (*c == ' ') {
      word_start = true;
    } else {
      // A result longer than one character marks a sign, since a letter or digit stays as it is.
      // That length is what the next two lines go by.
      const std::string part = test::keys_name(std::string_view(c, 1));
      name += word_start && part.size() == 1 ? test::case_name(part) : part;
      word_start = part.size() > 1;
    }
  }
  // SDL returns an empty name for a scancode it has no name for, such as SDL_SCANCODE_UNKNOWN, and
  // GoogleTest does not accept an empty test name.
  if (name.empty()) name = "Unknown";
  // The order here is the order in the name: Q with Alt and Ctrl ends in _LCtrl_LAlt. A modifier
  // without an entry, such as KMOD_SCROLL, leaves no trace, so two rows of one table that differ
  // only in it would get the same name, which GoogleTest rejects.
  const std::pair<std::uint16_t, const char*> modifiers[] = {
      {KMOD_LSHIFT, "LShift"}, {KMOD_RSHIFT, "RShift"}, {KMOD_LCTRL, "LCtrl"}, {KMOD_RCTRL, "RCtrl"},
      {KMOD_LALT, "LAlt"},     {KMOD_RALT, "RAlt"},     {KMOD_CAPS, "Caps"},   {KMOD_NUM, "Num"}};
  for (const auto& [bit, modifier] : modifiers)
    if (info.param.modifiers & bit) name += std::string("_") + modifier;
  return name;
}

// Runs once for each row of the four tables below, so a further key needs only a further row.
TEST_P(SdlKeyWord, IsTheBiosWord) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(key_word_of_scancode(c.scancode, c.modifiers), c.key_word)
      << "scancode " << c.scancode << " modifiers " << std::hex << c.modifiers;
}

// Caps Lock and Shift cancel out, so A with both is 0x61 again. Ctrl keeps the low five bits of
// the letter (Z, 0x5A, gives 0x1A) and Shift does not change that. Alt leaves the low byte 0 and
// wins over Ctrl, as the Q row shows. A key code in the remarks is 1000 plus the scan code: 0x11
// is 17, so Alt+W is 1017.
INSTANTIATE_TEST_SUITE_P(
    Letters, SdlKeyWord,
    testing::Values(KeyCase{SDL_SCANCODE_A, 0, 0x1E61}, KeyCase{SDL_SCANCODE_A, KMOD_LSHIFT, 0x1E41},
                    KeyCase{SDL_SCANCODE_A, KMOD_RSHIFT, 0x1E41},
                    KeyCase{SDL_SCANCODE_A, KMOD_CAPS, 0x1E41},
                    KeyCase{SDL_SCANCODE_A, KMOD_CAPS | KMOD_LSHIFT, 0x1E61},
                    KeyCase{SDL_SCANCODE_A, KMOD_LCTRL, 0x1E01},
                    KeyCase{SDL_SCANCODE_Z, KMOD_RCTRL | KMOD_LSHIFT, 0x2C1A},
                    KeyCase{SDL_SCANCODE_W, KMOD_LALT, 0x1100},   // key code 1017
                    KeyCase{SDL_SCANCODE_X, KMOD_RALT, 0x2D00},   // key code 1045
                    KeyCase{SDL_SCANCODE_Q, KMOD_LALT | KMOD_LCTRL, 0x1000},
                    KeyCase{SDL_SCANCODE_M, 0, 0x326D}, KeyCase{SDL_SCANCODE_P, 0, 0x1970}),
    key_case_name);

// Each modifier moves the scan code by a fixed step: 0x19 for Shift, 0x23 for Ctrl and 0x2D for
// Alt. F9 is 0x43, so Shift+F9 is 0x5C and Ctrl+F9 is 0x66. F11 and F12 give no word.
INSTANTIATE_TEST_SUITE_P(
    FunctionKeys, SdlKeyWord,
    testing::Values(KeyCase{SDL_SCANCODE_F1, 0, 0x3B00}, KeyCase{SDL_SCANCODE_F10, 0, 0x4400},
                    KeyCase{SDL_SCANCODE_F1, KMOD_LSHIFT, 0x5400},
                    KeyCase{SDL_SCANCODE_F9, KMOD_RSHIFT, 0x5C00},
                    KeyCase{SDL_SCANCODE_F1, KMOD_LCTRL, 0x5E00},
                    KeyCase{SDL_SCANCODE_F9, KMOD_LCTRL, 0x6600},
                    KeyCase{SDL_SCANCODE_F1, KMOD_LALT, 0x6800},   // key code 1104
                    KeyCase{SDL_SCANCODE_F10, KMOD_LALT, 0x7100},  // key code 1113
                    KeyCase{SDL_SCANCODE_F11, 0, 0}, KeyCase{SDL_SCANCODE_F12, KMOD_LALT, 0}),
    key_case_name);

// Num Lock changes the keypad's 8 but not the separate Up key, and Shift undoes Num Lock: 0x4838
// becomes 0x4800 again. Ctrl gives some cursor keys a scan code of their own, while Ctrl+Up and
// Alt+Up give nothing. Keypad Enter and the keypad's slash report the same words as their
// counterparts on the main keys.
INSTANTIATE_TEST_SUITE_P(
    CursorAndKeypad, SdlKeyWord,
    testing::Values(KeyCase{SDL_SCANCODE_UP, 0, 0x4800}, KeyCase{SDL_SCANCODE_UP, KMOD_NUM, 0x4800},
                    KeyCase{SDL_SCANCODE_UP, KMOD_LSHIFT, 0x4800},
                    KeyCase{SDL_SCANCODE_HOME, 0, 0x4700}, KeyCase{SDL_SCANCODE_END, 0, 0x4F00},
                    KeyCase{SDL_SCANCODE_PAGEUP, 0, 0x4900},
                    KeyCase{SDL_SCANCODE_PAGEDOWN, 0, 0x5100},
                    KeyCase{SDL_SCANCODE_LEFT, KMOD_LCTRL, 0x7300},   // key code 1115
                    KeyCase{SDL_SCANCODE_RIGHT, KMOD_LCTRL, 0x7400},  // key code 1116
                    KeyCase{SDL_SCANCODE_HOME, KMOD_LCTRL, 0x7700},
                    KeyCase{SDL_SCANCODE_PAGEUP, KMOD_LCTRL, 0x8400},
                    KeyCase{SDL_SCANCODE_UP, KMOD_LCTRL, 0}, KeyCase{SDL_SCANCODE_UP, KMOD_LALT, 0},
                    KeyCase{SDL_SCANCODE_INSERT, 0, 0x5200},
                    KeyCase{SDL_SCANCODE_DELETE, 0, 0x5300},
                    KeyCase{SDL_SCANCODE_KP_8, 0, 0x4800},
                    KeyCase{SDL_SCANCODE_KP_8, KMOD_NUM, 0x4838},
                    KeyCase{SDL_SCANCODE_KP_8, KMOD_NUM | KMOD_LSHIFT, 0x4800},
                    KeyCase{SDL_SCANCODE_KP_PERIOD, KMOD_NUM, 0x532E},
                    KeyCase{SDL_SCANCODE_KP_ENTER, 0, 0x1C0D},
                    KeyCase{SDL_SCANCODE_KP_DIVIDE, 0, 0x352F},
                    KeyCase{SDL_SCANCODE_KP_MINUS, 0, 0x4A2D}),
    key_case_name);

// Ctrl works on signs as on letters: the bracket, 0x5B, gives 0x1B, and 6 gives 0x1E, from the
// 0x5E of its shifted sign. Shift+Tab is told from Tab by its zero low byte alone. Alt+1 takes a
// new scan code, 0x78, instead of keeping 0x02. Modifier keys pressed by themselves give 0, as
// their effect shows in the shift flags.
INSTANTIATE_TEST_SUITE_P(
    ControlAndPunctuation, SdlKeyWord,
    testing::Values(KeyCase{SDL_SCANCODE_ESCAPE, 0, 0x011B}, KeyCase{SDL_SCANCODE_RETURN, 0, 0x1C0D},
                    KeyCase{SDL_SCANCODE_RETURN, KMOD_LCTRL, 0x1C0A},
                    KeyCase{SDL_SCANCODE_BACKSPACE, 0, 0x0E08},
                    KeyCase{SDL_SCANCODE_BACKSPACE, KMOD_LCTRL, 0x0E7F},
                    KeyCase{SDL_SCANCODE_TAB, 0, 0x0F09}, KeyCase{SDL_SCANCODE_TAB, KMOD_LSHIFT, 0x0F00},
                    KeyCase{SDL_SCANCODE_SPACE, 0, 0x3920},
                    KeyCase{SDL_SCANCODE_SPACE, KMOD_LSHIFT, 0x3920},
                    KeyCase{SDL_SCANCODE_1, 0, 0x0231}, KeyCase{SDL_SCANCODE_1, KMOD_LSHIFT, 0x0221},
                    KeyCase{SDL_SCANCODE_1, KMOD_LALT, 0x7800},
                    KeyCase{SDL_SCANCODE_2, KMOD_LCTRL, 0x0300},
                    KeyCase{SDL_SCANCODE_6, KMOD_LCTRL, 0x071E},
                    KeyCase{SDL_SCANCODE_MINUS, KMOD_LSHIFT, 0x0C5F},
                    KeyCase{SDL_SCANCODE_LEFTBRACKET, KMOD_LCTRL, 0x1A1B},
                    KeyCase{SDL_SCANCODE_SEMICOLON, KMOD_LSHIFT, 0x273A},
                    KeyCase{SDL_SCANCODE_APOSTROPHE, KMOD_LSHIFT, 0x2822},
                    KeyCase{SDL_SCANCODE_GRAVE, 0, 0x2960},
                    KeyCase{SDL_SCANCODE_BACKSLASH, 0, 0x2B5C},
                    KeyCase{SDL_SCANCODE_SLASH, KMOD_LSHIFT, 0x353F},
                    KeyCase{SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, 0},
                    KeyCase{SDL_SCANCODE_LCTRL, KMOD_LCTRL, 0},
                    KeyCase{SDL_SCANCODE_CAPSLOCK, KMOD_CAPS, 0},
                    KeyCase{SDL_SCANCODE_UNKNOWN, 0, 0}, KeyCase{SDL_SCANCODE_F13, 0, 0}),
    key_case_name);

TEST(SdlShiftFlags, FollowTheBiosBits) {
  struct Case {
    std::uint16_t modifiers;
    // Passed apart from the modifiers because Insert is a toggle that SDL's modifier mask does not
    // carry.
    bool insert;
    std::uint16_t flags;
  };
  // The two Shift keys have a bit each, while left and right Ctrl share 0x04 and left and right
  // Alt share 0x08. The last row shows that the bits add up: 0x01, 0x02, 0x04, 0x08 and 0x80 make
  // 0x8F.
  const Case cases[] = {
      {0, false, 0x00},          {KMOD_RSHIFT, false, 0x01}, {KMOD_LSHIFT, false, 0x02},
      {KMOD_LCTRL, false, 0x04}, {KMOD_RCTRL, false, 0x04},  {KMOD_LALT, false, 0x08},
      {KMOD_RALT, false, 0x08},  {KMOD_SCROLL, false, 0x10}, {KMOD_NUM, false, 0x20},
      {KMOD_CAPS, false, 0x40},  {0, true, 0x80},
      {KMOD_LSHIFT | KMOD_RSHIFT | KMOD_LCTRL | KMOD_LALT, true, 0x8F},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shift_flags_of_modifiers(c.modifiers, c.insert), c.flags) << std::hex << c.modifiers;
}

TEST(SdlKeys, HostLayoutDoesNotMatterOnlyThePhysicalKey) {
  // The same physical key reports the US key word whatever SDL's keycode.
  EXPECT_EQ(pc_key_of_scancode(SDL_SCANCODE_Q).scan, 0x10);
  EXPECT_EQ(pc_key_of_scancode(SDL_SCANCODE_SEMICOLON).scan, 0x27);
  // The separate arrow and the keypad's 6 must fall into different blocks, or Num Lock could not
  // act on the keypad alone.
  EXPECT_EQ(pc_key_of_scancode(SDL_SCANCODE_RIGHT).block, KeyBlock::kGrey);
  EXPECT_EQ(pc_key_of_scancode(SDL_SCANCODE_KP_6).block, KeyBlock::kMain);
}

// Counts samples for the length and level changes for the pitch, so the test depends neither on
// the amplitude nor on the value of the sample rate.
TEST(SquareWave, HasTheFrequencyAndLengthAsked) {
  const auto wave = square_wave(1000, 100);
  // The arguments are hertz and milliseconds: 100 ms is a tenth of a second, hence a tenth of the
  // sample rate in samples.
  ASSERT_EQ(wave.size(), static_cast<std::size_t>(TONE_SAMPLE_RATE / 10));
  int changes = 0;
  // Starts at 1 because each sample is compared with the one before it, so the wave's first edge
  // is not counted.
  for (std::size_t i = 1; i < wave.size(); ++i) changes += wave[i] != wave[i - 1];
  // The tolerance of 2 allows for that uncounted edge and for periods that do not fall on whole
  // samples.
  EXPECT_NEAR(changes, 2 * 100, 2);  // two edges per period, 100 periods
  // Silence, a pitch out of range and a zero length each give no samples rather than a flat or
  // distorted wave.
  EXPECT_TRUE(square_wave(0, 100).empty());
  EXPECT_TRUE(square_wave(30000, 100).empty());
  EXPECT_TRUE(square_wave(500, 0).empty());
  EXPECT_EQ(square_wave(5000, 50).size(), static_cast<std::size_t>(TONE_SAMPLE_RATE / 20));
}

}  // namespace
}  // namespace bom
