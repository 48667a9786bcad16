/*
 * Replays a terminal's output to find the modes it leaves behind. The scan handles the two-byte
 * escapes and the cursor shape itself, cuts other bracket sequences into marker, parameters and
 * final byte, and passes them on to be applied to the same state. That state is handed in and
 * returned by value, so output can be followed in portions. The last function turns it into text
 * for failure messages.
 */
#include "terminal_modes.h"

#include <cstdlib>
#include <vector>

namespace bom::test {

namespace {

// Never returns an empty list, which is why callers may read the first element unchecked: "" gives
// {0} and "1;;7" gives {1, 0, 7}. A colon separates like a semicolon.
std::vector<int> numbers_of(std::string_view params) {
  std::vector<int> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = params.find_first_of(";:", start);
    const std::string_view one = params.substr(start, end == std::string_view::npos ? end : end - start);
    out.push_back(one.empty() ? 0 : std::atoi(std::string(one).c_str()));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

// Several numbers share the mouse field, and likewise the alternate screen field; the latest one
// seen decides. Unknown numbers change nothing.
void private_mode(TerminalModes& m, int mode, bool on) {
  switch (mode) {
    case 1: m.cursor_keys_application = on; break;
    case 7: m.autowrap = on; break;
    case 25: m.cursor_shown = on; break;
    case 47: case 1047: case 1049: m.alternate_screen = on; break;
    case 1004: m.focus_events = on; break;
    case 9: case 1000: case 1001: case 1002: case 1003: case 1005: case 1006: case 1015: m.mouse = on; break;
    case 2004: m.bracketed_paste = on; break;
    default: break;
  }
}

void sgr(TerminalModes& m, const std::vector<int>& values) {
  // Each value overwrites the result, so the last decides: {0, 7} leaves an attribute on, {7, 0}
  // leaves none.
  for (const int v : values) m.plain_attributes = v == 0;
}

// One control sequence: ESC [ marker params final.
void control_sequence(TerminalModes& m, char marker, std::string_view params, char final) {
  const std::vector<int> n = numbers_of(params);
  if (marker == '?' && (final == 'h' || final == 'l')) {
    // One sequence may switch several modes, as in ESC [ ? 1000 ; 1006 h.
    for (const int mode : n) private_mode(m, mode, final == 'h');
  } else if (marker == '>' && final == 'u') {
    ++m.kitty_pushed;
    m.kitty_keyboard = n[0];
  } else if (marker == '<' && final == 'u') {
    // A missing count arrives as 0 and means one entry. Popping more than was pushed stops at
    // zero.
    const int pops = n[0] == 0 ? 1 : n[0];
    m.kitty_pushed = m.kitty_pushed > pops ? m.kitty_pushed - pops : 0;
    if (m.kitty_pushed == 0) m.kitty_keyboard = 0;
  } else if (marker == '=' && final == 'u') {
    m.kitty_keyboard = n[0];
  } else if (marker == '>' && final == 'm') {
    // ESC [ > 4 m has no second number and so ends the mode.
    if (n[0] == 4) m.modify_other_keys = n.size() > 1 ? n[1] : 0;
  } else if (marker == 0 && final == 'm') {
    sgr(m, n);
  }
}

}  // namespace

TerminalModes modes_after(std::string_view bytes, TerminalModes m) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // An ESC that is the last byte has nothing to tell its kind and is ignored.
    if (bytes[i] != '\x1b' || i + 1 >= bytes.size()) continue;
    const char next = bytes[i + 1];
    if (next == '=') m.keypad_application = true;
    if (next == '>') m.keypad_application = false;
    // This also discards the state the caller started from.
    if (next == 'c') m = TerminalModes{};  // a full reset
    if (next != '[') continue;
    std::size_t j = i + 2;
    char marker = 0;
    if (j < bytes.size() && (bytes[j] == '?' || bytes[j] == '>' || bytes[j] == '<' || bytes[j] == '=')) marker = bytes[j++];
    const std::size_t params = j;
    while (j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';' || bytes[j] == ':')) ++j;
    // Must come before the final byte check, because the space is below 0x40 and the sequence
    // would be skipped there.
    if (marker == 0 && j + 1 < bytes.size() && bytes[j] == ' ' && bytes[j + 1] == 'q') {
      m.cursor_shape = numbers_of(bytes.substr(params, j - params))[0];
      i = j + 1;
      continue;
    }
    // Other intermediate bytes (a space, $, ...) make it a sequence of another kind.
    if (j >= bytes.size() || bytes[j] < 0x40 || bytes[j] > 0x7E) continue;
    // Reached only with a complete sequence; one cut off by the end of the bytes changes nothing.
    control_sequence(m, marker, bytes.substr(params, j - params), bytes[j]);
    // Resumes after the final byte; a skipped sequence leaves the index at its ESC, and its
    // remaining bytes pass as plain text.
    i = j;
  }
  return m;
}

std::string describe(const TerminalModes& m) {
  const auto on = [](bool b) { return b ? "on" : "off"; };
  return std::string("alternate screen ") + on(m.alternate_screen) + ", cursor " + (m.cursor_shown ? "shown" : "hidden") +
         ", bracketed paste " + on(m.bracketed_paste) + ", autowrap " + on(m.autowrap) + ", cursor keys " +
         (m.cursor_keys_application ? "application" : "normal") + ", keypad " +
         (m.keypad_application ? "application" : "numeric") + ", mouse " + on(m.mouse) + ", focus events " +
         on(m.focus_events) + ", kitty keyboard " + std::to_string(m.kitty_keyboard) + " (" +
         std::to_string(m.kitty_pushed) + " pushed), modifyOtherKeys " + std::to_string(m.modify_other_keys) +
         ", attributes " + (m.plain_attributes ? "plain" : "set") + ", cursor shape " +
         std::to_string(m.cursor_shape);
}

}  // namespace bom::test
