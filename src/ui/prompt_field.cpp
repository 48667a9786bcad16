/*
 * Keeps a fixed 256-byte line in which kind marks each byte as a single, lead or second byte, and
 * edits, scrolls and draws it. PromptField changes both arrays in step; the free functions add the
 * cursor, whose text position is view plus cursor. edit_prompt_key turns a key into a text change,
 * a cursor move or a call of a hook, and move_prompt_cursor scrolls the view and keeps the cursor
 * off second bytes. Editing does not draw the field, so a change shows once the caller redraws.
 * load must run before place_prompt_field, which reads offered_length.
 */
#include "ui/prompt_field.h"

#include <algorithm>

#include "input/input.h"
#include "screen/screen.h"
#include "text/cursor_state.h"
#include "ui/key_codes.h"
#include "ui/ui.h"

namespace bom {

namespace {

constexpr std::uint8_t BLANK = ' ';

// Bytes from 0x80 up count as word bytes, so Ctrl+Left and Ctrl+Right stop at words in Korean text
// too.
bool is_word_byte(std::uint8_t b) {
  return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= 0x80;
}

// A second byte may equal a space and still belong to a character, so the kind has to agree as
// well.
bool is_blank(const PromptField& f, int p) { return f.kind[p] == kSingleByte && f.text[p] == BLANK; }

bool rest_is_blank(const PromptField& f, int p) {
  for (int i = p; i < PROMPT_TEXT_BYTES; ++i)
    if (!is_blank(f, i)) return false;
  return true;
}

// A lead byte at PROMPT_LAST_POSITION has lost its second byte: it becomes a blank.
void blank_cut_lead(PromptField& f) {
  if (f.kind[PROMPT_LAST_POSITION] == kLeadByte) {
    f.text[PROMPT_LAST_POSITION] = BLANK;
    f.kind[PROMPT_LAST_POSITION] = kSingleByte;
  }
}

// Draws field cells first_cell..last_cell (0-based field columns) from text
// position first_pos on. Half a two-byte character at either end shows blank.
void draw_cells(Screen& screen, Ui& ui, int first_cell, int last_cell, int first_pos) {
  const PromptField& f = ui.prompt;
  CrtDriver& crt = screen.crt();
  for (int cell = first_cell; cell <= last_cell; ++cell) {
    const int pos = first_pos + cell - first_cell;
    const int x = f.left + cell;
    // Positions past the array are drawn as blanks and not read.
    if (pos > PROMPT_LAST_POSITION) {
      crt.drv_put_char(x, f.row(), BLANK);
      continue;
    }
    switch (f.kind[pos]) {
      case kSecondByte:
        // The lead byte lies left of the drawn range, so the character cannot be drawn whole.
        if (cell == first_cell) crt.drv_put_char(x, f.row(), BLANK);
        break;  // otherwise drawn with its lead byte
      case kLeadByte:
        // A wide character here would spill one cell past the range or need a byte past the array.
        if (cell == last_cell || pos == PROMPT_LAST_POSITION) {
          crt.drv_put_char(x, f.row(), BLANK);
        } else {
          // The first byte goes into the low half: bytes 0xB0, 0xA1 give 0xA1B0.
          crt.drv_put_wide_char(x, f.row(), static_cast<std::uint16_t>(f.text[pos] | f.text[pos + 1] << 8));
        }
        break;
      default:
        crt.drv_put_char(x, f.row(), f.text[pos]);
    }
  }
}

void beep(Input& input) { input.keyboard.beep(); }

void clear_for_first_key(PromptField& f) {
  f.clear();
  f.view = 0;
  f.cursor = 0;
}

std::uint16_t code_at(const PromptField& f, int p) {
  return static_cast<std::uint16_t>(f.text[p] | f.text[p + 1] << 8);
}

}  // namespace

void PromptField::clear() {
  text.fill(BLANK);
  kind.fill(kSingleByte);
}

void PromptField::load(std::string_view offered, bool two_byte_kinds) {
  clear();
  // Without a zero byte find gives npos, the largest value, so it does not limit n. At most 255
  // bytes are taken, which leaves position 255 blank for a cursor after the text.
  std::size_t n = std::min<std::size_t>({offered.size(), offered.find('\0'), PROMPT_LAST_POSITION});
  for (std::size_t i = 0; i < n; ++i) {
    text[i] = static_cast<std::uint8_t>(offered[i]);
    if (!two_byte_kinds) continue;
    // A high byte whose partner falls outside n stays a single byte, so load leaves no lead byte
    // without its second.
    if (text[i] > 0x7F && i + 1 < n) {
      kind[i] = kLeadByte;
      text[i + 1] = static_cast<std::uint8_t>(offered[i + 1]);
      kind[i + 1] = kSecondByte;
      ++i;
    }
  }
  offered_length = static_cast<int>(n);
}

void PromptField::remove_at(int p) {
  // p has to be the start of a character: on a second byte only that byte would go, leaving its
  // lead byte alone.
  const int n = std::min(kind[p] == kLeadByte ? 2 : 1, PROMPT_TEXT_BYTES - p);
  for (int i = p; i + n < PROMPT_TEXT_BYTES; ++i) {
    text[i] = text[i + n];
    kind[i] = kind[i + n];
  }
  for (int i = PROMPT_TEXT_BYTES - n; i < PROMPT_TEXT_BYTES; ++i) {
    text[i] = BLANK;
    kind[i] = kSingleByte;
  }
}

void PromptField::insert_byte(int p, std::uint8_t byte) {
  // The copy runs from the end down so that no byte is overwritten before it has moved.
  for (int i = PROMPT_LAST_POSITION; i > p; --i) {
    text[i] = text[i - 1];
    kind[i] = kind[i - 1];
  }
  text[p] = byte;
  kind[p] = kSingleByte;
  // A pair at 254 and 255 shifts by one, its second byte drops out, and the lead byte left at 255
  // must not stay marked as one.
  blank_cut_lead(*this);
}

bool PromptField::insert_code(int p, std::uint16_t code) {
  if (p >= PROMPT_LAST_POSITION) return false;
  // At p = 254 nothing shifts and the code fills the last two positions.
  for (int i = PROMPT_LAST_POSITION; i >= p + 2; --i) {
    text[i] = text[i - 2];
    kind[i] = kind[i - 2];
  }
  text[p] = static_cast<std::uint8_t>(code & 0xFF);
  kind[p] = kLeadByte;
  text[p + 1] = static_cast<std::uint8_t>(code >> 8);
  kind[p + 1] = kSecondByte;
  blank_cut_lead(*this);
  return true;
}

int PromptField::text_end() const {
  for (int i = PROMPT_LAST_POSITION; i >= 0; --i)
    if (!is_blank(*this, i)) return i + 1;
  return 0;
}

void place_prompt_field(const ScreenGeometry& geo, Ui& ui, std::size_t question_length) {
  PromptField& f = ui.prompt;
  const int cc = geo.center_col;
  const int n = static_cast<int>(question_length);
  // With center_col 40 a short question gives left 20, right 61 and width 41, so 42 cells. A
  // question of 36 gives 41 - 18 - 3 = 20 as well, and longer ones widen the field from there.
  if (n < 36) {
    f.left = cc - 20;
  } else {
    f.left = cc + 1 - (n + 1) / 2;
    if (f.left > 3) f.left -= 3;
  }
  f.top = geo.center_row;
  f.right = 2 * cc - f.left + 1;
  f.width = f.right - f.left;
  // Text longer than the field shows its end: 50 bytes in width 41 give view 9 and cursor 41,
  // which is position 50.
  if (f.offered_length > f.width) {
    f.view = f.offered_length - f.width;
    f.cursor = f.width;
  } else {
    f.view = 0;
    f.cursor = f.offered_length;
  }
}

void insert_prompt_code(Input& input, Ui& ui, std::uint16_t code) {
  const int p = ui.prompt.position();
  if (!ui.prompt.insert_code(p, code)) {
    beep(input);
    return;
  }
  // On the last two positions the cursor stays on the character.
  if (p < PROMPT_LAST_POSITION - 1) move_prompt_cursor(input, ui, p + 2);
}

void draw_prompt_field(Screen& screen, Ui& ui) { draw_cells(screen, ui, 0, ui.prompt.width, ui.prompt.view); }

void draw_prompt_field_with_syllable(Screen& screen, Ui& ui, std::uint16_t code) {
  const PromptField& f = ui.prompt;
  if (f.cursor > 0) draw_cells(screen, ui, 0, f.cursor - 1, f.view);
  screen.crt().drv_put_wide_char(f.left + f.cursor, f.row(), code);
  // The stored text is still without the syllable, so drawing resumes at the cursor's own
  // position, only two cells further right. With the cursor at width - 1 the syllable takes the
  // last two cells and nothing follows.
  if (f.cursor + 2 <= f.width) draw_cells(screen, ui, f.cursor + 2, f.width, f.position());
}

void move_prompt_cursor(Input& input, Ui& ui, int p) {
  PromptField& f = ui.prompt;
  const int current = f.position();
  if (p > PROMPT_LAST_POSITION) {
    beep(input);
    p = PROMPT_LAST_POSITION;
  }
  if (p < 0) p = 0;
  if (f.kind[p] == kSecondByte) {
    // The direction decides which side of the pair to settle on. For a pair at 4 and 5, going left
    // from 6 asks for 5 and lands on 4, while going right from 4 asks for 5 and lands on 6.
    if (p <= current) {
      --p;
    } else if (p == PROMPT_LAST_POSITION) {
      beep(input);
      --p;
    } else {
      ++p;
    }
  }
  if (p < f.view) {
    f.view = p;
    f.cursor = 0;
  } else if (p > f.view + f.width) {
    // With width 41 and view 0, p = 42 gives cursor 41 and view 1, the smallest scroll that shows
    // it.
    f.cursor = f.width;
    f.view = p - f.width;
  } else {
    f.cursor = p - f.view;
  }
  // A two-byte character in the last column would show only its first half.
  if (f.kind[p] == kLeadByte && f.cursor == f.width) {
    ++f.view;
    --f.cursor;
  }
}

void insert_prompt_text(Input& input, Ui& ui, const Key& key) {
  PromptField& f = ui.prompt;
  Keyboard& kb = input.keyboard;
  if (f.first_key) clear_for_first_key(f);
  const int n = key.text_bytes == 2 ? 2 : 1;
  // Read after the clearing above, which moves the position to 0.
  const int at = f.position();
  // Text the insertion would push out of the field stays; the character is
  // counted instead.
  if (at + n > PROMPT_TEXT_BYTES || f.text_end() + n > PROMPT_TEXT_BYTES) {
    // With text ending at 255 a single byte still fits, but a two-byte character would need 257
    // and is refused. Typed keys do not pass this test; their insertion drops the last byte.
    ++kb.unplaced_characters;
    beep(input);
    return;
  }
  if (n == 2) {
    insert_prompt_code(input, ui, key.text);
    return;
  }
  const bool blank = key.text == KEY_ENTER || key.text == KEY_TAB;
  f.insert_byte(at, blank ? static_cast<std::uint8_t>(' ') : static_cast<std::uint8_t>(key.text));
  if (at < PROMPT_LAST_POSITION) move_prompt_cursor(input, ui, at + 1);
}

Key edit_prompt_key(Screen& screen, Input& input, Ui& ui, const Key& typed, bool symbols_allowed) {
  PromptField& f = ui.prompt;
  const KeyCode key = typed.code;
  const int p = f.position();
  // The Hanja windows read keys of their own: the prompt goes on after them
  // with no key, so that the Enter or Esc that closed them does not end it.
  const Key none;

  switch (key) {
    case KEY_HOME:
      move_prompt_cursor(input, ui, 0);
      return typed;
    case KEY_END:
      move_prompt_cursor(input, ui, f.text_end());
      return typed;
    case KEY_LEFT:
    case KEY_CTRL_S:
      if (p == 0) beep(input);
      else move_prompt_cursor(input, ui, p - 1);
      return typed;
    case KEY_RIGHT:
    case KEY_CTRL_D:
      if (p == PROMPT_LAST_POSITION) beep(input);
      else move_prompt_cursor(input, ui, p + 1);
      return typed;
    case KEY_CTRL_LEFT:
    case KEY_CTRL_A: {
      // Steps back over separators first, then over the word before them, so q is the start of
      // that word. If q falls on a second byte, move_prompt_cursor corrects it.
      int q = p;
      while (q > 0 && !is_word_byte(f.text[q - 1])) --q;
      while (q > 0 && is_word_byte(f.text[q - 1])) --q;
      move_prompt_cursor(input, ui, q);
      return typed;
    }
    case KEY_CTRL_RIGHT:
    case KEY_CTRL_F: {
      int q = p;
      // In "one two" from 0 this reaches 3 and the next loop 4. After the last word only blanks
      // follow, so the second test stops q right behind the text instead of letting it run to 255.
      if (!rest_is_blank(f, q))
        while (q < PROMPT_LAST_POSITION && is_word_byte(f.text[q])) ++q;
      if (!rest_is_blank(f, q))
        while (q < PROMPT_LAST_POSITION && !is_word_byte(f.text[q])) ++q;
      move_prompt_cursor(input, ui, q);
      return typed;
    }
    case KEY_DEL:
    case KEY_CTRL_G:
      f.remove_at(p);
      return typed;
    case KEY_BACKSPACE: {
      if (p == 0) {
        beep(input);
        return typed;
      }
      // Found before the removal, since remove_at needs the start of the character and shifts the
      // kinds read here.
      const int q = f.kind[p - 1] == kSecondByte && p >= 2 ? p - 2 : p - 1;
      f.remove_at(q);
      move_prompt_cursor(input, ui, q);
      return typed;
    }
    case KEY_CTRL_Y:
      f.clear();
      move_prompt_cursor(input, ui, 0);
      return typed;
    case KEY_F4:
    case KEY_ALT_G: {
      if (!symbols_allowed) return typed;
      if (!f.hooks.pick_symbol) {
        beep(input);
        return typed;
      }
      const std::uint16_t code = f.hooks.pick_symbol();
      if (code != 0) insert_prompt_code(input, ui, code);
      return typed;
    }
    case KEY_F9:
      if (f.kind[p] == kLeadByte && f.hooks.convert_hanja) {
        // The hook rewrites the two bytes inside text, and their kinds stay valid because a pair
        // replaces a pair. Asking for p + 1, the second byte, makes move_prompt_cursor go on to
        // the next character.
        if (f.hooks.convert_hanja(&f.text[p], f.left + f.cursor + 1, screen.geo.center_row + 3))
          move_prompt_cursor(input, ui, p + 1);
      } else {
        beep(input);
      }
      screen.crt().set_reverse_video(1);
      return none;
    case KEY_SHIFT_F9:
    case KEY_CTRL_F9:
      // A pair whose first byte is below 0xE0 has no entry to show and beeps.
      if (f.kind[p] == kLeadByte && f.text[p] >= 0xE0 && f.hooks.show_hanja_entry) {
        f.hooks.show_hanja_entry(code_at(f, p));
        move_prompt_cursor(input, ui, p + 1);
      } else {
        beep(input);
      }
      screen.crt().set_reverse_video(1);
      return none;
    default:
      break;
  }

  if (key == KEY_TEXT) {
    insert_prompt_text(input, ui, typed);
    return typed;
  }
  if (key == KEY_SPACE && input.keyboard.shift_held()) return typed;  // the callers' Hangul switch
  if (key < 0x20 || key > 0x7F) return typed;
  if (f.first_key) clear_for_first_key(f);
  // p from the top of the function is out of date once the first key has cleared the field, so the
  // position is read again.
  const int at = f.position();
  f.insert_byte(at, static_cast<std::uint8_t>(key));
  if (at < PROMPT_LAST_POSITION) move_prompt_cursor(input, ui, at + 1);
  return typed;
}

}  // namespace bom
