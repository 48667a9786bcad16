#pragma once

namespace bom {

// Runs the editor from start-up to shutdown; returns the process exit status.
int run_editor(int argc, char** argv);

}  // namespace bom
