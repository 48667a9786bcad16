/*
 * Saves documents from the work areas to their files. The three single-document saves all end in
 * save_under_name, which settles the name, asks about whatever the write would lose, and only then
 * lets save_file_safely call back for the contents. Document state such as the modified flags and
 * the file code changes only after that call reports no error, so a refused or failed save can be
 * tried again. save_all_documents repeats this for each modified area by switching it in first,
 * because the save works on the active document.
 */
#include "files/document_save.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "chars/cp949_conversion.h"
#include "chars/foreign_chars.h"
#include "chars/korean_literal.h"
#include "chars/ks_makeup.h"
#include "chars/unicode_johab.h"
#include "config/file_codes.h"
#include "config/settings.h"
#include "files/disk_change.h"
#include "files/document_format.h"
#include "files/document_names.h"
#include "files/files.h"
#include "files/leftover_offer.h"
#include "files/paths.h"
#include "files/rescue_offer.h"
#include "files/safe_save.h"
#include "files/work_area_switch.h"
#include "input/input.h"
#include "pc/host_names.h"
#include "pc/pc.h"
#include "screen/screen.h"
#include "text/change_recording.h"
#include "text/line_pairs.h"
#include "text/text.h"
#include "text/work_areas.h"
#include "ui/doc_window.h"
#include "ui/messages.h"
#include "ui/prompt.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "ui/window_stack.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto SAVE_NAME_QUESTION = "저장할 문서의 이름이 뭔가요?"_j;
constexpr auto WRITING = "쓰고 있는 중입니다."_j;
constexpr auto CONVERTING_AND_WRITING = " 코드 변환과 쓰기 중입니다. "_j;
constexpr auto OVERWRITE_PARTIAL = "다 읽지 못한 문서입니다. 원래 화일 위에 저장할까요?"_j;

constexpr auto NO_BACKUP = "백업 화일은 남기지 못했습니다: "_j;
constexpr auto BACKUP_NAME_TAKEN = "그 이름이 남의 화일이나 링크입니다."_j;

constexpr auto BLANKS_BEFORE = "완성형에 없는 글자 "_j;
constexpr auto CP949_BLANKS_BEFORE = "CP949에 없는 글자 "_j;
constexpr auto BLANKS_AFTER = "개가 빈칸으로 저장됩니다. 그래도 저장할까요?"_j;
constexpr auto STAND_INS_BEFORE = "조합형에 없는 글자 "_j;
constexpr auto STAND_INS_MIDDLE = "개가 "_j;
constexpr auto STAND_INS_AFTER = " 로 저장됩니다. 그래도 저장할까요?"_j;

// Johab writes a UTF-8 document's foreign characters as the stand-in: the
// user is told how many first.
int confirm_johab_stand_ins(Text& text_part, Screen& screen, Input& input, Ui& ui, std::uint16_t count,
                            const LineTextOf& line_text) {
  unsigned long stand_ins = 0;
  // The counter is wider than count: with 65535 lines a 16-bit one would wrap to 0 and the loop
  // would not end. Lines are numbered from 1.
  for (std::uint32_t i = 1; i <= count; ++i) {
    const std::string_view text = line_text(static_cast<std::uint16_t>(i));
    stand_ins += foreign_char_count(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  }
  if (stand_ins == 0) return 1;
  const std::uint16_t mark = unheld_stand_in_johab();
  std::string question(STAND_INS_BEFORE.view());
  question += std::to_string(stand_ins);
  question += STAND_INS_MIDDLE.view();
  question += static_cast<char>(mark >> 8);
  question += static_cast<char>(mark & 0xFF);
  question += STAND_INS_AFTER.view();
  int answer = 0;
  // Both tests are needed: the dialog must have been answered and the answer must be yes. Leaving
  // it any other way counts as a refusal.
  return ask_yes_no(text_part, screen, input, ui, question, answer) == 1 && answer == 1 ? 1 : 0;
}

}  // namespace

