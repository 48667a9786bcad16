/*
 * Reads fixed-size records from a file descriptor, which open replaces and the destructor
 * releases.
 */
#include "screen/hanja_glyph_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace bom {

HanjaGlyphFile::~HanjaGlyphFile() { close(); }

bool HanjaGlyphFile::open(const std::string& path) {
  close();
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return fd_ >= 0;
}

void HanjaGlyphFile::close() {
  if (fd_ >= 0) ::close(fd_);
  // Marks the descriptor as gone, so a second close does nothing.
  fd_ = -1;
}

bool HanjaGlyphFile::read_at(std::uint32_t offset, std::uint8_t* out, std::size_t size) {
  if (fd_ < 0) return false;
  if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) return false;
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd_, out + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    // Zero means end of file; out may already be partly written by then.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace bom
