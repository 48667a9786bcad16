/*
 * Runs the editor in a forked child and turns what the child leaves behind into a RunResult. The
 * child queues its keys, hooks a check into the editor's after-key callback and leaves at the
 * first failure. Its findings reach the parent two ways: the exit status tells the kind of end,
 * and one ChildReport sent through a pipe carries the counts and the text. The parent first waits
 * for the child, with a time limit, and only then reads the pipe, so a crash or a kill simply
 * leaves no report.
 */
#include "soak_run.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "edit/editor/editor.h"
#include "edit/main/main_loop.h"
#include "frame/startup.h"
#include "invariants.h"
#include "mem/bom_mem_control.h"
#include "pair_scan.h"
#include "pc/pc.h"
#include "random_keys.h"
#include "saved_file_check.h"
#include "text/line_pairs.h"

namespace bom::soak {

namespace {

namespace fs = std::filesystem;

// Statuses of the child's own, told apart in soak_run. The two broken ones come with a report,
// while EXIT_NO_DRIVER leaves before one exists.
constexpr int EXIT_BROKEN_EDIT_LINE = 40;
constexpr int EXIT_NO_DRIVER = 41;
constexpr int EXIT_BROKEN_INVARIANT = 42;

// What the child tells the parent through a pipe.
struct ChildReport {
  // Crosses the pipe as raw bytes, so it may hold only plain values: a std::string's pointer would
  // mean nothing in the parent.
  std::uint64_t keys = 0;
  std::uint64_t broken_file_pairs = 0;
  std::uint64_t files_checked = 0;
  std::int32_t broken_column = 0;
  char broken[120] = {};  // the broken invariant
};

// One write of the whole struct, small enough for an empty pipe to take at once. That matters
// because the parent reads nothing until the child has ended.
void write_report(int fd, const ChildReport& report) {
  const ssize_t ignored = ::write(fd, &report, sizeof report);
  (void)ignored;
}

// Adds to the counts in the report, so calls for several directories sum up. A directory that
// cannot be opened yields no entries and no error.
void scan_files(const std::string& dir, unsigned codes, bool only_rescues, ChildReport& report) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
    const std::string name = entry.path().filename().string();
    if (only_rescues && name.rfind("BOM-RESCUE", 0) != 0) continue;
    // The run's printer and console output are not documents, so their bytes need not form whole
    // pairs.
    if (name == "lpt1.out" || name == "stdout.txt" || name == "stderr.txt") continue;
    ++report.files_checked;
    report.broken_file_pairs += broken_pairs_in_file(entry.path().string(), codes);
  }
}

// One line in the run's trace.txt per key: where the cursor and the block
// stand, and the current line's bytes.
void trace_key(std::FILE* out, const Editor& e, std::uint64_t key) {
  const BlockState& b = e.text.block;
  std::fprintf(out, "key %llu: line %u/%u col %u (x %u char_x %u view %u) block %u %u:%u-%u:%u shown %u |",
               static_cast<unsigned long long>(key), e.text.store.cur_line, e.text.store.line_count,
               e.text.cursor.column(), e.text.cursor.cursor_x, e.text.cursor.cursor_char_x, e.text.cursor.view_col,
               b.block_kind, b.block_start_line, b.block_start_col, b.block_end_line, b.block_end_col, b.block_shown);
  const EditLine& line = e.text.store.edit_line;
  // Text starts at index 1, and an empty line still shows one cell. The kind indexes "sLT", so it
  // must be 0 to 2: byte D0 of kind 1 prints as " D0L".
  for (int c = 1, n = std::max(stored_length(line), 1); c <= n; ++c) std::fprintf(out, " %02X%c", line.text[c], "sLT"[line.kind[c]]);
  std::fprintf(out, "\n");
  // Flushed per key, since a crash or _exit would lose what is still buffered.
  std::fflush(out);
}

