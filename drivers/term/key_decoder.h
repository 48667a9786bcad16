#pragma once
// Terminal input bytes -> PC keyboard key words and shift flags.
//
// Text: a character beyond ASCII (UTF-8, as an input method or a paste
// outside bracketed paste sends it) becomes text key words (common/text_keys:
// a Johab pair, or the unheld word for a character Johab has no form for or
// an ill-formed byte). Inside a bracketed paste (ESC [ 200 ~ .. ESC [ 201 ~)
// every byte is text, never a key: printable ASCII as single text words, CR,
// LF and CR LF as one line end (13), TAB as a tab (9), any other control
// byte (ESC included) as unheld.
//
// Understands the kitty keyboard protocol (CSI code[:shifted] ; mods u),
// xterm's modifyOtherKeys (CSI 27 ; mods ; code ~), the classic xterm, VT and
// Linux console sequences (CSI A..D/H/F with modifiers, SS3, CSI n ~, the
// console's F13..F20 as Shift+F3..F10), Alt as an ESC prefix and plain bytes.
// A key word is what a PC's BIOS put into its keyboard buffer: scan code
// high, character low (0 for keys such as F1).
//
// The decoder is a pure function over bytes: everything it remembers between
// reads (an unfinished escape sequence) lives in KeyDecoderState.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bom_driver.h"
#include "pc_key_words.h"

namespace bom::term {

struct KeyDecoderState {
  std::string pending;  // bytes of an escape sequence not finished yet
  bool in_paste = false;   // between ESC [ 200 ~ and ESC [ 201 ~
  bool paste_cr = false;   // the last pasted byte was CR (an LF after it is the same line end)
  // The terminal's last cursor position report (ESC [ row ; column R) for a
  // row other than 1 (row 1 would be F3 with modifiers); 0 when none.
  int reported_row = 0;
  int reported_column = 0;
};

// The mouse event of an SGR report (button code, 1-based column and row,
// release for the final 'm'), or nothing for one the editor has no use for
// (a move with no button held, a sideways wheel).
std::optional<BomMouseEvent> sgr_mouse_event(int button_code, int column, int row, bool release);

// Decodes bytes, appending finished keys to out. A sequence cut at the end of
// bytes stays in state.pending until more bytes come or flush_pending.
void decode_keys(KeyDecoderState& state, std::string_view bytes, std::vector<KeyEvent>& out);

// Called when no byte followed a pending sequence for a short while: a lone
// ESC is the Esc key, ESC and one byte is Alt with that key, a cut UTF-8
// character is one unheld character. Inside a paste (called only after a
// longer silence) it ends the paste: the bytes held back are text.
void flush_pending(KeyDecoderState& state, std::vector<KeyEvent>& out);

// Convenience for tests: decode, then flush.
std::vector<KeyEvent> decode_all(std::string_view bytes);

}  // namespace bom::term
