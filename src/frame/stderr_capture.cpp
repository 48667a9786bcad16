/*
 * Points the process's stderr at an unlinked temporary file and later restores it, returning the
 * captured text; if the set-up fails, both descriptors stay -1 and finish returns an empty string.
 */
#include "frame/stderr_capture.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace bom {

StderrCapture::StderrCapture() {
  std::fflush(stderr);
  char pattern[] = "/tmp/bom-stderr-XXXXXX";
  file_fd_ = mkostemp(pattern, O_CLOEXEC);
  if (file_fd_ < 0) return;
  // The open descriptor keeps the file's data reachable after its name is gone.
  unlink(pattern);
  saved_fd_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_fd_ < 0 || dup2(file_fd_, STDERR_FILENO) < 0) {
    if (saved_fd_ >= 0) close(saved_fd_);
    close(file_fd_);
    saved_fd_ = file_fd_ = -1;
  }
}

StderrCapture::~StderrCapture() { finish(); }

std::string StderrCapture::finish() {
  // Makes the destructor a no-op after an explicit finish.
  if (saved_fd_ < 0) return {};
  std::fflush(stderr);
  dup2(saved_fd_, STDERR_FILENO);
  close(saved_fd_);
  saved_fd_ = -1;
  std::string text;
  if (lseek(file_fd_, 0, SEEK_SET) == 0) {
    char buffer[1024];
    ssize_t n;
    while ((n = read(file_fd_, buffer, sizeof buffer)) > 0 && text.size() < 16384)
      text.append(buffer, static_cast<std::size_t>(n));
  }
  close(file_fd_);
  file_fd_ = -1;
  return text;
}

}  // namespace bom
