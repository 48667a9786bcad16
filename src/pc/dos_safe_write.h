#pragma once
// What a careful save needs beyond the DOS file calls: the facts about the
// host file behind a DOS name (is it a link, whose is it, its permission
// bits), flushing a file and its directory to the disk, and putting a fully
// written file in another's place in one step.
//
// These have no DOS counterpart; they exist so that a failed save can never
// leave a document half written. Faults injected for writes (device faults,
// through the INT 24h hook) apply to the flushes, those for renames to the
// replacement.
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/dos_errors.h"
#include "pc/dos_files.h"

namespace bom {

class Pc;

struct HostFileFacts {
  bool exists = false;
  bool regular = false;        // a plain file (after following a symbolic link)
  bool symbolic_link = false;  // the name itself is a symbolic link
  std::uint64_t link_count = 0;
  bool owned_by_us = false;    // the file's owner is the user the editor runs as
  bool name_owned_by_us = false;  // the same for the name itself (a link is not followed)
  std::uint32_t permissions = 0;  // the mode's permission bits (07777)
  std::uint32_t group = 0;
};

// The facts about the file a DOS path names; exists is false (and the result
// ok) when the name is free.
DosResult<HostFileFacts> host_file_facts(Pc& pc, std::string_view path);

// Flushes the data of an open file to the disk.
DosStatus sync_file(Pc& pc, DosHandle handle);

// Flushes the directory holding the named file, so that a rename in it lasts.
// A file system that cannot flush directories is not an error.
DosStatus sync_directory_of(Pc& pc, std::string_view path);

// Gives the named file the permission bits and, where allowed, the group of
// another file (facts from host_file_facts). A group that cannot be set is
// not an error.
DosStatus copy_ownership(Pc& pc, std::string_view path, const HostFileFacts& like);

// The DOS path of the file a symbolic link finally names, with each name
// spelled as the host spells it; kPathNotFound when that file lies on no
// drive of the virtual PC (or the link leads nowhere).
DosResult<std::string> link_target_path(Pc& pc, std::string_view path);

// The permission bits a new file gets from the user's umask (0666 masked).
std::uint32_t new_file_permissions();

// Gives the file `from` the name `to` in one step, never replacing a file
// there: kFileExists when `to` exists (a link leading nowhere counts).
// Both must be on one drive.
DosStatus rename_to_free_name(Pc& pc, std::string_view from, std::string_view to);

// True when both names are one host file (the same inode).
bool same_host_file(Pc& pc, std::string_view a, std::string_view b);

// A second name `to` for the file `from` (a hard link; a symbolic link
// `from` is followed). Fails where the file system has none, or across
// drives: kAccessDenied where links are not to be had, kNotSameDevice across
// file systems.
DosStatus make_hard_link(Pc& pc, std::string_view from, std::string_view to);

// Puts the file `from` in the place of `to` in one step: `to` (which may
// exist, and is then replaced) names the new file's contents afterwards, and
// a crash at any moment leaves either the old or the new file under that
// name. Both must be on one drive; `to` keeps its host spelling when it exists.
DosStatus replace_file(Pc& pc, std::string_view from, std::string_view to);

}  // namespace bom
