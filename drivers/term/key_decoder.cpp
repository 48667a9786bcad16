#include "key_decoder.h"

#include <optional>

#include "common/text_keys.h"

namespace bom::term {

namespace {

constexpr char kEsc = 0x1B;

// The parameters of a CSI sequence: numbers separated by ';', each with
// optional ':' sub-parameters (kitty puts the shifted key there).
struct CsiSequence {
  char prefix = 0;  // '<', '=', '>' or '?' before the numbers, else 0
  std::vector<std::vector<int>> params;
  char final = 0;

  int param(std::size_t i, int fallback = 0) const {
    return i < params.size() && !params[i].empty() && params[i][0] >= 0 ? params[i][0] : fallback;
  }
  int sub(std::size_t i, std::size_t j) const {
    return i < params.size() && j < params[i].size() ? params[i][j] : -1;
  }
};

CsiSequence parse_csi(std::string_view body, char final) {
  CsiSequence seq;
  seq.final = final;
  std::size_t i = 0;
  if (!body.empty() && body[0] >= '<' && body[0] <= '?') seq.prefix = body[i++];
  seq.params.emplace_back();
  std::vector<int>* current = &seq.params.back();
  current->push_back(-1);
  for (; i < body.size(); ++i) {
    const char c = body[i];
    if (c >= '0' && c <= '9') {
      int& v = current->back();
      v = (v < 0 ? 0 : v) * 10 + (c - '0');
      if (v > 0x10FFFF) v = 0x10FFFF;
    } else if (c == ':') {
      current->push_back(-1);
    } else if (c == ';') {
      seq.params.emplace_back();
      current = &seq.params.back();
      current->push_back(-1);
    }
  }
  return seq;
}

std::optional<NamedKey> tilde_key(int n) {
  switch (n) {
    case 1: case 7: return NamedKey::kHome;
    case 2: return NamedKey::kInsert;
    case 3: return NamedKey::kDelete;
    case 4: case 8: return NamedKey::kEnd;
    case 5: return NamedKey::kPageUp;
    case 6: return NamedKey::kPageDown;
    case 11: return NamedKey::kF1;
    case 12: return NamedKey::kF2;
    case 13: return NamedKey::kF3;
    case 14: return NamedKey::kF4;
    case 15: return NamedKey::kF5;
    case 17: return NamedKey::kF6;
    case 18: return NamedKey::kF7;
    case 19: return NamedKey::kF8;
    case 20: return NamedKey::kF9;
    case 21: return NamedKey::kF10;
    case 23: return NamedKey::kF11;
    case 24: return NamedKey::kF12;
    default: return std::nullopt;
  }
}

// The Linux console (and rxvt) send Shift+F3..Shift+F10 as the keys F13..F20.
std::optional<NamedKey> console_shifted_function_key(int n) {
  switch (n) {
    case 25: return NamedKey::kF3;
    case 26: return NamedKey::kF4;
    case 28: return NamedKey::kF5;
    case 29: return NamedKey::kF6;
    case 31: return NamedKey::kF7;
    case 32: return NamedKey::kF8;
    case 33: return NamedKey::kF9;
    case 34: return NamedKey::kF10;
    default: return std::nullopt;
  }
}

// Final bytes of CSI and SS3 sequences that name a key by themselves.
std::optional<NamedKey> letter_key(char final) {
  switch (final) {
    case 'A': return NamedKey::kUp;
    case 'B': return NamedKey::kDown;
    case 'C': return NamedKey::kRight;
    case 'D': return NamedKey::kLeft;
    case 'E': return NamedKey::kCenter;
    case 'H': return NamedKey::kHome;
    case 'F': return NamedKey::kEnd;
    case 'P': return NamedKey::kF1;
    case 'Q': return NamedKey::kF2;
    case 'R': return NamedKey::kF3;
    case 'S': return NamedKey::kF4;
    default: return std::nullopt;
  }
}

// Keys the kitty protocol numbers in the private use area.
std::optional<KeyEvent> kitty_private_key(int code, Modifiers m) {
  if (code >= 57399 && code <= 57409) {
    // Keypad 0..9 and '.' under Num Lock keep the keypad's scan codes (the
    // 3-set Hangul layout tells keypad digits from the digit row by them).
    // Shift lifts Num Lock, as on a PC, and gives the key's cursor key.
    static constexpr std::uint8_t kScans[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49, 0x53};
    static constexpr NamedKey kCursorKeys[] = {
        NamedKey::kInsert, NamedKey::kEnd,   NamedKey::kDown, NamedKey::kPageDown,
        NamedKey::kLeft,   NamedKey::kCenter, NamedKey::kRight, NamedKey::kHome,
        NamedKey::kUp,     NamedKey::kPageUp, NamedKey::kDelete};
    const int key = code - 57399;
    if (!m.shift && !m.ctrl && !m.alt) {
      return KeyEvent{word(kScans[key], static_cast<std::uint8_t>(key == 10 ? '.' : '0' + key)), flags_of(m)};
    }
    if (kCursorKeys[key] == NamedKey::kCenter) return std::nullopt;
    return named_key(kCursorKeys[key], m);
  }
  switch (code) {
    case 57410:  // keypad '/': no Shift character, no Ctrl or Alt code
      if (m.ctrl || m.alt) return std::nullopt;
      return KeyEvent{word(0x35, '/'), flags_of(m)};
    case 57411: return KeyEvent{word(0x37, '*'), flags_of(m)};
    case 57412: return KeyEvent{word(0x4A, '-'), flags_of(m)};
    case 57413: return KeyEvent{word(0x4E, '+'), flags_of(m)};
    case 57414: return char_key(13, m);
    case 57415: return char_key('=', m);
    case 57417: return named_key(NamedKey::kLeft, m);
    case 57418: return named_key(NamedKey::kRight, m);
    case 57419: return named_key(NamedKey::kUp, m);
    case 57420: return named_key(NamedKey::kDown, m);
    case 57421: return named_key(NamedKey::kPageUp, m);
    case 57422: return named_key(NamedKey::kPageDown, m);
    case 57423: return named_key(NamedKey::kHome, m);
    case 57424: return named_key(NamedKey::kEnd, m);
    case 57425: return named_key(NamedKey::kInsert, m);
    case 57426: return named_key(NamedKey::kDelete, m);
    case 57427: return named_key(NamedKey::kCenter, m);
    default: return std::nullopt;  // modifier keys alone, media keys, F13..
  }
}

// A character key reported with its modifiers (kitty or modifyOtherKeys).
// code is the key's own character; shifted, when the terminal sent it, the
// character Shift made of it.
std::optional<KeyEvent> reported_char(int code, int shifted, Modifiers m) {
  if (code >= 57344) return kitty_private_key(code, m);
  if (m.shift && shifted >= 0x20 && shifted <= 0x7E && !m.ctrl && !m.alt) {
    Modifiers only_caps;
    only_caps.caps_lock = m.caps_lock;
    std::optional<KeyEvent> key = char_key(shifted, only_caps);
    if (key) key->shift_flags = flags_of(m);
    if (key && scan_of_char(static_cast<char>(code))) {
      key->key_word = word(scan_of_char(static_cast<char>(code)), key->key_word & 0xFF);
    }
    return key;
  }
  if (code >= 'A' && code <= 'Z' && (m.ctrl || m.alt)) code = code - 'A' + 'a';
  return char_key(code, m);
}

std::optional<KeyEvent> csi_key(const CsiSequence& seq) {
  if (seq.prefix != 0) return std::nullopt;  // replies to queries, never keys
  switch (seq.final) {
    case 'u': {
      const int event = seq.sub(1, 1);
      if (event == 3) return std::nullopt;  // a release
      return reported_char(seq.param(0), seq.sub(0, 1), modifiers_from_parameter(seq.param(1, 1)));
    }
    case '~': {
      const Modifiers m = modifiers_from_parameter(seq.param(1, 1));
      if (seq.param(0) == 27) {
        return reported_char(seq.param(2), -1, modifiers_from_parameter(seq.param(1, 1)));
      }
      if (seq.sub(1, 1) == 3) return std::nullopt;
      if (auto key = tilde_key(seq.param(0))) return named_key(*key, m);
      if (auto key = console_shifted_function_key(seq.param(0))) {
        Modifiers shifted = m;
        shifted.shift = true;
        return named_key(*key, shifted);
      }
      return std::nullopt;
    }
    case 'Z':
      return char_key(9, Modifiers{true, false, false});
    default:
      break;
  }
  if (auto key = letter_key(seq.final)) {
    if (seq.sub(1, 1) == 3) return std::nullopt;
    return named_key(*key, modifiers_from_parameter(seq.param(1, 1)));
  }
  return std::nullopt;
}

void push(std::vector<KeyEvent>& out, std::optional<KeyEvent> key) {
  if (key && key->key_word != 0) out.push_back(*key);
}

// A mouse event in its place among the keys.
void push_mouse(std::vector<KeyEvent>& out, const BomMouseEvent& event) {
  KeyEvent mouse;
  mouse.mouse_action = event.action;
  mouse.mouse_button = event.button;
  mouse.mouse_x = event.x;
  mouse.mouse_y = event.y;
  out.push_back(mouse);
}

void push_text(std::vector<KeyEvent>& out, char32_t c) {
  std::vector<std::uint16_t> words;
  append_text_key_words(c, words);
  for (std::uint16_t w : words) out.push_back(KeyEvent{w, 0, true});
}

constexpr char32_t kUnheld = 0xFFFFFFFF;  // any value without a Johab form

enum class Parse { kDone, kNeedMore };

Parse parse_utf8(std::string_view text, std::size_t& used, std::vector<KeyEvent>& out) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const int n = utf8_sequence_length(bytes[0]);
  used = 1;
  if (n == 0) {
    push_text(out, kUnheld);
    return Parse::kDone;
  }
  // A cut character waits for its continuation bytes; a byte that cannot
  // continue it ends it there (that byte is the next key).
  int i = 1;
  while (i < n && static_cast<std::size_t>(i) < text.size() && (bytes[i] & 0xC0) == 0x80) ++i;
  if (i < n && static_cast<std::size_t>(i) == text.size()) return Parse::kNeedMore;
  if (i < n) {
    used = static_cast<std::size_t>(i);
    push_text(out, kUnheld);
    return Parse::kDone;
  }
  used = static_cast<std::size_t>(n);
  push_text(out, decode_utf8_sequence(bytes, n));
  return Parse::kDone;
}

constexpr std::string_view kPasteEnd = "\x1b[201~";

Parse parse_pasted(KeyDecoderState& state, std::string_view text, std::size_t& used, std::vector<KeyEvent>& out) {
  const auto b = static_cast<unsigned char>(text[0]);
  const bool after_cr = state.paste_cr;
  state.paste_cr = false;
  used = 1;
  if (b == 0x1B) {
    if (text.size() < kPasteEnd.size() && kPasteEnd.substr(0, text.size()) == text) {
      state.paste_cr = after_cr;
      return Parse::kNeedMore;
    }
    if (text.substr(0, kPasteEnd.size()) == kPasteEnd) {
      used = kPasteEnd.size();
      state.in_paste = false;
      return Parse::kDone;
    }
    push_text(out, kUnheld);  // a pasted ESC is a character, never a command
    return Parse::kDone;
  }
  if (b >= 0x80) return parse_utf8(text, used, out);
  if (b == '\r') {
    push_text(out, 13);
    state.paste_cr = true;
  } else if (b == '\n') {
    if (!after_cr) push_text(out, 13);
  } else if (b == '\t' || (b >= 0x20 && b < 0x7F)) {
    push_text(out, b);
  } else {
    push_text(out, kUnheld);
  }
  return Parse::kDone;
}

enum class Parse;

// A UTF-8 character at the start of text (a byte of 0x80 or above) as text.
Parse parse_utf8(std::string_view text, std::size_t& used, std::vector<KeyEvent>& out);

// The bytes of a paste: text, until the closing ESC [ 201 ~.
Parse parse_pasted(KeyDecoderState& state, std::string_view text, std::size_t& used, std::vector<KeyEvent>& out);

// Parses one key from the start of text. Sets used to the bytes taken.
Parse parse_one(KeyDecoderState& state, std::string_view text, std::size_t& used, std::vector<KeyEvent>& out) {
  if (state.in_paste) return parse_pasted(state, text, used, out);
  const auto b = static_cast<unsigned char>(text[0]);
  if (b >= 0x80) return parse_utf8(text, used, out);
  if (b != 0x1B) {
    used = 1;
    push(out, plain_byte(b, false));
    return Parse::kDone;
  }
  if (text.size() < 2) return Parse::kNeedMore;
  const char second = text[1];
  if (second == '[' || second == 'O') {
    // CSI: parameters and intermediates, then a final byte 0x40..0x7E.
    std::size_t i = 2;
    if (second == '[' && text.size() > 2 && text[2] == 'M') {
      // A mouse report in the old form (ESC [ M and three bytes, each 32 +
      // the value), from a terminal that knows the mouse modes but not SGR:
      // its bytes are never typed.
      if (text.size() < 6) return Parse::kNeedMore;
      used = 6;
      const int code = static_cast<unsigned char>(text[3]) - 32;
      const int column = static_cast<unsigned char>(text[4]) - 32;
      const int row = static_cast<unsigned char>(text[5]) - 32;
      // The old form's release (button 3) does not say which button: the left one's is the one that matters.
      const bool release = (code & 0x63) == 3;
      if (auto event = sgr_mouse_event(release ? code & ~3 : code, column, row, release)) push_mouse(out, *event);
      return Parse::kDone;
    }
    if (second == '[' && text.size() > 2 && text[2] == '[') {
      // Linux console F1..F5: ESC [ [ A..E
      if (text.size() < 4) return Parse::kNeedMore;
      used = 4;
      if (text[3] >= 'A' && text[3] <= 'E') {
        push(out, named_key(static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + text[3] - 'A'), Modifiers{}));
      }
      return Parse::kDone;
    }
    for (; i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (c >= 0x40 && c <= 0x7E) break;
      if (c < 0x20 || c > 0x3F) {
        // Not a sequence after all: ESC [ or ESC O was Alt with that key.
        used = 2;
        push(out, plain_byte(static_cast<unsigned char>(second), true));
        return Parse::kDone;
      }
    }
    if (i >= text.size()) return Parse::kNeedMore;
    used = i + 1;
    const CsiSequence seq = parse_csi(text.substr(2, i - 2), text[i]);
    if (second == 'O') {
      // SS3: keypad-mode cursor keys and F1..F4, perhaps with a modifier.
      if (auto key = letter_key(seq.final)) {
        push(out, named_key(*key, modifiers_from_parameter(seq.param(seq.params.size() - 1, 1))));
      } else if (seq.final == 'M') {
        push(out, char_key(13, Modifiers{}));
      }
      return Parse::kDone;
    }
    if (seq.final == '~' && seq.prefix == 0 && seq.param(0) == 200 && seq.params.size() == 1) {
      state.in_paste = true;
      state.paste_cr = false;
      return Parse::kDone;
    }
    if ((seq.final == 'M' || seq.final == 'm') && seq.prefix == '<' && seq.params.size() == 3) {
      const auto event = sgr_mouse_event(seq.param(0), seq.param(1), seq.param(2), seq.final == 'm');
      if (event) push_mouse(out, *event);  // the mouse, never a key
      return Parse::kDone;
    }
    if (seq.final == 'R' && seq.prefix == 0 && seq.params.size() == 2 && seq.param(0) >= 2) {
      state.reported_row = seq.param(0);  // a cursor position report, never a key
      state.reported_column = seq.param(1);
      return Parse::kDone;
    }
    push(out, csi_key(seq));
    return Parse::kDone;
  }
  if (second == 0x1B) {
    // ESC ESC: the Esc key, then whatever the second ESC starts.
    used = 1;
    push(out, char_key(27, Modifiers{}));
    return Parse::kDone;
  }
  if (static_cast<unsigned char>(second) >= 0x80) {
    // Alt with a character beyond ASCII: the PC had no such key; the
    // character still goes in as text.
    const Parse parsed = parse_utf8(text.substr(1), used, out);
    if (parsed == Parse::kDone) ++used;
    return parsed;
  }
  used = 2;
  push(out, plain_byte(static_cast<unsigned char>(second), true));
  return Parse::kDone;
}

