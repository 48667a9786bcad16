#include "pc_key_words.h"

#include <string_view>

#include "bom_driver.h"

namespace bom::term {

namespace {

struct ScanCodes {
  std::uint8_t plain, shift, ctrl, alt;
};

// Only the codes INT 16h service 0 returns, the service the editor reads: it
// drops the combinations that only an enhanced keyboard's extended service
// knows (Ctrl+Up, Alt+Home, F11, F12, ...), so they give 0 here, as in the
// other drivers.
constexpr ScanCodes kNamedScans[] = {
    {0x48, 0x48, 0, 0},    {0x50, 0x50, 0, 0},    {0x4B, 0x4B, 0x73, 0},
    {0x4D, 0x4D, 0x74, 0}, {0x47, 0x47, 0x77, 0}, {0x4F, 0x4F, 0x75, 0},
    {0x49, 0x49, 0x84, 0}, {0x51, 0x51, 0x76, 0}, {0x52, 0x52, 0, 0},
    {0x53, 0x53, 0, 0},    {0, 0, 0, 0},
    {0x3B, 0x54, 0x5E, 0x68}, {0x3C, 0x55, 0x5F, 0x69}, {0x3D, 0x56, 0x60, 0x6A},
    {0x3E, 0x57, 0x61, 0x6B}, {0x3F, 0x58, 0x62, 0x6C}, {0x40, 0x59, 0x63, 0x6D},
    {0x41, 0x5A, 0x64, 0x6E}, {0x42, 0x5B, 0x65, 0x6F}, {0x43, 0x5C, 0x66, 0x70},
    {0x44, 0x5D, 0x67, 0x71}, {0, 0, 0, 0},             {0, 0, 0, 0},
};

bool is_shifted_char(char c) {
  static constexpr std::string_view kShiftedChars = "!@#$%^&*()_+{}:\"~|<>?";
  return (c >= 'A' && c <= 'Z') || kShiftedChars.find(c) != std::string_view::npos;
}

char shifted_char(char c) {
  static constexpr std::string_view kPlain = "1234567890-=[];'`\\,./";
  static constexpr std::string_view kShifted = "!@#$%^&*()_+{}:\"~|<>?";
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  const auto at = kPlain.find(c);
  return at == std::string_view::npos ? c : kShifted[at];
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
  // The keypad's 5 without Num Lock types its digit with Shift only.
  if (key == NamedKey::kCenter && m.shift && !m.ctrl && !m.alt) return KeyEvent{word(0x4C, '5'), flags_of(m)};
  const ScanCodes& s = kNamedScans[static_cast<int>(key)];
  const std::uint8_t scan = m.alt ? s.alt : m.ctrl ? s.ctrl : m.shift ? s.shift : s.plain;
  return KeyEvent{static_cast<std::uint16_t>(scan << 8), flags_of(m)};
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
std::optional<KeyEvent> char_key(int code, Modifiers m) {
  const std::uint16_t flags = flags_of(m);
  // Alt with these keys, and Ctrl with Tab, are extended-service codes that
  // service 0 drops.
  const bool named = code == 27 || code == 8 || code == 127 || code == 9 || code == 13;
  if (named && (m.alt || (code == 9 && m.ctrl))) return std::nullopt;
  switch (code) {
    case 27:
      return KeyEvent{word(0x01, 0x1B), flags};
    case 8:
    case 127:
      return KeyEvent{m.ctrl ? word(0x0E, 0x7F) : word(0x0E, 0x08), flags};
    case 9:
      return KeyEvent{m.shift ? word(0x0F, 0) : word(0x0F, 0x09), flags};
    case 13:
      return KeyEvent{m.ctrl ? word(0x1C, 0x0A) : word(0x1C, 0x0D), flags};
    default:
      break;
  }
  if (code < 0x20 || code > 0x7E) return std::nullopt;
  char c = static_cast<char>(code);
  const std::uint8_t scan = scan_of_char(c);
  if (c == ' ') return KeyEvent{word(0x39, 0x20), flags};
  if (m.alt) {
    // The digit row gives 0x78..0x83 whether Shift is held or not; of the
    // other keys only letters have an Alt code (Alt+; or Alt+[ are
    // extended-service codes).
    if (scan >= 0x02 && scan <= 0x0D) return KeyEvent{word(static_cast<std::uint8_t>(scan + 0x76), 0), flags};
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return std::nullopt;
    return KeyEvent{word(scan, 0), flags};
  }
  if (m.ctrl) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      return KeyEvent{word(scan, static_cast<std::uint8_t>(c & 0x1F)), flags};
    }
    switch (c) {
      case '[': case '{': return KeyEvent{word(0x1A, 0x1B), flags};
      case ']': case '}': return KeyEvent{word(0x1B, 0x1D), flags};
      case '\\': case '|': return KeyEvent{word(0x2B, 0x1C), flags};
      case '2': case '@': return KeyEvent{word(0x03, 0), flags};
      case '6': case '^': return KeyEvent{word(0x07, 0x1E), flags};
      case '-': case '_': return KeyEvent{word(0x0C, 0x1F), flags};
      default: return std::nullopt;  // the PC had no code for these
    }
  }
  if (m.shift) c = shifted_char(c);
  // Caps Lock turns the case of letters, Shift included, as on a PC.
  if (m.caps_lock && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) c ^= 0x20;
  return KeyEvent{word(scan, static_cast<std::uint8_t>(c)), flags};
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
