#pragma once
// The directory browser: resolves a typed name, or lets the user walk the
// directories and choose a file from a list (deleting files on the way).
#include <array>
#include <string>
#include <vector>

#include "text/document_state.h"

namespace bom {

class Pc;
struct Settings;
class Text;
class Screen;
class Input;
class Ui;
class Files;

inline constexpr const char* TOO_BIG_DIRECTORY = "Too big directory";
// The title on row 0 stops listing extensions from this length on.
inline constexpr std::size_t BROWSER_TITLE_LIMIT = 76;

// path: a pattern, optionally followed by ";" and more extensions. Without
// "?" or "*" a directory or a single file named exactly like the pattern is
// taken without showing the list. Returns 1 with the chosen file's
// normalised path in `path`, or 0 (nothing chosen, or an error already shown)
// with `path` unchanged. The top and bottom screen rows are restored.
int browse_directory(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                     std::string& path);
int browse_directory(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                     std::array<char, DOC_NAME_BYTES>& path);

// The title of a round: drive and directory, name pattern, "." and the
// extensions separated by ";", with "..." (then ";...") in place of each
// extension once the title has reached 76 characters.
std::string browser_title(const std::string& base, const std::string& name_pattern,
                          const std::vector<std::string>& extensions);

}  // namespace bom
