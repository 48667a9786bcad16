#pragma once
// What a file is on the host right now, finer than the DOS date and time:
// which file (device and inode), how long, and when it was last written (to
// the nanosecond). Two stamps that differ mean that someone wrote, replaced
// or removed the file in between (or changed its permissions or links).
#include <cstdint>
#include <string>
#include <string_view>

namespace bom {

class DosPaths;

struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;
  // The inode's change time: a program may put the modification time back
  // after writing, but not this.
  std::int64_t changed_ns = 0;
  std::string host_path;  // where the DOS name led when the stamp was taken

  bool same_file(const FileStamp& other) const {
    return exists && other.exists && device == other.device && inode == other.inode;
  }
  bool same_contents_as(const FileStamp& other) const {
    return same_file(other) && size == other.size && modified_ns == other.modified_ns &&
           changed_ns == other.changed_ns;
  }
};

// The stamp of the file a DOS path names (symbolic links followed); one
// with exists false when the path leads to no file.
FileStamp file_stamp(const DosPaths& paths, std::string_view dos_path);

}  // namespace bom
