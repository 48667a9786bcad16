/*
 * Each function resolves its DOS paths to host paths, makes POSIX calls on them and hands errno
 * back as a DOS error; nothing is kept between calls. Some functions only ask questions (facts,
 * link target, same file), while the others flush, set permissions or give names. The calls that
 * give a file a new name share one helper, which checks both paths and runs the host call as a
 * fault point. sync_file needs a handle that still has a host path, and sync_directory_of makes a
 * rename last only when it is called after that rename.
 */
#include "pc/dos_safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "pc/dos_critical.h"
#include "pc/pc.h"

namespace bom {

namespace {

// "/data/a.txt" gives "/data" and a bare "a.txt" gives ".". "/a.txt" needs its own case, since
// cutting at slash 0 would leave an empty path, which cannot be opened.
std::string parent_of(const std::string& host_path) {
  std::size_t slash = host_path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : host_path.substr(0, slash);
}

// fsync on any descriptor of a file flushes the file; a file the editor
// writes may not be readable, so writing is tried as well.
int fsync_host_path(const std::string& host_path, int extra_flags) {
  // Returns 0 or the errno of the step that failed. extra_flags is O_DIRECTORY for a directory;
  // the second attempt is left out then, because a directory cannot be opened for writing.
  int fd = ::open(host_path.c_str(), O_RDONLY | O_CLOEXEC | extra_flags);
  if (fd < 0 && errno == EACCES && extra_flags == 0) fd = ::open(host_path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  int result = 0;
  // A signal may interrupt the flush, which is then started again. The error is kept in result
  // because close may change errno.
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    result = errno;
    break;
  }
  ::close(fd);
  return result;
}

}  // namespace

DosResult<HostFileFacts> host_file_facts(Pc& pc, std::string_view path) {
  using Result = DosResult<HostFileFacts>;
  auto where = pc.paths().resolve(path);
  if (!where.ok()) return Result::failure(where.error);
  HostFileFacts facts;
  // A free name is a success with the default facts, so callers must look at exists as well as at
  // ok().
  if (!where.value.exists) return Result::success(facts);
  const std::string& host_path = where.value.host_path;
  struct stat link_info;
  // lstat comes first because it describes the name itself; stat would already have followed a
  // link and hidden it.
  if (::lstat(host_path.c_str(), &link_info) != 0) return Result::failure(dos_error_of_errno(errno));
  facts.exists = true;
  facts.symbolic_link = S_ISLNK(link_info.st_mode);
  facts.name_owned_by_us = link_info.st_uid == ::geteuid();
  // For a plain file this copy serves as the final answer. For a link, stat overwrites it with the
  // target's facts, so everything from here on describes the target. A dangling link returns early
  // with regular false and link_count 0.
  struct stat info = link_info;
  // A dangling link names no file yet; writing through it would create one elsewhere.
  if (facts.symbolic_link && ::stat(host_path.c_str(), &info) != 0) return Result::success(facts);
  facts.regular = S_ISREG(info.st_mode);
  facts.link_count = info.st_nlink;
  facts.owned_by_us = info.st_uid == ::geteuid();
  facts.permissions = info.st_mode & 07777;
  facts.group = info.st_gid;
  return Result::success(facts);
}

DosStatus sync_file(Pc& pc, DosHandle handle) {
  // The flush opens the file a second time by its host path, so it does not use the descriptor
  // behind the handle.
  std::string host_path = pc.files().host_path_of(handle);
  if (host_path.empty()) return {DosError::kInvalidHandle};
  std::string below_root;
  auto where = pc.paths().drives().drive_of_host_path(host_path, below_root);
  // The letter only tells the fault point which drive is concerned; a file outside every mapped
  // drive is reported under C.
  char drive = where ? *where : 'C';
  DosError error = run_host_call(pc.hooks(), pc.faults(), {FaultOperation::kWrite, HostOperation::kWrite, drive},
                                 [&] { return fsync_host_path(host_path, 0); });
  return {error};
}

// The named file need not exist: only its directory is opened, and resolve requires just the
// directories on the way to be there.
DosStatus sync_directory_of(Pc& pc, std::string_view path) {
  auto where = pc.paths().resolve(path);
  if (!where.ok()) return {where.error};
  int host_errno = fsync_host_path(parent_of(where.value.host_path), O_DIRECTORY);
  // These errors mean that the file system cannot flush a directory or is read-only, so they count
  // as success. Others, such as EIO, are still reported.
  if (host_errno == EINVAL || host_errno == ENOTSUP || host_errno == EROFS) host_errno = 0;
  if (host_errno == 0) return {};
  return {dos_error_of_errno(host_errno)};
}

DosStatus copy_ownership(Pc& pc, std::string_view path, const HostFileFacts& like) {
  auto where = pc.paths().resolve(path);
  if (!where.ok()) return {where.error};
  if (!where.value.exists) return {DosError::kFileNotFound};
  const std::string& host_path = where.value.host_path;
  // The group first: changing it may clear the set-group-id bit.
  if (::chown(host_path.c_str(), static_cast<uid_t>(-1), like.group) != 0) {
    // Not a member of that group: the file keeps ours.
  }
  if (::chmod(host_path.c_str(), like.permissions) != 0) return {dos_error_of_errno(errno)};
  return {};
}

// Works in two steps: realpath follows every link to an absolute host path, then that path is
// turned back into a DOS path below one of the mapped drives.
DosResult<std::string> link_target_path(Pc& pc, std::string_view path) {
  using Result = DosResult<std::string>;
  auto where = pc.paths().resolve(path);
  if (!where.ok()) return Result::failure(where.error);
  char real[PATH_MAX];
  if (!where.value.exists || ::realpath(where.value.host_path.c_str(), real) == nullptr)
    return Result::failure(DosError::kPathNotFound);
  const std::string target = real;
  // The deepest drive whose (resolved) root holds the target.
  std::string best_rest;
  // Zero means that no drive has been found yet, which is also how the failure after the loop is
  // recognised.
  char best = 0;
  std::size_t best_length = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    auto root = pc.drives().host_root(letter);
    if (!root) continue;
    char root_real[PATH_MAX];
    // The root is resolved too, because target has no links left in it: a drive mapped through a
    // link would otherwise never match as a prefix. A root that cannot be resolved is compared as
    // it stands.
    std::string base = ::realpath(root->c_str(), root_real) ? std::string(root_real) : *root;
    if (base != "/" && !base.empty() && base.back() == '/') base.pop_back();
    // The prefix must end at a component boundary: with base "/data/doc", the target
    // "/data/docs/a.txt" is outside, since the character after the prefix is "s" and not a slash.
    const bool inside = base == "/" ? true
                                    : target.compare(0, base.size(), base) == 0 &&
                                          (target.size() == base.size() || target[base.size()] == '/');
    // Only a strictly longer root replaces the best one, so of two letters mapped to the same
    // directory the earlier wins.
    if (!inside || (best && base.size() <= best_length)) continue;
    best = letter;
    best_length = base.size();
    // Base "/data" and target "/data/docs/a.txt" leave "docs/a.txt". When the target is the root
    // itself, the limit keeps substr from starting past the end, which would throw, and the rest
    // is empty.
    best_rest = base == "/" ? target.substr(1) : target.substr(std::min(target.size(), base.size() + 1));
  }
  if (!best) return Result::failure(DosError::kPathNotFound);
  std::string dos = std::string(1, best) + ":\\";
  std::size_t start = 0;
  // Host names are converted one component at a time, because dos_name is given single names
  // without slashes.
  while (start < best_rest.size()) {
    std::size_t slash = best_rest.find('/', start);
    if (slash == std::string::npos) slash = best_rest.size();
    if (dos.back() != '\\') dos += '\\';
    dos += pc.paths().names().dos_name(best_rest.substr(start, slash - start));
    start = slash + 1;
  }
  return Result::success(dos);
}

