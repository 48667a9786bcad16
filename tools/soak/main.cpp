// soak: drives the whole editor on the mem driver with random keys, or kills
// its saves, and reports what went wrong.
//
//   soak [--runs N] [--keys K] [--seed S] [--timeout SECONDS] [--work DIR] [--no-shrink] [--only RUN] [--no-columns] [--script FILE] [--recent FILE] [--trace] [--left-edge] [--hostile]
//   soak --kill-trials N [--kind plain|symlink|hardlink] [--seed S] [--work DIR]
//   soak --journal-trials N [--keys K] [--seed S] [--work DIR]
//
// Runs vary the configuration by their number: Johab or Wansung files, the
// 2-set or 3-set layout, small or default line limits, small heaps, and an
// empty or a ready-made document (with --hostile, one with bytes no editor
// writes: Latin-1 letters, lines ending in a lead byte, pairs cut by the
// line limit, 0x1A and CR inside lines). Every failing run keeps its directory, and
// its keys are shrunk to a short sequence that still fails, printed as a key
// script for the mem driver (BOM_MEM_SCRIPT).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "journal_trial.h"
#include "kill_trial.h"
#include "chars/johab_hangul.h"
#include "program_dir.h"
#include "soak_run.h"
#include "chars/ks_conversion.h"

namespace {

namespace fs = std::filesystem;
using namespace bom::soak;

struct Options {
  int runs = 100;
  std::size_t keys = 3000;
  std::uint32_t seed = 1;
  double timeout_s = 60;
  std::string work = "/tmp/bom-soak";
  int kill_trials = 0;
  int journal_trials = 0;
  std::string kind = "plain";
  bool shrink = true;
  bool trace = false;
  bool left_edge = false;
  bool hostile = false;
  bool columns = true;  // also the cursor and block start off second bytes
  int only = -1;  // run only this run number (a failure seen before)
  std::string recent;  // a bom.pik the run starts with (one a failing run started with)
  std::string script;  // a key script (a shrink's output) typed in place of the random keys
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--runs" && has_value) o.runs = std::atoi(argv[++i]);
    else if (arg == "--keys" && has_value) o.keys = std::strtoul(argv[++i], nullptr, 10);
    else if (arg == "--seed" && has_value) o.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    else if (arg == "--timeout" && has_value) o.timeout_s = std::atof(argv[++i]);
    else if (arg == "--work" && has_value) o.work = argv[++i];
    else if (arg == "--kill-trials" && has_value) o.kill_trials = std::atoi(argv[++i]);
    else if (arg == "--journal-trials" && has_value) o.journal_trials = std::atoi(argv[++i]);
    else if (arg == "--kind" && has_value) o.kind = argv[++i];
    else if (arg == "--no-shrink") o.shrink = false;
    else if (arg == "--columns") o.columns = true;
    else if (arg == "--no-columns") o.columns = false;
    else if (arg == "--trace") o.trace = true;
    else if (arg == "--left-edge") o.left_edge = true;
    else if (arg == "--hostile") o.hostile = true;
    else if (arg == "--script" && has_value) o.script = argv[++i];
    else if (arg == "--recent" && has_value) o.recent = argv[++i];
    else if (arg == "--only" && has_value) o.only = std::atoi(argv[++i]);
    else return false;
  }
  return o.runs >= 0 && o.keys > 0 && (o.kind == "plain" || o.kind == "symlink" || o.kind == "hardlink");
}

struct Config {
  bool wansung;
  int layout;
  std::string lines;  // empty: the default limits
};

const Config CONFIGS[] = {
    {false, 2, ""}, {false, 2, "1,1,1"}, {true, 2, ""},    {false, 3, "3,2,5"},
    {true, 3, "1,1,1"}, {false, 2, "6,6,6"}, {true, 2, "2,3,1"}, {false, 3, ""},
};
const std::size_t HEAPS[] = {192u << 10, 640u << 10, 4u << 20};

