#pragma once
// The editor's command line: one optional document, or --help or --version.
#include <string>

namespace bom {

struct ProgramPlaces;

enum class CommandAction { kEdit, kHelp, kVersion, kBadOption };

struct CommandLine {
  CommandAction action = CommandAction::kEdit;
  // The document argument, or null. After "--" the next argument is the
  // document even when it begins with '-'.
  const char* document = nullptr;
  std::string bad_option;  // with kBadOption
};

// Only the first argument is looked at (and the one after "--"); further
// arguments are ignored, as the editor always did.
CommandLine parse_command_line(int argc, char** argv);

// The usage, with where the configuration and the other files are in this run.
std::string usage_text(const ProgramPlaces& places);
// The version line and the same places.
std::string version_text(const ProgramPlaces& places);

inline constexpr int EXIT_BAD_OPTION = 2;

}  // namespace bom