int confirm_wansung_blanks(Text& text, Screen& screen, Input& input, Ui& ui, std::uint16_t count,
                           const LineTextOf& line_text) {
  // No foreign characters are passed on, since the Wansung branch counts from the line text alone.
  return confirm_code_blanks(text, screen, input, ui, FILE_CODE_WANSUNG, count, line_text);
}

int confirm_code_blanks(Text& text_part, Screen& screen, Input& input, Ui& ui, std::uint16_t file_code,
                        std::uint16_t count, const LineTextOf& line_text, const ForeignChars& foreign) {
  // A Johab document without foreign characters falls through to the test below and gets 1 without
  // its lines being read.
  if (file_code == FILE_CODE_JOHAB && !foreign.empty())
    return confirm_johab_stand_ins(text_part, screen, input, ui, count, line_text);
  const bool cp949 = file_code == FILE_CODE_CP949;
  if (file_code != FILE_CODE_WANSUNG && !cp949) return 1;
  // The total runs over all lines, so the user gets one question for the whole document rather
  // than one per line.
  unsigned long blanks = 0;
  for (std::uint32_t i = 1; i <= count; ++i) {
    const std::string_view text = line_text(static_cast<std::uint16_t>(i));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    blanks += cp949 ? cp949_blank_count(bytes, text.size()) : wansung_blank_count(bytes, text.size());
  }
  if (blanks == 0) return 1;
  std::string question(cp949 ? CP949_BLANKS_BEFORE.view() : BLANKS_BEFORE.view());
  question += std::to_string(blanks);
  question += BLANKS_AFTER.view();
  int answer = 0;
  return ask_yes_no(text_part, screen, input, ui, question, answer) == 1 && answer == 1 ? 1 : 0;
}

void tell_missing_backup(Text& text_part, Screen& screen, Input& input, Ui& ui, const BackupNote& note) {
  if (note.missing == BackupMissing::kNone) return;
  std::string text(NO_BACKUP.view());
  if (note.missing == BackupMissing::kNameTaken) text += BACKUP_NAME_TAKEN.view();
  else text += dos_error_text(note.error);
  show_message(text_part, screen, input, ui, text);
}

namespace {

bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The name to save under: absolute, spelled as given, with the default extension
// when it has none. Empty (the error recorded for show_error) when the
// name cannot be a file.
std::string completed_name(Pc& pc, const Settings& settings, Text& text, Ui& ui, SplitPath& parts) {
  std::string name(name_text(text.doc.doc_name));
  if (!normalize_document_name(pc, ui, name)) return {};
  // A file that exists under the name as it stands (a host name with
  // blanks) is saved under that name; other names are taken apart.
  const bool exists = !has_wildcards(name) && pc.files().exists(file_path_of(name));
  // The name is split only after the existence test, which decides how: as it stands for a file
  // already there, by the usual rules otherwise. The caller uses the parts again for the backup's
  // name.
  parts = exists ? split_path_as_is(name) : split_path(name);
  if (parts.name.empty() || has_wildcards(parts.name) || has_wildcards(parts.extension)) {
    ui.last_dos_error = DosError::kPathNotFound;
    return {};
  }
  if (parts.extension.empty()) {
    // With a first default extension of TXT, REPORT becomes REPORT.TXT. A default that is a
    // pattern, such as *, cannot name a file, so a bare dot is used instead.
    parts.extension = "." + first_default_extension(settings);
    if (has_wildcards(parts.extension)) parts.extension = ".";
  }
  name = parts.joined();
  // The completed name goes back into the document before anything is written. A caller that must
  // keep the old name on failure has to restore it itself, as save_document_as does.
  if (!set_name_text(text.doc.doc_name, name)) {
    ui.last_dos_error = DosError::kPathNotFound;
    return {};
  }
  return name;
}

}  // namespace

bool edit_line_in_store(const LineStore& store) {
  // The edit line is converted to the store's form before comparing, as the two are held in
  // different forms. When the bytes differ, the store can still report the line as kept as it was
  // read.
  return text_to_store(store.edit_line) == store.line_text(store.cur_line) || store.edit_line_kept_as_read();
}

