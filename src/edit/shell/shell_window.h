#pragma once
// A command run on a pseudo-terminal and shown on the editor's own screen,
// for drivers that have no terminal to hand over (the SDL window, the
// headless driver): the command's output is drawn with the editor's fonts,
// and the keys typed go to it, Hangul composed by the editor's automaton.
#include <string>
#include <string_view>

#include "pc/command_interpreter.h"

namespace bom {

class Screen;
class Input;
class Pc;

// The host directory of the virtual PC's current drive and directory, where
// commands run, as DOS ran them there. Returns 0, or ENOENT when it is gone.
int command_directory(Pc& pc, std::string& directory);

// Clears the screen, shows `banner`, runs the interpreter with the command
// line (interactive when empty) in the current directory, with the
// environment's variables set, until it ends. Returns 0, or the errno of
// the failure to start it. The screen is left as the command left it.
int run_in_shell_window(Pc& pc, Screen& screen, Input& input, const std::string& interpreter,
                        const std::string& command_line, std::string_view banner,
                        const CommandEnvironment& environment = {});

}  // namespace bom
