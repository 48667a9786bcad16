#include "files/document_load.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "chars/korean_literal.h"
#include "config/file_codes.h"
#include "config/program_places.h"
#include "config/settings.h"
#include "files/browser.h"
#include "files/disk_change.h"
#include "files/document_format.h"
#include "files/document_lines.h"
#include "files/document_names.h"
#include "files/document_new.h"
#include "files/document_save.h"
#include "files/files.h"
#include "files/journal_offer.h"
#include "files/leftover_offer.h"
#include "files/paths.h"
#include "files/recent_list.h"
#include "files/rescue_offer.h"
#include "files/work_area_switch.h"
#include "input/input.h"
#include "pc/host_names.h"
#include "pc/pc.h"
#include "screen/drawing.h"
#include "screen/screen.h"
#include "text/change_recording.h"
#include "text/text.h"
#include "ui/doc_window.h"
#include "ui/messages.h"
#include "ui/prompt.h"
#include "ui/status_line.h"
#include "ui/ui.h"
#include "ui/window_stack.h"
#include "ui/yes_no.h"

namespace bom {

namespace {

constexpr auto LOAD_QUESTION = "읽기를 원하시는 문서의 이름이 뭔가요?"_j;
constexpr auto SAVE_CURRENT = "작업중이던 문서를 저장할까요?"_j;
constexpr auto READING = "지금 읽는중 입니다."_j;
constexpr auto WORKSPACE_SHORT = "작업영역이 부족합니다."_j;
constexpr auto TOO_MANY_LINES_IN_FILE = "너무 많은 행이 있는 문서네요."_j;
constexpr auto LONG_LINES_CUT = "254 칸을 넘는 줄이 문서내 존재합니다."_j;
constexpr auto IS_A_DIRECTORY = "화일이 아니라 디렉토리입니다."_j;
constexpr auto NUL_IN_FILE = "널 문자가 들어 있는 화일이라 읽지 않았습니다."_j;

void show_line_count(Screen& screen, unsigned count) { draw_line_count(screen, count); }

// True when the name is a file (a directory of that name is not read).
bool is_plain_file(Pc& pc, const std::string& path) {
  const auto attributes = pc.files().attributes(path);
  return attributes.ok() && (attributes.value & ATTR_DIRECTORY) == 0;
}

// True when a typed name names a file as it stands (a host name with
// blanks, a long name or extension), as a name on the command line does;
// the name becomes that file's absolute name in the host's spelling.
bool is_existing_file_name(Pc& pc, Ui& ui, std::string& name) {
  if (has_wildcards(name)) return false;
  std::string normalized = name;
  while (!normalized.empty() && normalized.back() == ' ') normalized.pop_back();
  if (!normalize_document_name(pc, ui, normalized) || !is_plain_file(pc, file_path_of(normalized))) return false;
  name = host_spelling(pc, normalized);
  return true;
}

bool is_directory(Pc& pc, const std::string& path) {
  const auto attributes = pc.files().attributes(path);
  return attributes.ok() && (attributes.value & ATTR_DIRECTORY) != 0;
}

// A file read without an extension is named with its empty one spelled
// out ("LETTER."), so that saving writes that file back instead of giving
// the name the default extension.
void keep_empty_extension(Text& text) {
  const std::string name(name_text(text.doc.doc_name));
  if (split_path_as_is(name).extension.empty()) set_name_text(text.doc.doc_name, name + ".");
}

// Reads doc_name (or the text of another file under that name) into the
// active area, in the code decided for it or in picked_code when that is 0..3.
int read_document(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui, Files& files,
                  std::uint8_t* io_buffer, const std::string* source = nullptr, int picked_code = -1) {
  LineStore& store = text.store;
  if (io_buffer == nullptr) return show_error(text, screen, input, ui, DosError::kInsufficientMemory);
  text.doc.doc_named = 1;
  clear_document(pc, settings, text, screen.geo, files);
  // The document takes the spelling of the file it reads, so that saving
  // goes back to that file and to no other that differs only in case.
  set_name_text(text.doc.doc_name, host_spelling(pc, std::string(name_text(text.doc.doc_name))));
  // What a save left is read only when it is the user's own plain file.
  auto opened =
      open_text_file(pc, text, screen, input, ui, source ? *source : file_path_of(name_text(text.doc.doc_name)),
                     source ? PlainFileRule::kOurOwn : PlainFileRule::kAny);
  if (!opened.ok()) {
    new_document(pc, settings, text, screen, input, ui, files, io_buffer);
    return 0;
  }
  open_message(screen, input, ui, READING.view());
  // A file read or written before keeps the code it had then (a UTF-8 one
  // while it is valid UTF-8, even when it holds plain ASCII now).
  const int known_code = static_cast<int>(recent_code_mark(text, files)) - 1;
  const FileCode found = picked_code >= 0
                             ? file_code_as(pc, io_buffer, opened.value, static_cast<std::uint16_t>(picked_code))
                             : decide_file_code(pc, settings, io_buffer, opened.value, known_code);
  // The window says the code the file is read in.
  close_window(text, screen, input, ui);
  open_message(screen, input, ui, reading_text_with_code(READING.view(), found.code));
  const DocumentCode& code = found.code;
  LinesRead outcome;
  store.line_count = 0;
  if (found.scan.error != DosError::kNone) outcome.read_error = found.scan.error;
  else
    outcome = read_document_lines(
        pc, text, io_buffer, opened.value, code, LOAD_PROGRESS_STEP,
        [&](unsigned count) { show_line_count(screen, count); },
        code.code == FILE_CODE_UTF8 ? &text.doc_files.foreign_chars : nullptr);
  show_line_count(screen, store.line_count);
  pc.files().close(opened.value);
  close_window(text, screen, input, ui);

  if (outcome.read_error != DosError::kNone) {
    show_error(text, screen, input, ui, outcome.read_error);
    new_document(pc, settings, text, screen, input, ui, files, io_buffer);
    return 1;
  }
  if (outcome.nul_byte) {
    show_message(text, screen, input, ui, NUL_IN_FILE.view());
    new_document(pc, settings, text, screen, input, ui, files, io_buffer);
    return 0;
  }
  if (store.line_count == 0) {
    // Not even the first line had room: the area still needs its one line.
    store.line_count = 1;
    store.line_table.set(1, nullptr);
  }
  // A character not kept as it was makes saving over the file a question.
  text.doc_files.partial = outcome.partial || outcome.stand_ins > 0 || outcome.blanked > 0 ? 1 : 0;
  text.doc_files.file_code = code;
  text.doc_files.file_code.sure = outcome.blanked == 0 ? 1 : 0;

  // What the load has to say is shown over the document it read.
  std::vector<std::string> notices;
  // A scattered heap can refuse a line with more than the reserve free.
  if (outcome.out_of_memory || pc.far_heap().free_bytes() <= LOAD_MEMORY_RESERVE)
    notices.emplace_back(WORKSPACE_SHORT.view());
  if (store.line_count == store.max_lines) notices.emplace_back(TOO_MANY_LINES_IN_FILE.view());
  if (outcome.cut_line) notices.emplace_back(LONG_LINES_CUT.view());
  if (std::string notice = unkept_notice(outcome); !notice.empty()) notices.push_back(std::move(notice));
  // (A code the user picked needs no notice.)
  if (std::string notice = other_code_notice(code, settings.file_code); !notice.empty() && picked_code < 0)
    notices.push_back(std::move(notice));

  keep_empty_extension(text);
  remember_disk_state(pc, text, files);
  draw_status(settings, text, screen, input);
  store.load_edit_line();
  text.redraw_all = true;
  bring_to_front(text, screen.geo, files);
  restore_position(text, screen.geo, files);
  // Undo starts from the document as it was read.
  restart_change_log(text);
  if (!notices.empty()) redraw_window(pc, settings, text, screen, input, ui);
  for (const std::string& notice : notices) show_message(text, screen, input, ui, notice);
  return 1;
}

// Load by doc_name (command line, recent list). 1 when the area holds the
// document, a new one, or the chosen file; -1 to go on reading doc_name.
int resolve_named_load(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input,
                       Ui& ui, Files& files_part, std::uint8_t* io_buffer) {
  DocumentFiles& files = text.doc_files;
  const bool from_pick = files.load_from_pick != 0;
  files.load_at_start = 0;
  std::string name(name_text(text.doc.doc_name));
  if (!normalize_document_name(pc, ui, name)) {
    show_error(text, screen, input, ui);
    files.load_from_pick = 0;
    new_document(pc, settings, text, screen, input, ui, files_part, io_buffer);
    return 0;
  }
  if (!has_wildcards(name) && name.back() != '\\' && is_directory(pc, file_path_of(name))) {
    // Reading it would fail with a misleading error; say what it is. (A
    // name ending in a backslash opens the browser there.)
    show_message(text, screen, input, ui, IS_A_DIRECTORY.view());
    files.load_from_pick = 0;
    new_document(pc, settings, text, screen, input, ui, files_part, io_buffer);
    return 1;
  }
  // A file that exists under the name as given (a host name with blanks, a
  // long name) is opened as it stands; only other names are taken apart.
  if (!has_wildcards(name) && is_plain_file(pc, file_path_of(name))) {
    set_name_text(text.doc.doc_name, name);
    files.load_from_pick = 0;
    return -1;
  }
  SplitPath parts = split_path(name);
  if (parts.name.empty()) parts.name = "*";
  bool browse = false;
  if (parts.extension.empty()) {
    if (default_extension_exists(pc, settings, files_part, parts.name)) browse = true;
    else parts.extension = "." + first_default_extension(settings);
  }
  name = parts.joined();
  set_name_text(text.doc.doc_name, name);

  if (browse || has_wildcards(name)) {
    if (!browse_directory(pc, settings, text, screen, input, ui, files_part, name)) {
      new_document(pc, settings, text, screen, input, ui, files_part, io_buffer);
      files.load_at_start = files.load_from_pick = 0;
      return 1;
    }
    set_name_text(text.doc.doc_name, name);
    text.doc.doc_named = 1;
    files.load_from_pick = 0;
    draw_status(settings, text, screen, input);
    return -1;
  }
  if (!pc.files().exists(file_path_of(name))) {
    new_document(pc, settings, text, screen, input, ui, files_part, io_buffer);
    if (!from_pick) {
      // A name from the command line that does not exist yet: the new
      // document is saved under it.
      set_name_text(text.doc.doc_name, name);
      text.doc.doc_named = 1;
      remember_disk_state(pc, text, files_part);
      // Its first save may have been cut short, or its work rescued or journalled.
      if (offer_journals(pc, settings, text, screen, input, ui, files_part)) {
        offer_save_leftovers(pc, settings, text, screen, input, ui, files_part, io_buffer);
        offer_rescue_files(pc, settings, text, screen, input, ui, files_part, io_buffer);
      }
    }
    files.load_from_pick = 0;
    draw_status(settings, text, screen, input);
    return 1;
  }
  files.load_from_pick = 0;
  return -1;
}

// Load by a name asked for. 1 to go on reading doc_name, 0 when cancelled.
int resolve_prompted_load(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                          Files& files_part, std::uint8_t* io_buffer) {
  DocumentFiles& files = text.doc_files;
  char answer[DOC_NAME_BYTES] = {};
  std::memcpy(answer, files.last_load_pattern.data(), DOC_NAME_BYTES - 1);
  if (!prompt_plain(text, screen, input, ui, LOAD_QUESTION.view(), answer, DOC_NAME_BYTES - 1)) return 0;
  set_name_text(files.last_load_pattern, answer);
  std::string chosen = answer;
  // A name that is a file as it stands is that file; the browser would
  // take it apart into an 8.3 name and extension.
  const bool as_it_stands = is_existing_file_name(pc, ui, chosen);
  if (!as_it_stands && !browse_directory(pc, settings, text, screen, input, ui, files_part, chosen)) return 0;
  // The directory as the host spells it (blanks, case); the name part as typed.
  const SplitPath where = split_path_as_is(chosen);
  const SplitPath typed = as_it_stands ? split_path_as_is(answer) : split_path(answer);
  set_name_text(files.last_load_pattern, where.drive + where.directory + typed.name + typed.extension);
  if (text.doc.modified) {
    int save = 1;
    if (!ask_yes_no(text, screen, input, ui, SAVE_CURRENT.view(), save)) return 0;
    if (save == 1 && !save_document(pc, settings, text, screen, input, ui, files_part, io_buffer)) return 0;
  }
  set_name_text(text.doc.doc_name, chosen);
  return 1;
}

}  // namespace

int load_document(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                  Files& files_part, std::uint8_t* io_buffer) {
  DocumentFiles& files = text.doc_files;
  // The typing on the current line must reach the store before it can be
  // saved or given up; when it cannot, nothing is done.
  if (!text.store.store_edit_line() && !edit_line_in_store(text.store)) return 0;
  const bool named = files.load_at_start || files.load_from_pick;
  if (text.doc.doc_named && !named) remember_position(text, files_part);
  const DocState before = text.doc;
  if (named) {
    const int resolved = resolve_named_load(pc, settings, text, screen, input, ui, files_part, io_buffer);
    if (resolved >= 0) return resolved;
  } else if (!resolve_prompted_load(pc, settings, text, screen, input, ui, files_part, io_buffer)) {
    return 0;
  }
  // (The recent list asks this itself before it names the document; at
  // start no other area holds a document.)
  int go_to = -1;
  const int go_on =
      named ? 1 : confirm_second_load(pc, text, screen, input, ui, std::string(name_text(text.doc.doc_name)), go_to);
  if (!go_on || go_to >= 0) {
    // Cancelled, or off to the area that holds the file: this area keeps
    // its document and its name.
    text.doc.doc_name = before.doc_name;
    text.doc.doc_named = before.doc_named;
    if (go_to < 0) return 0;
    switch_area(settings, text, screen, input, go_to);
    return 1;
  }
  const int result = read_document(pc, settings, text, screen, input, ui, files_part, io_buffer);
  if (result == 1 && text.doc.doc_named && offer_journals(pc, settings, text, screen, input, ui, files_part)) {
    offer_save_leftovers(pc, settings, text, screen, input, ui, files_part, io_buffer);
    offer_rescue_files(pc, settings, text, screen, input, ui, files_part, io_buffer);
  }
  return result;
}

int read_document_in_code(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                          Files& files, std::uint8_t* io_buffer, std::uint16_t code) {
  if (!text.doc.doc_named) return 0;
  // The text stays when the file cannot be opened now (the error is shown).
  const auto trial =
      open_text_file(pc, text, screen, input, ui, file_path_of(name_text(text.doc.doc_name)), PlainFileRule::kAny);
  if (!trial.ok()) return 0;
  pc.files().close(trial.value);
  remember_position(text, files);
  return read_document(pc, settings, text, screen, input, ui, files, io_buffer, nullptr, code);
}

int recover_document_text(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input, Ui& ui,
                          Files& files, std::uint8_t* io_buffer, const std::string& source) {
  const int result = read_document(pc, settings, text, screen, input, ui, files, io_buffer, &source);
  if (result == 1) {
    text.doc.modified = 1;
    // Undo back to the text taken in does not make it the file's.
    note_text_not_saved(text);
    draw_status(settings, text, screen, input);
  }
  return result;
}

void prepare_load_pattern(const Settings& settings, Text& text) {
  DocumentFiles& files = text.doc_files;
  if (text.doc.doc_named) {
    files.last_load_pattern = text.doc.doc_name;
    return;
  }
  const std::string_view extensions = text_of(settings.default_extensions);
  set_name_text(files.last_load_pattern, extensions.empty() ? std::string("*.*") : "*." + std::string(extensions));
}

int load_document_at_start(Pc& pc, const Settings& settings, Text& text, Screen& screen, Input& input,
                           Ui& ui, Files& files, std::uint8_t* io_buffer) {
  text.doc_files.load_at_start = 1;
  return load_document(pc, settings, text, screen, input, ui, files, io_buffer);
}

int load_most_recent_document(Pc& pc, const Settings& settings, Text& text, Screen& screen,
                              Input& input, Ui& ui, Files& files, std::uint8_t* io_buffer) {
  if (files.recent_buffer == nullptr) return 0;
  const RecentEntry entry = read_recent_entry(files.recent_buffer, 0);
  if (entry.path.empty()) return 0;
  text.doc_files.load_from_pick = 1;
  set_name_text(text.doc.doc_name, entry.path);
  text.doc.doc_named = 1;
  return load_document(pc, settings, text, screen, input, ui, files, io_buffer);
}

void clear_load_at_start(Text& text) { text.doc_files.load_at_start = 0; }

}  // namespace bom
