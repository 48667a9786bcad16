#include "edit/menus/menu_bar.h"

#include <string_view>

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/menus/command_menus.h"
#include "input/key_codes.h"
#include "text/cursor_motion.h"
#include "ui/messages.h"
#include "ui/status_line.h"
#include "ui/title.h"

namespace bom {

namespace {

constexpr auto kFileHint = "문서(FILE)를 관리하거나 도스에 관련된 작업이 이루어 집니다."_j;
constexpr auto kRunHint = "도스의 명령행에서 사용 가능한 모든 명령이 사용자 지정에 의해 이루어 집니다."_j;
constexpr auto kOptionsHint = "사용자의 입맛에 맞도록 몇가지 기능을 조종해 주실수 있습니다."_j;
constexpr auto kAreaHint = "동시에 작업중인 문서들간에 이동과 상태 표시를 합니다"_j;
constexpr auto kBlockHint = "블럭의 설정과 설정된 블럭들에 관련된 작업이 이루어 집니다."_j;
constexpr auto kInsertHint = "내용을 끼워쓰거나 지우거나 지워진 내용을 살리는등의 기능이 모여 있읍니다."_j;
constexpr auto kInputHint = "사용자의 입력에 관련된 여러 기능을 관리 합니다."_j;
constexpr auto kFindHint = "원하는 내용을 찾거나 찾은 문자열을 치환하는 기능이 있습니다."_j;
constexpr auto kSpecialHint = "그림문자 쓰기, 선그리기, 정렬등 기타 기능이 있습니다."_j;
constexpr auto kTitleHint = " 봄 1.2-vexo"_j;

constexpr std::string_view kEntryHints[MENU_BAR_ENTRIES] = {
    kFileHint, kRunHint, kOptionsHint, kAreaHint, kBlockHint,
    kInsertHint, kInputHint, kFindHint, kSpecialHint, kTitleHint,
};

// The letters of the entries 0..8 in the bar text.
constexpr char kEntryLetters[] = "FCOYBIEHP";

// Entry i's text starts at column 2 + 8 i; the highlight takes a blank on
// either side.
constexpr int kEntryStep = 8;
int entry_left(int entry) { return 1 + kEntryStep * entry; }
int entry_right(int entry) { return entry == TITLE_ENTRY ? 78 : 8 + kEntryStep * entry; }

void invert_entry(Screen& screen, int entry) {
  screen.crt().drv_invert_area(entry_left(entry), 0, entry_right(entry), 0);
}

// The entry a menu hot key opens; -1 for F10, which opens none.
int entry_of_hot_key(KeyCode key) {
  switch (key) {
    case KEY_ALT_W: case KEY_ALT_F: case KEY_ALT_X: case KEY_F2: case KEY_F3: case KEY_ALT_F3: return 0;
    case KEY_ALT_C: case KEY_F5: case KEY_ALT_F6: case KEY_ALT_F7: case KEY_ALT_F8: case KEY_ALT_F9: return 1;
    case KEY_ALT_O: return 2;
    case KEY_ALT_Y: return 3;
    case KEY_ALT_B: return 4;
    case KEY_ALT_I: return 5;
    case KEY_ALT_E: return 6;
    case KEY_ALT_H: return 7;
    case KEY_ALT_P: return 8;
    default: return -1;
  }
}

// The hot keys left waiting, so that the File or Run menu runs
// their command directly.
bool is_command_key(KeyCode key) {
  switch (key) {
    case KEY_ALT_W: case KEY_ALT_X: case KEY_F2: case KEY_F3: case KEY_ALT_F3:
    case KEY_F5: case KEY_ALT_F6: case KEY_ALT_F7: case KEY_ALT_F8: case KEY_ALT_F9:
      return true;
    default:
      return false;
  }
}

int letter_entry(KeyCode key) {
  if (key >= 'a' && key <= 'z') key = static_cast<KeyCode>(key - 'a' + 'A');
  for (int i = 0; kEntryLetters[i] != 0; ++i) {
    if (key == static_cast<KeyCode>(kEntryLetters[i])) return i;
  }
  return -1;
}

int next_entry(int entry) { return (entry + 1) % MENU_BAR_ENTRIES; }
int previous_entry(int entry) { return (entry + MENU_BAR_ENTRIES - 1) % MENU_BAR_ENTRIES; }

// A left press on the bar's row: the entry pressed, else -1.
int pressed_entry(const Key& key) {
  const BomMouseEvent& press = key.mouse;
  if (!key.is_mouse() || press.action != MOUSE_PRESS || press.button != MOUSE_LEFT || press.y != 0) return -1;
  return menu_bar_entry_at(press.x);
}

enum class Selection { kOpen, kLeave };

// Moves the highlight over the bar until an entry is to open (kOpen) or the
// bar is left (Esc, a press off the bar, a hot key).
Selection select_entry(Screen& screen, Input& input, MenuBarState& menu_bar) {
  Keyboard& kb = input.keyboard;
  std::uint16_t& entry = menu_bar.menu_item;
  const MouseReader mouse(kb);
  for (;;) {
    invert_entry(screen, entry);
    show_hint(screen, kEntryHints[entry]);
    const Key key = kb.get_command_key();
    kb.check_hot_key(key);
    invert_entry(screen, entry);
    if (key.is_mouse()) {
      // A press on an entry opens it; a press anywhere else leaves as Esc.
      if (key.mouse.action != MOUSE_PRESS) continue;
      const int pressed = pressed_entry(key);
      if (pressed < 0) return Selection::kLeave;
      entry = static_cast<std::uint16_t>(pressed);
      return Selection::kOpen;
    }
    if (key.is(KEY_ESC) || kb.hot_key_pending()) return Selection::kLeave;
    switch (key.code) {
      case KEY_RIGHT: case KEY_CTRL_D: case KEY_SPACE: entry = static_cast<std::uint16_t>(next_entry(entry)); break;
      case KEY_LEFT: case KEY_CTRL_S: entry = static_cast<std::uint16_t>(previous_entry(entry)); break;
      case KEY_HOME: case KEY_CTRL_R: entry = 0; break;
      case KEY_END: case KEY_CTRL_C: entry = TITLE_ENTRY; break;
      case KEY_ENTER: case KEY_DOWN: case KEY_CTRL_X: return Selection::kOpen;
      default: {
        const int letter = letter_entry(key.code);
        if (letter >= 0) {
          entry = static_cast<std::uint16_t>(letter);
          return Selection::kOpen;
        }
        break;
      }
    }
  }
}

// The title entry: the title window when opened from the bar's selection,
// else its hint until a key, which it returns.
Key open_title_entry(const ProgramPlaces& places, Text& text, Screen& screen, Input& input, Ui& ui,
                      std::uint8_t* io_buffer, MenuBarState& menu_bar, bool from_selection) {
  Keyboard& kb = input.keyboard;
  if (from_selection) {
    show_title(places, text, screen, input, ui, io_buffer);
    menu_bar.menu_done = 1;
    return {};
  }
  show_hint(screen, kTitleHint);
  const Key key = kb.get_command_key();
  kb.check_hot_key(key);
  return key;
}

// The key that left the entry's menu (none when an item has run).
Key open_entry(Editor& ed, int entry, bool from_selection) {
  invert_entry(ed.screen, entry);
  ed.ui.menus.menu_bar_open = true;
  Key left_by;
  switch (entry) {
    case 0: left_by = file_menu(ed); break;
    case 1: left_by = run_menu(ed); break;
    case 2: left_by = options_menu(ed); break;
    case 3: left_by = area_menu(ed); break;
    case 4: left_by = block_menu(ed); break;
    case 5: left_by = insert_menu(ed); break;
    case 6: left_by = input_menu(ed); break;
    case 7: left_by = find_menu(ed); break;
    case 8: left_by = special_menu(ed); break;
    default:
      left_by =
          open_title_entry(ed.places, ed.text, ed.screen, ed.input, ed.ui, ed.io_buffer, ed.menu_bar, from_selection);
      break;
  }
  ed.ui.menus.menu_bar_open = false;
  draw_menu_bar(ed.screen);
  return left_by;
}

void leave_menu_bar(Editor& ed) {
  ed.menu_bar.menu_done = 0;
  if (ed.font_changed) {
    ed.font_changed = false;
    place_cursor(ed.text, ed.screen.geo, ed.text.cursor.column(), ed.text.store.cur_line);
    draw_menu_bar(ed.screen);
  }
  draw_status(ed.settings(), ed.text, ed.screen, ed.input);
  draw_status_numbers(ed.text, ed.screen);
  ed.text.redraw_all = true;
}

// From the selection, or with the highlighted entry opened at once; an
// entry pressed with the mouse opens as if chosen in the selection.
void run_bar(Editor& ed, bool open_now, bool pressed_first = false) {
  Keyboard& kb = ed.input.keyboard;
  MenuBarState& bar = ed.menu_bar;
  bool from_selection = pressed_first;
  for (;;) {
    if (!open_now) {
      if (select_entry(ed.screen, ed.input, ed.menu_bar) == Selection::kLeave) break;
      from_selection = true;
    }
    const Key left_by = open_entry(ed, bar.menu_item, from_selection);
    if (kb.hot_key_pending() || bar.menu_done) break;
    open_now = false;
    from_selection = false;
    switch (left_by.code) {
      case KEY_RIGHT: case KEY_CTRL_D:
        bar.menu_item = static_cast<std::uint16_t>(next_entry(bar.menu_item));
        open_now = true;
        break;
      case KEY_LEFT: case KEY_CTRL_S:
        bar.menu_item = static_cast<std::uint16_t>(previous_entry(bar.menu_item));
        open_now = true;
        break;
      case KEY_ESC: bar.menu_done = 1; break;
      case KEY_MOUSE: {
        // The pull-down was left by a press on the bar: that entry opens.
        const int pressed = pressed_entry(left_by);
        if (pressed < 0) {
          bar.menu_done = 1;
        } else {
          bar.menu_item = static_cast<std::uint16_t>(pressed);
          open_now = true;
          from_selection = true;
        }
        break;
      }
      default: break;
    }
    if (bar.menu_done) break;
  }
  leave_menu_bar(ed);
}

}  // namespace

int menu_bar_entry_at(int column) {
  for (int entry = 0; entry < MENU_BAR_ENTRIES; ++entry) {
    if (column >= entry_left(entry) && column <= entry_right(entry)) return entry;
  }
  return -1;
}

void open_menu_bar_at(Editor& ed, int entry) {
  if (entry < 0 || entry >= MENU_BAR_ENTRIES) return;
  ed.menu_bar.menu_item = static_cast<std::uint16_t>(entry);
  run_bar(ed, true, true);
}

void run_menu_bar(Editor& ed) {
  Keyboard& kb = ed.input.keyboard;
  bool open_now = false;
  if (kb.hot_key_pending()) {
    const KeyCode key = kb.hot_key().code;
    const int entry = entry_of_hot_key(key);
    if (entry >= 0) ed.menu_bar.menu_item = static_cast<std::uint16_t>(entry);
    if (!is_command_key(key)) kb.take_hot_key();
    open_now = key != KEY_F10;
  }
  run_bar(ed, open_now);
}

}  // namespace bom
