#pragma once
// Writing a file so that a failure at any point leaves the previous file as
// it was, and a save killed at any point leaves the document whole (old or
// new) or, where it must be written in place, its complete old text beside
// it under a name the next load recognises (interrupted_save.h).
//
// A plain file of ours is written to a scratch file of the user's alone
// (NAME.bom-part-XXXXXX, mode 0600 from its creation) in the same
// directory, flushed, given the old file's permission bits and group,
// renamed NAME.bom-new once complete (so that a name a load offers never
// holds a partial text), and put in the document's place by one rename;
// then the directory is flushed. With a backup asked for, the backup is made
// just before that rename as a second name of the old file (a copy where
// the file system has no links), so the document's name is never free.
//
// A symbolic link is resolved: the file it names is replaced the same way in
// its own directory and the link is left as it is (a link to a file on no
// drive is written through).
//
// A file with other hard links, or owned by someone else, is overwritten in
// place so that the links (or the owner) survive: its complete old text is
// first copied (through a scratch file, as above) to NAME.bom-old and flushed, and that copy goes (or becomes
// the backup) only once the new text is written and flushed. When the
// overwrite fails the old contents are copied back, and the copy is kept if
// even that fails.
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

// Why a backup that was asked for was not kept by a save that went ahead.
enum class BackupMissing : std::uint8_t {
  kNone,
  kNameTaken,  // a link or another user's file holds the backup's name; it is left alone
  kFailed,     // the backup could not be made (error says why)
};

struct BackupNote {
  BackupMissing missing = BackupMissing::kNone;
  DosError error = DosError::kNone;
};

// kNone once the file holds the new contents; otherwise the error, with the
// file at path as it was before. buffer (at least 512 bytes, the I/O
// buffer) is used for copying; the writer may use it too. A backup that
// cannot be made for a reason of its name does not stop the save: the
// note says so.
DosError save_file_safely(Pc& pc, const SafeSave& save, const ContentsWriter& write_contents, std::uint8_t* buffer,
                          std::size_t capacity, BackupNote* backup_note = nullptr);

// The DOS path with its last component spelled as the existing host file
// spells it (C:\DOCS\letter.txt for C:\DOCS\LETTER.TXT); unchanged when
// there is no such file.
std::string host_spelled(Pc& pc, const std::string& path);

}  // namespace bom
