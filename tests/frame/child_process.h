#pragma once
// The built editor run as a separate process, as a user starts it: its
// arguments, environment and working directory, its output on pipes or on a
// pseudo-terminal (80x30 cells unless asked otherwise), signals sent to it,
// and how it ended.
#include <sys/types.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bom::test {

struct Launch {
  std::string program;
  std::vector<std::string> args;  // after the program name
  // Added to the environment, which is the test's own without BOM_ variables.
  std::map<std::string, std::string> env;
  std::string cwd;
  bool on_pty = false;  // stdin, stdout and stderr on one pseudo-terminal
  int pty_columns = 80;
  int pty_rows = 30;
};

struct Ending {
  bool exited = false;  // false: ended by a signal (or still running)
  int status = -1;      // the exit status, or the signal number
};

class ChildProcess {
 public:
  explicit ChildProcess(const Launch& launch);
  ~ChildProcess();  // a child still running is killed by SIGKILL
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  void signal(int number) const;
  // Bytes typed on the pseudo-terminal.
  void type(const std::string& bytes) const;
  // The pseudo-terminal made another size, as a user resizes the window.
  void resize_terminal(int columns, int rows) const;
  // On the pseudo-terminal: waits until the child has read every byte typed
  // and sleeps waiting for more (in poll or select), so it has acted on
  // them, and until what it wrote meanwhile is in out(). False when it
  // ended first. A lone Esc is still a half sequence while it waits: type
  // the next key only after what the Esc did shows.
  bool wait_until_idle();
  // True when it is still running after waiting up to timeout_ms for an end.
  bool running_after(int timeout_ms);
  // Waits for the end, however long it takes: a hang is the test's time-out.
  Ending wait();
  // Waits until the output holds text; false when the output ends without it.
  bool output_shows(const std::string& text);
  // The same with a bound of wall time, which a loaded machine can exceed:
  // for a child that may rightly never end. Wait() kills it at the bound.
  Ending wait(int timeout_ms);
  bool output_shows(const std::string& text, int timeout_ms);

  std::string out();  // stdout, or everything from the pseudo-terminal
  std::string err();

 private:
  void drain(int fd, std::string& into);
  // Waits for the readers to take what was written last.
  void join_readers();
  bool poll_end(int timeout_ms);

  pid_t pid_ = -1;
  int out_fd_ = -1;
  int err_fd_ = -1;
  int pty_fd_ = -1;
  int terminal_fd_ = -1;  // the child's side, opened to look at what it has not read
  // What the child's count of bytes read (rchar) reaches once it has read
  // all that was typed.
  mutable unsigned long long read_goal_ = 0;
  std::mutex mutex_;
  std::string out_;
  std::string err_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> out_ended_{false};
  std::thread out_reader_;
  std::thread err_reader_;
  bool ended_ = false;
  Ending ending_;
};

// Runs to its end; the output is in `out`/`err`.
struct Finished {
  Ending ending;
  std::string out;
  std::string err;
};
Finished run_to_end(const Launch& launch);
// The same, killed after timeout_ms (see wait).
Finished run_to_end(const Launch& launch, int timeout_ms);

}  // namespace bom::test