std::string prog_dir_for(const Options& o, std::size_t config) {
  static std::map<std::size_t, std::string> made;
  auto it = made.find(config);
  if (it != made.end()) return it->second;
  const Config& c = CONFIGS[config];
  const std::string dir = o.work + "/prog" + std::to_string(config) + "/";
  std::vector<std::string> args{"--keyboard", std::to_string(c.layout), "--code", c.wansung ? "wansung" : "johab"};
  if (!c.lines.empty()) {
    args.push_back("--lines");
    args.push_back(c.lines);
  }
  if (!make_program_dir(BOM_PROG_DIR, dir, args)) {
    std::fprintf(stderr, "soak: the setup program failed for %s\n", dir.c_str());
    std::exit(2);
  }
  // The configuration as the setup program wrote it: every run starts from
  // it, whatever the Options dialogs of the run before saved.
  fs::copy_file(dir + "bom.cnf", o.work + "/cnf" + std::to_string(config), fs::copy_options::overwrite_existing);
  made[config] = dir;
  return dir;
}

// Bytes a file from elsewhere may hold, put into a line after its code
// conversion: Latin-1 words (a letter above 0x7F before a blank, a letter
// or the line end), a lead byte closing the line, 0x1A and CR inside it.
std::string hostile_piece(std::mt19937& random) {
  static constexpr std::string_view pieces[] = {" caf\xE9", " na\xEFve ", " r\xE9sum\xE9", " \xE9t\xE9 ",
                                                 "x\x1Ay",   "a\rb",      "\xFF\xFE",     "\x80 "};
  const int k = std::uniform_int_distribution<int>(0, static_cast<int>(std::size(pieces)))(random);
  // One more than the pieces: a lead byte without its second byte.
  if (k == static_cast<int>(std::size(pieces)))
    return std::string(1, static_cast<char>(std::uniform_int_distribution<int>(0x84, 0xD3)(random)));
  return std::string(pieces[k]);
}

