#pragma once
// One journal kill trial: the editor (in a child process, on the mem driver,
// its virtual clock moving 60 ms a key as for a quick typist) edits a
// document with the soak's random keys and is killed with SIGKILL at a random
// moment. Each journal it left is then read and must hold exactly the text
// the editor had when it last wrote that journal (or the one it was writing
// when killed) with no broken pair; the editor is started again on each
// named one, the recovery taken, and the text it gives back compared too.
#include <cstdint>
#include <string>

namespace bom::soak {

struct JournalTrialSetup {
  std::string prog_dir;  // made by make_program_dir; its journals/ is emptied first
  std::string work_dir;  // an empty directory: drive C:
  std::uint32_t seed = 0;
  std::size_t keys = 4000;
  double kill_within_s = 0.6;  // the kill lands this long after the first key at most
};

struct JournalTrialResult {
  bool killed = false;       // the kill came before the child ended
  int journals = 0;          // journals left
  int torn = 0;              // of them, with bytes after their last whole record
  int matching = 0;          // read back as the editor's text at a flush
  int recovered = 0;         // given back by a new run of the editor, equal to it
  int restarts = 0;          // new runs made (named journals whose file is older)
  int no_offer = 0;          // of them, runs that never showed the offer (a name the command line cannot take)
  std::size_t broken_pairs = 0;
  std::size_t bytes_lost = 0;     // of the text at the kill, not in the journal
  std::uint32_t keys_lost = 0;    // keys acted on after the last flush
  std::string detail;
};

JournalTrialResult journal_trial(const JournalTrialSetup& setup);

}  // namespace bom::soak
