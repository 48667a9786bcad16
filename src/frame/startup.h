#pragma once
// The program's entry: start-up in its fixed order, the main loop, shutdown.
#include <functional>
#include <string>

#include "edit/editor/banner.h"

namespace bom {

class Editor;
class Pc;
struct ProgramPlaces;

// Runs start-up on pc with the program directory prog_dir, then main_loop,
// then shutdown. Diagnostics go to stdout. Returns the exit status.
int run_editor_on(Pc& pc, const std::string& prog_dir, int argc, char** argv,
                  const std::function<void(Editor&)>& main_loop);
// The same with the program's and the user's files where places says.
int run_editor_on(Pc& pc, const ProgramPlaces& places, int argc, char** argv,
                  const std::function<void(Editor&)>& main_loop);

// Runs the editor from start-up to shutdown; returns the process exit status.
int run_editor(int argc, char** argv);

}  // namespace bom
