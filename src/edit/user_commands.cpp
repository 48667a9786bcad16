/*
 * Runs and edits the commands kept in the settings. To run one, the edit line is stored, the
 * command is turned from Johab into UTF-8, its placeholders are filled from the document's host
 * path, and the result goes to the terminal or to the shell window. Afterwards the screen is
 * rebuilt and the edit line loaded again. Editing asks for the title first and then for the
 * command line.
 */
#include "edit/user_commands.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "chars/korean_literal.h"
#include "chars/utf8_johab.h"
#include "edit/editor.h"
#include "edit/shell_window.h"
#include "pc/command_interpreter.h"
#include "pc/dos_errors.h"
#include "ui/messages.h"
#include "ui/prompt.h"
#include "ui/status_line.h"

namespace bom {

namespace {

constexpr auto kAskTitle = "차림판에 표시될 명령의 주제를 써주세요."_j;
constexpr auto kPlaceholders = "%T TEXT-MODE   %P 디렉토리   %N 문서명    %E 확장자"_j;
constexpr auto kAskCommand = "실제 실행하실 도스 명령어를 적어주세요."_j;
constexpr auto kPressAnyKey = "아무 글쇠나 눌러 주세요."_j;
constexpr std::string_view kPressAKey = "\r\nPress a Key ...";
constexpr int kTitleLength = 18;
constexpr int kCommandLength = 79;

// %T takes effect only under the driver named "term"; under another one the command runs in the
// shell window even when %T was found.
bool driver_has_terminal(Editor& ed) { return std::string_view(ed.crt().name()) == "term"; }

// The command as the user sees it before it runs: the drive, ">" and the line.
std::string command_banner(Editor& ed, const std::string& line) {
  // A named document gives the drive by the first character of its name: D with the line ls shows
  // as D>ls.
  std::string banner;
  banner += ed.doc.doc_named ? ed.doc.doc_name[0] : ed.pc.paths().current_drive();
  banner += '>';
  banner += line;
  return banner;
}

// Returns 0 or an errno value, which the caller turns into a DOS error. When the directory cannot
// be found it returns before graphics are turned off, so the screen is still untouched.
int run_on_terminal(Editor& ed, const std::string& interpreter, const std::string& line) {
  std::string directory;
  if (const int error = command_directory(ed, directory); error != 0) return error;
  ed.crt().drv_graphics_off();
  // The escape sequences move the terminal's cursor home and clear its screen, so the banner
  // starts at the top.
  std::string banner = "\x1B[H\x1B[2J" + command_banner(ed, line) + "\r\n";
  (void)!write(STDOUT_FILENO, banner.data(), banner.size());
  const int error = run_interpreter_on_terminal(interpreter, line, directory);
  // The key is waited for only after a run that worked, so that its output can be read before the
  // editor draws over it.
  if (error == 0) {
    (void)!write(STDOUT_FILENO, kPressAKey.data(), kPressAKey.size());
    wait_terminal_key();
  }
  // Reached on failure too: graphics turned off above must come back on before any error is shown.
  ed.crt().drv_graphics_on();
  return error;
}

}  // namespace

std::string shell_quoted(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    // Nothing can be escaped inside single quotes, so the word is closed, an escaped quote added
    // and the word opened again: it's becomes 'it'\''s'.
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  quoted += '\'';
  return quoted;
}

ExpandedCommand expand_user_command(std::string_view command, const DocumentPathParts& parts) {
  ExpandedCommand out;
  // An empty part is skipped before quoting, since '' would reach the shell as an empty argument.
  const auto insert = [&out](std::string_view part) {
    if (!part.empty()) out.line += shell_quoted(part);
  };
  for (std::size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    if (c != '%' || i + 1 == command.size()) {
      out.line += c;
      continue;
    }
    const char p = static_cast<char>(std::toupper(static_cast<unsigned char>(command[i + 1])));
    switch (p) {
      case 'E': insert(parts.extension); ++i; break;
      case 'N': insert(parts.name); ++i; break;
      case 'T': out.text_mode = true; ++i; break;
      case 'P': {
        std::string_view directory = parts.directory;
        // With the directory /tmp/ and the name a, %P%N gives '/tmp/''a', which the shell joins
        // into /tmp/a, while %P alone gives '/tmp'. The size is tested first so that neither look
        // ahead passes the end.
        const bool n_next =
            i + 3 < command.size() && command[i + 2] == '%' && (command[i + 3] == 'N' || command[i + 3] == 'n');
        if (!n_next && directory.size() > 1 && directory.back() == '/') directory.remove_suffix(1);
        insert(directory);
        ++i;
        break;
      }
      // Only the % is written here, so %%N gives a % followed by the expanded name.
      default: out.line += c; break;  // the next character is read normally
    }
  }
  return out;
}

// The conversion comes before the expansion: the parts are host names already and must not pass
// through the Johab conversion.
ExpandedCommand host_command(std::string_view johab_line, const DocumentPathParts& parts) {
  std::string line;
  johab_to_utf8(johab_line, line);
  return expand_user_command(line, parts);
}

DocumentPathParts document_path_parts(Editor& ed) {
  DocumentPathParts parts;
  if (!ed.doc.doc_named) return parts;
  const auto where = ed.pc.paths().resolve(ed.doc.doc_name.data());
  if (!where.ok()) return parts;
  const std::string& host = where.value.host_path;
  const std::size_t slash = host.rfind('/');
  parts.directory = slash == std::string::npos ? std::string() : host.substr(0, slash + 1);
  const std::string file = slash == std::string::npos ? host : host.substr(slash + 1);
  const std::size_t dot = file.rfind('.');
  // A leading dot starts a name, not an extension: .profile is all name, while a.tar.gz splits
  // into a.tar and .gz.
  if (dot == std::string::npos || dot == 0) {
    parts.name = file;
  } else {
    parts.name = file.substr(0, dot);
    parts.extension = file.substr(dot);
  }
  return parts;
}

void run_user_command(Editor& ed, int item) {
  if (item < 0 || item >= USER_COMMANDS) return;
  // Typing not yet stored goes into the line store first; if that fails the command is not run.
  // The load at the end of the function is its counterpart.
  if (!ed.store.store_edit_line()) return;
  const ExpandedCommand command = host_command(text_of(ed.settings().user_commands[item]), document_path_parts(ed));
  const std::string interpreter = command_interpreter();
  CrtDriver& crt = ed.crt();
  int error = 0;
  if (command.text_mode && driver_has_terminal(ed)) {
    error = run_on_terminal(ed, interpreter, command.line);
    crt.set_reverse_video(0);
  } else {
    error = run_in_shell_window(ed, interpreter, command.line, command_banner(ed, command.line) + "\n\r\n");
    crt.set_reverse_video(0);
    if (error == 0) bottom_message(ed, kPressAnyKey);
  }
  if (error != 0) show_error(ed, dos_error_of_errno(error));
  // The command's output may have covered everything, so the menu bar, status and text are all
  // drawn again, after a failed run as well.
  crt.drv_clear_screen();
  draw_menu_bar(ed);
  draw_status(ed);
  draw_status_numbers(ed);
  ed.redraw_all = true;
  ed.store.load_edit_line();
}

void edit_user_command(Editor& ed, int item) {
  if (item < 0 || item >= USER_COMMANDS) return;
  Settings& s = ed.settings();
  char title[kTitleLength + 1] = {};
  // Stored titles are padded with blanks; these are taken off so that the user edits only the
  // words.
  std::string_view current = text_of(s.user_command_titles[item]);
  while (!current.empty() && current.back() == ' ') current.remove_suffix(1);
  std::copy(current.begin(), current.begin() + std::min<std::size_t>(current.size(), kTitleLength), title);
  if (!prompt_text(ed, kAskTitle, title, kTitleLength)) return;
  std::string padded(title);
  // Back to exactly 18 bytes, so a title of 5 gets 13 blanks.
  padded.resize(kTitleLength, ' ');
  // Stored before the command is asked for: cancelling the second prompt keeps the new title and
  // the old command.
  set_text(s.user_command_titles[item], padded);
  show_hint(ed, kPlaceholders);
  char line[kCommandLength + 1] = {};
  const std::string_view command = text_of(s.user_commands[item]);
  std::copy(command.begin(), command.begin() + std::min<std::size_t>(command.size(), kCommandLength), line);
  if (!prompt_plain(ed, kAskCommand, line, kCommandLength)) return;
  set_text(s.user_commands[item], line);
}

}  // namespace bom
