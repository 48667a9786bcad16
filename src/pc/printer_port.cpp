#include "pc/printer_port.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>

#include <csignal>
#include <cerrno>
#include <climits>
#include <cstring>

#include "pc/cups_queue.h"
#include "pc/planted_links.h"

extern char** environ;

namespace bom {

namespace {

constexpr std::size_t FLUSH_BYTES = 4096;
// How long a printing command may go on after its input has ended; the
// renderer draws every page of a long job first.
constexpr int COMMAND_GRACE_MS = 5000;
constexpr int RENDERER_GRACE_MS = 300000;

// The directory of the running program, ending in '/'.
std::string program_directory() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "./";
  std::string dir(path, static_cast<std::size_t>(n));
  return dir.substr(0, dir.rfind('/') + 1);
}

}  // namespace

PrinterPort::~PrinterPort() {
  end_job();
  close_sink();
  drop_spool();
}

void PrinterPort::set_sink(std::string sink) {
  close_sink();
  sink_ = std::move(sink);
}

bool PrinterPort::open_sink() {
  if (fd_ >= 0) return true;
  trouble_.clear();
  if (sink_.empty()) return false;
  if (sink_[0] == '|') return spawn_sink({"/bin/sh", "-c", sink_.substr(1)}, COMMAND_GRACE_MS);
  if (sink_.rfind(PREVIEW_PREFIX, 0) == 0)
    return spawn_sink(renderer_command("--out", sink_.substr(PREVIEW_PREFIX.size())), RENDERER_GRACE_MS);
  if (sink_.rfind(PDF_PREFIX, 0) == 0) return spawn_sink(renderer_command("--pdf", pdf_file()), RENDERER_GRACE_MS);
  // A device is opened without blocking, so that a printer that takes
  // nothing shows as a time-out instead of freezing the editor; a link
  // another user planted is not followed.
  fd_ = open_for_append(sink_);
  is_command_ = false;
  if (fd_ < 0 && errno == EACCES) trouble_ = sink_ + ": a link another user made in a shared directory; not followed";
  return fd_ >= 0;
}

std::string PrinterPort::pdf_file() const {
  return sink_.rfind(PDF_PREFIX, 0) == 0 ? sink_.substr(PDF_PREFIX.size()) : std::string();
}

// The preview renderer beside the program, run without a shell so that any
// name reaches it as it is.
std::vector<std::string> PrinterPort::renderer_command(const std::string& output_option,
                                                       const std::string& output) const {
  const std::string dir = program_dir_.empty() ? program_directory() : program_dir_;
  std::vector<std::string> args = {dir + "prnview", output_option, output, "--paper", job_.a4 ? "a4" : "letter"};
  if (output_option == "--pdf") {
    args.insert(args.end(), {"--title", job_.title});
    if (job_.replace) args.push_back("--replace");
  }
  return args;
}

std::string PrinterPort::command_complaint() const {
  if (complaint_fd_ < 0) return {};
  char text[1024];
  const ssize_t n = pread(complaint_fd_, text, sizeof text, 0);
  if (n <= 0) return {};
  std::string said(text, static_cast<std::size_t>(n));
  while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
  const std::size_t line = said.rfind('\n');
  return line == std::string::npos ? said : said.substr(line + 1);
}

bool PrinterPort::spawn_sink(std::vector<std::string> args, int grace_ms) {
  // A socket rather than a pipe: a command that ends early then shows as an
  // error on send instead of a SIGPIPE that would end the editor.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  shutdown(ends[1], SHUT_WR);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
  // What the command says (lp's request id) would land on the editor's
  // screen: it goes nowhere unless the command line sends it somewhere.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // Its error output is kept aside, to say why when it fails.
  if (complaint_fd_ >= 0) ::close(complaint_fd_);
  complaint_fd_ = ::open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (complaint_fd_ >= 0) posix_spawn_file_actions_adddup2(&actions, complaint_fd_, STDERR_FILENO);
  else posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (spawned != 0) {
    ::close(ends[0]);
    return false;
  }
  shutdown(ends[0], SHUT_RD);
  // A command that stops reading shows as a time-out, as a device does.
  fcntl(ends[0], F_SETFL, O_NONBLOCK);
  fd_ = ends[0];
  child_ = pid;
  grace_ms_ = grace_ms;
  is_command_ = true;
  return true;
}

