/*
 * Turns the first program argument into an action and builds the texts for help and version.
 * run_editor parses first and acts on the result; a run that goes on to edit parses again later to
 * pick up the document name. Nothing is printed here, so the caller chooses the stream and the
 * exit status.
 */
#include "frame/command_line.h"

#include <string_view>

#include "config/program_places.h"
#include "edit/editor/banner.h"

namespace bom {

CommandLine parse_command_line(int argc, char** argv) {
  CommandLine line;
  // Without an argument the defaults stand: kEdit with a null document.
  if (argc < 2 || argv[1] == nullptr) return line;
  const std::string_view first = argv[1];
  // The exact words are tested before the general '-' case, which would otherwise take "--" for a
  // bad option. "-- -x" opens "-x", and "--" alone acts like no argument.
  if (first == "--help" || first == "-h") line.action = CommandAction::kHelp;
  else if (first == "--version" || first == "-V") line.action = CommandAction::kVersion;
  else if (first == "--") line.document = argc > 2 ? argv[2] : nullptr;
  else if (first.size() > 1 && first[0] == '-') {
    // A lone "-" is too short to get here and is taken as a document name.
    line.action = CommandAction::kBadOption;
    line.bad_option = first;
  } else {
    line.document = argv[1];
  }
  return line;
}

std::string usage_text(const ProgramPlaces& places) {
  std::string text =
      "Usage: bom [DOCUMENT]\n"
      "       bom -- -DOCUMENT      (a name that begins with '-')\n"
      "       bom --help | --version\n"
      "BOM, a full-screen Korean text editor. DOCUMENT (shorter than 80 characters)\n"
      "is opened at start; without one the most recent document is, when the\n"
      "settings say so. F1 shows the keys, F10 the menus, Alt+X ends.\n"
      "\n";
  // The lines after the places depend on the layout, because an installed editor writes its
  // default settings itself at the first start.
  text += describe_places(places);
  if (places.layout == Layout::kInstalled)
    text +=
        "The first start writes the default settings there; 'riredoru --help' tells how\n"
        "to change them, 'riredoru --driver sdl|term' picks the window or the terminal.\n";
  else
    text +=
        "'riredoru' in the program directory writes the configuration; 'riredoru --driver\n"
        "sdl|term' installs the window or the terminal driver.\n";
  text +=
      "\n"
      "Environment:\n"
      "  BOM_PC_HEAP_KB        far heap in KiB, 64..4194304 (default 32768)\n"
      "  BOM_PC_DRIVE_<L>      host directory of drive <L>: (C: is / unless set)\n"
      "  BOM_PC_LPT1, BOM_PC_LPT2  printer output: a file or device, |COMMAND, or preview:DIR\n"
      "  COMSPEC, SHELL        the command interpreter of the shell and the Run menu\n"
      "  DISPLAY, WAYLAND_DISPLAY  the display of the window driver\n"
      "  XDG_CONFIG_HOME, XDG_STATE_HOME, HOME  where the installed editor keeps the\n"
      "                        settings (~/.config/bom) and rescue files (~/.local/state/bom)\n"
      "\n"
      "Exit status: 0 when the editor ends, 1 when it cannot start, 2 for a bad option,\n"
      "128 + N when signal N ended it (its work kept in rescue files first).\n";
  return text;
}

std::string version_text(const ProgramPlaces& places) { return std::string(BANNER) + "\n" + describe_places(places); }

}  // namespace bom
