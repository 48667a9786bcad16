#include "files/journal.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "config/program_places.h"
#include "files/document_names.h"
#include "files/files_context.h"
#include "files/paths.h"
#include "pc/dos_file_stamp.h"
#include "text/line_pairs.h"
#include "text/line_record.h"

namespace bom {

namespace {

// A journal grown past twice its first records and this much more is
// written afresh as one snapshot.
constexpr std::uint64_t REWRITE_SLACK_BYTES = 1u << 20;

// One work area as the journal reads it.
struct AreaView {
  const LineTable* table = nullptr;
  std::uint16_t line_count = 0;
  const DocState* doc = nullptr;
  DocumentCode code;
  JournalCursor cursor;
  // The active area's current line, when the edit line holds newer text
  // than its record.
  std::uint16_t typed_line = 0;
  std::string_view typed_text;
};

AreaView view_of(const FilesContext& ed, int i) {
  AreaView v;
  if (i == ed.cur_area) {
    const LineStore& store = ed.store;
    v.table = &store.line_table;
    v.line_count = store.line_count;
    v.doc = &ed.doc;
    v.code = ed.doc_files.file_code;
    v.cursor = {store.cur_line, ed.cursor.column()};
    // A line whose pairs would not read back is never journalled: its
    // record stands for it until the line is whole again.
    if (!store.edit_line_kept_as_read() && first_broken_column(store.edit_line) == 0) {
      v.typed_line = store.cur_line;
      v.typed_text = text_to_store(store.edit_line);
    }
  } else {
    const WorkArea& area = ed.work_areas[i];
    v.table = &area.line_table;
    v.line_count = area.line_count;
    v.doc = &area.doc;
    v.code = area.file_code;
    v.cursor = {area.cur_line, area.cursor.column()};
  }
  return v;
}

std::string_view line_of(const AreaView& v, std::uint32_t i) {
  if (i == v.typed_line) return v.typed_text;
  const std::uint8_t* record = v.table->get(i);
  return {reinterpret_cast<const char*>(record_text(record)), record_length(record)};
}

std::vector<std::string> lines_of(const AreaView& v) {
  std::vector<std::string> lines;
  lines.reserve(v.line_count);
  for (std::uint32_t i = 1; i <= v.line_count; ++i) lines.emplace_back(line_of(v, i));
  return lines;
}

std::string document_host_path(const FilesContext& ed, const DocState& doc) {
  return file_stamp(ed.pc.paths(), file_path_of(name_text(doc.doc_name))).host_path;
}

std::string key_of(const FilesContext& ed, const AreaView& v, int i) {
  return v.doc->doc_named ? journal_key(document_host_path(ed, *v.doc)) : unnamed_journal_key(i);
}

std::int64_t wall_clock_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string first_records(const FilesContext& ed, const AreaView& v, int i, const AreaJournal& journal) {
  JournalHeader h;
  h.pid = static_cast<std::uint32_t>(::getpid());
  h.uid = static_cast<std::uint32_t>(::geteuid());
  h.host = this_host_name();
  h.started_ns = wall_clock_ns();
  h.area = i;
  h.code = v.code;
  if (v.doc->doc_named) {
    h.dos_path = std::string(name_text(v.doc->doc_name));
    const FileStamp stamp = file_stamp(ed.pc.paths(), file_path_of(h.dos_path));
    h.host_path = stamp.host_path;
    h.file = {stamp.exists, stamp.device, stamp.inode, stamp.size, stamp.modified_ns};
  }
  return journal_header_record(h) + journal_snapshot_record(journal.lines, journal.cursor);
}

void fail(Journals& journals, const char* what) {
  if (journals.failed) return;
  journals.failed = true;
  journals.failure = std::string(what) + ": " + std::strerror(errno);
}

// A journal for area i's document as it stands, in place of any other.
void start_journal(FilesContext& ed, Journals& journals, const AreaView& v, int i, std::string key) {
  AreaJournal& journal = journals.areas[i];
  journal.file.remove();
  journal.key = std::move(key);
  journal.lines = lines_of(v);
  journal.cursor = v.cursor;
  journal.code = v.code;
  const std::string dir = journal_directory(ed.places);
  std::string why;
  if (!make_private_directory(dir, why)) {
    if (!journals.failed) {
      journals.failed = true;
      journals.failure = why;
    }
    return;
  }
  const std::string records = first_records(ed, v, i, journal);
  if (!journal.file.create(dir, journal.key, records)) {
    fail(journals, "cannot write the journal");
    return;
  }
  journal.snapshot_bytes = journal.file.size();
}

// The run of lines that differ from what the journal holds, as one record;
// empty when the text is the same.
std::string change_record(const AreaView& v, AreaJournal& journal) {
  std::vector<std::string>& old = journal.lines;
  const std::size_t old_count = old.size(), new_count = v.line_count;
  const std::size_t shorter = std::min(old_count, new_count);
  std::size_t same_head = 0;
  while (same_head < shorter && line_of(v, static_cast<std::uint32_t>(same_head + 1)) == old[same_head]) ++same_head;
  if (same_head == old_count && same_head == new_count) return {};
  std::size_t same_tail = 0;
  while (same_tail < shorter - same_head &&
         line_of(v, static_cast<std::uint32_t>(new_count - same_tail)) == old[old_count - 1 - same_tail])
    ++same_tail;
  std::vector<std::string> added;
  for (std::size_t i = same_head + 1; i <= new_count - same_tail; ++i)
    added.emplace_back(line_of(v, static_cast<std::uint32_t>(i)));
  const std::size_t removed = old_count - same_head - same_tail;
  const auto at = old.begin() + static_cast<std::ptrdiff_t>(same_head);
  old.erase(at, at + static_cast<std::ptrdiff_t>(removed));
  old.insert(old.begin() + static_cast<std::ptrdiff_t>(same_head), added.begin(), added.end());
  journal.cursor = v.cursor;
  return journal_replace_record(static_cast<std::uint32_t>(same_head + 1), static_cast<std::uint32_t>(removed),
                                added, v.cursor);
}

void flush_area(FilesContext& ed, Journals& journals, int i) {
  AreaJournal& journal = journals.areas[i];
  const AreaView v = view_of(ed, i);
  if (!v.doc->modified) {
    journal.file.remove();
    return;
  }
  std::string key = key_of(ed, v, i);
  if (!journal.file.is_open() || key != journal.key || !(v.code == journal.code)) {
    if (!journals.failed) start_journal(ed, journals, v, i, std::move(key));
    return;
  }
  const std::string record = change_record(v, journal);
  if (record.empty()) return;
  bool written = false;
  if (journal.file.size() + record.size() > 2 * journal.snapshot_bytes + REWRITE_SLACK_BYTES) {
    written = journal.file.rewrite(first_records(ed, v, i, journal));
    if (written) journal.snapshot_bytes = journal.file.size();
  }
  if (!written) written = journal.file.append(record) && journal.file.sync();
  if (!written) fail(journals, "cannot write the journal");
  else ++journals.flushes;
}

}  // namespace

std::vector<std::string> area_lines(const FilesContext& ed, int area) { return lines_of(view_of(ed, area)); }

void journal_flush(FilesContext& ed) {
  Journals& journals = ed.journals;
  journals.due_ms.reset();
  if (!journals.enabled) return;
  for (int i = 0; i < WORK_AREAS; ++i) flush_area(ed, journals, i);
}

void journal_after_key(FilesContext& ed) {
  Journals& journals = ed.journals;
  if (!journals.enabled) return;
  bool any_modified = false;
  for (int i = 0; i < WORK_AREAS; ++i) {
    const bool modified = (i == ed.cur_area ? ed.doc : ed.work_areas[i].doc).modified != 0;
    // Saved, or given another document: its journal goes at once.
    if (!modified) journals.areas[i].file.remove();
    any_modified = any_modified || modified;
  }
  if (!any_modified) {
    journals.due_ms.reset();
    return;
  }
  const std::uint64_t now = ed.pc.clock().elapsed_ms();
  if (!journals.due_ms) journals.due_ms = now + JOURNAL_FLUSH_DELAY_MS;
  // While keys keep coming the wait never idles: the flush is made here.
  else if (now >= *journals.due_ms) journal_flush(ed);
}

std::optional<std::uint64_t> journal_due_in_ms(FilesContext& ed) {
  const std::optional<std::uint64_t>& due = ed.journals.due_ms;
  if (!due || !ed.journals.main_loop_waiting) return std::nullopt;
  const std::uint64_t now = ed.pc.clock().elapsed_ms();
  return now >= *due ? 0 : *due - now;
}

void remove_journal(FilesContext& ed, int area) {
  if (area >= 0 && area < WORK_AREAS) ed.journals.areas[area].file.remove();
}

void remove_journals(FilesContext& ed) {
  for (AreaJournal& journal : ed.journals.areas) journal.file.remove();
  ed.journals.due_ms.reset();
}

}  // namespace bom
