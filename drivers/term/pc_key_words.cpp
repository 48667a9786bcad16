#include "pc_key_words.h"

#include <string_view>

#include "bom_driver.h"
#include "common/bios_keys.h"

namespace bom::term {

namespace {

// The scan code of each named key, in the order of NamedKey. The cursor
// block is the enhanced keyboard's grey one; the centre is the keypad's 5.
constexpr std::uint8_t kNamedScans[] = {
    0x48, 0x50, 0x4B, 0x4D, 0x47, 0x4F, 0x49, 0x51, 0x52, 0x53, 0x4C,
    0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x57, 0x58,
};

bool is_shifted_char(char c) {
  static constexpr std::string_view kShiftedChars = "!@#$%^&*()_+{}:\"~|<>?";
  return (c >= 'A' && c <= 'Z') || kShiftedChars.find(c) != std::string_view::npos;
}

}  // namespace

std::uint16_t flags_of(Modifiers m) {
  // Shift is reported as the left Shift key.
  return static_cast<std::uint16_t>((m.shift ? SHIFT_LEFT : 0) | (m.ctrl ? SHIFT_CTRL : 0) |
                                    (m.alt ? SHIFT_ALT : 0) | (m.caps_lock ? SHIFT_CAPS_LOCK : 0));
}

Modifiers modifiers_from_parameter(int value) {
  const int bits = value > 0 ? value - 1 : 0;
  // Super, hyper and meta (8, 16, 32) count as Alt: PCs had one such key.
  return Modifiers{(bits & 1) != 0, (bits & (2 | 8 | 16 | 32)) != 0, (bits & 4) != 0,
                   (bits & 64) != 0};
}

KeyEvent named_key(NamedKey key, Modifiers m) {
  const std::uint8_t scan = kNamedScans[static_cast<int>(key)];
  const KeyBlock block = key < NamedKey::kCenter ? KeyBlock::kGrey : KeyBlock::kMain;
  return KeyEvent{bios_key_word(scan, flags_of(m), block), flags_of(m)};
}

// The US layout: scan code of each printable ASCII character, and the
// character Shift gives on the same key.
std::uint8_t scan_of_char(char c) {
  static constexpr const char* kRows[] = {
      "1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "\\zxcvbnm,./",
  };
  static constexpr std::uint8_t kFirstScan[] = {0x02, 0x10, 0x1E, 0x2B};
  static constexpr const char* kShifted[] = {
      "!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~", "|ZXCVBNM<>?",
  };
  if (c == ' ') return 0x39;
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; kRows[row][i]; ++i) {
      if (kRows[row][i] == c || kShifted[row][i] == c) {
        return static_cast<std::uint8_t>(kFirstScan[row] + i);
      }
    }
  }
  return 0;
}

// A key that has a character: Esc, Backspace, Tab, Enter or a printable
// ASCII character (as typed, i.e. already shifted when Shift made it so).
// Its key word comes from the BIOS table; a character that only Shift types
// is looked up shifted even when the terminal did not report Shift.
std::optional<KeyEvent> char_key(int code, Modifiers m) {
  const std::uint16_t flags = flags_of(m);
  std::uint16_t table_flags = flags;
  std::uint8_t scan = 0;
  switch (code) {
    case 27: scan = 0x01; break;
    case 8:
    case 127: scan = 0x0E; break;
    case 9: scan = 0x0F; break;
    case 13: scan = 0x1C; break;
    default:
      if (code < 0x20 || code > 0x7E) return std::nullopt;
      scan = scan_of_char(static_cast<char>(code));
      if (is_shifted_char(static_cast<char>(code))) table_flags |= SHIFT_LEFT;
      break;
  }
  const std::uint16_t key_word = bios_key_word(scan, table_flags);
  if (key_word == 0) return std::nullopt;  // the PC had no code for the combination
  return KeyEvent{key_word, flags};
}

// A byte typed without an escape sequence.
std::optional<KeyEvent> plain_byte(unsigned char b, bool alt) {
  Modifiers m;
  m.alt = alt;
  switch (b) {
    case 0x08: case 0x7F: return char_key(8, m);
    case 0x09: return char_key(9, m);
    case 0x0D: return char_key(13, m);
    case 0x1B: return char_key(27, m);
    case 0x0A: m.ctrl = true; return char_key(13, m);
    case 0x00: m.ctrl = true; return char_key('2', m);
    case 0x1C: m.ctrl = true; return char_key('\\', m);
    case 0x1D: m.ctrl = true; return char_key(']', m);
    case 0x1E: m.ctrl = true; return char_key('6', m);
    case 0x1F: m.ctrl = true; return char_key('-', m);
    default: break;
  }
  if (b < 0x20) {
    m.ctrl = true;
    return char_key('a' + b - 1, m);
  }
  // The character was typed with Shift, as far as the US layout tells: the
  // Hangul layouts read Shift, not the letter's case (Shift+R is a double
  // consonant), and Alt with an upper-case letter is the macro replay chord.
  m.shift = is_shifted_char(static_cast<char>(b));
  if (alt && b >= 'A' && b <= 'Z') return char_key(b - 'A' + 'a', m);
  return char_key(b, m);
}

}  // namespace bom::term