PrinterPort::Flush PrinterPort::flush() {
  std::size_t done = 0;
  Flush result = Flush::kDone;
  while (done < pending_.size()) {
    ssize_t put = is_command_ ? send(fd_, pending_.data() + done, pending_.size() - done, MSG_NOSIGNAL)
                              : ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (put >= 0) {
      done += static_cast<std::size_t>(put);
      continue;
    }
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd ready = {fd_, POLLOUT, 0};
      if (poll(&ready, 1, time_out_ms_) > 0) continue;
      result = Flush::kTimedOut;
      break;
    }
    result = Flush::kFailed;
    break;
  }
  // What did not go out stays, to be sent first when the byte is tried again.
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(done));
  if (result == Flush::kFailed) close_sink();
  return result;
}

bool PrinterPort::close_sink(bool abandon) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  bool finished = true;
  if (child_ > 0) finished = end_command(child_, abandon ? 0 : grace_ms_);
  child_ = -1;
  if (!finished && !abandon) {
    const std::string said = command_complaint();
    trouble_ = said.empty() ? "the printing command failed" : said;
  }
  if (complaint_fd_ >= 0) ::close(complaint_fd_);
  complaint_fd_ = -1;
  return finished;
}

bool PrinterPort::end_command(int pid, int grace_ms) {
  // The command has its input's end: it is given a while to finish its
  // work (lp hands the job over), then told to stop, then stopped. Only a
  // command that ended by itself with status 0 did its work (a command
  // that is not there makes the shell end with 127).
  int status = 0;
  auto exited_within = [pid, &status](int ms) {
    for (int waited = 0;; waited += 10) {
      const pid_t got = waitpid(pid, &status, WNOHANG);
      if (got == pid) return true;
      if (got < 0 && errno != EINTR) {
        status = 0;  // reaped elsewhere: nothing is known against it
        return true;
      }
      if (waited >= ms) return false;
      usleep(10 * 1000);
    }
  };
  if (exited_within(grace_ms)) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  kill(pid, SIGTERM);
  if (!exited_within(500)) {
    kill(pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  return false;
}

std::uint8_t PrinterPort::status_of(Flush result) {
  switch (result) {
    case Flush::kDone: return PRINTER_READY;
    case Flush::kTimedOut: return PRINTER_TIME_OUT;
    case Flush::kFailed: break;
  }
  return PRINTER_IO_ERROR | PRINTER_SELECTED;
}

std::uint8_t PrinterPort::print_char(std::uint8_t byte) {
  if (!has_printer()) return PRINTER_TIME_OUT;
  if (out_of_paper_) return PRINTER_OUT_OF_PAPER | PRINTER_SELECTED;
  if (is_cups()) {
    // A queue takes the job whole, at its end.
    pending_.push_back(byte);
    if (pending_.size() < FLUSH_BYTES || spool_pending()) return PRINTER_READY;
    pending_.pop_back();
    return PRINTER_IO_ERROR | PRINTER_SELECTED;
  }
  if (!open_sink()) return trouble_.empty() ? PRINTER_TIME_OUT : PRINTER_IO_ERROR | PRINTER_SELECTED;
  pending_.push_back(byte);
  if (pending_.size() < FLUSH_BYTES) return PRINTER_READY;
  const Flush result = flush();
  if (result == Flush::kDone) return PRINTER_READY;
  pending_.pop_back();  // not taken: the caller sends it again
  return status_of(result);
}

std::uint8_t PrinterPort::status() {
  if (!has_printer()) return PRINTER_TIME_OUT;
  if (out_of_paper_) return PRINTER_OUT_OF_PAPER | PRINTER_SELECTED;
  return PRINTER_READY;
}

std::uint8_t PrinterPort::initialize() {
  // A reset printer forgets what it had not printed yet.
  pending_.clear();
  drop_spool();
  close_sink(true);
  return status();
}

std::uint8_t PrinterPort::end_job() {
  accepted_.clear();
  if (is_cups()) return end_cups_job();
  if (!pending_.empty()) {
    if (!open_sink()) return PRINTER_TIME_OUT;
    const Flush result = flush();
    if (result != Flush::kDone) return status_of(result);
  }
  // A command that failed or had to be stopped did not print the job.
  if (!close_sink()) return PRINTER_IO_ERROR | PRINTER_SELECTED;
  if (!pdf_file().empty()) accepted_ = pdf_file();
  return status();
}

}  // namespace bom

namespace bom {

bool PrinterPort::spool_pending() {
  if (pending_.empty()) return true;
  if (spool_fd_ < 0) spool_fd_ = ::open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  std::size_t done = 0;
  while (spool_fd_ >= 0 && done < pending_.size()) {
    const ssize_t put = ::write(spool_fd_, pending_.data() + done, pending_.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
  spooled_ = spooled_ || done > 0;
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(done));
  if (!pending_.empty()) trouble_ = std::string("cannot keep the job for the queue: ") + std::strerror(errno);
  return pending_.empty();
}

void PrinterPort::drop_spool() {
  if (spool_fd_ >= 0) ::close(spool_fd_);
  spool_fd_ = -1;
  spooled_ = false;
}

std::uint8_t PrinterPort::end_cups_job() {
  constexpr std::uint8_t TROUBLE = PRINTER_IO_ERROR | PRINTER_SELECTED;
  trouble_.clear();
  if (!spool_pending()) return TROUBLE;
  if (!spooled_) return PRINTER_READY;  // no job: nothing to hand over
  CupsQueue queue;
  if (!find_cups_queue(sink_.substr(CUPS_PREFIX.size()), queue, trouble_)) return TROUBLE;
  if (queue.raw) {
    const int job = send_cups_job(queue, job_.title, CUPS_RAW_FORMAT, spool_fd_, trouble_);
    if (job == 0) return TROUBLE;
    drop_spool();
    accepted_ = queue.name + "-" + std::to_string(job);
    return PRINTER_READY;
  }
  // The renderer writes the PDF into a directory of this user's alone.
  char dir[] = "/tmp/bom-print-XXXXXX";
  if (!mkdtemp(dir)) {
    trouble_ = std::strerror(errno);
    return TROUBLE;
  }
  const std::string pdf = std::string(dir) + "/job.pdf";
  bool drawn = spawn_sink(renderer_command("--pdf", pdf), RENDERER_GRACE_MS);
  if (!drawn) trouble_ = "cannot start the page renderer";
  std::uint8_t chunk[FLUSH_BYTES];
  for (off_t at = 0; drawn;) {
    const ssize_t n = pread(spool_fd_, chunk, sizeof chunk, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    at += n;
    pending_.assign(chunk, chunk + n);
    for (Flush result = flush(); drawn && result != Flush::kDone; result = flush()) drawn = result != Flush::kFailed;
  }
  pending_.clear();
  drawn = drawn && close_sink();
  const int fd = drawn ? ::open(pdf.c_str(), O_RDONLY | O_CLOEXEC) : -1;
  ::unlink(pdf.c_str());
  ::rmdir(dir);
  if (fd < 0) {
    if (trouble_.empty()) trouble_ = "the page renderer made no document";
    close_sink(true);
    return TROUBLE;
  }
  const int job = send_cups_job(queue, job_.title, CUPS_PDF_FORMAT, fd, trouble_);
  ::close(fd);
  if (job == 0) return TROUBLE;
  drop_spool();
  accepted_ = queue.name + "-" + std::to_string(job);
  return PRINTER_READY;
}

}  // namespace bom
