// SDL's text input as text key words, from synthetic events: no display.
#include "sdl/sdl_text_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace bom {
namespace {

// Drives SdlTextInput with hand-built SDL events and compares the key words that come out, in
// order. A key press gives its BIOS word and the text SDL sends for that key is swallowed as an
// echo, while other text becomes text key words. A key pressed during a composition is held back,
// so that the committed text comes before it. The caller therefore has to pass each event to
// handle() and, once the events run out, collect what is still held with take_waiting_keys(). The
// last test covers the composition text kept for display.
SDL_Event key_down(SDL_Scancode scancode, std::uint16_t mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = scancode;
  e.key.keysym.mod = mod;
  return e;
}

// Copies at most one byte less than SDL's fixed array holds, so the zeroed event keeps its
// terminator. Longer text would be cut, perhaps inside a UTF-8 character, so the texts in the
// cases have to stay short.
SDL_Event text_input(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  return e;
}

// Each such event carries the whole composition so far, not an addition to it: ㅎ, 하, 한 are three
// states of one syllable.
SDL_Event editing(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTEDITING;
  std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
  return e;
}

// Ends the wait for an echo: with A pressed and let go, a following "b" is text and gives 0xF062
// instead of being swallowed.
SDL_Event key_up(SDL_Scancode scancode) {
  SDL_Event e{};
  e.type = SDL_KEYUP;
  e.key.keysym.scancode = scancode;
  return e;
}

using Words = std::vector<std::uint16_t>;

// The high byte of a text key word tells its part. ASCII is one word, F0 with the character. A
// Johab character is two, F1 with the lead byte and F2 with the second, so 한 (D0 65) is F1D0 F265.
// The emoji takes three, starting with F3: their low bytes 81 F6 00 are the code point 1F600 with
// 0x80 set in the first.
TEST(SdlTextInput, EventsInOrderGiveTheTextKeyWords) {
  struct Case {
    const char* name;
    // Only the order matters, as the events carry no time stamps. An echo is not recognised by its
    // letter, since another layout may send z for the Y key. It is the text that follows a key
    // which can type a character, and just one such text is swallowed: after a blank and its echo,
    // 한 is a commit. Alt and Ctrl combinations lose their echo too, even where they have no key
    // word, as Ctrl+1 shows.
    std::vector<SDL_Event> events;
    // An empty list means that the events must enter nothing, as for a composition that is never
    // committed.
    Words words;
  };
  // Key words: A 1E61, Y 1579, blank 3920, Enter 1C0D, F1 3B00.
  const Case cases[] = {
      {"a key's own text is its echo", {key_down(SDL_SCANCODE_A), text_input("a")}, {0x1E61}},
      {"the echo in another layout is still the echo", {key_down(SDL_SCANCODE_Y), text_input("z")}, {0x1579}},
      {"an input method's committed syllable", {editing("ㅎ"), editing("하"), editing("한"), text_input("한")},
       {0xF1D0, 0xF265}},
      {"a commit after the key that ended it", {key_down(SDL_SCANCODE_SPACE), text_input(" "), text_input("한")},
       {0x3920, 0xF1D0, 0xF265}},
      {"a key that ends a composition follows its commit",
       {editing("한"), key_down(SDL_SCANCODE_SPACE), text_input(" "), text_input("한"), editing("")},
       {0xF1D0, 0xF265, 0x3920}},
      {"Enter after a composition: the commit is no echo of it",
       {editing("입"), key_down(SDL_SCANCODE_RETURN), text_input("입"), editing("")}, {0xF1B7, 0xF2B3, 0x1C0D}},
      {"keys while composing keep their order", {editing("가"), key_down(SDL_SCANCODE_RETURN),
       key_down(SDL_SCANCODE_SPACE), text_input(" "), text_input("가")}, {0xF188, 0xF261, 0x1C0D, 0x3920}},
      {"ibus: the key, its echo, the composition cleared, then the commit",
       {editing("한"), key_down(SDL_SCANCODE_SPACE), text_input(" "), editing(""), text_input("한"), editing("")},
       {0xF1D0, 0xF265, 0x3920}},
      {"a composition ended without a commit lets the key go at the end",
       {editing("ㄱ"), key_down(SDL_SCANCODE_F1), editing("")}, {0x3B00}},
      {"a key that no commit follows goes when the events run out", {editing("ㄱ"), key_down(SDL_SCANCODE_F1)},
       {0x3B00}},
      {"a commit of several characters", {text_input("한글")}, {0xF1D0, 0xF265, 0xF18B, 0xF269}},
      {"a key without a character gives no echo", {key_down(SDL_SCANCODE_F1), text_input("가")},
       {0x3B00, 0xF188, 0xF261}},
      {"text after a key up is not an echo", {key_down(SDL_SCANCODE_A), key_up(SDL_SCANCODE_A), text_input("b")},
       {0x1E61, 0xF062}},
      // Alt+T 1400, Alt+1 7800, Ctrl+A 1E01; Ctrl+1 and Alt+[ have no key word.
      {"Alt+letter is a command, its letter no text", {key_down(SDL_SCANCODE_T, KMOD_LALT), text_input("t")},
       {0x1400}},
      {"Alt+digit likewise", {key_down(SDL_SCANCODE_1, KMOD_RALT), text_input("1")}, {0x7800}},
      {"Ctrl+letter: SDL sends no control character", {key_down(SDL_SCANCODE_A, KMOD_LCTRL)}, {0x1E01}},
      {"Ctrl+digit, no BIOS word: its digit is no text either", {key_down(SDL_SCANCODE_1, KMOD_LCTRL),
       text_input("1")}, {}},
      {"Alt with a key the BIOS drops", {key_down(SDL_SCANCODE_LEFTBRACKET, KMOD_LALT), text_input("[")}, {}},
      {"Alt+letter that ends a composition: the commit, then the command",
       {editing("한"), key_down(SDL_SCANCODE_T, KMOD_LALT), text_input("t"), editing(""), text_input("한")},
       {0xF1D0, 0xF265, 0x1400}},
      {"Alt going down ends a syllable: its commit is no echo",
       {editing("ㅏ"), key_down(SDL_SCANCODE_LALT, KMOD_LALT), text_input("ㅏ")}, {0xF184, 0xF261}},
      {"text after an Alt key's echo is text", {key_down(SDL_SCANCODE_T, KMOD_LALT), text_input("t"),
       text_input("가")}, {0x1400, 0xF188, 0xF261}},
      // As ibus-hangul 1.5.4 (event forwarding off) answered one key press per
      // pump under Xvfb: h k Enter 1 r k k Alt+T g Left.
      {"ibus-hangul, one key press at a time",
       {editing("ㅎ"), editing("하"),
        key_down(SDL_SCANCODE_RETURN), editing(""), text_input("하"), editing(""), editing(""),
        key_down(SDL_SCANCODE_1), text_input("1"), editing(""), editing(""),
        editing("ㄱ"), editing("가"), editing(""), text_input("가"), editing("ㅏ"),
        key_down(SDL_SCANCODE_LALT, KMOD_LALT), editing(""), text_input("ㅏ"), editing(""), editing(""),
        key_down(SDL_SCANCODE_T, KMOD_LALT), text_input("t"), editing(""),
        editing("ㅎ"), key_down(SDL_SCANCODE_LEFT), editing(""), text_input("ㅎ"), editing(""), editing("")},
       {0xF1D0, 0xF261, 0x1C0D, 0x0231, 0xF188, 0xF261, 0xF184, 0xF261, 0x1400, 0xF1D0, 0xF241, 0x4B00}},
      {"an emoji is unheld, with its code point", {text_input("\xf0\x9f\x98\x80")}, {0xF381, 0xF2F6, 0xF200}},
      {"a KS symbol", {text_input("※")}, {0xF1D9, 0xF268}},
      {"composition alone enters nothing", {editing("ㄱ"), editing("가")}, {}},
  };
  for (const Case& c : cases) {
    // A new object for each case, because an open composition, an awaited echo and keys held back
    // last from one event to the next and would spill into the following case.
    SdlTextInput input;
    Words words;
    for (const SDL_Event& e : c.events)
      for (const TypedWord& w : input.handle(e)) words.push_back(w.word);
    // Must come after the last event: with ㄱ still being composed, F1 has no commit to follow and
    // would be lost without this call. Its words join the same list, so a case fixes the order of
    // the words but not which of the two calls delivered them.
    for (const TypedWord& w : input.take_waiting_keys()) words.push_back(w.word);
    // The case's name is printed because the words alone would not tell which row failed, and the
    // remaining rows still run.
    EXPECT_EQ(words, c.words) << c.name;
  }
}

// The words that handle() returns are ignored here, since the first test covers them. What counts
// is the composition left after each event.
TEST(SdlTextInput, TheCompositionIsKeptForShowingAtTheCursor) {
  SdlTextInput input;
  input.handle(editing("하"));
  EXPECT_EQ(input.composition(), "하");
  // A commit ends the composition even when its text differs from what was last shown, here 한
  // after 하. Otherwise the old syllable would stay at the cursor beside the entered one.
  input.handle(text_input("한"));
  EXPECT_EQ(input.composition(), "");
  input.handle(editing("ㄱ"));
  input.handle(editing(""));
  EXPECT_EQ(input.composition(), "");
  // 한 D0 65, ㄱ 88 41 (lead byte low); an emoji has no code and is left out.
  EXPECT_EQ(composition_codes("한\xf0\x9f\x98\x80ㄱ"), (std::vector<std::uint16_t>{0x65D0, 0x4188}));
  EXPECT_EQ(composition_codes(""), std::vector<std::uint16_t>{});
}

}  // namespace
}  // namespace bom
