#pragma once
// DOS path names as the user types them: made absolute and upper case over
// the virtual PC's current drive and directories, split into their parts,
// and completed with the default extensions.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/dos_errors.h"
#include "text/document_state.h"

namespace bom {

class DosPaths;
class Pc;
struct Settings;
class Ui;
class Files;

// The longest DOS path the editor holds (its name buffers have 80 bytes).
inline constexpr std::size_t DOS_PATH_LIMIT = 79;

// How a normalised path spells its letters: upper case as DOS did, or as
// typed (document names: on the host "Case.txt" and "CASE.TXT" are two files,
// and a new file gets the spelling the user gave it).
enum class PathSpelling { kUpper, kAsTyped };

// The absolute, upper-case form of a path: drive letter and colon, a
// backslash after it, "." and ".." resolved (never above the root), "/"
// taken as "\". A relative path starts from the current directory of its
// drive; without a drive letter the current drive is used. When the
// equipment word reports a single floppy drive (bits 6-7 zero), B: is taken
// as A:. A path that ends in a backslash, ".", or ".." ends in a backslash
// (it names a directory); wildcards are kept. Fails with the DOS error of
// the drive's current directory (an unknown drive), or "path not found"
// when the result would be longer than DOS_PATH_LIMIT.
DosResult<std::string> normalized_path(const DosPaths& paths, std::uint16_t equipment, std::string_view path,
                                       PathSpelling spelling = PathSpelling::kUpper);

// In place; returns 1, or 0 with the error kept in ed.last_dos_error for
// show_error. The path is left as it was on failure.
int normalize_path(Pc& pc, Ui& ui, std::string& path, PathSpelling spelling = PathSpelling::kUpper);
int normalize_path(Pc& pc, Ui& ui, std::array<char, DOC_NAME_BYTES>& path,
                   PathSpelling spelling = PathSpelling::kUpper);

// A document name made absolute in the spelling it was typed in.
inline int normalize_document_name(Pc& pc, Ui& ui, std::string& path) {
  return normalize_path(pc, ui, path, PathSpelling::kAsTyped);
}
inline int normalize_document_name(Pc& pc, Ui& ui, std::array<char, DOC_NAME_BYTES>& path) {
  return normalize_path(pc, ui, path, PathSpelling::kAsTyped);
}

// The name of an existing file in the host's own spelling of every
// component (as DOS names), so that the name reaches that very file even
// when others differ from it only in case; the name as given when it does
// not resolve.
std::string host_spelling(Pc& pc, const std::string& normalized);

// A path in its four parts; joined again they give the path less the blanks
// at its ends.
struct SplitPath {
  std::string drive;      // "X:" or empty
  std::string directory;  // up to the last backslash, inclusive
  std::string name;       // up to the first dot of the last component
  std::string extension;  // the rest, dot included

  std::string joined() const { return drive + directory + name + extension; }
};

// The blanks at the ends of the path and of each of its names are dropped;
// those inside a name are part of it ("my dir\\new file.txt"). A last
// component of "." or ".." belongs to the directory (which then ends in a
// backslash); name and extension are then empty.
SplitPath split_path(std::string_view path);
// The same with every blank kept, for a host name that exists as it is.
SplitPath split_path_as_is(std::string_view path);

// The extensions the browser lists: at most 30 of at most 3 characters, no
// two equal without regard to case; an empty extension (files without one)
// is allowed.
struct ExtensionList {
  static constexpr std::size_t CAPACITY = 30;
  static constexpr std::size_t EXTENSION_CHARS = 3;

  std::vector<std::string> items;

  void clear() { items.clear(); }
  bool contains(std::string_view extension) const;
};

// Merges a ";"-separated list: each item is cut to its first 3 characters
// and appended unless already there; nothing is added once 30 are held.
void add_extensions(ExtensionList& list, std::string_view items);

// The text of the default_extensions setting up to its first ";".
std::string first_default_extension(const Settings& settings);

// After merging default_extensions into the list the last browser call
// left, 1 when a file name.ext exists for some ext of it (a bare name is
// looked for in the current directory), else 0.
int default_extension_exists(Pc& pc, const Settings& settings, Files& files, std::string_view name);

// Text up to the first zero byte of a fixed name buffer.
std::string_view name_text(const std::array<char, DOC_NAME_BYTES>& buffer);
// Copies a path into a fixed name buffer; false (buffer unchanged) when it
// does not fit with its terminating zero.
bool set_name_text(std::array<char, DOC_NAME_BYTES>& buffer, std::string_view text);

}  // namespace bom
