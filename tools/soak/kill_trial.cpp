/*
 * Measures and interrupts an editor that saves the same document over and over. The child gets all
 * its keys in advance and reports its save steps through a checkpoint hook into a shared mapping.
 * One entry point lets it finish and times the saves; the other kills it at a random moment after
 * the first write and then inspects the directory. The document's text is built so that any
 * completed save can be recognised: it is the original with a run of x in front.
 */
#include "kill_trial.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "edit/main/main_loop.h"
#include "frame/startup.h"
#include "mem/bom_mem_control.h"
#include "pc/pc.h"

namespace bom::soak {

namespace {

namespace fs = std::filesystem;

// Shared with the child: how far its saves have come.
struct Progress {
  // The parent polls this to learn that saving has begun; loading and startup thus stay out of the
  // timing.
  std::atomic<std::uint32_t> writes{0};
  std::atomic<std::uint32_t> saving{0};  // 1 from a save's first write to its end
  std::atomic<std::uint32_t> saves_begun{0};
  std::atomic<std::uint32_t> saves_done{0};
};

std::string original_text(int lines) {
  std::string text;
  for (int i = 1; i <= lines; ++i) {
    std::string line = "line " + std::to_string(i) + " ";
    line.resize(80, static_cast<char>('a' + i % 26));
    text += line + "\r\n";
  }
  return text + '\x1A';
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The text of some save: the old text with letters typed at its start.
bool is_whole(const std::string& now, const std::string& original) {
  // The original never begins with x, so the first other byte is where it must start: after two
  // saves that is offset 2. An empty file, or one of nothing but x, has no such byte and is not
  // whole.
  const std::size_t typed = now.find_first_not_of('x');
  return typed != std::string::npos && now.compare(typed, std::string::npos, original) == 0;
}

void arrange(const KillSetup& setup, const std::string& original) {
  const fs::path dir = setup.work_dir;
  std::ofstream(dir / (setup.kind == DocumentKind::kSymbolicLink ? "target.txt" : "DOC.TXT"), std::ios::binary)
      << original;
  if (setup.kind == DocumentKind::kSymbolicLink) {
    fs::create_directories(dir / "real");
    // The real file moves to a subdirectory, so a save that writes beside the link and one that
    // writes beside its target leave their files in different places.
    fs::rename(dir / "target.txt", dir / "real/target.txt");
    fs::create_symlink(dir / "real/target.txt", dir / "DOC.TXT");
  } else if (setup.kind == DocumentKind::kHardLink) {
    fs::create_hard_link(dir / "DOC.TXT", dir / "OTHER.TXT");
  }
}

[[noreturn]] void run_child(const KillSetup& setup, Progress* progress) {
  if (!std::freopen((setup.work_dir + "/stdout.txt").c_str(), "w", stdout)) ::_exit(2);
  void* handle = ::dlopen((setup.prog_dir + "ruzodera.drv").c_str(), RTLD_NOW | RTLD_LOCAL);
  auto* control = handle ? static_cast<BomMemControl*>(::dlsym(handle, BOM_MEM_CONTROL_SYMBOL)) : nullptr;
  if (!control) ::_exit(2);
  control->reset();
  control->set_idle_limit(500);
  // Each round adds one x in front and saves, so the document after n saves starts with n of them.
  // The closing Alt+X lets the child end by itself when it is not killed.
  for (int i = 0; i < setup.saves; ++i) {
    control->queue_key(0x8400, 0);  // Ctrl+PgUp: the document's start
    control->queue_key(0x2D78, 0);  // x
    control->queue_key(0x3C00, 0);  // F2
  }
  control->queue_key(0x2D00, 0);  // Alt+X
  PcSettings settings;
  for (std::string& drive : settings.drives) drive.clear();
  settings.drives[2] = setup.work_dir;
  settings.start_directory = setup.work_dir;
  Pc pc(settings);
  // The hook turns named steps of a save into counters. The flag goes up at each write and comes
  // down when the text has been replaced or written in place, so it covers the stretch between
  // them.
  pc.faults().set_checkpoint_hook([progress](std::string_view step) {
    if (step == "write") {
      ++progress->writes;
      progress->saving = 1;
    }
    if (step == "old text kept" || step == "new text written") ++progress->saves_begun;
    if (step == "replaced" || step == "written in place") {
      ++progress->saves_done;
      progress->saving = 0;
    }
  });
  std::vector<std::string> words{setup.prog_dir + "bom", "C:\\DOC.TXT"};
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  run_editor_on(pc, setup.prog_dir, 2, argv.data(), editor_main_loop);
  ::_exit(0);
}

// Must be called before the fork, so that parent and child share the same pages. Gives null when
// the mapping fails.
Progress* shared_progress() {
  void* memory = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  return memory == MAP_FAILED ? nullptr : new (memory) Progress();
}

}  // namespace

double time_saves(const KillSetup& setup) {
  const std::string original = original_text(setup.lines);
  arrange(setup, original);
  Progress* progress = shared_progress();
  if (!progress) return 0;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) run_child(setup, progress);
  // If the child ends without a write, this waitpid reaps it; the later one then fails at once and
  // the time comes out close to zero.
  while (progress->writes == 0 && ::waitpid(child, nullptr, WNOHANG) == 0)
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  const auto first_write = std::chrono::steady_clock::now();
  ::waitpid(child, nullptr, 0);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - first_write).count();
  ::munmap(progress, sizeof(Progress));
  return seconds;
}

