#include "pc/printer_port.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace bom {

namespace {

constexpr std::size_t FLUSH_BYTES = 4096;

}  // namespace

PrinterPort::~PrinterPort() { close_sink(); }

void PrinterPort::set_sink(std::string sink) {
  close_sink();
  sink_ = std::move(sink);
}

bool PrinterPort::open_sink() {
  if (fd_ >= 0) return true;
  if (sink_.empty()) return false;
  if (sink_[0] != '|') {
    fd_ = ::open(sink_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    is_command_ = false;
    return fd_ >= 0;
  }
  // A socket rather than a pipe: a command that ends early then shows as an
  // error on send instead of a SIGPIPE that would end the editor.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  shutdown(ends[1], SHUT_WR);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  std::string command = sink_.substr(1);
  char sh[] = "/bin/sh";
  char dash_c[] = "-c";
  char* argv[] = {sh, dash_c, command.data(), nullptr};
  pid_t pid = -1;
  int spawned = posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (spawned != 0) {
    ::close(ends[0]);
    return false;
  }
  shutdown(ends[0], SHUT_RD);
  fd_ = ends[0];
  child_ = pid;
  is_command_ = true;
  return true;
}

bool PrinterPort::flush() {
  std::size_t done = 0;
  while (done < pending_.size()) {
    ssize_t put = is_command_ ? send(fd_, pending_.data() + done, pending_.size() - done, MSG_NOSIGNAL)
                              : ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      pending_.clear();
      close_sink();
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  pending_.clear();
  return true;
}

void PrinterPort::close_sink() {
  if (fd_ >= 0) {
    if (!pending_.empty()) flush();
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (child_ > 0) {
    int status = 0;
    while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  child_ = -1;
  pending_.clear();
}

std::uint8_t PrinterPort::print_char(std::uint8_t byte) {
  if (!has_printer()) return PRINTER_TIME_OUT;
  if (out_of_paper_) return PRINTER_OUT_OF_PAPER | PRINTER_SELECTED;
  if (!open_sink()) return PRINTER_TIME_OUT;
  pending_.push_back(byte);
  if (pending_.size() >= FLUSH_BYTES && !flush()) return PRINTER_IO_ERROR | PRINTER_SELECTED;
  return PRINTER_READY;
}

std::uint8_t PrinterPort::status() {
  if (!has_printer()) return PRINTER_TIME_OUT;
  if (out_of_paper_) return PRINTER_OUT_OF_PAPER | PRINTER_SELECTED;
  return PRINTER_READY;
}

std::uint8_t PrinterPort::initialize() {
  end_job();
  return status();
}

std::uint8_t PrinterPort::end_job() {
  bool ok = fd_ < 0 || flush();
  close_sink();
  if (!ok) return PRINTER_IO_ERROR | PRINTER_SELECTED;
  return status();
}

}  // namespace bom
