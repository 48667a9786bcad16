#pragma once
// Journal files on the host: where they live, what they are called, and
// reading and writing them.
//
// They live in the user's state directory (journal_directory, made 0700 and
// refused when others can write there), never beside the document, where
// they could collide with the user's files or be read by others. A journal
// is named after its document's full host path, escaped into one name
// component, then the process number: KEY.PID.journal, or, for an unnamed
// document, unnamed-AREA.PID.journal. Each is 0600 from its creation on.
//
// Only the user's own plain file of one name and mode 0600 is ever read: a
// link, another user's file or one others may read is refused by name.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/journal_format.h"

namespace bom {

inline constexpr const char* JOURNAL_SUFFIX = ".journal";

// The name a document's journals start with: its host path with every byte
// but letters, digits, '.', '-' and '_' written as %XX. A path too long for
// one name keeps its end and takes a hash of the whole in place of the rest
// (the header holds the full path, and is what a journal is matched by).
std::string journal_key(const std::string& host_path);
// The key of work area i's unnamed document (0..2).
std::string unnamed_journal_key(int area);

// Why a journal file was not read.
enum class JournalRefusal : std::uint8_t { kNone, kUnreadable, kNotPlain, kNotOurs, kOpenToOthers };

struct JournalFile {
  std::string path;  // host path
  JournalRefusal refused = JournalRefusal::kNone;
  std::int64_t modified_ns = 0;  // of the journal file
  std::uint64_t size = 0;
  JournalContents contents;
};

// Reads one journal file by the rule above.
JournalFile read_journal_file(const std::string& path);

// The journals in dir whose names begin with KEY. (any process), read.
std::vector<JournalFile> find_journals(const std::string& dir, const std::string& key);

// Removes the scratch files KEY.PID.new in dir that a kill left in the middle
// of a journal's first write (never offered: they hold no whole journal),
// when they are the user's own plain files and process PID runs no more.
void remove_left_scratch_files(const std::string& dir, const std::string& key);

// True when the header's process runs now on this host as this user, and
// is the one that started then: an editor that has the document open.
bool journal_owner_alive(const JournalHeader& header);
// When process pid started (clock ticks since boot); 0 when unknown.
std::uint64_t process_start_of(std::uint32_t pid);
// The process runs (it may be another user's); an ended one not yet waited
// for does not.
bool process_running(std::uint32_t pid);
// This host's name.
std::string this_host_name();

// An open journal being written: created 0600 and exclusively, never
// following a link.
class JournalWriter {
 public:
  JournalWriter() = default;
  ~JournalWriter();
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;

  // Creates dir/KEY.PID.journal (or KEY.PID-2 ... when such names are
  // taken) holding the magic and the records. False with errno set.
  bool create(const std::string& dir, const std::string& key, const std::string& records);
  bool is_open() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }
  // Appends records (written at once, not yet synced).
  bool append(const std::string& records);
  // fdatasync.
  bool sync();
  std::uint64_t size() const { return size_; }
  // Replaces the file's contents with records through a new file renamed
  // over it, so that the old journal stands until the new one is whole.
  bool rewrite(const std::string& records);
  // Closes and removes the file.
  void remove();
  // Closes, leaving the file.
  void close();

 private:
  int fd_ = -1;
  std::string path_;
  std::uint64_t size_ = 0;
};

}  // namespace bom