constexpr std::size_t kMaxPending = 64;  // longer "sequences" are noise

}  // namespace

std::optional<BomMouseEvent> sgr_mouse_event(int button_code, int column, int row, bool release) {
  constexpr int kMotion = 32, kWheel = 64;
  BomMouseEvent event{};
  event.x = static_cast<std::uint16_t>(column > 1 ? column - 1 : 0);
  event.y = static_cast<std::uint16_t>(row > 1 ? row - 1 : 0);
  const int button = button_code & 3;  // the modifier bits 4, 8, 16 do not matter
  if (button_code & kWheel) {
    if (release || button > 1) return std::nullopt;
    event.action = button == 0 ? BOM_MOUSE_WHEEL_UP : BOM_MOUSE_WHEEL_DOWN;
    return event;
  }
  if (button == 3) return std::nullopt;  // a move with no button held
  event.button = static_cast<std::uint8_t>(button);  // 0 left, 1 middle, 2 right, as the ABI counts
  event.action = release ? BOM_MOUSE_RELEASE : (button_code & kMotion) ? BOM_MOUSE_DRAG : BOM_MOUSE_PRESS;
  return event;
}

void decode_keys(KeyDecoderState& state, std::string_view bytes, std::vector<KeyEvent>& out) {
  std::string text = std::move(state.pending);
  text.append(bytes);
  state.pending.clear();
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t used = 0;
    if (parse_one(state, rest, used, out) == Parse::kNeedMore) {
      if (rest.size() > kMaxPending) {
        used = 1;  // drop the ESC and read on
      } else {
        state.pending.assign(rest);
        return;
      }
    }
    rest.remove_prefix(used);
  }
}

