/*
 * Checks how bytes read from a terminal become editor events: keys with a key word and shift
 * flags, text words, and mouse reports. Table tests hand a whole byte string to decode_all and
 * compare the list that comes back. The tests of split input drive decode_keys directly, with a
 * KeyDecoderState that carries unfinished bytes from one read to the next, and some end with
 * flush_pending, which settles what is still waiting. The same state also holds the cursor
 * position a terminal reports.
 */
#include "key_decoder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace bom::term {

// gtest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// KeyEvent's own namespace; inside the unnamed namespace below it would not be found. Mouse fields
// are not printed, so events that differ only there look alike in a failure message.
void PrintTo(const KeyEvent& k, std::ostream* os) {
  char text[32];
  std::snprintf(text, sizeof text, "{%04X flags %X%s}", k.key_word, k.shift_flags, k.text ? " text" : "");
  *os << text;
}

namespace {

// Bits of shift_flags, joined with OR: Alt+Shift is 0x0A. Caps Lock appears in the tables below as
// a plain 0x40.
constexpr std::uint16_t S = 0x02, C = 0x04, A = 0x08;

struct Case {
  const char* name;
  std::string bytes;
  std::vector<KeyEvent> keys;
};

// Each row is decoded on its own, and EXPECT lets the rows after a failed one still run, with the
// name telling which failed. The input counts as complete, so a lone ESC at its end is already
// expected as the Esc key.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(decode_all(c.bytes), c.keys) << c.name;
  }
}

// A key word has the PC scan code in its high byte and the character in its low byte: 'a' is
// 0x1E61 and Ctrl+A is 0x1E01. Literals such as "\x9c" "b" are split because a hex escape would
// otherwise swallow the b as another digit.
TEST(KeyDecoder, PlainBytesAndControlKeys) {
  check({
      {"letter", "a", {{0x1E61, 0}}},
      {"upper case and shifted punctuation carry Shift", "A?", {{0x1E41, S}, {0x353F, S}}},
      {"digit and punctuation", "1/", {{0x0231, 0}, {0x352F, 0}}},
      {"space", " ", {{0x3920, 0}}},
      {"enter", "\r", {{0x1C0D, 0}}},
      {"tab", "\t", {{0x0F09, 0}}},
      {"backspace as DEL", "\x7f", {{0x0E08, 0}}},
      {"backspace as ^H", "\x08", {{0x0E08, 0}}},
      {"ctrl letters", std::string("\x01\x03\x0f\x11\x13\x16\x1a", 7),
       {{0x1E01, C}, {0x2E03, C}, {0x180F, C}, {0x1011, C}, {0x1F13, C}, {0x2F16, C}, {0x2C1A, C}}},
      {"ctrl+j is ctrl+enter", "\n", {{0x1C0A, C}}},
      {"utf-8 text is text", "\xed\x95\x9c" "b", {{0xF1D0, 0, true}, {0xF265, 0, true}, {0x3062, 0}}},
  });
}

