// The editor's entry point: everything happens in run_editor.
#include "frame/startup.h"

int main(int argc, char** argv) { return bom::run_editor(argc, argv); }
