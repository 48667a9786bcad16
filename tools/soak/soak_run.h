#pragma once
// One soak run: the whole editor, start-up to shutdown, on the mem driver in
// a child process, fed random keys; the pairs of the edit line are checked
// after every key, and every file the run left (documents, backups, rescue
// files) is scanned for broken pairs at the end. A watchdog in the parent
// ends a run that does not finish: first with SIGTERM (which the editor must
// serve with a rescue), then with SIGKILL.
#include <cstdint>
#include <string>
#include <vector>

#include "random_keys.h"

namespace bom::soak {

struct RunSetup {
  std::string prog_dir;    // made by make_program_dir
  std::string work_dir;    // an empty directory: drive C: of the run
  std::uint32_t seed = 0;
  std::size_t keys = 2000;
  std::size_t heap_bytes = 1u << 20;
  bool wansung = false;    // the configuration's file code
  std::string document;    // a file in work_dir to start with, or empty
  double timeout_s = 30;
  // The keys to type instead of `keys` random ones from the seed (a shrink).
  std::vector<KeyStroke> fixed_keys;
  bool check_columns = false;  // cursor and block start off second bytes too
  bool check_left_edge = false;  // the window's left edge off the cursor line's second bytes
  bool trace = false;          // a line per key in the run's trace.txt
  // The document holds bytes no editor writes (Latin-1 letters, lead bytes
  // without their second byte, 0x1A, CR): lines may end in a lead byte, and
  // the files are not scanned for broken pairs, which the editor keeps as it
  // read them.
  bool hostile = false;
};

// The keys a run types: its fixed keys, or those its seed gives.
std::vector<KeyStroke> keys_of(const RunSetup& setup);

struct RunResult {
  bool finished = false;         // exited by itself
  bool hang = false;             // the watchdog had to step in
  bool served_sigterm = false;   // a hang that SIGTERM ended
  int signal = 0;                // a crash: the signal that ended it
  int exit_status = 0;
  std::size_t keys_acted_on = 0; // keys the main loop acted on
  bool broken_edit_line = false; // the edit line's pairs broke after a key
  bool broken_invariant = false; // another invariant broke after a key
  std::size_t broken_file_pairs = 0;
  std::size_t files_checked = 0;
  std::string detail;            // what went wrong, for the report
};

RunResult soak_run(const RunSetup& setup);

}  // namespace bom::soak
