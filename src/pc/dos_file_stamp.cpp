/*
 * Resolves a DOS path and copies the identity, size and times that stat reports into a plain
 * value, opening nothing and keeping no state.
 */
#include "pc/dos_file_stamp.h"

#include <sys/stat.h>

#include "pc/dos_paths.h"

namespace bom {

FileStamp file_stamp(const DosPaths& paths, std::string_view dos_path) {
  FileStamp stamp;
  const auto host = paths.resolve(dos_path);
  if (!host.ok()) return stamp;
  stamp.host_path = host.value.host_path;
  struct stat info;
  // host_path is already set here, so the stamp of a missing file or a directory still tells where
  // the name led.
  if (!host.value.exists || stat(stamp.host_path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) return stamp;
  stamp.exists = true;
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.inode = static_cast<std::uint64_t>(info.st_ino);
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  stamp.modified_ns = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  stamp.changed_ns = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
  return stamp;
}

}  // namespace bom
