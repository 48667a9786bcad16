#include "random_keys.h"

#include <array>
#include <string_view>

#include "common/bios_keys.h"

namespace bom::soak {

namespace {

constexpr std::uint16_t SHIFT = 0x0002;

// Editing, cursor and mode keys, each one stroke.
constexpr std::array<std::uint16_t, 33> EDIT_KEYS = {
    0x1C0D /* Enter */, 0x0E08 /* Backspace */, 0x0F09 /* TAB */, 0x5300 /* Del */, 0x5200 /* Ins */,
    0x4700 /* Home */, 0x4F00 /* End */, 0x4800 /* Up */, 0x5000 /* Down */, 0x4B00 /* Left */,
    0x4D00 /* Right */, 0x4900 /* PgUp */, 0x5100 /* PgDn */, 0x7300 /* Ctrl+Left */, 0x7400 /* Ctrl+Right */,
    0x8400 /* Ctrl+PgUp */, 0x7600 /* Ctrl+PgDn */, 0x1519 /* ^Y */, 0x1414 /* ^T */, 0x310E /* ^N */,
    0x1615 /* ^U */, 0x2F16 /* ^V */, 0x2207 /* ^G */, 0x1117 /* ^W */, 0x2C1A /* ^Z */,
    0x011B /* Esc */, 0x1400 /* Alt+T */, 0x1300 /* Alt+R */, 0x1E00 /* Alt+A */, 0x2600 /* Alt+L */,
    0x2500 /* Alt+K */, 0x2C00 /* Alt+Z undo */, 0x2400 /* Alt+J redo */};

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

// Rarer keys with windows of their own. F9 and Shift+F9 beep off a Hanja.
constexpr std::array<std::uint16_t, 12> OTHER_KEYS = {
    0x3B00 /* F1 */, 0x3E00 /* F4 */, 0x2200 /* Alt+G */, 0x4300 /* F9 */, 0x5C00 /* Shift+F9 */,
    0x4000 /* F6 */, 0x4100 /* F7 */, 0x4200 /* F8 */, 0x1F00 /* Alt+S */, 0x3002 /* ^B */,
    0x2000 /* Alt+D */, 0x1600 /* Alt+U */};

// The second keys of ^K: every block command, the block files, the border,
// alignment and printing (not the menu bar, from which Run and Options are near).
constexpr std::string_view CTRL_K_SECONDS = "BKCVYEIUXZTHDLPARWS123";
// The second keys of ^Q: the block's ends, the transfers, find and replace.
constexpr std::string_view CTRL_Q_SECONDS = "BK123FAYLRCPSDEX";

// Menu hot keys: File, Block, Insert, Edit, Help, Print, the Y menu and F10.
// The Run and Options menus have keys of their own below.
constexpr std::array<std::uint16_t, 8> MENU_KEYS = {0x2100 /* Alt+F */, 0x3000 /* Alt+B */, 0x1700 /* Alt+I */,
                                                    0x1200 /* Alt+E */, 0x2300 /* Alt+H */, 0x1900 /* Alt+P */,
                                                    0x1500 /* Alt+Y */, 0x4400 /* F10 */};
// Keys that move inside a window, a picker or a pull-down.
constexpr std::array<std::uint16_t, 8> MOVES = {0x4800, 0x5000, 0x4B00, 0x4D00, 0x4900, 0x5100, 0x4700, 0x4F00};

constexpr std::array<std::string_view, 8> OPTION_STRINGS = {"", "g", "u", "w", "gn", "lu", "a", "2gwn"};
constexpr std::array<std::string_view, 6> PATTERNS = {"a", "e", "ab", " ", "rk", "the"};
constexpr std::array<std::string_view, 5> FILE_NAMES = {"A.TXT", "b", "Two Words.txt", "BLK", "d1"};

constexpr std::uint16_t ALT_O = 0x1800, ALT_C = 0x2E00, F5 = 0x3F00, SPACE = 0x3920;
// The Options menu's items by their letters: fonts, layout, alignment,
// printing, extension, file code, start-up, backup, shell save, quick
// redraw, save.
constexpr std::string_view OPTION_LETTERS = "HFKBIECPMAQS";

constexpr std::uint16_t ENTER = 0x1C0D, ESC = 0x011B, CTRL_K = 0x250B, CTRL_Q = 0x1011, CTRL_L = 0x260C;
constexpr std::uint16_t CTRL = 0x0004, ALT = 0x0008;

constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view OTHERS = "0123456789 .,;:'\"()-+*/!?%&$#@[]{}<>_=~`^";

void add_ascii(std::vector<KeyStroke>& keys, char c) {
  KeyStroke k{};
  if (key_of_ascii(c, &k.key_word, &k.shift_flags)) keys.push_back(k);
}

void add_text(std::vector<KeyStroke>& keys, std::string_view text) {
  for (const char c : text) add_ascii(keys, c);
}

// The second key of a prefix as its Ctrl form (digits stay as they are).
std::uint16_t control_of(char c, bool control) {
  KeyStroke k{};
  key_of_ascii(c, &k.key_word, &k.shift_flags);
  if (control && c >= 'A' && c <= 'Z') k.key_word = static_cast<std::uint16_t>((k.key_word & 0xFF00) | (c - '@'));
  return k.key_word;
}

// Keys for one of the commands with prompts, windows and menus, with what
// a user types into them.
void add_command(std::vector<KeyStroke>& keys, std::mt19937& random) {
  std::uniform_int_distribution<int> percent(0, 99);
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  auto moves = [&](std::size_t most) {
    for (std::size_t n = pick(most + 1); n > 0; --n) keys.push_back({MOVES[pick(MOVES.size())], 0});
  };
  const int p = percent(random);
  if (p < 30) {  // ^K and its second key, plain or with Ctrl
    keys.push_back({CTRL_K, 0});
    keys.push_back({control_of(CTRL_K_SECONDS[pick(CTRL_K_SECONDS.size())], percent(random) < 50), 0});
  } else if (p < 42) {
    keys.push_back({CTRL_Q, 0});
    keys.push_back({control_of(CTRL_Q_SECONDS[pick(CTRL_Q_SECONDS.size())], percent(random) < 50), 0});
  } else if (p < 56) {  // find or replace, with options; ^L repeats
    const int kind = static_cast<int>(pick(3));
    if (kind == 2) {
      keys.push_back({CTRL_L, 0});
      return;
    }
    keys.push_back({CTRL_Q, 0});
    keys.push_back({control_of(kind == 0 ? 'F' : 'A', true), 0});
    add_text(keys, PATTERNS[pick(PATTERNS.size())]);
    keys.push_back({ENTER, 0});
    if (kind == 1) {
      add_text(keys, PATTERNS[pick(PATTERNS.size())]);
      keys.push_back({ENTER, 0});
    }
    add_text(keys, OPTION_STRINGS[pick(OPTION_STRINGS.size())]);
    keys.push_back({ENTER, 0});
    for (std::size_t n = kind == 1 ? pick(4) : 0; n > 0; --n) add_ascii(keys, "YyNn"[pick(4)]);
  } else if (p < 62) {  // the Options menu: an item's dialog or switch entered, changed and left
    // Items are chosen by their letters, each switch or dialog on its own.
    keys.push_back({ALT_O, 0});
    for (std::size_t n = 1 + pick(2); n > 0; --n) {
      const char letter = OPTION_LETTERS[pick(OPTION_LETTERS.size())];
      add_ascii(keys, letter);
      if (std::string_view("HFBIE").find(letter) == std::string_view::npos) continue;  // a switch
      moves(2);  // inside the item's dialog
      keys.push_back({percent(random) < 50 ? ENTER : ESC, 0});
    }
    for (std::size_t n = 1 + pick(2); n > 0; --n) keys.push_back({ESC, 0});
  } else if (p < 66) {
    // The Run menu entered and left, its entries' prompts opened and left
    // unchanged, and now and then a command run: the soak's command
    // interpreter is /bin/true, so whatever the entry holds runs nothing.
    const int kind = static_cast<int>(pick(4));
    if (kind == 3) {
      keys.push_back({F5, 0});
    } else {
      keys.push_back({ALT_C, 0});
      // Up and down only: left and right lead to the neighbouring menus.
      for (std::size_t n = pick(4); n > 0; --n) keys.push_back({percent(random) < 50 ? MOVES[0] : MOVES[1], 0});
      if (kind == 1) {
        add_ascii(keys, 'e');
        keys.push_back({ENTER, 0});  // the title as it is
        keys.push_back({ESC, 0});    // the command line left unchanged
      } else if (kind == 2) {
        keys.push_back({ENTER, 0});
      }
    }
    keys.push_back({ESC, 0});  // past "press any key", or out of the menu
  } else if (p < 70) {  // a menu entered, moved in and left
    keys.push_back({MENU_KEYS[pick(MENU_KEYS.size())], 0});
    moves(3);
    const int leave = static_cast<int>(pick(3));
    keys.push_back({leave == 0 ? ESC : leave == 1 ? std::uint16_t{0x4400} : MENU_KEYS[pick(MENU_KEYS.size())], 0});
    if (leave != 0) keys.push_back({ESC, 0});
  } else if (p < 78) {  // a picker or line drawing, moved in and left
    const std::uint16_t opener = std::array<std::uint16_t, 5>{0x3E00, 0x2200, 0x2000, 0x4300, 0x5C00}[pick(5)];
    keys.push_back({opener, 0});
    moves(6);
    keys.push_back({percent(random) < 50 ? ENTER : ESC, 0});
    if (opener == 0x2000) keys.push_back({0x2000, 0});  // Alt+D again ends the drawing
  } else if (p < 88) {  // Alt+W or a block file into the run's directory
    const int kind = static_cast<int>(pick(4));
    if (kind == 0) {
      keys.push_back({0x1100, 0});
    } else {
      keys.push_back({CTRL_K, 0});
      keys.push_back({control_of("WAR"[kind - 1], true), 0});
    }
    add_text(keys, FILE_NAMES[pick(FILE_NAMES.size())]);
    keys.push_back({ENTER, 0});
    for (std::size_t n = pick(3); n > 0; --n) add_ascii(keys, "YyNn"[pick(4)]);
  } else {  // a macro recorded on a letter key and played back
    const char slot = "qwasdzx"[pick(7)];
    KeyStroke k{};
    key_of_ascii(slot, &k.key_word, &k.shift_flags);
    keys.push_back({k.key_word, static_cast<std::uint16_t>(SHIFT | CTRL)});
    keys.push_back({0, 0});
    for (std::size_t n = 1 + pick(6); n > 0; --n) add_ascii(keys, LETTERS[pick(LETTERS.size())]);
    keys.push_back({k.key_word, static_cast<std::uint16_t>(SHIFT | CTRL)});
    keys.push_back({0, 0});
    for (std::size_t n = pick(3); n > 0; --n) {
      keys.push_back({k.key_word, static_cast<std::uint16_t>(SHIFT | ALT)});
      keys.push_back({0, 0});
    }
  }
}

}  // namespace

std::vector<KeyStroke> random_keys(std::mt19937& random, std::size_t count) {
  std::vector<KeyStroke> keys;
  keys.reserve(count + 64);
  std::uniform_int_distribution<int> percent(0, 99);
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  while (keys.size() < count) {
    const int p = percent(random);
    if (p < 42) {
      add_ascii(keys, LETTERS[pick(LETTERS.size())]);
    } else if (p < 52) {
      add_ascii(keys, OTHERS[pick(OTHERS.size())]);
    } else if (p < 56) {
      keys.push_back({0x3920, SHIFT});  // Shift+Space: Hangul/Latin
      keys.push_back({0, 0});
    } else if (p < 72) {
      const std::uint16_t k = EDIT_KEYS[pick(EDIT_KEYS.size())];
      // Now and then with Shift held: a cursor key then marks a block.
      const bool shifted = percent(random) < 10;
      keys.push_back({k, static_cast<std::uint16_t>(shifted ? SHIFT : 0)});
      if (shifted) keys.push_back({0, 0});
    } else if (p < 76) {
      for (std::uint16_t k : PREFIXED[pick(PREFIXED.size())]) keys.push_back({k, 0});
    } else if (p < 88) {
      add_command(keys, random);
    } else if (p < 94) {
      keys.push_back({AREA_AND_FILE_KEYS[pick(AREA_AND_FILE_KEYS.size())], 0});
    } else if (p < 98) {
      keys.push_back({OTHER_KEYS[pick(OTHER_KEYS.size())], 0});
    } else {
      // A byte entered literally, any value.
      keys.push_back({0x3002, 0});
      keys.push_back({static_cast<std::uint16_t>(0x1E00 | pick(256)), 0});
    }
  }
  keys.resize(count);
  return keys;
}

}  // namespace bom::soak
