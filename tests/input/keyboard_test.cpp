/*
 * Drives the keyboard layer with scripted key words and checks what comes out: key codes, hot
 * keys, recorded and replayed macros, cursor blinking while waiting, and pasted text. Tests queue
 * words and Shift states on a port first; the keyboard acts on them when it is asked for a key or
 * polled, so the order of polls and reads matters. Macro chords are swallowed on that path: a read
 * passes over them to the next real key, and a poll that meets one reports no key. Recorded macros
 * land in the settings that the rig shares with the keyboard, where the tests inspect them or
 * plant old ones. Most tests use a small rig of their own; a few go through the Hangul rig or the
 * virtual PC instead.
 */
#include "input/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "input/pc_input_port.h"
#include "pc/bios_keyboard.h"
#include "pc/pc.h"
#include "scripted_port.h"
#include "typing_harness.h"

namespace bom::testing {
namespace {

// A macro chord is recognised by its Shift state together with its key, so the states are queued
// along with the key words. Shift+Ctrl records, Shift+Alt replays.
constexpr std::uint16_t SHIFT_CTRL_CHORD = SHIFT_LEFT | SHIFT_CTRL;
constexpr std::uint16_t SHIFT_ALT_CHORD = SHIFT_RIGHT | SHIFT_ALT;
constexpr std::uint8_t SCAN_Q = 0x10, SCAN_W = 0x11;
// Frequency in hertz, then length in milliseconds. The high tone marks the start of a recording
// and the low one its end or cancellation, so a list of tones tells the order of those events.
const Tone HIGH_TONE{5000, 50}, LOW_TONE{3000, 80};

// Shift+Ctrl+letter arrives as the control character; Shift+Alt+letter as scan code only.
std::uint16_t ctrl_letter(std::uint8_t scan, char letter) {
  // For q this is 'q' - 'a' + 1 = 17, the control character Ctrl+Q, under scan code 0x10.
  return make_key_word(scan, static_cast<std::uint8_t>(letter - 'a' + 1));
}

// The order of the members matters: the cursor takes the port's address, and the keyboard is built
// on the port, the cursor and the macros in settings, so it has to come last.
struct KeyboardRig {
  ScriptedPort port;
  RecordingCursor cursor{&port};
  Settings settings;
  Keyboard keyboard{port, cursor, settings.macros};