// stat follows links, so a link and its target count as one file. False also covers a path that
// cannot be resolved or examined, so it does not prove that two files differ.
bool same_host_file(Pc& pc, std::string_view a, std::string_view b) {
  auto first = pc.paths().resolve(a);
  auto second = pc.paths().resolve(b);
  if (!first.ok() || !second.ok() || !first.value.exists || !second.value.exists) return false;
  struct stat one, two;
  if (::stat(first.value.host_path.c_str(), &one) != 0 || ::stat(second.value.host_path.c_str(), &two) != 0)
    return false;
  // Inode numbers are unique only within one device, so both values must agree.
  return one.st_dev == two.st_dev && one.st_ino == two.st_ino;
}

namespace {

// Runs a host call that takes an existing file's host path and another
// host path on the same drive, as a rename fault point.
template <typename HostCall>
DosStatus with_paths_on_one_drive(Pc& pc, std::string_view from, std::string_view to, HostCall call) {
  // The source is checked before the target, so its errors are reported first. Whether the target
  // exists is left to the callers, as replace_file allows it.
  auto source = pc.paths().resolve(from);
  if (!source.ok()) return {source.error};
  if (!source.value.exists) return {DosError::kFileNotFound};
  auto target = pc.paths().resolve(to);
  if (!target.ok()) return {target.error};
  if (target.value.drive != source.value.drive) return {DosError::kNotSameDevice};
  const std::string& from_host = source.value.host_path;
  const std::string& to_host = target.value.host_path;
  // The call must return 0 or an errno value, not -1, since its result is taken as the host error.
  DosError error = run_host_call(pc.hooks(), pc.faults(),
                                 {FaultOperation::kRename, HostOperation::kWrite, source.value.drive},
                                 [&] { return call(from_host.c_str(), to_host.c_str()); });
  return {error};
}

}  // namespace

