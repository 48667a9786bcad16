#include "edit/shell/user_commands.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "chars/korean_literal.h"
#include "chars/utf8_johab.h"
#include "edit/editor/editor.h"
#include "edit/shell/shell_window.h"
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

bool driver_has_terminal(Screen& screen) { return std::string_view(screen.crt().name()) == "term"; }

// The command as the user sees it before it runs: the drive, ">" and the line.
std::string command_banner(Pc& pc, const Text& text, const std::string& line) {
  std::string banner;
  banner += text.doc.doc_named ? text.doc.doc_name[0] : pc.paths().current_drive();
  banner += '>';
  banner += line;
  return banner;
}

int run_on_terminal(Pc& pc, const Text& text, Screen& screen, const std::string& interpreter,
                    const ExpandedCommand& command) {
  std::string directory;
  if (const int error = command_directory(pc, directory); error != 0) return error;
  screen.crt().drv_graphics_off();
  std::string banner = "\x1B[H\x1B[2J" + command_banner(pc, text, command.shown) + "\r\n";
  (void)!write(STDOUT_FILENO, banner.data(), banner.size());
  const int error = run_interpreter_on_terminal(interpreter, command.line, directory, command.environment);
  if (error == 0) {
    (void)!write(STDOUT_FILENO, kPressAKey.data(), kPressAKey.size());
    wait_terminal_key();
  }
  screen.crt().drv_graphics_on();
  return error;
}

// Where the shell stands in a command line as it reads it from the left:
// inside single or double quotes or none, inside command substitutions
// ($( ) and back quotes, each with quoting of its own), after a backslash,
// at the start of a word. It knows the POSIX shell's quoting; where it
// misjudges a line (a case pattern's ")" inside $( )), a reference lands
// in the wrong quoting and the command gets a wrong word, but the parts'
// bytes are still never read as shell text.
class ShellQuoting {
 public:
  // The line's character at i read (with the next one when they go together).
  // Returns how many characters were read.
  std::size_t read(std::string_view line, std::size_t i) {
    const char c = line[i];
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    Frame& f = frames_.back();
    if (escaped_) {
      escaped_ = false;
      word_start_ = false;
      return 1;
    }
    // A closing quote leaves the word where it was: ''-x is -x.
    if (f.quote == Quote::kSingle) {
      if (c == '\'') f.quote = Quote::kNone;
      else word_start_ = false;
      return 1;
    }
    if (f.quote == Quote::kDouble) {
      if (c == '"') {
        f.quote = Quote::kNone;
        pending_backslash_ = false;
        return 1;
      }
      word_start_ = false;
      if (c == '\\') {
        // Only these characters are escaped inside double quotes.
        if (next == '$' || next == '`' || next == '"' || next == '\\' || next == '\n') return 2;
        pending_backslash_ = i + 1 < line.size();
        return 1;
      }
      pending_backslash_ = false;
      if (c == '`') return open_back_quote();
      if (c == '$' && next == '(') return open_substitution();
      return 1;
    }
    pending_backslash_ = false;
    if (c == '\\') {
      escaped_ = true;
      return 1;
    }
    if (c == '\'' || c == '"') {
      f.quote = c == '\'' ? Quote::kSingle : Quote::kDouble;
      return 1;  // an opening quote leaves the word at its start
    }
    if (c == '`' && f.kind == Frame::kBackQuote) {
      frames_.pop_back();
      word_start_ = false;
      return 1;
    }
    if (c == '`') return open_back_quote();
    if (c == '$' && next == '(') return open_substitution();
    if (c == '(') ++f.parens;
    if (c == ')') {
      if (f.parens > 0) --f.parens;
      else if (f.kind == Frame::kParen) frames_.pop_back();
    }
    word_start_ = c == ' ' || c == '\t' || c == '\n' || c == ';' || c == '&' || c == '|' || c == '<' ||
                  c == '>' || c == '(' || c == ')';
    return 1;
  }

  // The text that stands for the variable here, with "./" before it when
  // the part starts a word and begins with '-'.
  std::string reference(const char* variable, bool option_like) {
    std::string out;
    const Quote quote = frames_.back().quote;
    // A backslash before the placeholder escapes its first character as it
    // would have the part's: outside quotes a line continuation takes it,
    // inside double quotes it stays a backslash.
    if (escaped_) out += '\n';
    if (pending_backslash_) out += '\\';
    if (option_like && word_start_) out += "./";
    const std::string braced = std::string("${") + variable + "}";
    if (quote == Quote::kNone) out += '"' + braced + '"';
    else if (quote == Quote::kDouble) out += braced;
    else out += "'\"" + braced + "\"'";
    escaped_ = pending_backslash_ = word_start_ = false;
    return out;
  }

 private:
  enum class Quote { kNone, kDouble, kSingle };
  struct Frame {
    enum Kind { kLine, kParen, kBackQuote };
    Quote quote = Quote::kNone;
    Kind kind = kLine;
    int parens = 0;  // open ( of this frame's own
  };

  std::size_t open_substitution() {
    frames_.push_back({Quote::kNone, Frame::kParen});
    word_start_ = true;
    return 2;
  }
  std::size_t open_back_quote() {
    frames_.push_back({Quote::kNone, Frame::kBackQuote});
    word_start_ = true;
    return 1;
  }

