/*
 * Forks an editor that types random keys, kills it, and judges the journals it leaves behind. The
 * child publishes its text after each key through a shared mapping, and drops witness files around
 * each journal write; both outlive the kill. The parent waits for the first key, sleeps a random
 * time, kills the child, then compares each journal with the witnesses and counts what was lost
 * since. Last, a second child starts the editor on one named document, accepts the recovery, and
 * writes out the lines it got. The mapping must exist before the fork, and the journals must be
 * read before the second child changes them.
 */
#include "journal_trial.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "chars/johab_hangul.h"
#include "edit/editor/editor.h"
#include "edit/main/main_loop.h"
#include "files/journal.h"
#include "files/journal_file.h"
#include "frame/startup.h"
#include "mem/bom_mem_control.h"
#include "pair_scan.h"
#include "pc/pc.h"
#include "random_keys.h"

namespace bom::soak {

namespace {

namespace fs = std::filesystem;

// Virtual time a key takes: about 16 keys a second.
constexpr std::uint64_t KEY_MS = 60;
// A text whose journal form is larger than these 262144 bytes is not copied, and the area's
// previous copy stays current.
constexpr std::size_t LIVE_BYTES = 256u << 10;

// Shared with the child: each area's text after every key (two copies, the
// newer one named by `current`, so that a kill while one is written leaves
// the other whole) and how many keys it has acted on.
struct Live {
  // Atomics in a shared mapping, so the parent can read them while the child runs and after it is
  // dead.
  std::atomic<std::uint32_t> keys{0};
  std::atomic<std::uint32_t> keys_at_flush{0};
  struct Copy {
    std::atomic<std::uint32_t> size{0};
    char bytes[LIVE_BYTES];
  };
  Copy copies[WORK_AREAS][2];
  std::atomic<std::uint32_t> current[WORK_AREAS]{};
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The temporary stream closes at the end of the statement, so the bytes have left its buffer
// before a caller renames the file.
void write_file(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Lines as a snapshot record, which read_journal gives back.
std::string as_journal(const std::vector<std::string>& lines) {
  return std::string(JOURNAL_MAGIC) + journal_header_record({}) + journal_snapshot_record(lines, {});
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string starting_document() {
  std::string text;
  for (int i = 0; i < 12; ++i) {
    text += "line " + std::to_string(i) + " ";
    for (int k = 0; k < 8; ++k) {
      // Steps of 37 spread the syllables: the first is U+AC00 and the last, at i = 11 and k = 7,
      // is U+AC00 + 3515 = U+B9BB, still a Hangul syllable. The two-byte code is stored high byte
      // first.
      const std::uint16_t code = johab_of_hangul(static_cast<char32_t>(0xAC00 + 37 * (i * 8 + k)));
      text += static_cast<char>(code >> 8);
      text += static_cast<char>(code & 0xFF);
    }
    text += "\r\n";
  }
  return text + '\x1A';
}

BomMemControl* open_mem_driver(const std::string& prog_dir) {
  void* handle = ::dlopen((prog_dir + "ruzodera.drv").c_str(), RTLD_NOW | RTLD_LOCAL);
  // The library is left open on purpose of use: the returned control object belongs to it. Null
  // means the driver or its symbol was not found.
  return handle ? static_cast<BomMemControl*>(::dlsym(handle, BOM_MEM_CONTROL_SYMBOL)) : nullptr;
}

Pc make_pc(const std::string& work_dir) {
  PcSettings settings;
  // Every drive is cleared first, so the editor sees the work directory as C: (index 2, counting
  // from A) and no other host directory through a drive letter.
  for (std::string& drive : settings.drives) drive.clear();
  settings.drives[2] = work_dir;
  settings.start_directory = work_dir;
  return Pc(settings);
}

int run_on(Pc& pc, const std::string& prog_dir, const std::string& document,
           const std::function<void(Editor&)>& main_loop) {
  std::vector<std::string> words{prog_dir + "bom"};
  if (!document.empty()) words.push_back(document);
  // The pointers lead into the strings of words, which must not grow or go away before the editor
  // returns. The closing null is not counted in argc.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return run_editor_on(pc, prog_dir, static_cast<int>(words.size()), argv.data(), main_loop);
}

// Runs in the forked child and leaves through _exit, so exit handlers and stdio buffers inherited
// from the parent are not run or flushed a second time. A setup failure exits with 2 before any
// key is counted, which the parent notices while waiting.
[[noreturn]] void run_typing_child(const JournalTrialSetup& setup, Live* live) {
  if (!std::freopen((setup.work_dir + "/stdout.txt").c_str(), "w", stdout)) ::_exit(2);
  BomMemControl* control = open_mem_driver(setup.prog_dir);
  if (!control) ::_exit(2);
  control->reset();
  control->set_idle_limit(500);
  // The keys follow from the seed alone, so a trial types the same keys when repeated; the moment
  // of the kill still varies with real time.
  std::mt19937 random(setup.seed);
  for (const KeyStroke& k : random_keys(random, setup.keys)) {
    // A zero key word stands for a change of the shift state without a key.
    if (k.key_word == 0) control->queue_shift(k.shift_flags);
    else control->queue_key(k.key_word, k.shift_flags);
  }
  Pc pc = make_pc(setup.work_dir);
  const fs::path work = setup.work_dir;
  run_on(pc, setup.prog_dir, "C:\\DOC.TXT", [&](Editor& ed) {
    ed.after_each_key = [&, control](Editor& e) {
      for (int a = 0; a < WORK_AREAS; ++a) {
        const std::string text = as_journal(e.text.changes.areas[a].mirror());
        if (text.size() > LIVE_BYTES) continue;
        // The copy not in use is filled, then its size is set, and only then does current switch
        // to it. With current at 0, copy 1 is written; a kill during the memcpy leaves copy 0
        // named and whole.
        const std::uint32_t next = 1 - live->current[a];
        Live::Copy& copy = live->copies[a][next];
        std::memcpy(copy.bytes, text.data(), text.size());
        copy.size = static_cast<std::uint32_t>(text.size());
        live->current[a] = next;
      }
      // Counted after the copies are published, so once the parent sees a nonzero count the texts
      // of the first key are already there.
      ++live->keys;
      control->advance_clock(KEY_MS);
    };
    // The text each journal is about to hold, then holds.
    ed.files.journals.write_hook = [&ed, live, work](int area, bool synced) {
      const std::string name = "witness-" + std::to_string(area);
      if (!synced) {
        write_file(work / (name + ".pending"), as_journal(ed.text.changes.areas[area].mirror()));
      } else {
        fs::rename(work / (name + ".pending"), work / (name + ".flushed"));
        live->keys_at_flush = live->keys.load();
      }
    };
    editor_main_loop(ed);
  });
  ::_exit(0);
}

// The lines a new run of the editor gives back for the document when its
// recovery is taken (Enter at the offer), or nothing when it cannot start.
std::optional<std::vector<std::string>> recover_in_new_run(const JournalTrialSetup& setup, const std::string& dos_path) {
  const fs::path out = fs::path(setup.work_dir) / "recovered";
  // An output left by an earlier run must go first, since the file's existence is later the sign
  // that this run reached the capture.
  fs::remove(out);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (!std::freopen((setup.work_dir + "/stdout-restart.txt").c_str(), "w", stdout)) ::_exit(2);
    BomMemControl* control = open_mem_driver(setup.prog_dir);
    if (!control) ::_exit(2);
    control->reset();
    control->set_idle_limit(500);
    // The queued calls are plain function pointers and cannot capture, so what they need is kept
    // in statics. These are set in the child's own memory and leave the parent's untouched.
    static Editor* running = nullptr;
    static BomMemControl* mem = nullptr;
    static fs::path target;
    static int waits = 0;
    mem = control;
    target = out;
    // At each wait: the journal's offer is answered with Enter (recover),
    // any other window (a notice of the file's code, a left file's offer)
    // with Esc; at the wait after the recovery the area's lines are kept.
    static int (*capture)(void*) = [](void*) {
      std::vector<std::string> lines;
      for (std::uint16_t i = 1; i <= running->text.store.line_count; ++i)
        lines.emplace_back(running->text.store.line_text(i));
      write_file(target, as_journal(lines));
      return 1;
    };
    static int (*answer)(void*) = [](void*) {
      // The first call, without a buffer, gives the length; the second fills a string of that
      // size.
      std::string screen(mem->dump_text(nullptr, 0), '\0');
      mem->dump_text(screen.data(), screen.size() + 1);
      if (screen.find("갑자기 끝난 편집의 기록이 있습니다") != std::string::npos) {
        mem->queue_key(0x1C0D, 0);
        mem->queue_call(capture, nullptr);
      } else if (++waits < 20) {
        mem->queue_key(0x011B, 0);
        mem->queue_call(answer, nullptr);
      }
      return 1;
    };
    control->queue_call(answer, nullptr);
    Pc pc = make_pc(setup.work_dir);
    run_on(pc, setup.prog_dir, dos_path, [](Editor& ed) {
      running = &ed;
      editor_main_loop(ed);
    });
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!fs::exists(out)) return std::nullopt;
  return read_journal(read_file(out)).lines;
}

// Strips the common start and the common end and counts what is left of the live text. For live
// "abXYcd" and kept "abcd" the head is 2 and the tail 2, so 2 bytes are lost. The tail may not
// reach into the head: live "aaa" against kept "aa" gives 1. Everything between the first and last
// difference counts, even bytes that agree.
std::size_t bytes_not_kept(const std::string& live, const std::string& kept) {
  std::size_t head = 0;
  while (head < live.size() && head < kept.size() && live[head] == kept[head]) ++head;
  std::size_t tail = 0;
  while (tail < live.size() - head && tail < kept.size() - head &&
         live[live.size() - 1 - tail] == kept[kept.size() - 1 - tail])
    ++tail;
  return live.size() - head - tail;
}

}  // namespace

JournalTrialResult journal_trial(const JournalTrialSetup& setup) {
  JournalTrialResult result;
  const fs::path work = setup.work_dir;
  const std::string journals = setup.prog_dir + "journals/";
  std::error_code ec;
  fs::remove_all(journals, ec);
  write_file(work / "DOC.TXT", starting_document());
  void* memory = ::mmap(nullptr, sizeof(Live), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    result.detail = "no shared memory";
    return result;
  }
  Live* live = new (memory) Live();
  std::mt19937 random(setup.seed);
  // The shortest delay is 0.05 seconds, so kill_within_s must not be below that.
  const double delay = std::uniform_real_distribution<double>(0.05, setup.kill_within_s)(random);
  // Output still buffered at the fork would be copied into the child and could be written twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) run_typing_child(setup, live);
  // The delay counts from the first key acted on.
  int status = 0;
  bool ended = false;
  while (live->keys == 0) {
    // A child that ends before its first key is reaped here and must not be signalled afterwards,
    // as its process id may be reused.
    if (::waitpid(child, &status, WNOHANG) == child) {
      ended = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (!ended) {
    std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }
  // If no journal was ever synced the second count is 0, and all keys acted on count as lost.
  result.keys_lost = live->keys - live->keys_at_flush;

  // Filled completely before the next loop, because to_recover points into it and a growing vector
  // would move its elements.
  std::vector<JournalFile> left;
  for (const auto& entry : fs::directory_iterator(journals, ec))
    if (entry.path().string().ends_with(JOURNAL_SUFFIX)) left.push_back(read_journal_file(entry.path()));
  const JournalFile* to_recover = nullptr;
  for (const JournalFile& file : left) {
    ++result.journals;
    const JournalContents& c = file.contents;
    const std::string name = fs::path(file.path).filename().string();
    if (c.torn_bytes != 0) ++result.torn;
    if (!c.has_text) {
      result.detail += name + ": no text; ";
      continue;
    }
    const int area = c.header.area;
    const std::string witness = "witness-" + std::to_string(area);
    const auto flushed = read_journal(read_file(work / (witness + ".flushed")));
    const auto pending = read_journal(read_file(work / (witness + ".pending")));
    // Equal lines are not enough: a missing witness file also reads as no lines, so has_text must
    // confirm that the witness is real.
    if ((flushed.has_text && flushed.lines == c.lines) || (pending.has_text && pending.lines == c.lines))
      ++result.matching;
    else
      result.detail += name + ": not the text of a flush; ";
    result.broken_pairs += broken_pairs(joined(c.lines), false);
    const Live::Copy& copy = live->copies[area][live->current[area]];
    const auto at_kill = read_journal(std::string_view(copy.bytes, copy.size));
    if (at_kill.has_text) result.bytes_lost += bytes_not_kept(joined(at_kill.lines), joined(c.lines));
    // A named document whose file was not saved after its journal is recovered by a new run.
    if (c.header.dos_path.empty() || to_recover) continue;
    std::error_code time_ec;
    const std::string& host = c.header.host_path;
    // A host file that does not exist counts as not saved, and its journal stays a candidate.
    if (fs::exists(host, time_ec) && fs::last_write_time(host, time_ec) > fs::last_write_time(file.path, time_ec))
      continue;
    // The first candidate is kept and later ones are passed over, so a trial makes at most one
    // restart.
    to_recover = &file;
  }
  // Kept for a look when the trial fails; the new run changes them.
  fs::copy(journals, work / "journals-left", ec);
  if (to_recover) {
    ++result.restarts;
    const JournalHeader& header = to_recover->contents.header;
    const auto given = recover_in_new_run(setup, header.dos_path);
    // The run offers the newest journal of the document first, which may be another area's.
    bool same = false;
    // Compared with the journals as read before the restart, so whatever the new run does to the
    // files cannot affect the verdict.
    for (const JournalFile& file : left)
      same = same || (given && file.contents.header.host_path == header.host_path && *given == file.contents.lines);
    if (same) ++result.recovered;
    else if (!given) ++result.no_offer;
    else result.detail += header.dos_path + ": the new run gave back other text; ";
  }
  ::munmap(memory, sizeof(Live));
  return result;
}

}  // namespace bom::soak
