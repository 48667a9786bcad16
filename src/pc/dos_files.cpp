/*
 * Carries out DOS file calls on host descriptors. The open and create calls meet in open_host,
 * which resolves the path, turns away what DOS would refuse and puts the descriptor into a free
 * slot of files_; the slot's index is the handle that read, write, seek, length and close look up
 * through file_of. Host calls that open, transfer, seek, close, delete or rename run as callbacks
 * of run_host_call and may run again on Retry, so what must outlast one run lives outside the
 * callback. Calls that take only a path resolve it afresh and need no handle.
 */
#include "pc/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "pc/dos_critical.h"
#include "pc/termination_signal.h"

namespace bom {

namespace {

// Tests the owner's write bit alone: a file of mode 0464 counts as read-only although its group
// may write.
bool host_writable(const struct stat& info) { return (info.st_mode & S_IWUSR) != 0; }

std::string last_name(const std::string& host_path) {
  std::size_t slash = host_path.rfind('/');
  return slash == std::string::npos ? host_path : host_path.substr(slash + 1);
}

// "/a/b" gives "/a", "/b" gives "/", and a bare "b" gives ".", so the result can always be
// followed by a slash and a name.
std::string parent_of(const std::string& host_path) {
  std::size_t slash = host_path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : host_path.substr(0, slash);
}

}  // namespace

// The bits add up: a regular file ".x" of mode 0444 gives 0x20 + 0x01 + 0x02 = 0x23.
std::uint8_t dos_attributes_of(const std::string& host_name, unsigned host_mode) {
  std::uint8_t attribute = 0;
  if (S_ISDIR(host_mode)) {
    attribute |= ATTR_DIRECTORY;
  } else if (S_ISREG(host_mode)) {
    attribute |= ATTR_ARCHIVE;
  } else {
    attribute |= ATTR_SYSTEM;
  }
  if (!(host_mode & S_IWUSR)) attribute |= ATTR_READ_ONLY;
  // "." and ".." name directories rather than hidden files, so their leading dot does not count.
  if (!host_name.empty() && host_name[0] == '.' && host_name != "." && host_name != "..") attribute |= ATTR_HIDDEN;
  return attribute;
}

// The table gets its full size here and no method resizes it, so pointers and references to its
// slots stay valid. Slots 0..4 exist but are never filled.
DosFiles::DosFiles(DosPaths& paths, InterruptHooks& hooks, FaultInjector& faults)
    : paths_(paths), hooks_(hooks), faults_(faults), files_(DOS_HANDLE_LIMIT) {}

// Closes directly rather than through run_host_call, so no INT 24h hook runs during destruction
// and a close error is dropped.
DosFiles::~DosFiles() {
  for (OpenFile& file : files_)
    if (file.fd >= 0) ::close(file.fd);
}

// Takes the lowest free number; -1 means that 5..19 are all in use.
int DosFiles::free_slot() const {
  for (int i = FIRST_FILE_HANDLE; i < DOS_HANDLE_LIMIT; ++i)
    if (files_[i].fd < 0) return i;
  return -1;
}

// The handle is unsigned, so an upper bound is enough. Device handles 0..4 also give null, because
// their slots keep fd -1.
DosFiles::OpenFile* DosFiles::file_of(DosHandle handle) {
  if (handle >= files_.size() || files_[handle].fd < 0) return nullptr;
  return &files_[handle];
}

const DosFiles::OpenFile* DosFiles::file_of(DosHandle handle) const {
  if (handle >= files_.size() || files_[handle].fd < 0) return nullptr;
  return &files_[handle];
}

int DosFiles::open_count() const {
  int count = 0;
  for (const OpenFile& file : files_) count += file.fd >= 0;
  return count;
}

std::string DosFiles::host_path_of(DosHandle handle) const {
  const OpenFile* file = file_of(handle);
  return file ? file->host_path : std::string();
}

DosResult<DosHandle> DosFiles::open(std::string_view path, OpenMode mode) {
  // The mode may be a number cast to the enum; without this test a 3 would fall through the choice
  // below and open for reading and writing.
  if (static_cast<int>(mode) > 2) return DosResult<DosHandle>::failure(DosError::kInvalidAccessCode);
  int flags = mode == OpenMode::kRead ? O_RDONLY : mode == OpenMode::kWrite ? O_WRONLY : O_RDWR;
  return open_host(path, flags, mode, 0, FaultOperation::kOpen);
}

DosResult<DosHandle> DosFiles::open_plain_file(std::string_view path, PlainFileRule rule, PlainFileRefusal& refused) {
  using Result = DosResult<DosHandle>;
  // Reset first, so a failure such as a missing file does not leave the caller with the reason of
  // an earlier call.
  refused = PlainFileRefusal::kNone;
  auto where = paths_.resolve(path);
  if (!where.ok()) return Result::failure(where.error);
  if (!where.value.exists) return Result::failure(DosError::kFileNotFound);
  // Asked first so that a device is not even opened (some act on an open)
  // and the user is told why; the open itself checks again.
  const std::string& host_path = where.value.host_path;
  struct stat info;
  // stat follows links, so a link to a regular file passes here and is left to the lstat below.
  // When stat itself fails, the open that follows reports the error.
  if (::stat(host_path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    refused = PlainFileRefusal::kNotPlain;
    return Result::failure(DosError::kAccessDenied);
  }
  if (rule == PlainFileRule::kOurOwn && ::lstat(host_path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    refused = PlainFileRefusal::kLink;
    return Result::failure(DosError::kAccessDenied);
  }
  // Without O_NONBLOCK the open of a FIFO put in the name's place waits
  // for a writer; with O_NOFOLLOW a link put there fails to open.
  int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY;
  if (rule == PlainFileRule::kOurOwn) flags |= O_NOFOLLOW;
  // open_host resolves the path a second time, so the file it opens need not be the one examined
  // above; that is why the checks are repeated on the descriptor.
  auto opened = open_host(path, flags, OpenMode::kRead, 0, FaultOperation::kOpen);
  if (!opened.ok()) return opened;
  OpenFile& file = files_[opened.value];
  if (::fstat(file.fd, &info) != 0) {
    // errno is read before close, which may overwrite it.
    const DosError error = dos_error_of_errno(errno);
    close(opened.value);
    return Result::failure(error);
  }
  if (!S_ISREG(info.st_mode)) refused = PlainFileRefusal::kNotPlain;
  // A second name of the user's file may have been made by anyone (where
  // the kernel allows hard links to others' files): only a file of one name.
  else if (rule == PlainFileRule::kOurOwn && (info.st_uid != ::geteuid() || info.st_nlink != 1))
    refused = PlainFileRefusal::kNotOurs;
  if (refused != PlainFileRefusal::kNone) {
    close(opened.value);
    return Result::failure(DosError::kAccessDenied);
  }
  // Reads of a plain file do not block anyway; the flag goes for clarity.
  ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
  // Set only once the checks have passed; read applies the length limit and the termination test
  // to slots with this mark.
  file.plain_text = true;
  // A file of 100 bytes that grows to 150 while open still ends at 100; one of 5 GiB ends at
  // 4294967295.
  file.read_end = std::min<std::uint64_t>(static_cast<std::uint64_t>(info.st_size), PLAIN_FILE_READ_LIMIT);
  return opened;
}

DosResult<DosHandle> DosFiles::create(std::string_view path, std::uint8_t attribute) {
  // The host checks these bits at later opens, so the handle returned here can write even when the
  // new file's mode is 0444.
  const std::uint32_t permissions = (attribute & ATTR_READ_ONLY) ? 0444 : 0666;
  return open_host(path, O_RDWR | O_CREAT | O_TRUNC, OpenMode::kReadWrite, permissions, FaultOperation::kCreate);
}

DosResult<DosHandle> DosFiles::create_new(std::string_view path, std::uint8_t attribute,
                                          std::uint32_t host_permissions) {
  // The mask takes write permission away without adding readers: 0600 becomes 0400.
  const std::uint32_t permissions = (attribute & ATTR_READ_ONLY) ? host_permissions & 0444 : host_permissions;
  // O_EXCL makes the host test and create in one step, so a file that appears after open_host has
  // looked is not opened in its place.
  return open_host(path, O_RDWR | O_CREAT | O_EXCL, OpenMode::kReadWrite, permissions, FaultOperation::kCreate);
}

DosResult<DosHandle> DosFiles::open_host(std::string_view path, int flags, OpenMode mode, std::uint32_t permissions,
                                         FaultOperation fault) {
  using Result = DosResult<DosHandle>;
  auto where = paths_.resolve(path);
  if (!where.ok()) return Result::failure(where.error);
  const HostLocation& host = where.value;
  bool creating = (flags & O_CREAT) != 0;
  if (host.host_components.empty()) return Result::failure(DosError::kAccessDenied);  // a drive's root
  if (!host.exists && !creating) return Result::failure(DosError::kFileNotFound);
  // If stat fails although the name was found, the tests are skipped and the host's open decides.
  if (host.exists) {
    struct stat info;
    if (stat(host.host_path.c_str(), &info) == 0) {
      if (S_ISDIR(info.st_mode)) return Result::failure(DosError::kAccessDenied);
      // The host's superuser may write anything; DOS refused read-only files to everyone.
      if (mode != OpenMode::kRead && S_ISREG(info.st_mode) && !host_writable(info))
        return Result::failure(DosError::kAccessDenied);
      if ((flags & O_EXCL) != 0) return Result::failure(DosError::kFileExists);
    }
  }
  // Found before the host's open, so a full table fails without creating or truncating a file.
  int slot = free_slot();
  if (slot < 0) return Result::failure(DosError::kTooManyOpenFiles);
  int fd = -1;
  // Creating uses kReadWrite, so a device fault there is classed as a write fault.
  HostCall what{fault, mode == OpenMode::kRead ? HostOperation::kRead : HostOperation::kWrite, host.drive};
  DosError error = run_host_call(hooks_, faults_, what, [&] {
    // O_CLOEXEC keeps the descriptor from programs the process starts. A failed open leaves
    // nothing to close, so Retry can simply open again.
    fd = ::open(host.host_path.c_str(), flags | O_CLOEXEC, static_cast<mode_t>(permissions));
    return fd < 0 ? errno : 0;
  });
  if (error != DosError::kNone) return Result::failure(error);
  // The fields not listed take their defaults, so a reused slot starts without the plain-text
  // mark.
  files_[slot] = OpenFile{fd, mode, host.drive, host.host_path};
  return Result::success(static_cast<DosHandle>(slot));
}

DosResult<std::size_t> DosFiles::read(DosHandle handle, void* buffer, std::size_t count) {
  using Result = DosResult<std::size_t>;
  OpenFile* file = file_of(handle);
  if (!file) return Result::failure(DosError::kInvalidHandle);
  if (file->mode == OpenMode::kWrite) return Result::failure(DosError::kAccessDenied);
  if (file->plain_text) {
    // Told to end: the read stops here, and the editor goes on to rescue its work.
    if (termination_requested()) return Result::failure(DosError::kReadFault);
    const off_t position = ::lseek(file->fd, 0, SEEK_CUR);
    const std::uint64_t at = position < 0 ? 0 : static_cast<std::uint64_t>(position);
    // With read_end 100 and position 90, a count of 64 becomes 10. At or past the end it becomes
    // 0, which the caller sees as end of file; testing first also keeps the unsigned subtraction
    // from wrapping.
    count = at >= file->read_end ? 0 : static_cast<std::size_t>(std::min<std::uint64_t>(count, file->read_end - at));
  }
  // Kept outside the callback, so a Retry after a partial read goes on behind the bytes already in
  // the buffer.
  std::size_t done = 0;
  DosError error = run_host_call(hooks_, faults_, {FaultOperation::kRead, HostOperation::kRead, file->drive}, [&] {
    // One host read may return fewer bytes than asked, so the loop runs until the count is met,
    // the file ends or an error comes.
    while (done < count) {
      ssize_t got = ::read(file->fd, static_cast<char*>(buffer) + done, count - done);
      if (got < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (got == 0) break;
      done += static_cast<std::size_t>(got);
    }
    return 0;
  });
  if (file->plain_text && done > 0) faults_.checkpoint("read");
  // Both parts are filled: after an error, value still tells how many bytes reached the buffer.
  return Result{done, error};
}

DosResult<std::size_t> DosFiles::write(DosHandle handle, const void* buffer, std::size_t count) {
  using Result = DosResult<std::size_t>;
  OpenFile* file = file_of(handle);
  if (!file) return Result::failure(DosError::kInvalidHandle);
  if (file->mode == OpenMode::kRead) return Result::failure(DosError::kAccessDenied);
  HostCall what{FaultOperation::kWrite, HostOperation::kWrite, file->drive};
  if (count == 0) {
    DosError error = run_host_call(hooks_, faults_, what, [&] {
      // Asked for inside the callback, so each run cuts at the position the file has then.
      off_t position = lseek(file->fd, 0, SEEK_CUR);
      if (position < 0 || ftruncate(file->fd, position) != 0) return errno;
      return 0;
    });
    return Result{0, error};
  }
  std::size_t done = 0;
  bool disk_full = false;
  int late_errno = 0;  // an error after part of the data went out
  // Bytes written over the file's present contents take no new space.
  std::size_t in_place = 0;
  struct stat info;
  const off_t position = lseek(file->fd, 0, SEEK_CUR);
  if (position >= 0 && fstat(file->fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > position)
    in_place = static_cast<std::size_t>(std::min<off_t>(info.st_size - position, static_cast<off_t>(count)));
  DosError error = run_host_call(hooks_, faults_, what, [&] {
    const std::size_t free_in_place = in_place > done ? in_place - done : 0;
    // With 100 bytes in the file, position 80 and count 50, in_place is 20 and space is asked for
    // 30. If 10 are granted, fits is 30, below 50, so disk_full is set and the loop stops after 30
    // bytes.
    std::size_t fits = free_in_place + faults_.space_for(file->drive, count - done - free_in_place);
    disk_full = fits < count - done;
    std::size_t goal = done + fits;
    while (done < goal) {
      ssize_t put = ::write(file->fd, static_cast<const char*>(buffer) + done, goal - done);
      if (put < 0) {
        if (errno == EINTR) continue;
        // What was written stays written; a full disk shows as a short count.
        if (done > 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
          disk_full = true;
          return 0;
        }
        // Only an error before the first byte goes to run_host_call. Later ones end the callback
        // as a success and are turned into a DOS error below, so the bytes already written are
        // reported and no Retry is offered.
        if (done == 0) return errno;
        late_errno = errno;
        return 0;
      }
      // Charges only growth: with in_place 20, a first write of 15 bytes costs nothing, and a
      // second of 15 reaches 30 and costs 10.
      const std::size_t grown_from = std::max(done, in_place);
      if (done + static_cast<std::size_t>(put) > grown_from)
        faults_.use_space(file->drive, done + static_cast<std::size_t>(put) - grown_from);
      done += static_cast<std::size_t>(put);
    }
    return 0;
  });
  CriticalCode code;
  // The late error does not pass the hook; one that DOS would have raised as critical is reported
  // as if it had been answered Fail.
  if (error == DosError::kNone && late_errno != 0)
    error = critical_code_of_errno(late_errno, HostOperation::kWrite, code) ? error_of_failed_critical(code)
                                                                             : dos_error_of_errno(late_errno);
  // A more specific error found before this point is kept; kDiskFull only explains a shortfall
  // that has no other cause.
  if (error == DosError::kNone && (disk_full || done < count)) error = DosError::kDiskFull;
  if (done > 0) faults_.checkpoint("write");
  return Result{done, error};
}

DosResult<std::uint32_t> DosFiles::seek(DosHandle handle, std::int32_t offset, SeekOrigin origin) {
  using Result = DosResult<std::uint32_t>;
  OpenFile* file = file_of(handle);
  if (!file) return Result::failure(DosError::kInvalidHandle);
  // Any other number would be taken for SEEK_END by the choice below.
  if (static_cast<int>(origin) > 2) return Result::failure(DosError::kInvalidFunction);
  int whence = origin == SeekOrigin::kStart ? SEEK_SET : origin == SeekOrigin::kCurrent ? SEEK_CUR : SEEK_END;
  off_t position = 0;
  DosError error = run_host_call(hooks_, faults_, {FaultOperation::kSeek, HostOperation::kOther, file->drive}, [&] {
    // A move to before the start makes lseek fail and leaves the position as it was.
    position = lseek(file->fd, offset, whence);
    return position < 0 ? errno : 0;
  });
  if (error != DosError::kNone) return Result::failure(error);
  return Result::success(static_cast<std::uint32_t>(position));
}

DosResult<std::uint32_t> DosFiles::length(DosHandle handle) {
  using Result = DosResult<std::uint32_t>;
  OpenFile* file = file_of(handle);
  if (!file) return Result::failure(DosError::kInvalidHandle);
  struct stat info;
  if (fstat(file->fd, &info) != 0) return Result::failure(dos_error_of_errno(errno));
  // fstat leaves the file position alone. Lengths beyond 32 bits are capped, so 5 GiB is reported
  // as 4294967295.
  return Result::success(info.st_size > 0xFFFFFFFF ? 0xFFFFFFFFu : static_cast<std::uint32_t>(info.st_size));
}

DosStatus DosFiles::close(DosHandle handle) {
  OpenFile* file = file_of(handle);
  if (!file) return {DosError::kInvalidHandle};
  // Copied out because the slot is cleared before the host's close and the error handling below
  // still needs the drive.
  int fd = file->fd;
  char drive = file->drive;
  *file = OpenFile{};
  // The handle is free whatever the host says: close(2) must not be repeated.
  int host_errno = ::close(fd) == 0 ? 0 : errno;
  // The callback only reports the close already made: the first run hands over its errno and
  // leaves 0, so a Retry succeeds without touching a descriptor number that may have been reused.
  DosError error = run_host_call(hooks_, faults_, {FaultOperation::kClose, HostOperation::kWrite, drive},
                                 [&] { return std::exchange(host_errno, 0); });
  return {error};
}

DosStatus DosFiles::delete_file(std::string_view path) {
  auto where = paths_.resolve(path);
  if (!where.ok()) return {where.error};
  const HostLocation& host = where.value;
  if (!host.exists) return {DosError::kFileNotFound};
  struct stat info;
  // lstat looks at the name itself, as unlink does: a link to a read-only file or to a directory
  // can be deleted, and its target stays.
  if (lstat(host.host_path.c_str(), &info) != 0) return {dos_error_of_errno(errno)};
  if (S_ISDIR(info.st_mode) || (S_ISREG(info.st_mode) && !host_writable(info))) return {DosError::kAccessDenied};
  DosError error = run_host_call(hooks_, faults_, {FaultOperation::kDelete, HostOperation::kWrite, host.drive},
                                 [&] { return ::unlink(host.host_path.c_str()) == 0 ? 0 : errno; });
  return {error};
}

DosStatus DosFiles::rename(std::string_view from, std::string_view to) {
  auto source = paths_.resolve(from);
  if (!source.ok()) return {source.error};
  // A drive's root has no components and cannot be renamed; it is answered as not found.
  if (!source.value.exists || source.value.host_components.empty()) return {DosError::kFileNotFound};
  auto target = paths_.resolve(to);
  if (!target.ok()) return {target.error};
  if (target.value.drive != source.value.drive) return {DosError::kNotSameDevice};
  std::string target_path = target.value.host_path;
  if (target.value.exists) {
    // The new name belongs to another file, which must not be replaced, as the host's rename would
    // do.
    if (target_path != source.value.host_path) return {DosError::kAccessDenied};
    // Only the spelling changes: take the new name as it was given.
    auto location = paths_.locate(to);
    // Names match without regard to case, so renaming notes.txt to NOTES.TXT resolves both to the
    // same host path. The directory part is kept and only the last component comes from the
    // caller's spelling.
    target_path = parent_of(target_path) + "/" + location.value.components.back();
    // The name is already spelled that way: success without a host call.
    if (last_name(target_path) == last_name(source.value.host_path)) return {};
  }
  DosError error = run_host_call(
      hooks_, faults_, {FaultOperation::kRename, HostOperation::kWrite, source.value.drive},
      [&] { return ::rename(source.value.host_path.c_str(), target_path.c_str()) == 0 ? 0 : errno; });
  return {error};
}

DosResult<std::uint8_t> DosFiles::attributes(std::string_view path) {
  using Result = DosResult<std::uint8_t>;
  auto where = paths_.resolve(path);
  if (!where.ok()) return Result::failure(where.error);
  if (!where.value.exists) return Result::failure(DosError::kFileNotFound);
  struct stat info;
  // Follows links, so the type and the read-only bit are those of the target. A directory succeeds
  // too, which makes exists() true for it.
  if (stat(where.value.host_path.c_str(), &info) != 0) return Result::failure(dos_error_of_errno(errno));
  return Result::success(dos_attributes_of(last_name(where.value.host_path), info.st_mode));
}

}  // namespace bom