  std::vector<Frame> frames_{Frame{}};
  bool escaped_ = false;            // outside quotes, after a backslash
  bool pending_backslash_ = false;  // inside double quotes, after a backslash that stays one
  bool word_start_ = true;
};

bool option_like(std::string_view part) { return !part.empty() && part.front() == '-'; }

}  // namespace

ExpandedCommand expand_user_command(std::string_view command, const DocumentPathParts& parts) {
  ExpandedCommand out;
  std::string directory = parts.directory;
  if (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  out.environment = {{PATH_VARIABLE, directory}, {NAME_VARIABLE, parts.name}, {EXTENSION_VARIABLE, parts.extension}};
  ShellQuoting quoting;
  const auto insert = [&](const char* variable, std::string_view part, std::string_view tail = {}) {
    if (part.empty()) return;
    out.line += quoting.reference(variable, option_like(part));
    out.line += tail;
    out.shown += part;
    out.shown += tail;
  };
  for (std::size_t i = 0; i < command.size();) {
    const char c = command[i];
    const char p = i + 1 < command.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(command[i + 1]))) : '\0';
    if (c == '%' && (p == 'E' || p == 'N' || p == 'T' || p == 'P')) {
      if (p == 'E') insert(EXTENSION_VARIABLE, parts.extension);
      else if (p == 'N') insert(NAME_VARIABLE, parts.name);
      else if (p == 'T') out.text_mode = true;
      else {
        const bool n_next =
            i + 3 < command.size() && command[i + 2] == '%' && (command[i + 3] == 'N' || command[i + 3] == 'n');
        // The root keeps its '/'; another directory gets it back before a name.
        const bool slash = n_next && directory.size() < parts.directory.size();
        insert(PATH_VARIABLE, directory, slash ? "/" : "");
      }
      i += 2;
      continue;
    }
    // Any other character, a '%' before any other character included, is the line's own.
    const std::size_t n = quoting.read(command, i);
    out.line.append(command.substr(i, n));
    out.shown.append(command.substr(i, n));
    i += n;
  }
  return out;
}

ExpandedCommand host_command(std::string_view johab_line, const DocumentPathParts& parts) {
  std::string line;
  johab_to_utf8(johab_line, line);
  return expand_user_command(line, parts);
}

DocumentPathParts document_path_parts(Pc& pc, const Text& text) {
  DocumentPathParts parts;
  if (!text.doc.doc_named) return parts;
  const auto where = pc.paths().resolve(text.doc.doc_name.data());
  if (!where.ok()) return parts;
  const std::string& host = where.value.host_path;
  const std::size_t slash = host.rfind('/');
  parts.directory = slash == std::string::npos ? std::string() : host.substr(0, slash + 1);
  const std::string file = slash == std::string::npos ? host : host.substr(slash + 1);
  const std::size_t dot = file.rfind('.');
  if (dot == std::string::npos || dot == 0) {
    parts.name = file;
  } else {
    parts.name = file.substr(0, dot);
    parts.extension = file.substr(dot);
  }
  return parts;
}

void run_user_command(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, int item) {
  if (item < 0 || item >= USER_COMMANDS) return;
  if (!text.store.store_edit_line()) return;
  const ExpandedCommand command = host_command(text_of(settings.user_commands[item]), document_path_parts(pc, text));
  const std::string interpreter = command_interpreter();
  CrtDriver& crt = screen.crt();
  int error = 0;
  if (command.text_mode && driver_has_terminal(screen)) {
    error = run_on_terminal(pc, text, screen, interpreter, command);
    crt.set_reverse_video(0);
  } else {
    error = run_in_shell_window(pc, screen, input, interpreter, command.line,
                                command_banner(pc, text, command.shown) + "\n\r\n", command.environment);
    crt.set_reverse_video(0);
    if (error == 0) bottom_message(text, screen, input, ui, kPressAnyKey);
  }
  if (error != 0) show_error(text, screen, input, ui, dos_error_of_errno(error));
  crt.drv_clear_screen();
  draw_menu_bar(screen);
  draw_status(settings, text, screen, input);
  draw_status_numbers(text, screen);
  text.redraw_all = true;
  text.store.load_edit_line();
}

void edit_user_command(Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, int item) {
  if (item < 0 || item >= USER_COMMANDS) return;
  Settings& s = settings;
  char title[kTitleLength + 1] = {};
  std::string_view current = text_of(s.user_command_titles[item]);
  while (!current.empty() && current.back() == ' ') current.remove_suffix(1);
  std::copy(current.begin(), current.begin() + std::min<std::size_t>(current.size(), kTitleLength), title);
  if (!prompt_text(text, screen, input, ui, kAskTitle, title, kTitleLength)) return;
  std::string padded(title);
  padded.resize(kTitleLength, ' ');
  set_text(s.user_command_titles[item], padded);
  show_hint(screen, kPlaceholders);
  char line[kCommandLength + 1] = {};
  const std::string_view command = text_of(s.user_commands[item]);
  std::copy(command.begin(), command.begin() + std::min<std::size_t>(command.size(), kCommandLength), line);
  if (!prompt_plain(text, screen, input, ui, kAskCommand, line, kCommandLength)) return;
  set_text(s.user_commands[item], line);
}

}  // namespace bom