namespace {

// new_name: the name was just given (save as, or asked for), so an
// existing file there is someone else's unless it is the document's own.
int save_under_name(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                    Files& files_part, std::uint8_t* io_buffer, const LineOverride* override_line, bool new_name) {
  // The I/O buffer comes from start-up; without it nothing can be written.
  if (io_buffer == nullptr) return show_error(text, screen, input, ui, DosError::kInsufficientMemory);
  DocState& doc = text.doc;
  // A document without a name is treated like a save under a new one, so an existing file of that
  // name is not taken for its own. doc_named stays unset until the save succeeds, so after a
  // failure the question comes again, offering the name typed.
  if (!doc.doc_named) {
    new_name = true;
    char answer[DOC_NAME_BYTES] = {};
    // One byte less than the buffer is copied, so the last zero from the initializer always ends
    // the text.
    std::memcpy(answer, doc.doc_name.data(), DOC_NAME_BYTES - 1);
    if (!prompt_plain(text, screen, input, ui, SAVE_NAME_QUESTION.view(), answer, DOC_NAME_BYTES - 1)) return 0;
    if (is_blank(answer)) return 0;
    set_name_text(doc.doc_name, answer);
  }
  SplitPath parts;
  const std::string name = completed_name(pc, settings, text, ui, parts);
  if (name.empty()) return show_error(text, screen, input, ui);
  // This has to follow completed_name: the file to be confirmed is the one with the default
  // extension added, not the one typed.
  if (!confirm_write(pc, text, screen, input, ui, files_part, name, new_name)) return 0;
  if (text.doc_files.partial && pc.files().exists(file_path_of(name))) {
    // The lines past the point where loading stopped exist only in the file
    // (which a new name may name too); a file not there yet loses nothing.
    int overwrite = 0;
    if (ask_yes_no(text, screen, input, ui, OVERWRITE_PARTIAL.view(), overwrite) != 1 || overwrite != 1) return 0;
  }

  SafeSave save;
  save.path = file_path_of(name);
  // C:\DOC\A.TXT is backed up as C:\DOC\A.BAK. A document that is itself a backup gets no backup
  // path, since the file and its backup could then be the same.
  if (settings.backup_on_save && !is_backup_extension(parts.extension))
    save.backup_path = parts.drive + parts.directory + parts.name + ".BAK";

  const DocumentCode code = code_to_write(text.doc_files.file_code, settings.file_code);
  const LineStore& store = text.store;
  // The count of lost characters and the writer both read lines through this function, so the
  // number the user agrees to belongs to the text that is written, the override line included.
  const LineTextOf line_text = [&](std::uint16_t i) {
    if (override_line && override_line->line == i) return override_line->text;
    return store.line_text(i);
  };
  DosFiles& files = pc.files();
  // Nothing is written here: save_file_safely calls this with the handle it wants filled. The
  // captures are references, so the writer must not outlive this function.
  const ContentsWriter write_contents = [&](DosHandle handle) {
    return write_document(store.line_count, line_text, code, io_buffer, IO_BUFFER_SIZE, dos_file_sink(files, handle),
                          &text.doc_files.foreign_chars);
  };
  // Asked before the progress window opens and before any file is touched, so a refusal leaves
  // nothing to undo.
  if (!confirm_code_blanks(text, screen, input, ui, code.code, store.line_count, line_text,
                           text.doc_files.foreign_chars))
    return 0;
  open_message(screen, input, ui, code.code != FILE_CODE_JOHAB ? CONVERTING_AND_WRITING.view() : WRITING.view());
  BackupNote backup;
  const DosError error = save_file_safely(pc, save, write_contents, io_buffer, IO_BUFFER_SIZE, &backup);
  // Closed before the error is looked at, so that the window goes away on both paths.
  close_window(text, screen, input, ui);
  if (error != DosError::kNone) return show_error(text, screen, input, ui, error);

  // Recovered copies may go only now that the text is in its file; removed any earlier, a failed
  // save could leave no copy on disk.
  remove_recovered_leftovers(pc, text, save.path);
  remove_recovered_rescues(pc, text, save.path);
  doc.modified = 0;
  text.doc_files.partial = 0;
  // The document is in its file's code and form from now on, whatever the
  // setting becomes.
  text.doc_files.file_code = code;
  text.doc_files.file_code.decided = 1;
  text.doc_files.file_code.sure = 1;
  // The active document's flag is held in text.doc and again in its work area's record; both are
  // cleared so that they agree.
  text.work_areas[text.cur_area].doc.modified = 0;
  normalize_document_name(pc, ui, doc.doc_name);
  doc.doc_named = 1;
  // Taken after the write and with the final name, so that the remembered state is that of the
  // file just saved.
  remember_disk_state(pc, text, files_part);
  draw_status(settings, text, screen, input);
  text.store.load_edit_line();
  note_document_saved(text);
  // A missing backup is only reported, last of all; the document itself was saved and the result
  // stays 1.
  tell_missing_backup(text, screen, input, ui, backup);
  return 1;
}

}  // namespace

