#pragma once
// Writing a file so that a failure at any point leaves the previous file as
// it was.
//
// A plain file of ours is written to a temporary file in the same
// directory, flushed, given the old file's permission bits and group, and
// put in its place by one rename only once it was written and closed
// completely; then the directory is flushed. With a backup asked for, the
// old file becomes the backup just before that rename.
//
// A symbolic link, a file with other hard links, or a file owned by someone
// else is overwritten in place instead, so that the link (or the owner)
// survives: its old contents are first copied to the backup (or, without a
// backup, to a temporary copy). When the overwrite fails the old contents
// are copied back, and the temporary copy is kept if even that fails.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "pc/dos_errors.h"
#include "pc/dos_files.h"

namespace bom {

class Pc;

// Writes the whole contents into an open file; kNone or the error.
using ContentsWriter = std::function<DosError(DosHandle handle)>;

struct SafeSave {
  std::string path;         // the DOS path of the file to write
  std::string backup_path;  // where the old file goes; empty for no backup
};

// kNone once the file holds the new contents; otherwise the error, with the
// file at path as it was before. buffer (at least 512 bytes, the I/O
// buffer) is used for copying; the writer may use it too.
DosError save_file_safely(Pc& pc, const SafeSave& save, const ContentsWriter& write_contents, std::uint8_t* buffer,
                          std::size_t capacity);

// The DOS path with its last component spelled as the existing host file
// spells it (C:\DOCS\letter.txt for C:\DOCS\LETTER.TXT); unchanged when
// there is no such file.
std::string host_spelled(Pc& pc, const std::string& path);

// A free name for a temporary file in the directory of path (a DOS path).
std::string temporary_name_beside(Pc& pc, std::string_view path);

}  // namespace bom
