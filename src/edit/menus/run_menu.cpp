/*
 * Runs a pull-down menu of user commands, each with a title from the settings and a key label. A
 * command key already pending as a hot key runs its item without opening the window. Otherwise a
 * loop moves the highlight, edits an item or picks one, and the window closes before a picked
 * command runs. The selection lives in the menu bar, so it survives between openings.
 */
#include <cstdio>

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/menus/command_menus.h"
#include "edit/menus/command_table.h"
#include "input/key_codes.h"
#include "screen/drawing.h"
#include "screen/reverse_stack.h"
#include "ui/messages.h"
#include "ui/window_stack.h"

namespace bom {

namespace {

constexpr int kLeft = 8, kTop = 1, kRight = 36, kBottom = 7;
constexpr int kTitleColumn = 10;
constexpr int kKeyColumn = 30;
constexpr int kHighlightLeft = 9, kHighlightRight = 28;
constexpr auto kRunHint = "사용자 입력 명령. 'E' 글쇠를 누르시면 내용 변경이 가능 합니다."_j;

// The item a command key runs directly; -1 for other keys.
int direct_item(KeyCode key) {
  switch (key) {
    case KEY_F5: return 0;
    case KEY_ALT_F6: return 1;
    case KEY_ALT_F7: return 2;
    case KEY_ALT_F8: return 3;
    case KEY_ALT_F9: return 4;
    default: return -1;
  }
}

void draw_items(const Settings& settings, Screen& screen) {
  for (int i = 0; i < USER_COMMANDS; ++i) {
    const int row = kTop + 1 + i;
    draw_text(screen, kTitleColumn, row, text_of(settings.user_command_titles[i]));
    char key[8];
    // Must agree with direct_item: item 0 is labelled F5, item 1 AltF6 (5 + 1), item 4 AltF9.
    std::snprintf(key, sizeof key, i == 0 ? "   F%d" : "AltF%d", i == 0 ? 5 : 5 + i);
    draw_text(screen, kKeyColumn, row, key);
  }
}

// The items in the menu's inverted colours.
void show_items(const Settings& settings, Screen& screen) {
  push_reverse(screen);
  draw_items(settings, screen);
  pop_reverse(screen);
}

void invert_item(Screen& screen, int i) {
  screen.crt().drv_invert_area(kHighlightLeft, kTop + 1 + i, kHighlightRight, kTop + 1 + i);
}

}  // namespace

Key run_menu(Editor& ed) {
  Keyboard& kb = ed.input.keyboard;
  // A reference, so every move below updates the remembered item directly.
  int& current = ed.menu_bar.remembered_item(PullDown::kRun);
  if (kb.hot_key_pending()) {
    const int direct = direct_item(kb.hot_key().code);
    if (direct >= 0) {
      // Consumes the key so that it is not handled again; other hot keys stay pending.
      kb.take_hot_key();
      ed.menu_bar.menu_done = 1;
      run_command(ed, Command::kRunUserCommand, direct);
      return {};
    }
  }
  push_reverse(ed.screen);
  open_window(ed.screen, ed.input, ed.ui, kLeft, kTop, kRight, kBottom);
  draw_items(ed.settings(), ed.screen);
  pop_reverse(ed.screen);
  show_hint(ed.screen, kRunHint);
  // The remembered index may be out of range, and it indexes rows and titles.
  if (current < 0 || current >= USER_COMMANDS) current = 0;
  bool run_chosen = false;
  Key read;
  for (;;) {
    invert_item(ed.screen, current);
    read = kb.get_command_key();
    // The second inversion undoes the first, so no highlight is left behind when current changes
    // or the loop ends.
    invert_item(ed.screen, current);
    if (kb.check_hot_key(read)) break;
    const KeyCode key = read.code;
    if (key == KEY_DOWN || key == KEY_CTRL_X || key == KEY_SPACE) {
      current = (current + 1) % USER_COMMANDS;
    } else if (key == KEY_UP || key == KEY_CTRL_E) {
      // Adding USER_COMMANDS - 1 steps back one without a negative remainder: from 0 it wraps to
      // the last item.
      current = (current + USER_COMMANDS - 1) % USER_COMMANDS;
    } else if (key == KEY_HOME || key == KEY_PGUP || key == KEY_CTRL_R) {
      current = 0;
    } else if (key == KEY_END || key == KEY_PGDN || key == KEY_CTRL_C) {
      current = USER_COMMANDS - 1;
    } else if (key == 'E' || key == 'e') {
      run_command(ed, Command::kEditUserCommand, current);
      // A hot key left pending by the edit closes the menu; read still holds the E key then.
      if (kb.hot_key_pending()) break;
      // The new title is shown at once.
      show_items(ed.settings(), ed.screen);
      show_hint(ed.screen, kRunHint);
    } else if (key == KEY_ENTER) {
      run_chosen = true;
      break;
    } else {
      break;
    }
  }
  close_window(ed.text, ed.screen, ed.input, ed.ui);
  if (run_chosen) {
    ed.menu_bar.menu_done = 1;
    run_command(ed, Command::kRunUserCommand, current);
  }
  return read;
}

}  // namespace bom
