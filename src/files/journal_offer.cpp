/*
 * Brings the text of journals left on disk back into a work area once the user agrees. A named
 * document finds its journals by a key made from its host path, an unnamed one by the number of
 * its work area. Refused journals, those of this run and those with nothing to give are sorted out
 * first, then a dialog decides whether recover_from runs. That step fills the active area, so the
 * right area must be active before it is called.
 */
#include "files/journal_offer.h"

#include <unistd.h>

#include <algorithm>

#include "chars/korean_literal.h"
#include "config/program_places.h"
#include "config/settings.h"
#include "files/display_name.h"
#include "files/document_names.h"
#include "files/document_new.h"
#include "files/file_stamp_text.h"
#include "files/files.h"
#include "files/journal.h"
#include "files/journal_file.h"
#include "files/paths.h"
#include "files/rescue_offer.h"
#include "files/work_area_switch.h"
#include "input/input.h"
#include "pc/dos_file_stamp.h"
#include "pc/pc.h"
#include "screen/screen.h"
#include "text/change_recording.h"
#include "text/cursor_motion.h"
#include "text/text.h"
#include "ui/choice.h"
#include "ui/messages.h"
#include "ui/status_line.h"
#include "ui/ui.h"

namespace bom {

namespace {

constexpr auto JOURNAL_FOUND = "갑자기 끝난 편집의 기록이 있습니다: "_j;
constexpr auto UNNAMED_JOURNAL_FOUND = "갑자기 끝난 이름 없는 문서의 기록이 있습니다."_j;
constexpr auto JOURNAL_TEXT = "기록 "_j;
constexpr auto LINES = "줄, "_j;
constexpr auto FILE_NEWER = "화일이 기록보다 새것입니다."_j;
constexpr auto RECOVER = "되살리기"_j;
constexpr auto OPEN_FILE = "화일대로 열기"_j;
constexpr auto LOAD = "불러오기"_j;
constexpr auto KEEP = "그냥 두기"_j;
constexpr auto DELETE = "기록 지우기"_j;
constexpr auto OTHER_EDITOR = "다른 편집기가 이 문서를 열고 있습니다. 프로세스 번호 "_j;
constexpr auto OTHER_EDITOR_HINT = "둘이 함께 고치면 한쪽 것을 잃습니다."_j;
constexpr auto OPEN_ANYWAY = "그래도 열기"_j;
constexpr auto DONT_OPEN = "열지 않기"_j;
constexpr auto NOT_OURS = "보통 화일이 아니거나 남의 것이라 읽지 않습니다: "_j;
constexpr auto NOT_ALL_LINES = "기록의 줄을 다 되살리지 못했습니다. 기록은 남겨 둡니다."_j;
constexpr auto NO_EMPTY_AREA = "비어 있는 작업 영역이 없습니다."_j;
constexpr std::size_t NAME_COLUMNS = 50;

// Both offers skip a journal of this very process, since it is not left from a run that ended. The
// host name is compared too, as a process number identifies a process on one machine only.
bool is_our_own_run(const JournalHeader& header) {
  return header.pid == static_cast<std::uint32_t>(::getpid()) && header.host == this_host_name();
}

// "N줄, N바이트 MM-DD HH:MM:SS" of a journal: its lines and the time of its last record.
std::string journal_size_and_time(const JournalFile& journal) {
  FileStamp stamp;
  stamp.exists = true;
  stamp.size = journal.size;
  stamp.modified_ns = journal.modified_ns;
  return std::string(JOURNAL_TEXT.view()) + std::to_string(journal.contents.lines.size()) +
         std::string(LINES.view()) + size_and_time(stamp);
}

// The journal's text into the active area, marked modified, the cursor
// where it was. False when not every line found room.
bool put_journal_text(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Files& files,
                      const JournalContents& contents) {
  LineStore& store = text.store;
  clear_document(pc, settings, text, screen.geo, files);
  bool whole = true;
  for (const std::string& line : contents.lines) {
    if (store.line_count == store.max_lines) {
      whole = false;
      break;
    }
    // The count is raised first so that the new line's number already lies within the store. When
    // setting the text fails the count goes back, and the lines put in so far stay.
    ++store.line_count;
    if (store.set_line_text(store.line_count, line) != 1) {
      --store.line_count;
      whole = false;
      break;
    }
  }
  if (store.line_count == 0) {
    store.line_count = 1;
    store.line_table.set(1, nullptr);
  }
  text.doc_files.file_code = contents.header.code;
  text.doc.modified = 1;
  store.load_edit_line();
  restart_change_log(text);
  const std::uint32_t line = std::min<std::uint32_t>(contents.cursor.line, store.line_count);
  place_cursor(text, screen.geo, contents.cursor.column, static_cast<std::uint16_t>(std::max<std::uint32_t>(line, 1)));
  text.redraw_all = true;
  draw_status(settings, text, screen, input);
  return whole;
}

// Recovered from journal: this run's journal takes the text over (written
// and synced now) before the old one goes.
void recover_from(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                  Files& files, const JournalFile& journal) {
  // The lines that did fit stay in the area, but returning here skips the deletion, so the journal
  // that holds every line remains on disk.
  if (!put_journal_text(pc, settings, text, screen, input, files, journal.contents)) {
    show_message(text, screen, input, ui, NOT_ALL_LINES.view());
    return;
  }
  journal_flush(pc, text, files);
  // An open file after the flush is the sign that this run has a journal for the area. Without one
  // the old journal is kept, as it may be the only copy on disk.
  if (files.journals.areas[text.cur_area].file.is_open()) ::unlink(journal.path.c_str());
}

// The area as a new start leaves it, without a word: the user chose not to open it.
void empty_active_area(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Files& files) {
  clear_document(pc, settings, text, screen.geo, files);
  text.store.line_count = 1;
  text.store.set_line_text(1, std::string_view{});
  text.doc.doc_named = 0;
  text.doc.doc_name.fill(0);
  text.store.load_edit_line();
  restart_change_log(text);
  draw_status(settings, text, screen, input);
}

std::string file_name_line(std::string_view label, const std::string& path) {
  return std::string(label) + display_name(last_component(path), NAME_COLUMNS);
}

}  // namespace

bool offer_journals(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                    Files& files) {
  if (!files.journals.enabled || !text.doc.doc_named) return true;
  const std::string document = file_path_of(name_text(text.doc.doc_name));
  const FileStamp own = file_stamp(pc.paths(), document);
  const std::string dir = files.journals.directory, key = journal_key(own.host_path);
  remove_left_scratch_files(dir, key);
  for (const JournalFile& journal : find_journals(dir, key)) {
    if (journal.refused != JournalRefusal::kNone) {
      show_message(text, screen, input, ui, file_name_line(NOT_OURS.view(), journal.path));
      continue;
    }
    const JournalContents& c = journal.contents;
    // (A name shared through the hash of a long path is another document's.)
    if (!c.has_header || c.header.host_path != own.host_path || is_our_own_run(c.header)) continue;
    if (journal_owner_alive(c.header)) {
      const std::vector<std::string> lines{std::string(OTHER_EDITOR.view()) + std::to_string(c.header.pid),
                                           std::string(OTHER_EDITOR_HINT.view())};
      // Entry 1, not opening, is preselected, and leaving the dialog without an answer counts as
      // the same choice.
      int choice = 1;
      if (!ask_choice(text, screen, input, ui, lines, {OPEN_ANYWAY.view(), DONT_OPEN.view()}, choice) || choice == 1) {
        empty_active_area(pc, settings, text, screen, input, files);
        return false;
      }
      // Opening anyway does not offer the running editor's journal for recovery; the remaining
      // journals are still looked at.
      continue;
    }
    if (!c.has_text) continue;  // torn before its snapshot: nothing to give back
    // The values follow the order of the labels given to ask_choice, because choice is the index
    // of a label.
    enum { kRecover, kOpenFile, kDelete };
    // A missing file or equal times count for the journal: with both at 1000 ns recovering is
    // preselected, with the file at 1001 opening the file is.
    const bool journal_newer = !own.exists || journal.modified_ns >= own.modified_ns;
    std::vector<std::string> lines{file_name_line(JOURNAL_FOUND.view(), document), journal_size_and_time(journal)};
    if (!journal_newer) lines.emplace_back(FILE_NEWER.view());
    int choice = journal_newer ? kRecover : kOpenFile;
    if (!ask_choice(text, screen, input, ui, lines, {RECOVER.view(), OPEN_FILE.view(), DELETE.view()}, choice))
      continue;
    if (choice == kDelete) ::unlink(journal.path.c_str());
    if (choice == kRecover) {
      recover_from(pc, settings, text, screen, input, ui, files, journal);
      // A second journal would replace the text just put into the area, so the others are left on
      // disk unasked.
      break;
    }
  }
  return true;
}

void offer_unnamed_journals(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input,
                            Ui& ui, Files& files) {
  if (!files.journals.enabled) return;
  const std::string dir = files.journals.directory;
  for (int area = 0; area < WORK_AREAS; ++area) {
    remove_left_scratch_files(dir, unnamed_journal_key(area));
    for (const JournalFile& journal : find_journals(dir, unnamed_journal_key(area))) {
      if (journal.refused != JournalRefusal::kNone) {
        show_message(text, screen, input, ui, file_name_line(NOT_OURS.view(), journal.path));
        continue;
      }
      const JournalContents& c = journal.contents;
      // A running editor is passed over without a message here: an unnamed document has no file
      // that both editors could write.
      if (!c.has_text || !c.header.host_path.empty() || is_our_own_run(c.header) || journal_owner_alive(c.header))
        continue;
      enum { kLoad, kKeep, kDelete };
      int choice = kLoad;
      const std::vector<std::string> lines{std::string(UNNAMED_JOURNAL_FOUND.view()), journal_size_and_time(journal)};
      if (!ask_choice(text, screen, input, ui, lines, {LOAD.view(), KEEP.view(), DELETE.view()}, choice) ||
          choice == kKeep)
        continue;
      if (choice == kDelete) {
        ::unlink(journal.path.c_str());
        continue;
      }
      const int into = empty_area(text, true);
      // With no empty area the whole offer ends; this journal and those not yet asked about stay
      // on disk.
      if (into < 0) {
        show_message(text, screen, input, ui, NO_EMPTY_AREA.view());
        return;
      }
      // recover_from fills the active area, so the empty one is made active first. Nothing
      // switches back: the area filled last stays active.
      if (into != text.cur_area) switch_area(settings, text, screen, input, into);
      recover_from(pc, settings, text, screen, input, ui, files, journal);
    }
  }
}

}  // namespace bom