// The number after the semicolon is 1 plus the modifier bits (Shift 1, Alt 2, Ctrl 4), so 1;5D is
// Ctrl+Left. Ctrl gives cursor keys a scan code of their own, 0x7300 in place of 0x4B00, while
// Shift changes only the flags. An unknown sequence has to be consumed up to its final byte, or
// its tail would be typed as letters.
TEST(KeyDecoder, ClassicCursorAndFunctionKeys) {
  check({
      {"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {{0x4800, 0}, {0x5000, 0}, {0x4D00, 0}, {0x4B00, 0}}},
      {"ss3 arrows and F1-F4", "\x1bOA\x1bOP\x1bOQ\x1bOR\x1bOS",
       {{0x4800, 0}, {0x3B00, 0}, {0x3C00, 0}, {0x3D00, 0}, {0x3E00, 0}}},
      {"home end", "\x1b[H\x1b[F\x1b[1~\x1b[4~\x1bOH", {{0x4700, 0}, {0x4F00, 0}, {0x4700, 0}, {0x4F00, 0}, {0x4700, 0}}},
      {"ins del pgup pgdn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {{0x5200, 0}, {0x5300, 0}, {0x4900, 0}, {0x5100, 0}}},
      {"F5-F10", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
       {{0x3F00, 0}, {0x4000, 0}, {0x4100, 0}, {0x4200, 0}, {0x4300, 0}, {0x4400, 0}}},
      {"linux console F1", "\x1b[[A", {{0x3B00, 0}}},
      {"ctrl+left/right", "\x1b[1;5D\x1b[1;5C", {{0x7300, C}, {0x7400, C}}},
      {"ctrl+home end pgup pgdn", "\x1b[1;5H\x1b[1;5F\x1b[5;5~\x1b[6;5~",
       {{0x7700, C}, {0x7500, C}, {0x8400, C}, {0x7600, C}}},
      {"shift+cursor keys keep their scan code, with shift held", "\x1b[1;2C\x1b[1;2A\x1b[6;2~",
       {{0x4D00, S}, {0x4800, S}, {0x5100, S}}},
      {"shift+F1 and F9, ctrl+F9, alt+F3", "\x1b[1;2P\x1b[20;2~\x1b[20;5~\x1b[13;3~",
       {{0x5400, S}, {0x5C00, S}, {0x6600, C}, {0x6A00, A}}},
      {"shift+tab", "\x1b[Z", {{0x0F00, S}}},
      {"unknown sequences are dropped", "\x1b[?1;2c\x1b[299~x", {{0x2D78, 0}}},
  });
}

// ESC before a character means Alt, and the key word then has a zero low byte. ESC O and ESC [
// also begin longer sequences, so they can be judged as Alt chords only once the input has ended.
TEST(KeyDecoder, AltPrefixAndLoneEscape) {
  check({
      {"alt+x", "\x1bx", {{0x2D00, A}}},
      {"alt+w and alt+f", "\x1bw\x1b" "f", {{0x1100, A}, {0x2100, A}}},
      {"alt+shift+q is the replay chord", "\x1bQ", {{0x1000, A | S}}},
      {"alt+digits", "\x1b" "1\x1b" "3", {{0x7800, A}, {0x7A00, A}}},
      {"alt+shift+O alone after the timeout", "\x1bO", {{0x1800, A | S}}},
      {"alt+[ alone has no code", "\x1b[", {}},
      {"lone esc", "\x1b", {{0x011B, 0}}},
      {"esc esc", "\x1b\x1b", {{0x011B, 0}, {0x011B, 0}}},
      {"esc then a sequence", "\x1b\x1b[A", {{0x011B, 0}, {0x4800, 0}}},
      {"alt+backspace has no code", "\x1b\x7f", {}},
  });
}

// The form is code:shifted;modifiers:event u, with modifiers again 1 plus bits, now also Super 8,
// Caps Lock 64 and Num Lock 128. For example, 66 - 1 = 65 is Caps Lock with Shift, which cancel
// out to a lower-case a, though both flags are kept. Caps Lock leaves the digit 1 as it is.
TEST(KeyDecoder, KittyProtocol) {
  check({
      {"plain letter as code", "\x1b[97u", {{0x1E61, 0}}},
      {"shift+letter with its shifted key", "\x1b[97:65;2u", {{0x1E41, S}}},
      {"shift+letter without it", "\x1b[97;2u", {{0x1E41, S}}},
      {"shift+digit", "\x1b[49:33;2u", {{0x0221, S}}},
      {"shift+space", "\x1b[32;2u", {{0x3920, S}}},
      {"ctrl+shift+q (record a macro)", "\x1b[113;6u", {{0x1011, S | C}}},
      {"alt+shift+q (replay)", "\x1b[113:81;4u", {{0x1000, S | A}}},
      {"ctrl+letter", "\x1b[107;5u", {{0x250B, C}}},
      {"alt+letter", "\x1b[120;3u", {{0x2D00, A}}},
      {"enter esc tab backspace", "\x1b[13u\x1b[27u\x1b[9u\x1b[127u",
       {{0x1C0D, 0}, {0x011B, 0}, {0x0F09, 0}, {0x0E08, 0}}},
      {"shift+esc", "\x1b[27;2u", {{0x011B, S}}},
      {"caps lock", "\x1b[97;65u\x1b[97:65;66u\x1b[49;65u", {{0x1E41, 0x40}, {0x1E61, S | 0x40}, {0x0231, 0x40}}},
      {"num lock ignored", "\x1b[97;129u", {{0x1E61, 0}}},
      {"modifier key alone ignored", "\x1b[57441;2u", {}},
      {"release ignored", "\x1b[97;1:3u", {}},
      {"keypad arrow", "\x1b[57419u", {{0x4800, 0}}},
      {"shift+arrow", "\x1b[1;2B", {{0x5000, S}}},
      {"F3 as 13~", "\x1b[13~", {{0x3D00, 0}}},
      {"super counts as alt", "\x1b[120;9u", {{0x2D00, A}}},
  });
}

// Here the modifier comes before the character code: 27;6;65 is 6 - 1 = 5, Shift and Ctrl, on 'A'.
// The letter may arrive in upper case and must still give the control code 0x1E01. Combinations
// without a PC key word yield no event at all.
TEST(KeyDecoder, ModifyOtherKeys) {
  check({
      {"shift+space", "\x1b[27;2;32~", {{0x3920, S}}},
      {"ctrl+a", "\x1b[27;5;97~", {{0x1E01, C}}},
      {"ctrl+shift+A", "\x1b[27;6;65~", {{0x1E01, S | C}}},
      {"alt+shift+z", "\x1b[27;4;90~", {{0x2C00, S | A}}},
      {"shift+enter", "\x1b[27;2;13~", {{0x1C0D, S}}},
      {"ctrl+tab has no code", "\x1b[27;5;9~", {}},
      {"ctrl+1 has no PC code", "\x1b[27;5;49~", {}},
  });
}

TEST(KeyDecoder, SequencesCutBetweenReads) {
  // One state and one vector serve the whole test: decode_keys appends, so the expected lists and
  // the count of 2 further down include the earlier keys.
  KeyDecoderState state;
  std::vector<KeyEvent> keys;
  decode_keys(state, "a\x1b[1;", keys);
  EXPECT_EQ(keys, (std::vector<KeyEvent>{{0x1E61, 0}}));
  EXPECT_EQ(state.pending, "\x1b[1;");
  decode_keys(state, "5D", keys);
  EXPECT_EQ(keys, (std::vector<KeyEvent>{{0x1E61, 0}, {0x7300, C}}));
  EXPECT_TRUE(state.pending.empty());

  // A cut sequence never becomes keys when the rest does not come.
  decode_keys(state, "\x1b[20", keys);
  flush_pending(state, keys);
  EXPECT_EQ(keys.size(), 2u);

  // Endless garbage after ESC [ does not grow the pending bytes forever.
  decode_keys(state, "\x1b[" + std::string(200, '1'), keys);
  // The 202 bytes fed here contain no final byte that could end the sequence, so only a limit on
  // pending keeps it this short.
  EXPECT_LE(state.pending.size(), 64u);
}

// Text key words (bom_driver.h): single byte F0, lead F1, second F2, unheld F3
// (alone, or with the code point of a character: F380 | bits 16..20, then
// F2 words with bits 8..15 and 0..7).
constexpr KeyEvent T(std::uint16_t word) { return KeyEvent{word, 0, true}; }
const KeyEvent kUnheld = T(0xF301);
// The code point 0x1F600 is cut into 0x01, 0xF6 and 0x00, giving F380 | 01, F200 | F6 and F200 |
// 00.
const std::vector<KeyEvent> kEmoji = {T(0xF381), T(0xF2F6), T(0xF200)};  // U+1F600

// Input that is not valid UTF-8 still leaves a mark, so nothing vanishes silently: the overlong
// form gives one unheld word per byte, the three-byte surrogate a single one. A byte that cuts a
// character short is then decoded in its own right, as the x rows show. ESC before a non-ASCII
// character yields neither an Esc key nor an Alt flag.
TEST(KeyDecoder, Utf8CharactersBecomeTextKeyWords) {
  check({
      {"a Hangul syllable", "\xea\xb0\x80", {T(0xF188), T(0xF261)}},  // 가 = 0x8861
      {"a compatibility jamo", "\xe3\x84\xb1", {T(0xF188), T(0xF241)}},  // ㄱ
      {"a KS symbol", "\xe2\x80\xbb", {T(0xF1D9), T(0xF268)}},  // ※ (iconv: JOHAB D968)
      {"a KS Hanja", "\xe4\xb8\x80", {T(0xF1F1), T(0xF279)}},  // 一 (iconv: JOHAB F179)
      {"an emoji has no Johab form", "\xf0\x9f\x98\x80", kEmoji},
      {"a Latin letter with a diacritic", "\xc3\xa9", {T(0xF380), T(0xF200), T(0xF2E9)}},
      {"a stray continuation byte", "\x80x", {kUnheld, {0x2D78, 0}}},
      {"a character cut by another byte", "\xed\x95x", {kUnheld, {0x2D78, 0}}},
      {"a character cut at the end", "\xed\x95", {kUnheld}},
      {"an overlong form", "\xc0\xaf", {kUnheld, kUnheld}},
      {"a surrogate", "\xed\xa0\x80", {kUnheld}},
      {"Alt with a character", "\x1b\xea\xb0\x80", {T(0xF188), T(0xF261)}},
      {"an input method's words", "\xed\x95\x9c \xea\xb8\x80",
       {T(0xF1D0), T(0xF265), {0x3920, 0}, T(0xF18B), T(0xF269)}},
  });
}

// Inside a paste only ESC [201~ has meaning; ESC [A there becomes an unheld word, '[' and 'A'. The
// start of a possible end marker has to wait for more bytes, and if the input stops there, as with
// ESC [20 in the last row, those four bytes come out as text.
TEST(KeyDecoder, BracketedPasteIsTextNeverKeys) {
  check({
      {"letters and digits", "\x1b[200~ab1\x1b[201~", {T(0xF061), T(0xF062), T(0xF031)}},
      {"then keys again", "\x1b[200~a\x1b[201~a", {T(0xF061), {0x1E61, 0}}},
      {"Hangul", "\x1b[200~\xed\x95\x9c\x1b[201~", {T(0xF1D0), T(0xF265)}},
      {"CR, LF and CR LF are one line end each", "\x1b[200~a\rb\nc\r\nd\x1b[201~",
       {T(0xF061), T(0xF00D), T(0xF062), T(0xF00D), T(0xF063), T(0xF00D), T(0xF064)}},
      {"two line ends", "\x1b[200~\r\n\r\n\x1b[201~", {T(0xF00D), T(0xF00D)}},
      {"a tab", "\x1b[200~\t\x1b[201~", {T(0xF009)}},
      {"ESC and control bytes are characters, not commands", "\x1b[200~\x1b[A\x03\x18\x7f\x1b[201~",
       {kUnheld, T(0xF05B), T(0xF041), kUnheld, kUnheld, kUnheld}},
      {"an emoji", "\x1b[200~\xf0\x9f\x98\x80\x1b[201~", kEmoji},
      {"Esc typed just before a paste stays the Esc key", "\x1b\x1b[200~b\x1b[201~", {{0x011B, 0}, T(0xF062)}},
      {"a paste that never ends is text to the end", "\x1b[200~x\x1b[20", {T(0xF078), kUnheld, T(0xF05B), T(0xF032), T(0xF030)}},
  });
}

TEST(KeyDecoder, PasteAndCharactersCutAcrossReads) {
  // Every split of the bytes into two reads decodes alike.
  const std::string bytes = "\x1b[200~\xed\x95\x9c\r\n\xea\xb0\x80\x1b[201~z\xed\x95\x9c";
  const std::vector<KeyEvent> whole = decode_all(bytes);
  // Two words for 한, one for the CR LF, two for 가, one for z and two for the last 한.
  ASSERT_EQ(whole.size(), 8u);
  for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
    // A fresh state for each cut, so that nothing left by one split can affect the next. Among the
    // cuts are those inside both paste markers, inside a syllable and between CR and LF, where the
    // state must remember the CR or the line end would count twice.
    KeyDecoderState state;
    std::vector<KeyEvent> out;
    decode_keys(state, bytes.substr(0, cut), out);
    decode_keys(state, bytes.substr(cut), out);
    flush_pending(state, out);
    EXPECT_EQ(out, whole) << "cut at " << cut;
  }
}

// A report is ESC [row;columnR, the same shape as F3 with modifiers, so the row decides which it
// is. Its values go into the state and no event is added; the x behind it is still a key.
TEST(KeyDecoder, ACursorPositionReportIsNoKey) {
  KeyDecoderState state;
  std::vector<KeyEvent> out;
  decode_keys(state, "\x1b[2;3Rx", out);
  EXPECT_EQ(out, (std::vector<KeyEvent>{{0x2D78, 0}}));
  EXPECT_EQ(state.reported_row, 2);
  EXPECT_EQ(state.reported_column, 3);
  // Row 1 is how xterm sends F3 with modifiers: Shift+F3 stays a key.
  KeyDecoderState f3;
  out.clear();
  decode_keys(f3, "\x1b[1;2R", out);
  EXPECT_EQ(out.size(), 1u);
  // Terminal rows count from 1, so 0 can stand for no report received.
  EXPECT_EQ(f3.reported_row, 0);
}

}  // namespace
}  // namespace bom::term

