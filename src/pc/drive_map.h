#pragma once
// Drive letters and the host directories they stand for.
#include <array>
#include <optional>
#include <string>

namespace bom {

class DriveMap {
 public:
  // C: is the host's / until set otherwise; every other letter is unmapped.
  DriveMap();

  // Maps a letter (either case) to a host directory; an empty directory
  // unmaps the letter. Returns false for a character that is not a letter.
  bool set_drive(char letter, std::string host_directory);

  bool mapped(char letter) const;
  // The host directory of a drive, without a trailing slash except for "/".
  std::optional<std::string> host_root(char letter) const;

  // The floppy drives: 2 when B: is mapped, 1 when only A: is, else 0.
  int floppy_count() const;

  // The letter whose root holds the host path (the deepest such root), if any,
  // with the rest of the path below that root.
  std::optional<char> drive_of_host_path(const std::string& host_path, std::string& rest) const;

 private:
  static int index_of(char letter);
  std::array<std::string, 26> roots_;
};

// The upper-case letter for a drive letter in either case, or 0.
char drive_letter(char c);

}  // namespace bom
