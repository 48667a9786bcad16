#include "edit/shell/shell_window.h"

#include <cerrno>
#include <string>

#include "chars/johab_unicode.h"
#include "chars/utf8.h"
#include "edit/editor/editor.h"
#include "input/key_codes.h"
#include "input/terminal_keys.h"
#include "pc/pty_runner.h"
#include "screen/terminal_cells.h"

namespace bom {

namespace {

// How long one round waits for output before it looks at the keyboard.
constexpr int kOutputWaitMs = 20;
// How long the command may take to end once its terminal is hung up.
constexpr int kHangUpGraceMs = 2000;

class ShellWindow {
 public:
  ShellWindow(Pc& pc, Screen& screen, Input& input, PtyRunner& runner)
      : pc_(pc), screen_(screen), input_(input), runner_(runner) {}

  // Output drawn, keys passed on, until the command's side closes.
  void run() {
    Keyboard& kb = input_.keyboard;
    const auto draw = [this](const TerminalCell& cell) { draw_terminal_cell(screen_.crt(), cell); };
    bool open = true;
    while (open) {
      hide_cursor();
      open = runner_.pump(0, draw);
      show_composing();
      show_cursor();
      screen_.crt().present();
      // SIGTERM or SIGHUP (the drivers without handlers of their own): the
      // command is hung up and the editor goes on to rescue the work.
      pc_.serve_termination();
      if (pc_.hung_up()) {
        runner_.hang_up();
        break;
      }
      if (kb.key_waiting()) {
        hide_cursor();
        take_key();
        continue;
      }
      // Sleeps in the driver until a key arrives, then in the terminal
      // until output arrives: an idle shell costs no processor time.
      screen_.crt().wait_events(kOutputWaitMs);
      if (!kb.key_waiting()) {
        hide_cursor();
        open = runner_.pump(kOutputWaitMs, draw);
      }
    }
    hide_cursor();
  }

 private:
  // The syllable in progress, drawn over the two cells at the cursor.
  void show_composing() {
    if (!composing_) return;
    screen_.crt().set_reverse_video(0);
    screen_.crt().drv_put_wide_char(runner_.cursor_column(), runner_.cursor_row(), input_.hangul.hangul_code);
  }

  void end_composing() {
    if (!composing_) return;
    composing_ = false;
    const int column = runner_.cursor_column();
    runner_.draw_row(runner_.cursor_row(), column, column + 1,
                     [this](const TerminalCell& cell) { draw_terminal_cell(screen_.crt(), cell); });
  }

  void send_syllable() {
    std::string bytes;
    append_pair(bytes, input_.hangul.hangul_code);
    end_composing();
    runner_.feed(bytes);
  }

  // A two-byte code (lead byte low) as UTF-8.
  static void append_pair(std::string& bytes, std::uint16_t code) {
    append_utf8(bytes, johab_to_unicode(static_cast<std::uint8_t>(code & 0xFF), static_cast<std::uint8_t>(code >> 8)));
  }

  void send_key(const Key& key) {
    Keyboard& kb = input_.keyboard;
    if (key.is_text()) {
      // Pasted or committed text goes to the program as the UTF-8 it came
      // as, a character without a Johab form too; a line end goes as Enter
      // does (CR), a tab as TAB.
      std::string bytes;
      if (key.text_unheld != 0) {
        append_utf8(bytes, key.text_unheld);
        if (key.text_stand_in) --kb.unheld_characters;  // it went as itself, not as the stand-in
      } else if (key.text_bytes == 2) append_pair(bytes, key.text);
      else bytes += static_cast<char>(key.text);
      runner_.feed(bytes);
      return;
    }
    if (key.character == ' ' && kb.shift_held()) {
      kb.hangul_mode = kb.hangul_mode ? 0 : 1;
      return;
    }
    runner_.feed(terminal_bytes_of_key(key.code));
  }

  void take_key() {
    HangulInput& h = input_.hangul;
    do {
      const Key key = h.hangul_step();
      switch (h.input_state) {
        case 0: case 1: composing_ = true; break;
        case 2: case 3: send_syllable(); break;
        case 4:
          send_syllable();
          send_key(key);
          break;
        case 6: end_composing(); break;
        default: send_key(key); break;
      }
    } while (h.input_state == 3);
  }

  void toggle_cursor() {
    screen_.crt().drv_cursor_latin(cursor_column_, cursor_row_);
    cursor_on_ = !cursor_on_;
  }
  void show_cursor() {
    if (cursor_on_ || !runner_.cursor_visible()) return;
    cursor_column_ = runner_.cursor_column();
    cursor_row_ = runner_.cursor_row();
    toggle_cursor();
  }
  void hide_cursor() {
    if (cursor_on_) toggle_cursor();
  }

  Pc& pc_;
  Screen& screen_;
  Input& input_;
  PtyRunner& runner_;
  bool composing_ = false;
  bool cursor_on_ = false;
  int cursor_column_ = 0;
  int cursor_row_ = 0;
};

}  // namespace

int command_directory(Pc& pc, std::string& directory) {
  const auto where = pc.paths().resolve(".");
  if (!where.ok()) return ENOENT;
  directory = where.value.host_path;
  return 0;
}

int run_in_shell_window(Pc& pc, Screen& screen, Input& input, const std::string& interpreter,
                        const std::string& command_line, std::string_view banner,
                        const CommandEnvironment& environment) {
  CrtDriver& crt = screen.crt();
  crt.set_reverse_video(0);
  crt.drv_clear_screen();
  std::string directory;
  if (const int error = command_directory(pc, directory); error != 0) return error;
  PtyRunner runner(crt.last_col() + 1, crt.last_row() + 1);
  runner.show(banner);
  const int error = runner.start(interpreter, command_line, directory, environment);
  if (error != 0) return error;
  const std::uint16_t input_state = input.hangul.input_state;
  input.hangul.input_state = 2;
  ShellWindow(pc, screen, input, runner).run();
  input.hangul.input_state = input_state;
  runner.hang_up();
  runner.wait_or_kill(kHangUpGraceMs);
  return 0;
}

}  // namespace bom
