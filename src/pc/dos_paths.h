#pragma once
// DOS paths on the virtual PC: the current drive, the current directory of
// every drive, and the way from a DOS path ("C:\DOCS\LETTER.TXT",
// "..\X", "D:NOTES", "/" accepted as a separator as DOS accepted it) to a
// host path below the drive's host directory.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "pc/dos_errors.h"
#include "pc/drive_map.h"
#include "pc/host_name_coding.h"

namespace bom {

// An absolute DOS path (components in the DOS spelling) with "." and ".." resolved; ".." never climbs above
// the drive's root, so a path never leaves the drive's host directory by name.
struct DosLocation {
  char drive = 'C';
  std::vector<std::string> components;
};

// Where a DOS path lands on the host. Every directory on the way exists (in
// its host spelling); the last component may not (a file to create).
struct HostLocation {
  std::string host_path;
  bool exists = false;
  char drive = 'C';
  std::vector<std::string> host_components;
};

class DosPaths {
 public:
  explicit DosPaths(const DriveMap& drives) : drives_(drives) {}

  // The current drive's letter, 'A'..'Z'.
  char current_drive() const { return current_drive_; }
  DosStatus set_current_drive(char letter);

  // The current directory of a drive as DOS reported it: without the drive and
  // without a leading backslash, "" at the root ("DOCS\2024" below it).
  DosResult<std::string> current_directory(char letter) const;

  // Makes the directory current on its drive (the current drive is not
  // changed, as with DOS). Error 3 when it is not an existing directory.
  DosStatus change_directory(std::string_view path);

  // Makes the drive holding a host directory current and that directory its
  // current directory; false when no drive holds it.
  bool start_in_host_directory(const std::string& host_directory);

  DosResult<DosLocation> locate(std::string_view path) const;
  DosResult<HostLocation> to_host(const DosLocation& location) const;
  DosResult<HostLocation> resolve(std::string_view path) const;

  const DriveMap& drives() const { return drives_; }

  // How names are spelled on the host side and on the DOS side.
  const HostNameCoding& names() const { return names_; }
  // The current directories keep naming the same host directories.
  void set_name_characters(NameCharacters characters);

 private:
  const DriveMap& drives_;
  HostNameCoding names_;
  char current_drive_ = 'C';
  std::array<std::vector<std::string>, 26> current_dirs_;  // DOS spelling
};

// True for the DOS path separators.
constexpr bool is_dos_separator(char c) { return c == '\\' || c == '/'; }

}  // namespace bom
