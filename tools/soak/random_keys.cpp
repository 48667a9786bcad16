#include "random_keys.h"

#include <array>
#include <string_view>

#include "common/bios_keys.h"

namespace bom::soak {

namespace {

constexpr std::uint16_t SHIFT = 0x0002;

// Editing, cursor and mode keys, each one stroke.
constexpr std::array<std::uint16_t, 30> EDIT_KEYS = {
    0x1C0D /* Enter */, 0x0E08 /* Backspace */, 0x0F09 /* TAB */, 0x5300 /* Del */, 0x5200 /* Ins */,
    0x4700 /* Home */, 0x4F00 /* End */, 0x4800 /* Up */, 0x5000 /* Down */, 0x4B00 /* Left */,
    0x4D00 /* Right */, 0x4900 /* PgUp */, 0x5100 /* PgDn */, 0x7300 /* Ctrl+Left */, 0x7400 /* Ctrl+Right */,
    0x8400 /* Ctrl+PgUp */, 0x7600 /* Ctrl+PgDn */, 0x1519 /* ^Y */, 0x1414 /* ^T */, 0x310E /* ^N */,
    0x1615 /* ^U */, 0x2F16 /* ^V */, 0x2207 /* ^G */, 0x1117 /* ^W */, 0x2C1A /* ^Z */,
    0x011B /* Esc */, 0x1400 /* Alt+T */, 0x1300 /* Alt+R */, 0x1E00 /* Alt+A */, 0x2600 /* Alt+L */};

// Two-stroke commands: a prefix and its second key.
constexpr std::array<std::array<std::uint16_t, 2>, 10> PREFIXED = {{
    {0x180F, 0x256B} /* ^O K length limit */, {0x180F, 0x266C} /* ^O L line protection */,
    {0x180F, 0x1769} /* ^O I indent */, {0x1011, 0x1579} /* ^Q Y to line end */,
    {0x1011, 0x266C} /* ^Q L restore line */, {0x250B, 0x3062} /* ^K B */, {0x250B, 0x256B} /* ^K K */,
    {0x250B, 0x2E63} /* ^K C copy */, {0x250B, 0x2F76} /* ^K V move */, {0x250B, 0x1579} /* ^K Y cut */}};

// Work areas and files.
constexpr std::array<std::uint16_t, 7> AREA_AND_FILE_KEYS = {
    0x7800 /* Alt+1 */, 0x7900 /* Alt+2 */, 0x7A00 /* Alt+3 */, 0x3100 /* Alt+N */, 0x3C00 /* F2 */,
    0x1100 /* Alt+W */, 0x3D00 /* F3 */};

// Rarer keys with windows of their own.
constexpr std::array<std::uint16_t, 8> OTHER_KEYS = {0x3B00 /* F1 */, 0x3E00 /* F4 */, 0x4300 /* F9 */,
                                                     0x4000 /* F6 */, 0x4100 /* F7 */, 0x4200 /* F8 */,
                                                     0x1F00 /* Alt+S */, 0x3002 /* ^B */};

constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view OTHERS = "0123456789 .,;:'\"()-+*/!?%&$#@[]{}<>_=~`^";

void add_ascii(std::vector<KeyStroke>& keys, char c) {
  KeyStroke k{};
  if (key_of_ascii(c, &k.key_word, &k.shift_flags)) keys.push_back(k);
}

}  // namespace

std::vector<KeyStroke> random_keys(std::mt19937& random, std::size_t count) {
  std::vector<KeyStroke> keys;
  keys.reserve(count + 4);
  std::uniform_int_distribution<int> percent(0, 99);
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  while (keys.size() < count) {
    const int p = percent(random);
    if (p < 48) {
      add_ascii(keys, LETTERS[pick(LETTERS.size())]);
    } else if (p < 60) {
      add_ascii(keys, OTHERS[pick(OTHERS.size())]);
    } else if (p < 64) {
      keys.push_back({0x3920, SHIFT});  // Shift+Space: Hangul/Latin
      keys.push_back({0, 0});
    } else if (p < 82) {
      const std::uint16_t k = EDIT_KEYS[pick(EDIT_KEYS.size())];
      // Now and then with Shift held: a cursor key then marks a block.
      const bool shifted = percent(random) < 10;
      keys.push_back({k, static_cast<std::uint16_t>(shifted ? SHIFT : 0)});
      if (shifted) keys.push_back({0, 0});
    } else if (p < 88) {
      for (std::uint16_t k : PREFIXED[pick(PREFIXED.size())]) keys.push_back({k, 0});
    } else if (p < 95) {
      keys.push_back({AREA_AND_FILE_KEYS[pick(AREA_AND_FILE_KEYS.size())], 0});
    } else if (p < 98) {
      keys.push_back({OTHER_KEYS[pick(OTHER_KEYS.size())], 0});
    } else {
      // A byte entered literally, any value.
      keys.push_back({0x3002, 0});
      keys.push_back({static_cast<std::uint16_t>(0x1E00 | pick(256)), 0});
    }
  }
  return keys;
}

}  // namespace bom::soak