void flush_pending(KeyDecoderState& state, std::vector<KeyEvent>& out) {
  std::string text;
  text.swap(state.pending);
  if (state.in_paste) {
    // A paste whose end never came (the terminal stopped sending): the
    // bytes held back were pasted text after all, and keys are keys again.
    state.in_paste = false;
    state.paste_cr = false;
    for (char c : text) {
      const auto b = static_cast<unsigned char>(c);
      push_text(out, b >= 0x20 && b < 0x7F ? b : kUnheld);
    }
    return;
  }
  if (!text.empty() && static_cast<unsigned char>(text.front()) >= 0x80) {
    push_text(out, kUnheld);  // a character cut short: shown and counted, not dropped
    return;
  }
  if (text.size() == 2 && text.front() == kEsc && static_cast<unsigned char>(text.back()) >= 0x80) {
    push_text(out, kUnheld);
    return;
  }
  if (text.size() == 1 && text.front() == kEsc) {
    push(out, char_key(27, Modifiers{}));
  } else if (text.size() == 2 && text.front() == kEsc) {
    push(out, plain_byte(static_cast<unsigned char>(text.back()), true));
  }
  // Longer unfinished sequences are dropped: they were never keys.
}

std::vector<KeyEvent> decode_all(std::string_view bytes) {
  KeyDecoderState state;
  std::vector<KeyEvent> out;
  decode_keys(state, bytes, out);
  flush_pending(state, out);
  return out;
}

}  // namespace bom::term