namespace bom::term {
namespace {

// Mouse events and keys are listed apart, so a row cannot express their order relative to each
// other. The unnamed namespace is the same one as above, which is why this type needs a name other
// than Case.
struct MouseCase {
  const char* name;
  std::string bytes;
  std::vector<std::array<int, 4>> mouse;  // action, button, x, y
  std::vector<KeyEvent> keys;
};

// In the button number the low two bits are the button, 4, 8 and 16 are modifiers, 32 is motion
// and 64 the wheel: 52 = 32 + 16 + 4 is a drag with the left button, 35 = 32 + 3 a move with none.
// In the old form '+' is 43 - 32 = 11, hence column 10. Its release code 3 names no button, so the
// expected left button must come from the press before it.
TEST(KeyDecoder, SgrMouseReportsAreMouseEventsNeverKeys) {
  const std::vector<MouseCase> cases = {
      {"left press, 1-based to 0-based", "\x1b[<0;11;5M", {{BOM_MOUSE_PRESS, BOM_MOUSE_LEFT, 10, 4}}, {}},
      {"left release", "\x1b[<0;11;5m", {{BOM_MOUSE_RELEASE, BOM_MOUSE_LEFT, 10, 4}}, {}},
      {"drag with the left button", "\x1b[<32;40;12M", {{BOM_MOUSE_DRAG, BOM_MOUSE_LEFT, 39, 11}}, {}},
      {"right and middle presses", "\x1b[<2;1;1M\x1b[<1;80;24M",
       {{BOM_MOUSE_PRESS, BOM_MOUSE_RIGHT, 0, 0}, {BOM_MOUSE_PRESS, BOM_MOUSE_MIDDLE, 79, 23}}, {}},
      {"wheel up and down", "\x1b[<64;5;5M\x1b[<65;5;5M",
       {{BOM_MOUSE_WHEEL_UP, 0, 4, 4}, {BOM_MOUSE_WHEEL_DOWN, 0, 4, 4}}, {}},
      {"modifier bits do not change the button", "\x1b[<16;3;3M\x1b[<52;3;4M",
       {{BOM_MOUSE_PRESS, BOM_MOUSE_LEFT, 2, 2}, {BOM_MOUSE_DRAG, BOM_MOUSE_LEFT, 2, 3}}, {}},
      {"a move with no button and a sideways wheel are dropped", "\x1b[<35;3;3M\x1b[<66;3;3M", {}, {}},
      {"outside the screen (beyond 80x30) still a cell", "\x1b[<0;200;60M", {{BOM_MOUSE_PRESS, 0, 199, 59}}, {}},
      {"the old form: press, drag, release, wheel (32 + each value)", "\x1b[M +%\x1b[M@/&\x1b[M#/&\x1b[Ma!!",
       {{BOM_MOUSE_PRESS, BOM_MOUSE_LEFT, 10, 4},
        {BOM_MOUSE_DRAG, BOM_MOUSE_LEFT, 14, 5},
        {BOM_MOUSE_RELEASE, BOM_MOUSE_LEFT, 14, 5},
        {BOM_MOUSE_WHEEL_DOWN, 0, 0, 0}},
       {}},
      {"the old form's move with no button is dropped, its bytes never typed", "\x1b[MC!!x", {}, {{0x2D78, 0}}},
      {"keys around a report stay keys (the order is checked below)", "a\x1b[<0;2;3Mb",
       {{BOM_MOUSE_PRESS, BOM_MOUSE_LEFT, 1, 2}},
       {{0x1E61, 0}, {0x3062, 0}}},
  };
  for (const MouseCase& c : cases) {
    std::vector<KeyEvent> keys;
    std::vector<std::array<int, 4>> mouse;
    for (const KeyEvent& e : decode_all(c.bytes)) {
      // A zero mouse_action marks a key event.
      if (e.mouse_action == 0) keys.push_back(e);
      else mouse.push_back({e.mouse_action, e.mouse_button, e.mouse_x, e.mouse_y});
    }
    EXPECT_EQ(mouse, c.mouse) << c.name;
    EXPECT_EQ(keys, c.keys) << c.name;
  }
}

TEST(KeyDecoder, AMouseReportCutInTwoWaitsForItsRest) {
  // The cut falls inside the column number: 1 and 2 must join to 12, which is cell 11. Had the
  // first part been decoded early, the rest would have been typed as keys.
  KeyDecoderState state;
  std::vector<KeyEvent> events;
  decode_keys(state, "\x1b[<0;1", events);
  EXPECT_TRUE(events.empty());
  decode_keys(state, "2;7Mq", events);
  // ASSERT rather than EXPECT, since the lines below index both events.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].mouse_action, BOM_MOUSE_PRESS);
  EXPECT_EQ(events[0].mouse_x, 11);
  EXPECT_EQ(events[0].mouse_y, 6);
  EXPECT_EQ(events[1].key_word, 0x1071);  // the key after it stays after it
}

}  // namespace
}  // namespace bom::term