  // One chord does both jobs: it starts a recording, and the same chord read during that recording
  // ends it. This only queues it; nothing changes until the keyboard reads the port.
  void start_or_stop_recording(std::uint8_t scan = SCAN_Q, char letter = 'q') {
    port.press(ctrl_letter(scan, letter), SHIFT_CTRL_CHORD);
  }
  // The character byte is 0, so the slot has to be found from the scan code.
  void replay(std::uint8_t scan = SCAN_Q) { port.press(make_key_word(scan, 0), SHIFT_ALT_CHORD); }
  // Chords queued before or between the n keys are handled on the way, but one queued after the
  // last key stays unread.
  std::vector<KeyCode> get_keys(int n) {
    std::vector<KeyCode> out;
    for (int i = 0; i < n; ++i) out.push_back(keyboard.get_key().code);
    return out;
  }
};

// A word with a character byte gives that byte as its code; one without gives 1000 plus the scan
// code. Up is 0x4800: 0x48 is 72, so the code is 1072, the character field holds 72 and the key is
// marked extended.
TEST(KeyCodes, CharacterOrThousandPlusScanCode) {
  struct Case {
    std::uint16_t key_word;
    KeyCode code;
    std::uint16_t key_char, extended;
  };
  const Case cases[] = {
      {0x1E61, 'a', 'a', 0},   {0x1C0D, 13, 13, 0},      {0x1E01, 1, 1, 0},  // a, Enter, Ctrl-A
      {0x4800, 1072, 72, 1},   {0x3B00, 1059, 59, 1},    {0x2D00, 1045, 45, 1},  // Up, F1, Alt+X
      {0x7300, 1115, 115, 1},  {0x6D00, 1109, 109, 1},   {0x0E08, 8, 8, 0},  // Ctrl-Left, Alt-F6, BS
      {0x48E0, 0xE0, 0xE0, 0},  // a grey cursor key with its marker byte is a character
  };
  for (const Case& c : cases) {
    KeyboardRig rig;
    rig.port.press(c.key_word);
    const Key key = rig.keyboard.get_key();
    EXPECT_EQ(key.code, c.code) << std::hex << c.key_word;
    EXPECT_EQ(key.character, c.key_char);
    EXPECT_EQ(key.extended, c.extended != 0);
    EXPECT_EQ(key.word, c.key_word);
    EXPECT_EQ(rig.keyboard.last_key().code, c.code);
  }
}

// One rig serves both loops on purpose: 1112 is still pending when the plain keys begin, so the
// first of them also shows that a failed check clears the pending hot key.
TEST(KeyCodes, MenuHotKeys) {
  KeyboardRig rig;
  for (KeyCode hot : {1017, 1018, 1021, 1023, 1024, 1025, 1033, 1035, 1045, 1046, 1048, 1060, 1061,
                      1063, 1068, 1106, 1109, 1110, 1111, 1112}) {
    EXPECT_TRUE(rig.keyboard.check_hot_key(Key::of(hot))) << hot;
    EXPECT_TRUE(rig.keyboard.hot_key_pending());
    EXPECT_EQ(rig.keyboard.hot_key().code, hot);
  }
  // Several of these sit right beside hot keys, such as 1059 and 1062 around 1060 and 1061, to
  // catch a range drawn too wide.
  const KeyCode plain_keys[] = {'a', 13, 27, 1019, 1059, 1062, 1064, 1072, 1107, 1113, 0xFFFF};
  for (KeyCode plain : plain_keys) {
    EXPECT_FALSE(rig.keyboard.check_hot_key(Key::of(plain))) << plain;
    EXPECT_FALSE(rig.keyboard.hot_key_pending());
  }
}

TEST(KeyWaiting, NeverBlocksAndLeavesTheKey) {
  KeyboardRig rig;
  EXPECT_EQ(rig.keyboard.key_waiting(), 0);
  rig.port.type("x");
  EXPECT_EQ(rig.keyboard.key_waiting(), 1);
  // The second poll gives the same answer because the first left the key in place.
  EXPECT_EQ(rig.keyboard.key_waiting(), 1);
  EXPECT_EQ(rig.keyboard.get_key().code, 'x');
}

// No key is involved: a poll that finds Shift up while shift_marking is set is enough to raise
// shift_released.
TEST(KeyWaiting, ReleasingShiftEndsShiftSelection) {
  KeyboardRig rig;
  rig.keyboard.shift_marking = 1;
  rig.port.hold(SHIFT_LEFT);
  rig.keyboard.key_waiting();
  EXPECT_EQ(rig.keyboard.shift_released, 0);
  rig.port.hold(0);
  rig.keyboard.key_waiting();
  EXPECT_EQ(rig.keyboard.shift_released, 1);
}

TEST(Macros, RecordAndReplayWithShiftStates) {
  KeyboardRig rig;
  rig.start_or_stop_recording();
  rig.port.type("aB");
  rig.port.press(0x4800, SHIFT_RIGHT);  // Shift+Up
  rig.start_or_stop_recording();
  // The chord that ends the recording is still in the queue after these three reads. The next
  // get_key takes it, then the replay chord, and returns the first replayed key.
  EXPECT_EQ(rig.get_keys(3), (std::vector<KeyCode>{'a', 'B', 1072}));
  rig.replay();
  rig.port.type("z");
  EXPECT_EQ(rig.keyboard.get_key().code, 'a');  // both chords taken on the way
  EXPECT_EQ(rig.port.tones, (std::vector<Tone>{HIGH_TONE, LOW_TONE}));
  // During replay the Shift state comes from the macro, not from the port, whose last chord had
  // Shift and Alt down.
  EXPECT_EQ(rig.keyboard.shift_held(), 0);
  EXPECT_EQ(rig.keyboard.get_key().code, 'B');
  EXPECT_EQ(rig.keyboard.shift_state(), SHIFT_LEFT);
  EXPECT_EQ(rig.keyboard.get_key().code, 1072);
  EXPECT_EQ(rig.keyboard.shift_state(), SHIFT_RIGHT) << "the last replayed key keeps its Shift";
  EXPECT_FALSE(rig.keyboard.macros().replaying());
  EXPECT_EQ(rig.keyboard.get_key().code, 'z');
  EXPECT_EQ(rig.keyboard.shift_held(), 0);

  const MacroSlot& slot = rig.settings.macros[0];
  // Entry 0 of words is the count and the keys start at 1. The Shift states use the same index, so
  // entry 2 belongs to B, which was typed with the left Shift.
  EXPECT_EQ(slot.words[0], 3);
  EXPECT_EQ(slot.words[1], typed_key('a').key_word);
  EXPECT_EQ(slot.shift_states[2], SHIFT_LEFT);
  EXPECT_EQ(slot.shift_states[3], SHIFT_RIGHT);
}

// Three runs of scan codes make 26 slots: 16 to 25 give 0 to 9, 30 to 38 give 10 to 18, and 44 to
// 50 give 19 to 25. Scan code 38, for instance, is 38 - 30 + 10 = 18.
TEST(Macros, SlotsFollowTheKeyboardRows) {
  struct Case {
    std::uint8_t scan;
    int slot;
  };
  for (Case c : {Case{16, 0}, Case{25, 9}, Case{30, 10}, Case{38, 18}, Case{44, 19}, Case{50, 25}}) {
    EXPECT_EQ(macro_slot_of_scan_code(c.scan), c.slot) << int(c.scan);
  }
  // The codes just outside both ends of each run, and a cursor key.
  for (std::uint8_t scan : {15, 26, 29, 39, 43, 51, 0x48}) EXPECT_EQ(macro_slot_of_scan_code(scan), std::nullopt);
}

TEST(Macros, ChordTwiceRecordsAnEmptyMacroThatReplaysNothing) {
  KeyboardRig rig;
  // Without a count of 2 here, the 0 expected below could not be told from a slot that was left
  // untouched.
  rig.settings.macros[0].words = {2, 0x1E61, 0x1E61};  // an old macro in the slot
  rig.start_or_stop_recording();
  rig.start_or_stop_recording();
  rig.replay();
  EXPECT_EQ(rig.keyboard.key_waiting(), 0);
  EXPECT_EQ(rig.keyboard.key_waiting(), 0);
  EXPECT_EQ(rig.settings.macros[0].words[0], 0);
  EXPECT_EQ(rig.keyboard.key_waiting(), 0) << "Shift+Alt+Q is consumed";
  EXPECT_TRUE(rig.port.empty());
  EXPECT_FALSE(rig.keyboard.macros().replaying());
}

TEST(Macros, RecordingStopsAfter127Keys) {
  KeyboardRig rig;
  rig.start_or_stop_recording();
  for (int i = 0; i < 128; ++i) rig.port.type("x");
  // This leaves room for one more key, so the low tone must come with the next read and without a
  // closing chord.
  rig.get_keys(126);
  EXPECT_EQ(rig.port.tones, std::vector<Tone>{HIGH_TONE});
  rig.keyboard.get_key().code;
  EXPECT_EQ(rig.port.tones, (std::vector<Tone>{HIGH_TONE, LOW_TONE}));
  EXPECT_FALSE(rig.keyboard.macros().recording());
  EXPECT_EQ(rig.keyboard.get_key().code, 'x') << "the 128th key is typed but not recorded";
  EXPECT_EQ(rig.settings.macros[0].words[0], MACRO_MAX_KEYS);
}

TEST(Macros, ShiftEscBeforeTheFirstKeyCancels) {
  KeyboardRig rig;
  rig.port.press(0x011B, SHIFT_LEFT);  // nothing recorded since start-up
  EXPECT_EQ(rig.keyboard.key_waiting(), 0);
  EXPECT_EQ(rig.port.tones, std::vector<Tone>{LOW_TONE});

  // Both the count and the mode are planted, because a cancelled recording must leave the two as
  // they were. The slot may therefore not be overwritten when the recording starts.
  rig.settings.macros[0].words = {1, 0x1E61};  // an old macro, recorded in Hangul mode
  rig.settings.macros[0].hangul_mode = 1;
  rig.start_or_stop_recording();
  rig.port.press(0x011B, SHIFT_LEFT);
  EXPECT_EQ(rig.keyboard.key_waiting(), 0);
  EXPECT_EQ(rig.keyboard.key_waiting(), 0);
  EXPECT_FALSE(rig.keyboard.macros().recording());
  EXPECT_EQ(rig.settings.macros[0].words[0], 1) << "the old macro stays whole";
  EXPECT_EQ(rig.settings.macros[0].hangul_mode, 1);

  // Once a key is in the recording, Shift+Esc is an ordinary key: it is returned as 27 and the
  // recording goes on.
  rig.start_or_stop_recording();
  rig.port.type("a");
  rig.port.press(0x011B, SHIFT_LEFT);
  EXPECT_EQ(rig.get_keys(2), (std::vector<KeyCode>{'a', 27})) << "after the first key it is Esc";
  EXPECT_TRUE(rig.keyboard.macros().recording());
}

TEST(Macros, AnotherSlotChordEndsOneAndStartsTheNext) {
  KeyboardRig rig;
  rig.start_or_stop_recording(SCAN_Q, 'q');
  rig.port.type("a");
  rig.start_or_stop_recording(SCAN_W, 'w');
  rig.port.type("b");
  rig.start_or_stop_recording(SCAN_W, 'w');
  rig.port.type("c");
  // Reading b meets the W chord while Q is being recorded, which ends Q and starts W: a low tone,
  // then a high one. Reading c passes the second W chord, so c belongs to neither macro.
  rig.get_keys(3);
  EXPECT_EQ(rig.port.tones, (std::vector<Tone>{HIGH_TONE, LOW_TONE, HIGH_TONE, LOW_TONE}));
  EXPECT_EQ(rig.settings.macros[0].words[0], 1);
  EXPECT_EQ(rig.settings.macros[1].words[0], 1);
  EXPECT_EQ(rig.settings.macros[1].words[1], typed_key('b').key_word);
}

TEST(Macros, ReplayedKeysAreRecordedLikeTypedOnes) {
  KeyboardRig rig;
  rig.settings.macros[0].words = {2, typed_key('a').key_word, typed_key('B').key_word};
  // Entry 0 goes with the count and is not a key's state; the left Shift is for B.
  rig.settings.macros[0].shift_states = {0, 0, SHIFT_LEFT};
  rig.start_or_stop_recording(SCAN_W, 'w');
  rig.replay(SCAN_Q);
  EXPECT_EQ(rig.get_keys(2), (std::vector<KeyCode>{'a', 'B'}));
  rig.start_or_stop_recording(SCAN_W, 'w');
  EXPECT_EQ(rig.keyboard.key_waiting(), 0);
  const MacroSlot& w = rig.settings.macros[1];
  // The replay chord itself is not recorded: only the two keys it produced are, with the Shift
  // state they had in the first macro.
  EXPECT_EQ(w.words[0], 2);
  EXPECT_EQ(w.words[2], typed_key('B').key_word);
  EXPECT_EQ(w.shift_states[2], SHIFT_LEFT);
}

TEST(Macros, ReplayRunsInTheRecordedHangulMode) {
  HangulRig rig(2);
  rig.port.press(ctrl_letter(SCAN_Q, 'q'), SHIFT_CTRL_CHORD);
  rig.port.type("gks");
  rig.port.press(ctrl_letter(SCAN_Q, 'q'), SHIFT_CTRL_CHORD);
  // The space follows the closing chord, so it is typed but is not part of the macro. That is why
  // the replayed syllable below has no space after it.
  rig.port.type(" ");
  LineTyper typer(rig);
  typer.run();
  EXPECT_EQ(rig.settings.macros[0].hangul_mode, 1);

  // Replay has to switch Hangul on for the recorded keys and back off afterwards, or the last key
  // would not come out as a Latin a.
  rig.keyboard.hangul_mode = 0;
  rig.port.press(make_key_word(SCAN_Q, 0), SHIFT_ALT_CHORD);
  rig.port.type("a");
  typer.run();
  EXPECT_EQ(to_utf8(typer.text()), "한 한a");
  EXPECT_EQ(rig.keyboard.hangul_mode, 0);
}

TEST(Macros, ThreeSetKeysBypassMacros) {
  HangulRig rig(3);
  rig.port.press(ctrl_letter(SCAN_Q, 'q'), SHIFT_CTRL_CHORD);
  rig.port.type("kf ");
  LineTyper typer(rig);
  typer.run();
  EXPECT_EQ(to_utf8(typer.text()), "가 ");
  EXPECT_TRUE(rig.keyboard.macros().recording());
  // The chord did start a recording, yet k, f and even the space went past it.
  EXPECT_EQ(rig.keyboard.macros().recorded_count(), 0);
}

TEST(WaitKeyCursor, BlinksSixTickPeriodAndLeavesTheKey) {
  KeyboardRig rig;
  rig.port.type("k");
  rig.port.delay_next_key(8);
  rig.keyboard.wait_key_cursor(5, 7, CursorShape::kLatin, CursorSpan::kOneCell);
  using Call = RecordingCursor::Call;
  // The entries are shape, column, row and tick. The cursor is shown at 0, removed at 3 and shown
  // at 6, half a period apart; the last call removes it when the key arrives at 8, so nothing
  // stays on the screen.
  EXPECT_EQ(rig.cursor.calls, (std::vector<Call>{{'L', 5, 7, 0}, {'L', 5, 7, 3}, {'L', 5, 7, 6}, {'L', 5, 7, 8}}));
  EXPECT_EQ(rig.port.pending(), 1u);
}

TEST(WaitKeyCursor, TwoCellHangulShape) {
  KeyboardRig rig;
  rig.port.type("k");
  // Less than the three ticks of a half period, so the cells at columns 10 and 11 are shown once
  // and removed once.
  rig.port.delay_next_key(2);
  rig.keyboard.wait_key_cursor(10, 3, CursorShape::kHangul, CursorSpan::kTwoCells);
  using Call = RecordingCursor::Call;
  EXPECT_EQ(rig.cursor.calls,
            (std::vector<Call>{{'H', 10, 3, 0}, {'H', 11, 3, 0}, {'H', 10, 3, 2}, {'H', 11, 3, 2}}));
}

TEST(WaitKeyCursor, KeyAlreadyWaitingShowsNothing) {
  KeyboardRig rig;
  rig.port.type("k");
  rig.keyboard.wait_key_cursor(0, 0, CursorShape::kHangul, CursorSpan::kOneCell);
  EXPECT_TRUE(rig.cursor.calls.empty());
}

TEST(WaitKeyCursor, ADisplayThatBlinksItselfShowsItOnceAndSleepsUntilTheKey) {
  struct Case {
    CursorShape shape;
    CursorSpan span;
    std::vector<RecordingCursor::Call> calls;  // shown at tick 0, removed when the key came
  };
  const Case cases[] = {
      {CursorShape::kLatin, CursorSpan::kOneCell, {{'L', 5, 7, 0}, {'L', 5, 7, 40}}},
      {CursorShape::kHangul, CursorSpan::kTwoCells, {{'H', 5, 7, 0}, {'H', 6, 7, 0}, {'H', 5, 7, 40}, {'H', 6, 7, 40}}},
  };
  for (const Case& c : cases) {
    KeyboardRig rig;
    rig.cursor.blinks_itself_ = true;
    rig.port.type("k");
    // Long enough to tell the two ways apart: blinking by the tick would add calls at 3, 6 and so
    // on up to 39.
    rig.port.delay_next_key(40);
    rig.keyboard.wait_key_cursor(5, 7, c.shape, c.span);
    EXPECT_EQ(rig.cursor.calls, c.calls);
    // No wake-up at the ticks in between: one wait, for input alone.
    EXPECT_EQ(rig.port.waits, 0u);
    EXPECT_EQ(rig.port.untimed_waits, 1u);
    EXPECT_EQ(rig.port.pending(), 1u);
  }
}

TEST(GetKey, WaitsForInputAloneWithNothingDue) {
  KeyboardRig rig;
  rig.port.type("k");
  rig.port.delay_next_key(40);
  EXPECT_EQ(rig.keyboard.get_key().code, 'k');
  EXPECT_EQ(rig.port.waits, 0u);
  EXPECT_EQ(rig.port.untimed_waits, 1u);
}

TEST(Beep, FiveKilohertzFiftyMilliseconds) {
  KeyboardRig rig;
  rig.keyboard.beep();
  EXPECT_EQ(rig.port.tones, std::vector<Tone>{HIGH_TONE});
}

// The same keyboard on the virtual PC's BIOS buffer and speaker.
TEST(PcKeyboard, ReadsTheBiosBufferAndRecordsMacros) {
  Pc pc;
  PcInputPort port(pc);
  RecordingCursor cursor;
  Settings settings;
  Keyboard keyboard(port, cursor, settings.macros);

  // The buffer holds key words without their Shift state, which is looked up when the key is read.
  // Each chord must therefore be polled before the flags change for the next key.
  pc.keyboard().set_shift_flags(SHIFT_CTRL_CHORD);
  pc.keyboard().push_key(ctrl_letter(SCAN_Q, 'q'));
  EXPECT_EQ(keyboard.key_waiting(), 0);
  pc.keyboard().set_shift_flags(0);
  pc.keyboard().push_key(0x4800);
  EXPECT_EQ(keyboard.get_key().code, 1072);
  pc.keyboard().set_shift_flags(SHIFT_CTRL_CHORD);
  pc.keyboard().push_key(ctrl_letter(SCAN_Q, 'q'));
  EXPECT_EQ(keyboard.key_waiting(), 0);
  EXPECT_EQ(settings.macros[0].words[0], 1);
  ASSERT_EQ(pc.speaker().record().size(), 2u);
  EXPECT_EQ(pc.speaker().record()[0].frequency_hz, 5000);
  EXPECT_EQ(pc.speaker().record()[1].frequency_hz, 3000);
}

}  // namespace
// Text key words (a paste, an input method) as KEY_TEXT: a pair joined into
// one two-byte character, a pair that lost its second word and the unheld
// word as the stand-in, counted.
TEST(KeyCodes, TextKeyWordsBecomeKeyText) {
  struct Case {
    const char* name;
    std::vector<std::uint16_t> words;
    std::uint16_t text, bytes;
    int unheld;
    char32_t unheld_character = 0;  // the character itself, when it came with the stand-in
  };
  // A pair carries its bytes in the low halves of its words, first byte first: 0xF1D0 and 0xF265
  // give D0 and 65, stored as 0x65D0. An unheld character spreads its code point over three words:
  // 0xF381, 0xF2F6 and 0xF200 carry 1, F6 and 00, which make U+1F600.
  const Case cases[] = {
      {"a printable byte", {0xF061}, 'a', 1, 0},
      {"a line end", {0xF00D}, 13, 1, 0},
      {"a pair, first byte low", {0xF1D0, 0xF265}, 0x65D0, 2, 0},
      {"the unheld word", {0xF301}, 0x7BD9, 2, 1},
      {"a pair whose second word is missing", {0xF1D0, 0x1E61}, 0x7BD9, 2, 1},
      {"a second word alone", {0xF265}, 0x7BD9, 2, 1},
      {"an unheld character with its code point", {0xF380, 0xF200, 0xF2E9}, 0x7BD9, 2, 1, U'\u00E9'},
      {"one beyond the first plane", {0xF381, 0xF2F6, 0xF200}, 0x7BD9, 2, 1, U'\U0001F600'},
      {"a code point cut short", {0xF380, 0xF200, 0x1E61}, 0x7BD9, 2, 1},
  };
  for (const Case& c : cases) {
    KeyboardRig rig;
    for (std::uint16_t w : c.words) rig.port.press(w, 0);
    const Key key = rig.keyboard.get_key();
    EXPECT_EQ(key.code, KEY_TEXT) << c.name;
    EXPECT_EQ(key.text, c.text) << c.name;
    EXPECT_EQ(key.text_bytes, c.bytes) << c.name;
    EXPECT_EQ(key.character, 0) << c.name;
    EXPECT_EQ(rig.keyboard.unheld_characters, c.unheld) << c.name;
    // A code point cut short leaves this 0, although the character is still counted as unheld.
    EXPECT_EQ(key.text_unheld, c.unheld_character) << c.name;
  }
}

// Where the text goes holds the character (a UTF-8 document): its code
// there, not the stand-in, and nothing counted.
TEST(KeyCodes, AnUnheldCharacterTakesTheCodeTheDocumentHoldsItBy) {
  KeyboardRig rig;
  char32_t asked = 0;
  rig.keyboard.hold_unheld = [&asked](char32_t c) -> std::uint16_t {
    asked = c;
    return 0x8041;
  };
  for (std::uint16_t w : {0xF380, 0xF200, 0xF2E9}) rig.port.press(w, 0);
  const Key held = rig.keyboard.get_key();
  EXPECT_TRUE(held.is_text());
  EXPECT_EQ(asked, U'\u00E9');
  // The callback returns the first byte high, while key.text keeps it low, so 0x8041 becomes
  // 0x4180.
  EXPECT_EQ(held.text, 0x4180);
  EXPECT_FALSE(held.text_stand_in);
  EXPECT_EQ(rig.keyboard.unheld_characters, 0);
  EXPECT_EQ(held.text_unheld, U'\u00E9');
  // A table that is full: the stand-in, counted.
  rig.keyboard.hold_unheld = [](char32_t) -> std::uint16_t { return 0; };
  for (std::uint16_t w : {0xF380, 0xF200, 0xF2E9}) rig.port.press(w, 0);
  const Key stand_in = rig.keyboard.get_key();
  EXPECT_TRUE(stand_in.is_text());
  EXPECT_EQ(stand_in.text, 0x7BD9);
  EXPECT_TRUE(stand_in.text_stand_in);
  EXPECT_EQ(rig.keyboard.unheld_characters, 1);
}

TEST(KeyMacros, ATextPairIsRecordedAndReplayedWhole) {
  KeyboardRig rig;
  rig.start_or_stop_recording();
  rig.port.press(0xF1D0, 0);
  rig.port.press(0xF265, 0);
  rig.start_or_stop_recording();
  rig.replay();
  EXPECT_EQ(rig.get_keys(2), (std::vector<KeyCode>{KEY_TEXT, KEY_TEXT}));
  EXPECT_EQ(rig.keyboard.last_key().text, 0x65D0);
  EXPECT_EQ(rig.keyboard.unheld_characters, 0);
  // The length counts key words, not characters: two for this pair, and three for the code point
  // below.
  EXPECT_EQ(rig.keyboard.macros().slot_length(0), 2);

  KeyboardRig unheld;
  unheld.start_or_stop_recording();
  for (std::uint16_t w : {0xF380, 0xF200, 0xF2E9}) unheld.port.press(w, 0);  // é
  EXPECT_EQ(unheld.keyboard.get_key().code, KEY_TEXT);
  unheld.start_or_stop_recording();
  unheld.replay();
  EXPECT_EQ(unheld.get_keys(1), (std::vector<KeyCode>{KEY_TEXT}));
  EXPECT_EQ(unheld.keyboard.last_key().text_unheld, U'\u00E9');
  EXPECT_EQ(unheld.keyboard.macros().slot_length(0), 3);
}

// Text is never a command key: given back it is read again whole, not
// recorded twice; refused it is counted and the key after it is read.
TEST(KeyCodes, TextGivenBackIsReadAgainAndRefusedTextIsCounted) {
  KeyboardRig rig;
  rig.start_or_stop_recording();
  rig.port.press(0xF1D0, 0);
  rig.port.press(0xF265, 0);
  rig.port.press(0x1E61, 0);
  EXPECT_EQ(rig.keyboard.get_key().code, KEY_TEXT);
  // A result of 1 means that text is waiting to be read again; after an ordinary key it is 0.
  EXPECT_EQ(rig.keyboard.give_back_text(), 1);
  EXPECT_EQ(rig.keyboard.text_waiting(), 1);
  EXPECT_EQ(rig.keyboard.key_waiting(), 1);
  const Key again = rig.keyboard.get_key();
  EXPECT_EQ(again.code, KEY_TEXT);
  EXPECT_EQ(again.text, 0x65D0);
  EXPECT_EQ(again.text_bytes, 2);
  // Both calls return 1, but the text comes back once: the reads below give it a single time and
  // then a.
  EXPECT_EQ(rig.keyboard.give_back_text() + rig.keyboard.give_back_text(), 2);  // once is enough
  EXPECT_EQ(rig.keyboard.get_key().code, KEY_TEXT);
  EXPECT_EQ(rig.keyboard.get_key().code, 'a');
  EXPECT_EQ(rig.keyboard.give_back_text(), 0);  // a key is not text
  rig.start_or_stop_recording();
  rig.keyboard.key_waiting();  // reads the chord that ends the recording
  EXPECT_EQ(rig.keyboard.macros().slot_length(0), 3);  // the pair and a, once each

  KeyboardRig refusing;
  for (std::uint16_t w : {0xF079, 0xF1D0, 0xF265, 0x1C0D}) refusing.port.press(w, 0);  // y, 한, Enter
  EXPECT_EQ(refusing.keyboard.get_command_key().code, 13);  // Enter
  // Counted by character, not by word: y is one word and the pair two, which makes 2 and not 3.
  EXPECT_EQ(refusing.keyboard.refused_characters, 2);
}

}  // namespace bom::testing
