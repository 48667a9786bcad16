/*
 * Runs the command interpreter for the user and rebuilds the editor's screen when it ends.
 * dos_shell settles the save question and stores the edit line, then picks the terminal or the
 * shell window by the driver's name. Both ways return 0 or an errno, so the reporting and
 * redrawing after them are shared.
 */
#include "edit/shell/dos_shell.h"

#include <string_view>
#include <unistd.h>

#include "chars/korean_literal.h"
#include "edit/editor/editor.h"
#include "edit/shell/shell_window.h"
#include "files/document_save.h"
#include "pc/command_interpreter.h"
#include "pc/dos_errors.h"
#include "ui/messages.h"
#include "ui/status_line.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto kSaveFirst = "화일들을 일단 모두 저장해 놓을까요?"_j;
constexpr std::string_view kBanner = "Type 'Exit' to return to BOM.";

// The terminal driver hands the user's terminal over for text mode.
bool driver_has_terminal(Screen& screen) { return std::string_view(screen.crt().name()) == "term"; }

// The directory is resolved before graphics go off, so that failure returns with the screen
// untouched. Past that point drv_graphics_on runs whether or not the interpreter started.
int run_on_terminal(Pc& pc, Screen& screen, const std::string& interpreter) {
  std::string directory;
  if (const int error = command_directory(pc, directory); error != 0) return error;
  screen.crt().drv_graphics_off();
  std::string banner = "\x1B[H\x1B[2J";
  banner += kBanner;
  banner += "\r\n";
  (void)!write(STDOUT_FILENO, banner.data(), banner.size());
  const int error = run_interpreter_on_terminal(interpreter, "", directory);
  screen.crt().drv_graphics_on();
  return error;
}

}  // namespace

int dos_shell(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
              std::uint8_t* io_buffer) {
  if (settings.save_before_shell) {
    int answer = 1;
    // A false return gives up the shell altogether, while an answer other than 1 goes on without
    // saving.
    if (!ask_yes_no(text, screen, input, ui, kSaveFirst, answer)) return 0;
    if (answer == 1 &&
        (!text.store.store_edit_line() || !save_all_documents(pc, settings, text, screen, input, ui, files, io_buffer)))
      return 0;
  }
  // Also covers the paths that skipped saving: the line being edited must be in the store before
  // the shell starts, as it is loaded from there afterwards.
  if (!text.store.store_edit_line()) return 0;
  const std::string interpreter = command_interpreter();
  std::string banner(kBanner);
  banner += "\r\n";
  const int error = driver_has_terminal(screen) ? run_on_terminal(pc, screen, interpreter)
                                                : run_in_shell_window(pc, screen, input, interpreter, "", banner);
  screen.crt().set_reverse_video(0);
  // Shown before the screen is cleared, so the redraw below wipes whatever the message left.
  if (error != 0) show_error(text, screen, input, ui, dos_error_of_errno(error));
  screen.crt().drv_clear_screen();
  draw_menu_bar(screen);
  draw_status(settings, text, screen, input);
  draw_status_numbers(text, screen);
  text.redraw_all = true;
  text.store.load_edit_line();
  return error == 0 ? 1 : 0;
}

}  // namespace bom