KillResult kill_trial(const KillSetup& setup) {
  KillResult result;
  const std::string original = original_text(setup.lines);
  arrange(setup, original);
  Progress* progress = shared_progress();
  if (!progress) {
    result.detail = "no shared memory";
    return result;
  }
  std::mt19937 random(setup.seed);
  // Drawn from 0 to saving_s, the length time_saves measures, so that kills spread over the whole
  // run of saves.
  const double delay = std::uniform_real_distribution<double>(0, setup.saving_s)(random);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) run_child(setup, progress);
  int status = 0;
  bool ended = false;
  while (progress->writes == 0) {
    // Reaping an early exit here keeps the kill below from being sent to a process id that is no
    // longer the child's.
    if (::waitpid(child, &status, WNOHANG) == child) {
      ended = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  if (!ended) {
    std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    ::kill(child, SIGKILL);
    result.in_save = progress->saving != 0;
    ::waitpid(child, &status, 0);
    // False when the child finished by itself before the signal reached it.
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }
  ::munmap(progress, sizeof(Progress));

  const fs::path dir = setup.work_dir;
  // The file that holds the bytes: for a symbolic link its target, so the text is checked apart
  // from the link.
  const fs::path holder = setup.kind == DocumentKind::kSymbolicLink ? dir / "real/target.txt" : dir / "DOC.TXT";
  std::error_code ec;
  switch (setup.kind) {
    case DocumentKind::kPlain: result.links_intact = fs::exists(dir / "DOC.TXT", ec); break;
    case DocumentKind::kSymbolicLink:
      // The link must still be a link and still name the same target; a save that put a plain file
      // in its place fails the first test.
      result.links_intact = fs::is_symlink(dir / "DOC.TXT", ec) && fs::read_symlink(dir / "DOC.TXT", ec) == holder;
      break;
    // Both names must lead to the same file. A save that renamed a new file over DOC.TXT would
    // leave OTHER.TXT with the old one.
    case DocumentKind::kHardLink: result.links_intact = fs::equivalent(dir / "DOC.TXT", dir / "OTHER.TXT", ec); break;
  }
  result.whole = fs::exists(holder, ec) && is_whole(read_file(holder), original);
  // Recursive, because for a symbolic link the leftovers may lie in the subdirectory with the
  // target.
  for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".bom-new") == std::string::npos && name.find(".bom-old") == std::string::npos) continue;
    ++result.leftovers;
    const bool whole_text = is_whole(read_file(entry.path()), original);
    // Set by any whole old copy, whether or not the document itself is torn; whole has to be read
    // along with it.
    if (name.find(".bom-old") != std::string::npos && whole_text) result.old_text_beside = true;
    // A name the next load offers must hold a whole text (a save's scratch
    // file, .bom-part-..., is never offered).
    if (!whole_text) {
      ++result.partial_leftovers;
      result.detail += "partial " + name + "; ";
    }
  }
  if (!result.whole) result.detail += "torn: " + std::to_string(read_file(holder).size()) + " bytes";
  return result;
}

}  // namespace bom::soak
