#pragma once
// The Run menu's five user commands: expanding a command line's
// placeholders, running it, and editing a title and a command line.
#include <string>
#include <string_view>

#include "pc/command_interpreter.h"

namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;

// The document's file on the host: its directory (ending in '/'), its name
// without the extension, and the extension with its dot. All empty when no
// document is named.
struct DocumentPathParts {
  std::string directory;
  std::string name;
  std::string extension;
};

// The variables of a command's environment that hold the parts: the
// directory (without its final '/', the root as "/"), the name and the
// extension, each as the bytes of the host's name.
inline constexpr char PATH_VARIABLE[] = "BOM_PATH";
inline constexpr char NAME_VARIABLE[] = "BOM_NAME";
inline constexpr char EXTENSION_VARIABLE[] = "BOM_EXT";

struct ExpandedCommand {
  std::string line;   // for the shell: the placeholders as references to the variables
  std::string shown;  // for the user: the parts themselves in their places
  bool text_mode = false;  // a %T was found
  CommandEnvironment environment;  // the variables the references name
};

// Expands %P %N %E (either case), drops %T and notes it; a % before any
// other character, or at the end, stays. %P leaves out the directory's
// final '/' (but not the root's) unless %N follows at once. Empty parts
// insert nothing. The parts' bytes never enter the line: each placeholder
// becomes a reference to its variable, written for the quoting it stands
// in as the shell reads the line (outside quotes "${BOM_NAME}", inside
// double quotes ${BOM_NAME}, inside single quotes the quotes closed around
// "${BOM_NAME}"), so that the command gets the part as it is, one word,
// and nothing in a name is run. A part that starts a word and begins with
// '-' gets "./" before it, so that it is no option.
ExpandedCommand expand_user_command(std::string_view command_line, const DocumentPathParts& parts);

// The command line as the host's shell reads it: the line, held in Johab
// like every text of the editor, in UTF-8, its placeholders expanded.
ExpandedCommand host_command(std::string_view johab_line, const DocumentPathParts& parts);

// The parts of the active document's host path; empty when none is named.
DocumentPathParts document_path_parts(Pc& pc, const Text& text);

void run_user_command(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, int item);
void edit_user_command(Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, int item);

}  // namespace bom
