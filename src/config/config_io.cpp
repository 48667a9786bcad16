/*
 * Loads a file into memory in one go and writes bytes back, either straight into the named file or
 * by replacing it through a temporary one. The replacing write works on raw descriptors because it
 * needs fsync and the permission calls. Its early returns leave the cleanup to the TemporaryFile
 * destructor, and its order of write, fsync, close and rename keeps the old contents in place
 * until the new ones are complete.
 */
#include "config/config_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace bom {

std::optional<std::vector<std::uint8_t>> read_file_of_size(const std::string& path, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::vector<std::uint8_t> bytes(size);
  bool ok = std::fread(bytes.data(), 1, size, file) == size;
  // One byte more means the file is too long.
  ok = ok && std::fgetc(file) == EOF && !std::ferror(file);
  // fclose stands first so that it runs even when ok is already false; the other way round, &&
  // would skip it and leak the stream.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) return std::nullopt;
  return bytes;
}

bool write_whole_file(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

namespace {

// Closes the descriptor and removes the temporary file unless kept.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string name) : name_(std::move(name)) {}
  ~TemporaryFile() {
    if (fd >= 0) close(fd);
    if (!kept_) unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  std::string& name() { return name_; }
  void keep() { kept_ = true; }
  int fd = -1;

 private:
  std::string name_;
  bool kept_ = false;
};

// errno arrives by value, so it is saved before the caller's TemporaryFile destructor runs close
// and unlink, which may change it.
bool fail(int* error, int value) {
  if (error != nullptr) *error = value;
  return false;
}

std::string directory_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool write_file_safely(const std::string& path, std::span<const std::uint8_t> bytes, int* error) {
  std::string target = path;
  struct stat old {};
  const bool exists = stat(path.c_str(), &old) == 0;
  if (exists) {
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) != nullptr) target = resolved;
  }
  // The temporary file shares the target's directory because rename cannot cross file systems.
  // mkstemp overwrites the X's in place, so name() hands out a writable string.
  TemporaryFile temp(target + ".XXXXXX");
  temp.fd = mkstemp(temp.name().data());
  if (temp.fd < 0) return fail(error, errno);
  // A new file gets the bits any new file would get, not mkstemp's 0600.
  if (exists) (void)fchmod(temp.fd, old.st_mode & 07777);
  else {
    // The mask can only be read by setting it, so it is put back at once; a mask of 022 gives a
    // new file 0644.
    const mode_t mask = umask(0);
    umask(mask);
    (void)fchmod(temp.fd, 0666 & ~mask);
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(temp.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(error, n < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  if (fsync(temp.fd) != 0) return fail(error, errno);
  const int fd = temp.fd;
  // Ownership ends before close, so the destructor cannot close the same number again if close
  // reports an error.
  temp.fd = -1;
  if (close(fd) != 0) return fail(error, errno);
  if (rename(temp.name().c_str(), target.c_str()) != 0) return fail(error, errno);
  temp.keep();
  const int dir = open(directory_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)fsync(dir);
    close(dir);
  }
  return true;
}

}  // namespace bom
