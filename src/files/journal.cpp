#include "files/journal.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "chars/korean_literal.h"
#include "config/program_places.h"
#include "files/document_names.h"
#include "files/files.h"
#include "files/paths.h"
#include "input/input.h"
#include "pc/dos_file_stamp.h"
#include "pc/pc.h"
#include "screen/screen.h"
#include "text/text.h"
#include "ui/messages.h"
#include "ui/ui.h"

namespace bom {

namespace {

constexpr auto JOURNAL_FAILED = "편집 기록을 남길 수 없습니다: "_j;

// A journal grown past twice its first records and this much more is
// written afresh as one snapshot.
constexpr std::uint64_t REWRITE_SLACK_BYTES = 1u << 20;

// One work area as the journal reads it.
struct AreaView {
  const DocState* doc = nullptr;
  DocumentCode code;
  JournalCursor cursor;
};

AreaView view_of(const Text& text, int i) {
  AreaView v;
  if (i == text.cur_area) {
    v.doc = &text.doc;
    v.code = text.doc_files.file_code;
    v.cursor = {text.store.cur_line, text.cursor.column()};
  } else {
    const WorkArea& area = text.work_areas[i];
    v.doc = &area.doc;
    v.code = area.file_code;
    v.cursor = {area.cur_line, area.cursor.column()};
  }
  return v;
}

JournalCursor cursor_after(const LineChange& change) {
  return {change.after.cur_line, change.after.cursor.column()};
}

std::string document_host_path(Pc& pc, const DocState& doc) {
  return file_stamp(pc.paths(), file_path_of(name_text(doc.doc_name))).host_path;
}

std::string key_of(Pc& pc, const AreaView& v, int i) {
  return v.doc->doc_named ? journal_key(document_host_path(pc, *v.doc)) : unnamed_journal_key(i);
}

std::int64_t wall_clock_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The header and a snapshot of the log's copy of the lines: the changes it
// tells from now on apply to that text.
std::string first_records(Pc& pc, const Text& text, const AreaView& v, int i) {
  JournalHeader h;
  h.pid = static_cast<std::uint32_t>(::getpid());
  h.process_start = process_start_of(h.pid);
  h.uid = static_cast<std::uint32_t>(::geteuid());
  h.host = this_host_name();
  h.started_ns = wall_clock_ns();
  h.area = i;
  h.code = v.code;
  if (v.doc->doc_named) {
    h.dos_path = std::string(name_text(v.doc->doc_name));
    const FileStamp stamp = file_stamp(pc.paths(), file_path_of(h.dos_path));
    h.host_path = stamp.host_path;
    h.file = {stamp.exists, stamp.device, stamp.inode, stamp.size, stamp.modified_ns};
  }
  return journal_header_record(h) + journal_snapshot_record(text.changes.areas[i].mirror(), v.cursor);
}

void fail(Journals& journals, const char* what) {
  if (journals.failed) return;
  journals.failed = true;
  journals.failure = std::string(what) + ": " + std::strerror(errno);
}

// A journal for area i's document as it stands, in place of any other.
void start_journal(Pc& pc, Text& text, Journals& journals, const AreaView& v, int i,
                   std::string key) {
  AreaJournal& journal = journals.areas[i];
  journal.file.remove();
  journal.key = std::move(key);
  journal.code = v.code;
  journal.pending.clear();
  journal.restart = false;
  // (A log that never saw the area's lines has nothing to journal yet.)
  if (text.changes.areas[i].mirror().empty()) return;
  const std::string dir = journals.directory;
  std::string why;
  if (!make_private_directory(dir, why)) {
    if (!journals.failed) {
      journals.failed = true;
      journals.failure = why;
    }
    return;
  }
  if (journals.write_hook) journals.write_hook(i, false);
  if (!journal.file.create(dir, journal.key, first_records(pc, text, v, i))) {
    fail(journals, "cannot write the journal");
    return;
  }
  journal.snapshot_bytes = journal.file.size();
  ++journals.flushes;
  if (journals.write_hook) journals.write_hook(i, true);
}

void flush_area(Pc& pc, Text& text, Journals& journals, int i) {
  AreaJournal& journal = journals.areas[i];
  const AreaView v = view_of(text, i);
  if (!v.doc->modified) {
    journal.file.remove();
    journal.pending.clear();
    return;
  }
  std::string key = key_of(pc, v, i);
  if (!journal.file.is_open() || journal.restart || key != journal.key || !(v.code == journal.code)) {
    if (!journals.failed) start_journal(pc, text, journals, v, i, std::move(key));
    return;
  }
  if (journal.pending.empty()) return;
  if (journals.write_hook) journals.write_hook(i, false);
  bool written = false;
  if (journal.file.size() + journal.pending.size() > 2 * journal.snapshot_bytes + REWRITE_SLACK_BYTES) {
    written = journal.file.rewrite(first_records(pc, text, v, i));
    if (written) journal.snapshot_bytes = journal.file.size();
  }
  if (!written) written = journal.file.append(journal.pending) && journal.file.sync();
  journal.pending.clear();
  if (!written) {
    fail(journals, "cannot write the journal");
    // What the file holds now is unsure: the next flush starts it afresh.
    journal.restart = true;
  } else {
    ++journals.flushes;
    if (journals.write_hook) journals.write_hook(i, true);
  }
}

}  // namespace

void Journals::change_recorded(int area, const LineChange& change) {
  if (!enabled || area < 0 || area >= WORK_AREAS) return;
  AreaJournal& journal = areas[area];
  // Before its first snapshot the journal needs no records: the snapshot
  // is made of the lines with this change in them.
  if (journal.file.is_open() && !journal.restart)
    journal.pending += journal_replace_record(change.first_line, static_cast<std::uint32_t>(change.old_lines.size()),
                                              change.new_lines, cursor_after(change));
  changed = true;
}

void Journals::log_restarted(int area) {
  if (area < 0 || area >= WORK_AREAS) return;
  areas[area].restart = true;
  areas[area].pending.clear();
  changed = true;
}

void Journals::document_saved(int area) {
  if (area < 0 || area >= WORK_AREAS) return;
  areas[area].file.remove();
  areas[area].pending.clear();
  areas[area].restart = false;
}

void start_journals(Text& text, Files& files) { text.changes.listener = &files.journals; }

void journal_flush(Pc& pc, Text& text, Files& files) {
  Journals& journals = files.journals;
  journals.due_ms.reset();
  if (!journals.enabled) return;
  for (int i = 0; i < WORK_AREAS; ++i) flush_area(pc, text, journals, i);
}

void journal_after_key(Pc& pc, Text& text, Screen& screen, Input& input, Ui& ui, Files& files) {
  Journals& journals = files.journals;
  if (!journals.enabled) return;
  if (journals.failed && !journals.failure_told) {
    journals.failure_told = true;
    // The reason's end says the most (the directory, what to do): a long one keeps that.
    // (A Johab text takes as many columns as it has bytes.)
    const std::size_t room = static_cast<std::size_t>(
        std::max<int>(screen.crt().last_col() - 8 - static_cast<int>(JOURNAL_FAILED.view().size()), 20));
    std::string reason = journals.failure;
    if (reason.size() > room) reason = "..." + reason.substr(reason.size() - (room - 3));
    show_message(text, screen, input, ui, std::string(JOURNAL_FAILED.view()) + reason);
  }
  bool any_modified = false;
  for (int i = 0; i < WORK_AREAS; ++i) {
    const bool modified = (i == text.cur_area ? text.doc : text.work_areas[i].doc).modified != 0;
    // Saved, or given another document: its journal goes at once.
    if (!modified) journals.areas[i].file.remove();
    any_modified = any_modified || modified;
  }
  if (!any_modified) {
    journals.due_ms.reset();
    return;
  }
  const std::uint64_t now = pc.clock().elapsed_ms();
  if (!journals.due_ms && journals.changed) journals.due_ms = now + JOURNAL_FLUSH_DELAY_MS;
  journals.changed = false;
  // While keys keep coming the wait never idles: the flush is made here.
  if (journals.due_ms && now >= *journals.due_ms) journal_flush(pc, text, files);
}

std::optional<std::uint64_t> journal_due_in_ms(Pc& pc, Files& files) {
  const std::optional<std::uint64_t>& due = files.journals.due_ms;
  if (!due || !files.journals.main_loop_waiting) return std::nullopt;
  const std::uint64_t now = pc.clock().elapsed_ms();
  return now >= *due ? 0 : *due - now;
}

void remove_journal(Files& files, int area) {
  if (area >= 0 && area < WORK_AREAS) files.journals.areas[area].file.remove();
}

void remove_journals(Files& files) {
  for (AreaJournal& journal : files.journals.areas) journal.file.remove();
  files.journals.due_ms.reset();
}

}  // namespace bom
