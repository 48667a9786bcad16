#pragma once
// The edit journal of each modified work area (journal_file.h says where it
// lives, journal_format.h what it holds).
//
// The journal follows the change log (text/change_log.h) as its listener:
// each change the log records is one record, kept in memory until the
// flush. After every key the main loop calls journal_after_key: a journal
// whose area is no longer modified (saved, or given another document) is
// removed at once, and a flush is made due a second after the first change
// not yet written. When it is due (the wait for the next key ends then too,
// see journal_due_in_ms), journal_flush appends each area's records and
// syncs the file (fdatasync): at most once a second while typing goes on,
// and nothing at all while the text stands still. A journal starts (and is
// written afresh once it has grown large) with a snapshot of the log's copy
// of the lines, so that its records always apply to the text before them.
//
// The journals of a run that ends normally are removed with it; those of a
// run that is killed stay for the next one to offer back (journal_offer.h).
// The exits that end the program before its time (memory exhaustion, a
// hang-up) flush first.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/journal_file.h"
#include "files/journal_format.h"
#include "text/change_log.h"
#include "text/work_areas.h"

namespace bom {

class Pc;
struct ProgramPlaces;
class Text;
class Screen;
class Input;
class Ui;
class Files;

// A flush is due this long after the first change it has to write.
inline constexpr std::uint64_t JOURNAL_FLUSH_DELAY_MS = 1000;

struct AreaJournal {
  JournalWriter file;
  std::string key;       // journal_key of the document it is for
  DocumentCode code;     // the code its header names
  std::string pending;   // records not yet written
  bool restart = false;  // the area took new lines as a whole: a new snapshot is due
  std::uint64_t snapshot_bytes = 0;  // the size of the file's first records
};

class Journals final : public ChangeListener {
 public:
  void change_recorded(int area, const LineChange& change) override;
  void log_restarted(int area) override;
  void document_saved(int area) override;

  bool enabled = true;
  // Where the journals are (the user's state directory's journals/), set
  // by the editor from its places.
  std::string directory;
  std::array<AreaJournal, WORK_AREAS> areas;
  // A change came since the last flush was made due.
  bool changed = false;
  // Virtual PC milliseconds (its clock's elapsed_ms) when a flush is due.
  std::optional<std::uint64_t> due_ms;
  // True only while the main loop waits for a key: a flush is served in that
  // wait, never in a dialog's, where a command may be halfway through.
  bool main_loop_waiting = false;
  // Set once a journal could not be written, with the reason; the user is
  // told once, at the next key, and no journal is started afterwards.
  bool failed = false;
  std::string failure;
  bool failure_told = false;
  std::uint64_t flushes = 0;  // that wrote something
  // For trials that kill the editor: told before area's journal is written
  // (synced false) and once it is on disk (synced true).
  std::function<void(int area, bool synced)> write_hook;
};

// Makes the journals the change log's listener (once, before the main loop).
void start_journals(Text& text, Files& files);
// After a key was handled.
void journal_after_key(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, Files& files);
// Milliseconds until the flush is due (0 when it is), none when none is
// or the main loop is not the one waiting.
std::optional<std::uint64_t> journal_due_in_ms(Pc& pc, Files& files);
// Writes and syncs what changed, whether due or not.
void journal_flush(Pc& pc, Text& text, Files& files);
// Area i's journal removed (a rescue file holds its text now and is offered back).
void remove_journal(Files& files, int area);
// At a normal end: every journal of this run removed.
void remove_journals(Files& files);

}  // namespace bom
