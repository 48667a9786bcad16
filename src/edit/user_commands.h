#pragma once
// The Run menu's five user commands: expanding a command line's
// placeholders, running it, and editing a title and a command line.
#include <string>
#include <string_view>

namespace bom {

class Editor;

// The document's file on the host: its directory (ending in '/'), its name
// without the extension, and the extension with its dot. All empty when no
// document is named.
struct DocumentPathParts {
  std::string directory;
  std::string name;
  std::string extension;
};

struct ExpandedCommand {
  std::string line;
  bool text_mode = false;  // a %T was found
};

// The part of a text the shell reads as one word standing for the text
// itself: in single quotes, an embedded quote as '\''.
std::string shell_quoted(std::string_view text);

// Expands %P %N %E (either case) into the quoted parts, drops %T and notes
// it; a % before any other character, or at the end, stays. %P leaves out
// the directory's final '/' (but not the root's) unless %N follows at once.
// Empty parts insert nothing.
ExpandedCommand expand_user_command(std::string_view command_line, const DocumentPathParts& parts);

// The command line as the host's shell reads it: the line, held in Johab
// like every text of the editor, in UTF-8, its placeholders expanded.
ExpandedCommand host_command(std::string_view johab_line, const DocumentPathParts& parts);

// The parts of the active document's host path; empty when none is named.
DocumentPathParts document_path_parts(Editor& ed);

void run_user_command(Editor& ed, int item);
void edit_user_command(Editor& ed, int item);

}  // namespace bom
