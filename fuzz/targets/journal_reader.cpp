// An edit journal a killed editor left, read as the next run reads it:
// whatever its bytes, the reader stops at the last whole record it can
// trust (the rest counted as torn), what it gives is a document the editor
// can hold (1..65535 lines of at most 254 bytes), and reading the whole
// records again, or the same text written anew, gives the same. Offered back
// and recovered, the work area holds exactly those lines (as many as it has
// room for), marked modified, and the window shows no half character.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "config/program_places.h"
#include "files/document_load.h"
#include "files/journal.h"
#include "files/journal_file.h"
#include "files/journal_format.h"
#include "fuzz_machine.h"
#include "fuzz_target.h"
#include "pc/dos_file_stamp.h"
#include "ui/doc_window.h"

namespace {

using namespace bom;

void check_contents(std::string_view bytes, const JournalContents& c) {
  FUZZ_CHECK(c.good_bytes + c.torn_bytes == bytes.size(), "bytes lost count");
  FUZZ_CHECK(!c.has_text || c.has_header, "text without a header");
  if (c.has_text) {
    FUZZ_CHECK(!c.lines.empty() && c.lines.size() <= 0xFFFF, std::to_string(c.lines.size()) + " lines");
    for (const std::string& line : c.lines) FUZZ_CHECK(line.size() <= 254, "a line of " + std::to_string(line.size()));
  }
  // The whole records alone read the same.
  const JournalContents again = read_journal(bytes.substr(0, c.good_bytes));
  FUZZ_CHECK(again.records == c.records && again.lines == c.lines && again.torn_bytes == 0, "the records read anew");
  if (!c.has_text) return;
  // Written anew, the text reads back as it was.
  const std::string fresh =
      std::string(JOURNAL_MAGIC) + journal_header_record(c.header) + journal_snapshot_record(c.lines, c.cursor);
  const JournalContents copy = read_journal(fresh);
  FUZZ_CHECK(copy.header == c.header && copy.lines == c.lines && copy.cursor == c.cursor, "written anew");
}

}  // namespace

// Input: one byte (bit 0: the bytes after it follow a header naming the
// document C:\DOC.TXT, and the journal is offered and recovered; else they
// are the whole journal file, read), then the bytes.
BOM_FUZZ_TARGET(journal_reader) {
  using namespace bom;
  if (size == 0) return 0;
  const std::string_view tail(reinterpret_cast<const char*>(data + 1), size - 1);
  if ((data[0] & 1) == 0) {
    check_contents(tail, read_journal(tail));
    return 0;
  }
  fuzz::MachineOptions options;
  options.screen = true;
  options.work_areas = true;
  options.max_lines = 100;
  fuzz::FuzzMachine machine(options);
  Editor& ed = machine.ed;
  start_journals(ed.text, ed.files);
  static const std::uint8_t document[] = "on disk\r\n\x1A";
  fuzz::write_program_file("DOC.TXT", document, sizeof document - 1);
  JournalHeader header;
  header.pid = INT_MAX;  // no process has it: an editor that is gone
  header.uid = static_cast<std::uint32_t>(geteuid());
  header.host = this_host_name();
  header.dos_path = "C:\\DOC.TXT";
  header.host_path = file_stamp(ed.pc.paths(), header.dos_path).host_path;
  const std::string bytes = std::string(JOURNAL_MAGIC) + journal_header_record(header) + std::string(tail);
  const JournalContents c = read_journal(bytes);
  check_contents(bytes, c);
  const std::string dir = journal_directory(ed.places);
  std::string why;
  FUZZ_CHECK(make_private_directory(dir, why), why);
  const std::string name = "journals/" + journal_key(header.host_path) + "." + std::to_string(INT_MAX) + JOURNAL_SUFFIX;
  const std::string path =
      fuzz::write_program_file(name, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  ::chmod(path.c_str(), 0600);
  // Enter takes what is offered first (the recovery); whatever else is asked is answered.
  machine.queue_key(fuzz::KEY_WORD_ENTER);
  for (int i = 0; i < 4; ++i) machine.queue_key(fuzz::KEY_WORD_ESC);
  const std::string doc_name = header.dos_path;
  std::copy(doc_name.begin(), doc_name.end(), ed.text.doc.doc_name.begin());
  ed.text.doc.doc_named = 1;
  ed.text.doc_files.load_from_pick = 1;
  load_document(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui, ed.files, ed.io_buffer);
  const std::vector<std::string> lines = machine.lines();
  if (c.has_text) {
    const std::size_t kept = std::min<std::size_t>(c.lines.size(), ed.text.store.max_lines);
    const std::vector<std::string> expected(c.lines.begin(), c.lines.begin() + kept);
    FUZZ_CHECK(lines == expected, "recovered " + std::to_string(lines.size()) + " lines of " + std::to_string(kept));
    FUZZ_CHECK(ed.text.doc.modified == 1, "recovered text not marked modified");
  } else {
    FUZZ_CHECK(lines == std::vector<std::string>{"on disk"}, "the file's text");
  }
  redraw_window(ed.pc, ed.settings(), ed.text, ed.screen, ed.input, ed.ui);
  machine.check_screen_pairs();
  remove_journals(ed.files);
  ::unlink(path.c_str());
  return 0;
}
