#pragma once
// The one-line field shared by both prompt editors: its text, the kinds of
// its bytes, the part shown, the cursor, and the editing keys.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "chars/byte_kind.h"
#include "input/key.h"

namespace bom {

struct ScreenGeometry;
class Screen;
class Input;
class Ui;

inline constexpr int PROMPT_TEXT_BYTES = 256;
inline constexpr int PROMPT_LAST_POSITION = PROMPT_TEXT_BYTES - 1;

// What the field's F4/Alt-G and F9 keys call. The symbol picker and the Hanja
// conversion fill these in; while one is empty its key beeps.
struct PromptHooks {
  // The symbol picker: the chosen two-byte code (first byte in the low 8
  // bits), or 0 when nothing was chosen.
  std::function<std::uint16_t()> pick_symbol;
  // Hanja conversion of the two-byte character at bytes[0], bytes[1],
  // written back in place; its choice window at the screen column and row.
  // Returns 1 when the character was replaced.
  std::function<int(std::uint8_t* bytes, int column, int row)> convert_hanja;
  // The dictionary window of a Hanja (first byte in the low 8 bits).
  std::function<void(std::uint16_t code)> show_hanja_entry;
};

struct PromptField {
  std::array<std::uint8_t, PROMPT_TEXT_BYTES> text{};  // positions after the text hold spaces
  std::array<ByteKind, PROMPT_TEXT_BYTES> kind{};
  int view = 0;    // position shown in the field's first column
  int cursor = 0;  // column within the field, 0..width
  int width = 0;   // the field shows width + 1 cells
  int left = 0;    // first screen column of the field
  int right = 0;   // last screen column (left + width)
  int top = 0;     // window top row; the field is on row top + 2
  bool first_key = false;  // no key handled yet
  int offered_length = 0;
  PromptHooks hooks;

  int position() const { return view + cursor; }
  int row() const { return top + 2; }

  // Blanks the whole text.
  void clear();
  // The offered text, up to its zero byte and at most 255 bytes; with
  // two_byte_kinds a byte above 0x7F and the next form one character.
  void load(std::string_view offered, bool two_byte_kinds);
  // Removes the character at p (both bytes of a two-byte character); the end
  // fills with blanks.
  void remove_at(int p);
  // Inserts a single byte at p; the last byte drops out.
  void insert_byte(int p, std::uint8_t byte);
  // Inserts a two-byte code (first byte low) at p; false at the last
  // position, where it has no room.
  bool insert_code(int p, std::uint16_t code);
  // The position after the last byte that is not a blank.
  int text_end() const;
};

// Field geometry from the question's length and the screen centre; the
// offered text already loaded decides the view and cursor.
void place_prompt_field(const ScreenGeometry& geo, Ui& ui, std::size_t question_length);
// Draws the field's cells from the text.
void draw_prompt_field(Screen& screen, Ui& ui);
// Draws the field with the syllable in progress at the cursor and the text
// after it two columns to the right.
void draw_prompt_field_with_syllable(Screen& screen, Ui& ui, std::uint16_t code);
// Moves the cursor to text position p, keeping two-byte characters whole and
// scrolling the view.
void move_prompt_cursor(Input& input, Ui& ui, int p);
// Inserts a two-byte code (first byte low) at the cursor and moves after it;
// at the last position there is no room and it beeps.
void insert_prompt_code(Input& input, Ui& ui, std::uint16_t code);
// A character that arrived as text (KEY_TEXT) inserted at the cursor as if
// typed; a line end or a tab is a blank in the one-line field. A character
// that would push text out of the field is not inserted but counted.
void insert_prompt_text(Input& input, Ui& ui, const Key& key);
// Handles the key as a field editing key; symbols_allowed enables F4/Alt-G.
// Returns the key the prompt goes on with: this key, or no key (code 0)
// after a Hanja window that read keys of its own.
Key edit_prompt_key(Screen& screen, Input& input, Ui& ui, const Key& key, bool symbols_allowed);

}  // namespace bom
