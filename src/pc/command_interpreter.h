#pragma once
// The command interpreter of the virtual PC: the program COMSPEC names,
// else the user's shell ($SHELL), else /bin/sh; and running it on the
// user's terminal while the editor has handed the terminal over.
#include <string>
#include <utility>
#include <vector>

namespace bom {

// Variables set in a command's environment (name, value), over those the
// editor was started with.
using CommandEnvironment = std::vector<std::pair<std::string, std::string>>;

// COMSPEC, else SHELL, else "/bin/sh" (empty variables do not count).
std::string command_interpreter();

// Runs the interpreter interactively (no command line) on the terminal
// the editor was started on, and waits until it ends. The editor ignores
// the terminal's interrupt and quit keys meanwhile, and takes the terminal's
// foreground back afterwards. Returns 0 when the interpreter ran (its exit
// status does not matter), else the errno of the failure to start it.
// With a command line the interpreter runs it (`interpreter -c command`).
// It runs in `directory` when one is given (the virtual PC's current
// directory); a directory it cannot enter is a failure to start.
int run_interpreter_on_terminal(const std::string& interpreter, const std::string& command_line = "",
                                const std::string& directory = "", const CommandEnvironment& environment = {});

// In a forked child: enters the directory (when given), sets the
// environment's variables, then runs the interpreter, alone or with
// `-c command_line`; when either fails, writes its errno to report_fd and
// exits 127.
[[noreturn]] void exec_interpreter(const std::string& interpreter, const std::string& command_line, int report_fd,
                                   const std::string& directory = "", const CommandEnvironment& environment = {});
// In the parent: the errno the child reported through the close-on-exec
// pipe read_fd (closed here), or 0 when the exec went through.
int exec_error_reported(int read_fd);

// Waits for one key on the terminal the editor was started on, read in
// non-canonical mode without echo; the terminal's modes are put back.
void wait_terminal_key();

}  // namespace bom