int save_document(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                  std::uint8_t* io_buffer) {
  return save_under_name(pc, settings, text, screen, input, ui, files, io_buffer, nullptr, false);
}

void change_document_code(const Settings& settings, Text& text, Screen& screen, Input& input, std::uint16_t code) {
  DocumentCode& own = text.doc_files.file_code;
  // A document whose form is decided keeps it and changes only the code. An undecided one starts
  // from the form of a new document in that code.
  DocumentCode changed = own.decided ? own : new_document_code(code);
  changed.code = code;
  // The mark belongs to UTF-8 alone, so going from UTF-8 to another code drops it.
  if (code != FILE_CODE_UTF8) changed.bom = 0;
  changed.decided = 1;
  changed.sure = 1;
  own = changed;
  text.doc.modified = 1;
  draw_status(settings, text, screen, input);
}

int save_document_with(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                       std::uint8_t* io_buffer, const LineOverride* override_line) {
  return save_under_name(pc, settings, text, screen, input, ui, files, io_buffer, override_line, false);
}

int save_document_as(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                     std::uint8_t* io_buffer) {
  char answer[DOC_NAME_BYTES] = {};
  if (!prompt_plain(text, screen, input, ui, SAVE_NAME_QUESTION.view(), answer, DOC_NAME_BYTES - 1) || is_blank(answer))
    return 0;
  // A save that fails or is declined leaves the document its old name.
  const DocState before = text.doc;
  set_name_text(text.doc.doc_name, answer);
  // Marked as named so that save_under_name does not ask for the name a second time; the true
  // passed below still has the name treated as new.
  text.doc.doc_named = 1;
  const int result = save_under_name(pc, settings, text, screen, input, ui, files, io_buffer, nullptr, true);
  if (result != 1) {
    // Only the name and its flag are put back, not the whole earlier state.
    text.doc.doc_name = before.doc_name;
    text.doc.doc_named = before.doc_named;
  }
  draw_status(settings, text, screen, input);
  return result;
}

int save_all_documents(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                       std::uint8_t* io_buffer) {
  // Switching areas reloads the edit line from the store: typing that
  // cannot be stored first would be lost, so nothing is switched then.
  if (!edit_line_in_store(text.store) && !text.store.store_edit_line()) return 0;
  const int active = text.cur_area;
  int result = 1;
  for (int i = 0; i < WORK_AREAS; ++i) {
    // Each area is switched in even if unmodified, because the flag tested next is that of the
    // active document.
    switch_area(settings, text, screen, input, i);
    if (!text.doc.modified) continue;
    // Drawn before saving, so that any question appears over the document it is about.
    redraw_window(pc, settings, text, screen, input, ui);
    result = save_document(pc, settings, text, screen, input, ui, files, io_buffer);
    if (result != 1) break;
  }
  // Reached after a failure too, so the user always returns to the area they were in.
  switch_area(settings, text, screen, input, active);
  return result;
}

}  // namespace bom