DosStatus make_hard_link(Pc& pc, std::string_view from, std::string_view to) {
  return with_paths_on_one_drive(pc, from, to, [](const char* from_host, const char* to_host) {
    // Without AT_SYMLINK_FOLLOW, linkat would give a second name to the symbolic link instead of
    // to the file it leads to.
    if (::linkat(AT_FDCWD, from_host, AT_FDCWD, to_host, AT_SYMLINK_FOLLOW) == 0) return 0;
    // A file system without links (or with too many): not a fault.
    if (errno == EMLINK || errno == ENOTSUP || errno == EOPNOTSUPP) return EPERM;
    return errno;
  });
}

std::uint32_t new_file_permissions() {
  // umask can only be read by setting it; a file made meanwhile by another
  // thread is only the more private for it.
  const mode_t mask = ::umask(077);
  ::umask(mask);
  // A umask of 022 gives 0644: the bits set in the mask are taken out of 0666.
  return 0666 & ~static_cast<std::uint32_t>(mask);
}

DosStatus rename_to_free_name(Pc& pc, std::string_view from, std::string_view to) {
  // This check answers the ordinary case early. A name taken between it and the rename is still
  // refused by the host call itself with EEXIST.
  if (pc.files().exists(to) || host_file_facts(pc, to).value.exists) return {DosError::kFileExists};
  return with_paths_on_one_drive(pc, from, to, [](const char* from_host, const char* to_host) {
    if (::renameat2(AT_FDCWD, from_host, AT_FDCWD, to_host, RENAME_NOREPLACE) == 0) return 0;
    // Only these two errors mean that the flag is not supported; any other is a real failure. The
    // fallback keeps the promise because link also refuses a name that exists.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without that rename: a second name, then the first goes.
    if (::link(from_host, to_host) != 0) return errno;
    ::unlink(from_host);
    return 0;
  });
}

DosStatus replace_file(Pc& pc, std::string_view from, std::string_view to) {
  return with_paths_on_one_drive(pc, from, to, [](const char* from_host, const char* to_host) {
    // rename swaps the name atomically within one file system. When both names are already hard
    // links to one file, it does nothing and reports success, so `from` remains.
    return ::rename(from_host, to_host) == 0 ? 0 : errno;
  });
}

}  // namespace bom
