/*
 * Keeps a stack of menus as byte records in ui.menu_buffer and runs the selection in the top one.
 * push_menu opens a zeroed record, add_menu_item draws and appends items, set_selection may preset
 * the bar, choose_menu_item reads keys and mouse, and pop_menu drops the record. The highlight is
 * made by inverting cells, so the record's shown word must agree with the screen at each step.
 * Results go back through menu_choice, the keyboard's key_code and the return value.
 */
#include "ui/menu_engine.h"

#include "input/input.h"
#include "screen/drawing.h"
#include "screen/screen.h"
#include "ui/key_codes.h"
#include "ui/messages.h"
#include "ui/ui.h"

namespace bom {

namespace {

// These offsets follow the item slots: 25 items of 8 bytes fill bytes 0 to 199.
constexpr std::size_t kCountAt = 200;
constexpr std::size_t kShownAt = 202;
constexpr std::size_t kSelectedAt = 204;
constexpr std::size_t kLinkAt = 206;

std::uint16_t get16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
void put16(std::uint8_t* p, int value) {
  p[0] = static_cast<std::uint8_t>(value & 0xFF);
  p[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}
std::uint32_t get32(const std::uint8_t* p) { return get16(p) | static_cast<std::uint32_t>(get16(p + 2)) << 16; }
void put32(std::uint8_t* p, std::uint32_t value) {
  put16(p, static_cast<int>(value & 0xFFFF));
  put16(p + 2, static_cast<int>(value >> 16));
}

// The top record, or null when no menu is open.
std::uint8_t* top_record(Ui& ui) {
  // Both tests are needed: NO_MENU is no valid offset and must not be added to the buffer's
  // address.
  if (ui.menu_buffer == nullptr || ui.menus.top == NO_MENU) return nullptr;
  return ui.menu_buffer + ui.menus.top;
}
const std::uint8_t* top_record(const Ui& ui) {
  if (ui.menu_buffer == nullptr || ui.menus.top == NO_MENU) return nullptr;
  return ui.menu_buffer + ui.menus.top;
}

// The index is not checked here; callers keep it below the item count.
MenuItem read_item(const std::uint8_t* record, int index) {
  const std::uint8_t* p = record + index * MENU_ITEM_BYTES;
  return {get16(p), get16(p + 2), get16(p + 4), p[6]};
}

// Inverting the same cells twice restores them, so each call turns the bar on or off. Both ends
// are included: column 10 with width 12 has span 11 and covers columns 10 to 21.
void invert_item(Screen& screen, const std::uint8_t* record, int index) {
  const MenuItem item = read_item(record, index);
  screen.crt().drv_invert_area(item.column, item.row, item.column + item.span, item.row);
}

// Brings a typed key and a stored hot letter to the same form: 'c' and Ctrl+C both give 'C'. Other
// codes keep only their low byte.
std::uint8_t upper(KeyCode key) {
  if (key >= 'a' && key <= 'z') return static_cast<std::uint8_t>(key - 'a' + 'A');
  if (key >= KEY_CTRL_A && key <= KEY_CTRL_Z) return static_cast<std::uint8_t>(key - KEY_CTRL_A + 'A');
  return static_cast<std::uint8_t>(key);
}

// A letter or a Ctrl+letter other than ^S and ^D (those end the menu).
bool is_letter_key(KeyCode key) {
  if ((key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z')) return true;
  return key >= KEY_CTRL_A && key <= KEY_CTRL_Z && key != KEY_CTRL_S && key != KEY_CTRL_D;
}

// The item with the hot letter: the selected one, else the next one after
// it, wrapping round to the selected one. -1 when none has it.
int find_hot_letter(const std::uint8_t* record, int count, int selected, std::uint8_t letter) {
  for (int step = 0; step < count; ++step) {
    // With 5 items and item 3 selected, the order tried is 3, 4, 0, 1, 2.
    const int index = (selected + step) % count;
    if (read_item(record, index).hot_letter == letter) return index;
  }
  return -1;
}

// A left press on an item chooses it (key_code Enter); one outside the
// menu's window leaves the menu as Esc, or with KEY_MOUSE when it is on the
// bar's row under a pull-down of the bar. True when the menu ends.
bool take_menu_press(Input& input, Ui& ui, const std::uint8_t* record, int count, int& selected) {
  Keyboard& kb = input.keyboard;
  MenuStack& m = ui.menus;
  const BomMouseEvent& press = kb.mouse;
  // Releases and other buttons leave the menu running.
  if (press.action != MOUSE_PRESS || press.button != MOUSE_LEFT) return false;
  for (int i = 0; i < count; ++i) {
    const MenuItem item = read_item(record, i);
    if (press.y == item.row && press.x >= item.column && press.x <= item.column + item.span) {
      selected = m.menu_choice = i;
      kb.key_code = KEY_ENTER;
      return true;
    }
  }
  // A press inside the window but beside the items is ignored. With no open window, a press that
  // misses the items counts as outside.
  if (kb.open_window && kb.open_window->contains(press.x, press.y)) return false;
  m.menu_choice = selected;
  // A link of NO_MENU means that this is the lowest menu on the stack, not one opened over
  // another.
  const bool pull_down_of_bar = m.menu_bar_open && get32(record + kLinkAt) == NO_MENU;
  // For a press on the bar's row key_code is left as it came, KEY_MOUSE, so the caller can tell it
  // from Esc.
  if (!(pull_down_of_bar && press.y == 0)) kb.key_code = KEY_ESC;
  return true;
}

}  // namespace

int push_menu(Ui& ui) {
  MenuStack& m = ui.menus;
  if (ui.menu_buffer == nullptr || m.used + MENU_RECORD_BYTES > MENU_BUFFER_SIZE) return 0;
  std::uint8_t* record = ui.menu_buffer + m.used;
  // Zeroing also sets the count, shown and selected words, so a new menu starts empty with item 0
  // selected and no bar drawn.
  for (std::size_t i = 0; i < MENU_RECORD_BYTES; ++i) record[i] = 0;
  // The link has to be stored before top moves to the new record. The first menu sits at offset 0
  // with link NO_MENU, the second at 210 with link 0.
  put32(record + kLinkAt, m.top);
  m.top = static_cast<std::uint32_t>(m.used);
  m.used += MENU_RECORD_BYTES;
  return 1;
}

int pop_menu(Ui& ui) {
  std::uint8_t* record = top_record(ui);
  if (record == nullptr) return 0;
  MenuStack& m = ui.menus;
  // The top record is the last one in use, so its offset is also the new used size. Its bytes are
  // still intact when the link is read next. The screen is not touched.
  m.used = m.top;
  m.top = get32(record + kLinkAt);
  return 1;
}

int add_menu_item(Screen& screen, Ui& ui, int column, int row, std::string_view text, int width, char hot_letter) {
  std::uint8_t* record = top_record(ui);
  if (record == nullptr) return 0;
  draw_text(screen, column, row, text);
  const int count = get16(record + kCountAt);
  if (count >= MENU_ITEM_SLOTS) return 0;
  std::uint8_t* p = record + count * MENU_ITEM_BYTES;
  put16(p, column);
  put16(p + 2, row);
  put16(p + 4, width - 1);
  // Stored in upper case because find_hot_letter compares exactly. The cast keeps a char above
  // 0x7F from turning negative.
  p[6] = upper(static_cast<std::uint8_t>(hot_letter));
  p[7] = 0;
  put16(record + kCountAt, count + 1);
  return 1;
}

void set_selection(Screen& screen, Ui& ui, int index) {
  std::uint8_t* record = top_record(ui);
  if (record == nullptr) return;
  const int count = get16(record + kCountAt);
  if (count == 0) return;
  // An index outside the menu selects the first item.
  if (index < 0 || index >= count) index = 0;
  // The old item must be inverted back before kSelectedAt changes, or its bar would stay on the
  // screen. Selecting the same item again takes the bar off and puts it back.
  if (get16(record + kShownAt)) invert_item(screen, record, get16(record + kSelectedAt));
  put16(record + kSelectedAt, index);
  invert_item(screen, record, index);
  put16(record + kShownAt, 1);
}

int choose_menu_item(Screen& screen, Input& input, Ui& ui) {
  std::uint8_t* record = top_record(ui);
  if (record == nullptr) return 0;
  const int count = get16(record + kCountAt);
  if (count == 0) return 0;
  Keyboard& kb = input.keyboard;
  MenuStack& m = ui.menus;
  int selected = get16(record + kSelectedAt);
  // After set_selection the bar is already on; inverting again would remove it.
  if (!get16(record + kShownAt)) {
    invert_item(screen, record, selected);
    put16(record + kShownAt, 1);
  }
  const MouseReader mouse(kb);
  for (;;) {
    // There may be fewer hints than items; an item without one leaves the bottom row as it was.
    if (static_cast<std::size_t>(selected) < m.menu_hints.size()) show_hint(screen, m.menu_hints[selected]);
    kb.get_command_key();  // pasted text is no hot letter
    // Returns while the bar is still on the item, in step with the shown word.
    if (kb.check_hot_key()) {
      m.menu_choice = selected;
      return 0;
    }
    // The bar comes off the old item here and goes onto the new one after the switch, even when
    // the menu ends, so shown stays 1 throughout.
    invert_item(screen, record, selected);
    bool ended = false;
    const KeyCode key = kb.key_code;
    switch (key) {
      case KEY_UP: case KEY_CTRL_E: selected = selected == 0 ? count - 1 : selected - 1; break;
      // Up and Down wrap round at the ends, while PgUp and PgDn stop there: with 10 items, PgDn
      // from 5 goes to 9 and PgUp from 5 to 0.
      case KEY_DOWN: case KEY_CTRL_X: case KEY_SPACE: selected = selected == count - 1 ? 0 : selected + 1; break;
      case KEY_PGUP: case KEY_CTRL_R: selected = selected >= MENU_PAGE_ITEMS ? selected - MENU_PAGE_ITEMS : 0; break;
      case KEY_PGDN: case KEY_CTRL_C:
        selected = selected + MENU_PAGE_ITEMS < count ? selected + MENU_PAGE_ITEMS : count - 1;
        break;
      case KEY_HOME: selected = 0; break;
      case KEY_END: selected = count - 1; break;
      case KEY_ENTER: case KEY_ESC:
        m.menu_choice = selected;
        ended = true;
        break;
      case KEY_MOUSE: ended = take_menu_press(input, ui, record, count, selected); break;
      default:
        // Ctrl+E, X, R and C were taken as movement keys above and do not get here as hot letters.
        // A letter that no item has is ignored.
        if (is_letter_key(key)) {
          const int found = find_hot_letter(record, count, selected, upper(key));
          if (found >= 0) {
            selected = m.menu_choice = found;
            kb.key_code = KEY_ENTER;
            ended = true;
          }
        } else {
          // Keys with no meaning here, ^S and ^D among them, end the menu and stay in key_code for
          // the caller.
          ended = true;
        }
        break;
    }
    put16(record + kSelectedAt, selected);
    invert_item(screen, record, selected);
    if (ended) break;
  }
  // An item chosen by its hot letter hints at itself while its command runs
  // (a prompt or list that shows no hint of its own).
  const bool chosen = kb.key_code == KEY_ENTER;
  if (chosen && static_cast<std::size_t>(selected) < m.menu_hints.size()) show_hint(screen, m.menu_hints[selected]);
  // key_code decides the result: a hot letter and a press on an item were both turned into
  // KEY_ENTER above.
  return chosen ? 1 : 0;
}

int menu_item_count(const Ui& ui) {
  const std::uint8_t* record = top_record(ui);
  return record ? get16(record + kCountAt) : 0;
}

int menu_selected(const Ui& ui) {
  const std::uint8_t* record = top_record(ui);
  return record ? get16(record + kSelectedAt) : 0;
}

// Without an open menu the result is an all-zero item. With one, the index must lie within the
// record's slots.
MenuItem menu_item_at(const Ui& ui, int index) {
  const std::uint8_t* record = top_record(ui);
  return record ? read_item(record, index) : MenuItem{};
}

}  // namespace bom