// Every way out is _exit, so the exit handlers and static destructors inherited from the parent do
// not run a second time here.
[[noreturn]] void run_child(const RunSetup& setup, int report_fd) {
  // The editor's own output goes beside the run, for a look when it failed.
  if (!std::freopen((setup.work_dir + "/stdout.txt").c_str(), "w", stdout)) ::_exit(EXIT_NO_DRIVER);
  if (!std::freopen((setup.work_dir + "/stderr.txt").c_str(), "w", stderr)) ::_exit(EXIT_NO_DRIVER);
  // Nothing a random key reaches may run a command or print anywhere.
  ::setenv("COMSPEC", "/bin/true", 1);
  ::setenv("SHELL", "/bin/true", 1);
  void* handle = ::dlopen((setup.prog_dir + "ruzodera.drv").c_str(), RTLD_NOW | RTLD_LOCAL);
  auto* control = handle ? static_cast<BomMemControl*>(::dlsym(handle, BOM_MEM_CONTROL_SYMBOL)) : nullptr;
  if (!control) ::_exit(EXIT_NO_DRIVER);
  control->reset();
  control->set_idle_limit(2000);
  control->queue_key(0x011B, 0);  // past the title
  // All keys are queued before the editor starts; the parent sends nothing during the run.
  for (const KeyStroke& k : keys_of(setup)) {
    if (k.key_word == 0) control->queue_shift(k.shift_flags);
    else control->queue_key(k.key_word, k.shift_flags);
  }

  PcSettings settings;
  settings.heap_bytes = setup.heap_bytes;
  for (std::string& drive : settings.drives) drive.clear();
  settings.drives[2] = setup.work_dir;  // C: and nothing else
  settings.start_directory = setup.work_dir;
  settings.lpt1 = setup.work_dir + "/lpt1.out";
  Pc pc(settings);
  // argv points into these strings, so words must be complete before the pointers are taken and
  // must outlive the run. The closing null is not counted in the argument count.
  std::vector<std::string> words{setup.prog_dir + "bom"};
  if (!setup.document.empty()) words.push_back(setup.document);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  ChildReport report;
  // A document keeps the code it was found in, whatever the configuration
  // says, and so do its backups and rescue files: a file is whole when it is
  // whole in one of the codes (a file of mixed codes is not).
  const unsigned codes = CODE_JOHAB | CODE_WANSUNG | CODE_UTF8;
  // Built before the editor starts, so its first look at the clock is earlier than any save of the
  // run.
  SavedFileCheck saved_files;
  std::FILE* trace = setup.trace ? std::fopen((setup.work_dir + "/trace.txt").c_str(), "w") : nullptr;
  run_editor_on(pc, setup.prog_dir, static_cast<int>(words.size()), argv.data(), [&](Editor& ed) {
    ed.after_each_key = [&](Editor& e) {
      // Counted before the checks, so a failure names the key that caused it, the first being 1.
      ++report.keys;
      if (trace) trace_key(trace, e, report.keys);
      if (const int broken = first_broken_column(e.text.store.edit_line); broken != 0) {
        report.broken_column = broken;
        write_report(report_fd, report);
        ::_exit(EXIT_BROKEN_EDIT_LINE);
      }
      std::string broken = broken_invariant(e, setup.check_columns, setup.check_left_edge, setup.hostile);
      if (broken.empty()) broken = saved_files.check(e);
      if (!broken.empty()) {
        // Copies at most 119 characters; copy adds no terminator, so the zero left in the last
        // byte ends the text.
        broken.copy(report.broken, sizeof report.broken - 1);
        write_report(report_fd, report);
        ::_exit(EXIT_BROKEN_INVARIANT);
      }
    };
    editor_main_loop(ed);
  });
  if (!setup.hostile) {
    // Scanned only after the editor has shut down, when its last files are written. The program
    // directory holds files of its own, so only rescue files count there.
    scan_files(setup.work_dir, codes, false, report);
    scan_files(setup.prog_dir, codes, true, report);
  }
  write_report(report_fd, report);
  // _exit does not flush stdio, so buffered output would be lost without this.
  std::fflush(nullptr);
  ::_exit(0);
}

// Waits up to `seconds` for the child (0: as long as it takes); true when it ended.
bool wait_for(pid_t child, double seconds, int& status) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    // Asked before the deadline is tested, so a child that ended during the last sleep still
    // counts as ended.
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) return true;
    if (seconds > 0 && std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace

// Equal seed and count give the same strokes, so a run can be repeated. Fixed keys, if there are
// any, leave both unused.
std::vector<KeyStroke> keys_of(const RunSetup& setup) {
  if (!setup.fixed_keys.empty()) return setup.fixed_keys;
  std::mt19937 random(setup.seed);
  return random_keys(random, setup.keys);
}

RunResult soak_run(const RunSetup& setup) {
  RunResult result;
  int fds[2];
  if (::pipe(fds) != 0) {
    result.detail = "no pipe";
    return result;
  }
  // Otherwise the child would inherit unwritten output and write it a second time.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    run_child(setup, fds[1]);
  }
  ::close(fds[1]);
  int status = 0;
  if (!wait_for(child, setup.timeout_s, status)) {
    result.hang = true;
    ::kill(child, SIGTERM);
    if (wait_for(child, 5, status)) {
      result.served_sigterm = true;
    } else {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
    }
  }
  ChildReport report;
  // The parent's write end is closed and the child is gone, so this cannot block: without a report
  // it returns 0 and the counts stay zero.
  const ssize_t got = ::read(fds[0], &report, sizeof report);
  ::close(fds[0]);
  if (got == static_cast<ssize_t>(sizeof report)) {
    result.keys_acted_on = report.keys;
    result.broken_file_pairs = report.broken_file_pairs;
    result.files_checked = report.files_checked;
  }
  if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
    if (!result.hang) result.detail = "killed by signal " + std::to_string(result.signal);
  } else if (WIFEXITED(status)) {
    result.exit_status = WEXITSTATUS(status);
    // True for a failed check as well: status 42 is finished with broken_invariant set.
    result.finished = !result.hang;
    if (result.exit_status == EXIT_BROKEN_EDIT_LINE) {
      result.broken_edit_line = true;
      result.detail = "broken pair at column " + std::to_string(report.broken_column) + " after key " +
                      std::to_string(report.keys);
    } else if (result.exit_status == EXIT_BROKEN_INVARIANT) {
      result.broken_invariant = true;
      result.detail = std::string(report.broken) + " after key " + std::to_string(report.keys);
    } else if (result.exit_status != 0) {
      result.detail = "exit status " + std::to_string(result.exit_status);
    }
  }
  // Comes last so that a hang replaces any detail set from the exit status.
  if (result.hang) result.detail = result.served_sigterm ? "hang (SIGTERM served)" : "hang (SIGTERM ignored)";
  return result;
}

}  // namespace bom::soak
