#pragma once
// Small helpers for the scenario tests: more key words, typing Latin and
// Hangul text, the screen as it stood when the queued keys ran out, and the
// checks that a two-byte character is never cut by the window.
#include <string>
#include <vector>

#include "e2e/editor_run.h"

namespace bom::test {

inline constexpr std::uint16_t KW_HOME = 0x4700;
inline constexpr std::uint16_t KW_END = 0x4F00;
inline constexpr std::uint16_t KW_UP = 0x4800;
inline constexpr std::uint16_t KW_DOWN = 0x5000;
inline constexpr std::uint16_t KW_INS = 0x5200;
inline constexpr std::uint16_t KW_CTRL_LEFT = 0x7300;
inline constexpr std::uint16_t KW_CTRL_RIGHT = 0x7400;
inline constexpr std::uint16_t KW_CTRL_PGUP = 0x8400;
inline constexpr std::uint16_t KW_CTRL_T = 0x1414;
inline constexpr std::uint16_t KW_CTRL_U = 0x1615;
inline constexpr std::uint16_t KW_CTRL_Y = 0x1519;
inline constexpr std::uint16_t KW_ALT_S = 0x1F00;

// Keys typed on US keys; Hangul between two presses of Shift+Space.
void type_latin(EditorRun& run, const std::string& ascii);
void type_hangul(EditorRun& run, const std::string& keys);
void press(EditorRun& run, std::uint16_t key_word, int times = 1);
// From the title on: "a한b", Enter and `second` (Latin), the two-line
// document the block, clipboard and mouse tests start from; the cursor
// after `second`.
void type_a_han_b_then(EditorRun& run, const std::string& second);

// Runs the editor until the queued keys run out; returns the screen text the
// mem driver wrote at that moment (dialogs still open), and fills `lines`
// with the document's lines when given. The run then ends by itself.
std::string screen_when_keys_run_out(EditorRun& run, std::vector<std::string>* lines = nullptr,
                                     const std::vector<std::string>& args = {});

// Holds the keys queued after it until some row of the screen begins with
// each of `starts` (a command's output, say), however long it takes: the
// test's time-out is the only bound. After it the run ends within
// `idle_ms` of virtual time once the keys run out.
void wait_for_rows(EditorRun& run, std::vector<std::string> starts, unsigned idle_ms = 2000);
// The same until the screen shows `text` anywhere.
void wait_for_text(EditorRun& run, std::string text, unsigned idle_ms = 2000);

// The last row of a screen text: the status line.
std::string status_row_of(const std::string& screen);

// The document's lines after the main loop.
std::vector<std::string> document_lines(Editor& ed);

// A failure message when a window edge cuts a two-byte character: on screen
// (a right half at the left edge, a left half at the right edge) or in the
// view (view_col on a second byte); empty when all is whole.
std::string cut_pairs(EditorRun& run, Editor& ed);

}  // namespace bom::test