// A document of Latin and Hangul lines, in the configuration's code; with
// hostile set, also hostile pieces and lines longer than a line holds,
// cut inside a pair.
void write_document(const std::string& path, std::mt19937& random, bool wansung, bool hostile) {
  std::string text;
  std::uniform_int_distribution<int> syllable(0xAC00, 0xD7A3), length(0, 60), kind(0, 2), chance(0, 9);
  std::vector<std::size_t> line_ends;
  for (int line = 0; line < 20; ++line) {
    // 253 letters, then a pair that the line limit cuts, then more.
    const bool long_line = hostile && chance(random) == 0;
    const int n = long_line ? 263 : length(random);
    for (int k = 0; k < n; ++k) {
      if ((long_line && k != 253) || (!long_line && kind(random) == 0)) {
        text += static_cast<char>('a' + k % 26);
      } else {
        const std::uint16_t code = bom::johab_of_hangul(static_cast<char32_t>(syllable(random)));
        text += static_cast<char>(code >> 8);
        text += static_cast<char>(code & 0xFF);
      }
    }
    line_ends.push_back(text.size());
    text += "\r\n";
  }
  text += '\x1A';
  if (wansung) bom::text_to_wansung(reinterpret_cast<std::uint8_t*>(text.data()), text.size());
  if (hostile) {
    // From the last line up, so that the line ends found stay where they were.
    for (auto end = line_ends.rbegin(); end != line_ends.rend(); ++end) {
      if (chance(random) < 5) continue;
      text.insert(*end, hostile_piece(random));
    }
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

// The kind of a failure, which a shrunk sequence must keep: a broken
// invariant keeps its name (its words before the first number).
std::string failure_kind(const RunResult& r) {
  if (r.hang) return "hang";
  if (r.signal != 0) return "signal";
  if (r.broken_edit_line) return "edit line";
  if (r.broken_invariant) return r.detail.substr(0, r.detail.find_first_of("0123456789"));
  if (r.exit_status != 0) return "exit status";
  if (r.broken_file_pairs != 0) return "file pairs";
  return {};
}

// The keys of a key script as the shrink prints it ("key 0x1C0D 0x0",
// "shift 0x2"); other lines are left out.
std::vector<KeyStroke> read_script(const std::string& path) {
  std::vector<KeyStroke> keys;
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return keys;
  char line[200];
  while (std::fgets(line, sizeof line, f)) {
    unsigned word = 0, flags = 0;
    if (std::sscanf(line, " key %x %x", &word, &flags) == 2)
      keys.push_back({static_cast<std::uint16_t>(word), static_cast<std::uint16_t>(flags)});
    else if (std::sscanf(line, " shift %x", &flags) == 1)
      keys.push_back({0, static_cast<std::uint16_t>(flags)});
  }
  std::fclose(f);
  return keys;
}

// What a run starts from besides its keys: its document, the recent list
// the runs before it left (positions and blocks of DOC.TXT, which each run
// writes anew), and the configuration the setup program wrote.
struct RunStart {
  std::string document_copy;  // empty: no document
  std::string recent_copy;    // empty: no recent list yet
  std::string config_copy;
};

void copy_over(const std::string& from, const fs::path& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// Puts the program directory as the run found it.
void reset_program_dir(const RunSetup& setup, const RunStart& start) {
  copy_over(start.config_copy, fs::path(setup.prog_dir) / "bom.cnf");
  std::error_code ec;
  if (start.recent_copy.empty()) fs::remove(fs::path(setup.prog_dir) / "bom.pik", ec);
  else copy_over(start.recent_copy, fs::path(setup.prog_dir) / "bom.pik");
  for (const auto& entry : fs::directory_iterator(setup.prog_dir)) {
    if (entry.path().filename().string().rfind("BOM-RESCUE", 0) == 0) fs::remove(entry.path());
  }
  // Nor are the journals of a run that ended before its time offered to the next.
  fs::remove_all(fs::path(setup.prog_dir) / "journals", ec);
}

// Files the run made, so that every try of a shrink starts as the run did.
void reset_work_dir(const RunSetup& setup, const RunStart& start) {
  remove_tree(setup.work_dir);
  fs::create_directories(setup.work_dir);
  if (!start.document_copy.empty()) fs::copy_file(start.document_copy, fs::path(setup.work_dir) / "DOC.TXT");
  reset_program_dir(setup, start);
}

// Deletes chunks of the keys, halving the chunk, while the run still fails
// the same way; prints what is left as a key script.
void shrink(RunSetup setup, const std::string& kind, const RunStart& start) {
  std::vector<KeyStroke> keys = keys_of(setup);
  setup.work_dir += "-shrink";
  if (setup.timeout_s > 0) setup.timeout_s = std::min(setup.timeout_s, 20.0);
  int tries = 0;
  for (std::size_t chunk = keys.size() / 2; chunk >= 1 && tries < 400; chunk /= 2) {
    for (std::size_t at = 0; at < keys.size() && tries < 400;) {
      std::vector<KeyStroke> fewer(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(at));
      fewer.insert(fewer.end(), keys.begin() + static_cast<std::ptrdiff_t>(std::min(keys.size(), at + chunk)),
                   keys.end());
      if (fewer.empty()) break;
      setup.fixed_keys = fewer;
      reset_work_dir(setup, start);
      ++tries;
      if (failure_kind(soak_run(setup)) == kind) keys = std::move(fewer);
      else at += chunk;
    }
  }
  remove_tree(setup.work_dir);
  std::printf("  shrunk to %zu keys in %d tries (after \"key 0x011B\" past the title):\n", keys.size(), tries);
  for (const KeyStroke& k : keys) {
    if (k.key_word == 0) std::printf("  shift 0x%X\n", k.shift_flags);
    else std::printf("  key 0x%04X 0x%X\n", k.key_word, k.shift_flags);
  }
}

int soak(const Options& o) {
  std::size_t queued = 0, acted = 0, hangs = 0, served = 0, crashes = 0, other = 0, broken_lines = 0,
              broken_files = 0, files = 0, broken_invariants = 0;
  for (int run = 0; run < o.runs; ++run) {
    if (o.only >= 0 && run != o.only) continue;
    const std::size_t config = static_cast<std::size_t>(run) % std::size(CONFIGS);
    RunSetup setup;
    setup.prog_dir = prog_dir_for(o, config);
    setup.work_dir = o.work + "/run" + std::to_string(run);
    remove_tree(setup.work_dir);
    fs::create_directories(setup.work_dir);
    setup.seed = o.seed * 100003u + static_cast<std::uint32_t>(run);
    setup.keys = o.keys;
    setup.heap_bytes = HEAPS[(run / std::size(CONFIGS)) % std::size(HEAPS)];
    setup.wansung = CONFIGS[config].wansung;
    setup.timeout_s = o.timeout_s;
    setup.check_columns = o.columns;
    setup.trace = o.trace;
    setup.check_left_edge = o.left_edge;
    setup.hostile = o.hostile;
    if (!o.script.empty()) {
      setup.fixed_keys = read_script(o.script);
      if (setup.fixed_keys.empty()) {
        std::fprintf(stderr, "soak: no keys in %s\n", o.script.c_str());
        return 2;
      }
      setup.keys = setup.fixed_keys.size();
    }
    std::mt19937 random(setup.seed);
    const std::string document_copy = o.work + "/doc" + std::to_string(run) + ".txt";
    if (run % 2 == 1) {
      write_document(document_copy, random, setup.wansung, o.hostile);
      fs::copy_file(document_copy, setup.work_dir + "/DOC.TXT", fs::copy_options::overwrite_existing);
      setup.document = "C:\\DOC.TXT";
    }
    RunStart start;
    start.document_copy = run % 2 == 1 ? document_copy : std::string();
    start.config_copy = o.work + "/cnf" + std::to_string(config);
    if (!o.recent.empty()) copy_over(o.recent, fs::path(setup.prog_dir) / "bom.pik");
    if (fs::exists(setup.prog_dir + "bom.pik")) {
      start.recent_copy = o.work + "/pik" + std::to_string(run);
      copy_over(setup.prog_dir + "bom.pik", start.recent_copy);
    }
    copy_over(start.config_copy, fs::path(setup.prog_dir) / "bom.cnf");
    const RunResult r = soak_run(setup);
    queued += setup.keys;
    acted += r.keys_acted_on;
    files += r.files_checked;
    broken_files += r.broken_file_pairs;
    if (r.hang) ++hangs;
    if (r.served_sigterm) ++served;
    if (r.broken_edit_line) ++broken_lines;
    if (r.broken_invariant) ++broken_invariants;
    if (!r.hang && r.signal != 0) ++crashes;
    if (!r.hang && r.signal == 0 && !r.broken_edit_line && !r.broken_invariant && r.exit_status != 0) ++other;
    const bool failed = r.hang || r.signal != 0 || r.exit_status != 0 || r.broken_file_pairs != 0;
    // Rescue files go to the program directory: each run's are its own.
    for (const auto& entry : fs::directory_iterator(setup.prog_dir)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("BOM-RESCUE", 0) != 0) continue;
      if (failed) fs::rename(entry.path(), fs::path(setup.work_dir) / name);
      else fs::remove(entry.path());
    }
    if (failed) {
      std::printf("run %d (seed %u, config %zu, heap %zu): %s%s, %zu broken pairs in files; kept in %s\n", run,
                  setup.seed, config, setup.heap_bytes, r.detail.c_str(), r.detail.empty() ? "failed" : "",
                  r.broken_file_pairs, setup.work_dir.c_str());
      std::fflush(stdout);
      if (!start.recent_copy.empty())
        std::printf("  it started with the recent list %s (--recent)\n", start.recent_copy.c_str());
      // The next run of this configuration finds what this one left.
      const std::string left = o.work + "/pik-left";
      std::error_code ec;
      fs::remove(left, ec);
      if (fs::exists(setup.prog_dir + "bom.pik")) copy_over(setup.prog_dir + "bom.pik", left);
      if (o.shrink) shrink(setup, failure_kind(r), start);
      if (fs::exists(left)) copy_over(left, fs::path(setup.prog_dir) / "bom.pik");
    } else {
      remove_tree(setup.work_dir);
    }
    fs::remove(document_copy);
    if (!failed && !start.recent_copy.empty()) fs::remove(start.recent_copy);
    std::fflush(stdout);
  }
  std::printf("soak: %d runs, %zu keys queued, %zu acted on; %zu hangs (%zu ended by SIGTERM), %zu crashes, %zu broken "
              "invariants, %zu other failures; broken pairs: %zu edit lines, %zu in %zu files\n",
              o.runs, queued, acted, hangs, served, crashes, broken_invariants, other, broken_lines, broken_files,
              files);
  return hangs + crashes + broken_invariants + other + broken_lines + broken_files == 0 ? 0 : 1;
}

int kill_trials(const Options& o) {
  KillSetup setup;
  setup.kind = o.kind == "symlink" ? DocumentKind::kSymbolicLink
               : o.kind == "hardlink" ? DocumentKind::kHardLink
                                      : DocumentKind::kPlain;
  setup.prog_dir = prog_dir_for(o, 0);
  setup.work_dir = o.work + "/kill-" + o.kind + "-time";
  remove_tree(setup.work_dir);
  fs::create_directories(setup.work_dir);
  setup.saving_s = time_saves(setup);
  remove_tree(setup.work_dir);
  int killed = 0, in_save = 0, torn = 0, links_broken = 0, torn_with_old = 0, with_leftovers = 0, partial = 0;
  for (int trial = 0; trial < o.kill_trials; ++trial) {
    setup.work_dir = o.work + "/kill-" + o.kind + "-" + std::to_string(trial);
    remove_tree(setup.work_dir);
    fs::create_directories(setup.work_dir);
    setup.seed = o.seed * 7919u + static_cast<std::uint32_t>(trial);
    const KillResult r = kill_trial(setup);
    if (r.killed) ++killed;
    if (r.in_save) ++in_save;
    if (!r.whole) ++torn;
    if (!r.whole && r.old_text_beside) ++torn_with_old;
    if (!r.links_intact) ++links_broken;
    if (r.leftovers > 0) ++with_leftovers;
    if (r.partial_leftovers > 0) ++partial;
    const bool bad = !r.links_intact || (!r.whole && !r.old_text_beside) || r.partial_leftovers > 0;
    if (bad) std::printf("trial %d: %s%s; kept in %s\n", trial, r.detail.c_str(), r.links_intact ? "" : ", link broken",
                         setup.work_dir.c_str());
    else remove_tree(setup.work_dir);
  }
  std::printf("kill trials (%s, %.0f ms of saves): %d trials, %d killed, %d inside a save; %d torn (%d with the "
              "complete old text beside), %d links broken, %d left files of the interrupted save, %d of them "
              "partial\n",
              o.kind.c_str(), setup.saving_s * 1000, o.kill_trials, killed, in_save, torn, torn_with_old,
              links_broken, with_leftovers, partial);
  return links_broken == 0 && torn == torn_with_old && partial == 0 ? 0 : 1;
}

// Typing killed at random moments: each journal left must give back the
// text of the editor's last flush, and a new run must recover it.
int journal_trials(const Options& o) {
  JournalTrialSetup setup;
  setup.prog_dir = prog_dir_for(o, 0);
  setup.keys = o.keys;
  int killed = 0, with_journal = 0, journals = 0, torn = 0, matching = 0, restarts = 0, recovered = 0, no_offer = 0, bad = 0;
  std::size_t broken = 0, bytes_lost = 0;
  std::uint64_t keys_lost = 0;
  for (int trial = 0; trial < o.journal_trials; ++trial) {
    setup.work_dir = o.work + "/journal-" + std::to_string(trial);
    remove_tree(setup.work_dir);
    fs::create_directories(setup.work_dir);
    setup.seed = o.seed * 7919u + static_cast<std::uint32_t>(trial);
    const JournalTrialResult r = journal_trial(setup);
    if (r.killed) ++killed;
    if (r.journals > 0) ++with_journal;
    journals += r.journals;
    torn += r.torn;
    matching += r.matching;
    restarts += r.restarts;
    recovered += r.recovered;
    no_offer += r.no_offer;
    broken += r.broken_pairs;
    if (r.killed) {
      bytes_lost += r.bytes_lost;
      keys_lost += r.keys_lost;
    }
    const bool failed = r.matching != r.journals || r.recovered + r.no_offer != r.restarts || r.broken_pairs != 0;
    if (failed) {
      ++bad;
      std::printf("trial %d: %s; kept in %s\n", trial, r.detail.c_str(), setup.work_dir.c_str());
    } else {
      remove_tree(setup.work_dir);
    }
  }
  std::printf("journal kill trials: %d trials, %d killed, %d left journals (%d journals, %d with a torn tail); "
              "%d read back as the text of a flush, %d of %d recovered by a new run (%d runs could not open the "
              "document by its name); broken pairs %zu; lost per kill: %.1f bytes, %.1f keys\n",
              o.journal_trials, killed, with_journal, journals, torn, matching, recovered, restarts, no_offer, broken,
              killed ? static_cast<double>(bytes_lost) / killed : 0.0,
              killed ? static_cast<double>(keys_lost) / killed : 0.0);
  return bad == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: soak [--runs N] [--keys K] [--seed S] [--timeout SECONDS] [--work DIR] [--no-shrink] [--only RUN] [--no-columns] [--script FILE] [--recent FILE] [--trace] [--left-edge]\n"
                 "       soak --kill-trials N [--kind plain|symlink|hardlink] [--seed S] [--work DIR]\n"
                 "       soak --journal-trials N [--keys K] [--seed S] [--work DIR]\n");
    return 2;
  }
  fs::create_directories(o.work);
  if (o.journal_trials > 0) return journal_trials(o);
  return o.kill_trials > 0 ? kill_trials(o) : soak(o);
}
